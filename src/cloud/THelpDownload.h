#pragma once

#include "cloud/THttpResponse.h"

#include <QObject>
#include <functional>

class SettingsStore;
class TCloudHttpRequest;
class TEventLog;
class TStatusMonitor;

// Fetches the user guide in the interface language, stores it next to the program and opens it.
class THelpDownload : public QObject
{
    Q_OBJECT
public:
    THelpDownload(SettingsStore *settings, TEventLog *log, TStatusMonitor *status, QObject *parent = nullptr);

    // Where the document is stored: the program's path with the extension ".pdf".
    QString DocumentPath;
    // The largest help document taken (the guides are a few MB).
    static constexpr qint64 MaxDocumentSize = 64 * 1024 * 1024;
    // Shows an error message box with an OK button (the window installs its own; tests a recorder). detail is
    // empty or a second paragraph: where the stored document is, when it could not be opened.
    std::function<void(const QString &text, const QString &detail)> ShowErrorBox;

    void ActionHelpExecute();
    void NetHTTPRequestHelpRequestCompleted(const THttpResponse &response);

Q_SIGNALS:
    void BusyChanged(bool busy);

private:
    SettingsStore *fSettings;
    TEventLog *fLog;
    TStatusMonitor *fStatus;
    TCloudHttpRequest *fRequest;
};
