#pragma once

#include <QWidget>

class TRdpConnectionBar;

// The top-level window that shows the session full screen: the desktop view fills it and the connection bar
// lies over its top edge.
class TRdpFullScreenWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TRdpFullScreenWindow(QWidget *view);

    TRdpConnectionBar *Bar() const { return fBar; }
    // Gives the view back (to be re-inserted in the control) and leaves the window empty.
    QWidget *TakeView();

Q_SIGNALS:
    // The window is being closed by the system (not by leaving full screen through the control).
    void CloseRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *fView;
    TRdpConnectionBar *fBar;
};
