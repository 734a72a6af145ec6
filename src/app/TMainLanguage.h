#pragma once

#include <QString>

class QObject;
class TQuenuCloudMain;
struct TMainComponents;

// The interface language of the window (its decision at creation and the language menu) and the web sites
// it opens.
class TMainLanguage
{
public:
    explicit TMainLanguage(TQuenuCloudMain &window);

    // The last step of the window's creation: decides the language from "Language" and, for German, ticks
    // the German entry and replaces the texts.
    void DecideLanguage();
    void ActionLanguageExecute(QObject *sender);
    void ActionWebsiteExecute(QObject *sender);
    // The address a sender opens; empty for none.
    QString WebsiteAddress(QObject *sender) const;

private:
    TQuenuCloudMain &w;
    TMainComponents &c;
};
