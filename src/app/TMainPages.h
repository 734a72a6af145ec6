#pragma once

#include <QPoint>

class QObject;
class TQuenuCloudMain;
struct TMainComponents;

// The pages of the main window and the top bar that follows them: SetPage and the top-bar clicks.
class TMainPages
{
public:
    explicit TMainPages(TQuenuCloudMain &window);

    void SetPage(int page);
    void ActionShow(QObject *sender);
    // The top bar's user panel widths, from the captions and icons in it.
    void FitUserPanel();
    // Where the main menu opens: 170 pixels left of the menu bar's right end, just below the bar.
    QPoint MainMenuPosition() const;

private:
    TQuenuCloudMain &w;
    TMainComponents &c;
};
