#include "TRdpFullScreenWindow.h"

#include "TRdpConnectionBar.h"

#include <QCloseEvent>

TRdpFullScreenWindow::TRdpFullScreenWindow(QWidget *view)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , fView(view)
{
    setObjectName(QStringLiteral("RdpFullScreenWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    fView->setParent(this);
    fView->show();
    fBar = new TRdpConnectionBar(this);
}

QWidget *TRdpFullScreenWindow::TakeView()
{
    QWidget *view = fView;
    fView = nullptr;
    return view;
}

void TRdpFullScreenWindow::resizeEvent(QResizeEvent *event)
{
    if (fView)
        fView->setGeometry(rect());
    fBar->Place();
    fBar->raise();
    QWidget::resizeEvent(event);
}

void TRdpFullScreenWindow::closeEvent(QCloseEvent *event)
{
    // The control decides: it leaves full screen and destroys this window itself.
    event->ignore();
    Q_EMIT CloseRequested();
}
