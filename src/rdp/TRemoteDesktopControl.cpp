#include "TRemoteDesktopControl.h"

#include "TRdpConnectionBar.h"
#include "TRdpControlError.h"
#include "TRdpDesktopView.h"
#include "TRdpDisconnectReasons.h"
#include "TRdpFullScreenWindow.h"

#include "core/TLanguage.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

Q_LOGGING_CATEGORY(lcRdpControl, "quenvar.rdp")

TRemoteDesktopControl::TRemoteDesktopControl(QWidget *parent)
    : QWidget(parent)
    , fView(new TRdpDesktopView(this))
{
    setObjectName(QStringLiteral("RDPControl"));
    setFocusProxy(fView);
    connect(fView, &TRdpDesktopView::TopEdgeTouched, this, [this] {
        if (fFullScreenWindow)
            fFullScreenWindow->Bar()->Reveal();
    });
}

TRemoteDesktopControl::~TRemoteDesktopControl()
{
    // The full-screen window holds the view; both go with the control.
    if (fFullScreenWindow) {
        QWidget *view = fFullScreenWindow->TakeView();
        view->setParent(this);
        delete fFullScreenWindow;
    }
}

void TRemoteDesktopControl::SetConnectingText(const QString &text)
{
    fConnectingText = text;
    if (fState == TState::Connecting)
        fView->SetText(text);
}

int TRemoteDesktopControl::Connected() const
{
    return (fState == TState::Connected || fState == TState::LoggedIn) ? 1 : 0;
}

void TRemoteDesktopControl::SetFullScreenTitle(const QString &title)
{
    fFullScreenTitle = title;
    if (fFullScreenWindow) {
        fFullScreenWindow->Bar()->SetTitle(title);
        fFullScreenWindow->setWindowTitle(title);
    }
}

bool TRemoteDesktopControl::FullScreen() const
{
    return !fFullScreenWindow.isNull();
}

void TRemoteDesktopControl::SetFullScreen(bool fullScreen)
{
    if (fullScreen == FullScreen())
        return;
    if (fullScreen)
        EnterFullScreen();
    else
        LeaveFullScreen();
}

void TRemoteDesktopControl::EnterFullScreen()
{
    fView->clearFocus();
    auto *window = new TRdpFullScreenWindow(fView);
    fFullScreenWindow = window;
    window->setWindowTitle(fFullScreenTitle);
    TRdpConnectionBar *bar = window->Bar();
    bar->SetTitle(fFullScreenTitle);
    bar->SetMinimizeButtonVisible(fAdvanced.ConnectionBarShowMinimizeButton);
    bar->SetPinned(fAdvanced.PinConnectionBar);
    connect(bar, &TRdpConnectionBar::MinimizeClicked, this,
            [this] { Post(&TRemoteDesktopControl::OnRequestContainerMinimize); });
    connect(bar, &TRdpConnectionBar::RestoreClicked, this, [this] { SetFullScreen(false); });
    connect(bar, &TRdpConnectionBar::CloseClicked, this, [this] { Disconnect(); });
    connect(window, &TRdpFullScreenWindow::CloseRequested, this, [this] { SetFullScreen(false); });
    // Full screen on the screen that shows the control.
    if (QScreen *screen = this->screen())
        window->setGeometry(screen->geometry());
    window->showFullScreen();
    bar->Reveal();
    fView->setFocus(Qt::OtherFocusReason);
    qCDebug(lcRdpControl) << "full screen on";
}

void TRemoteDesktopControl::LeaveFullScreen()
{
    TRdpFullScreenWindow *window = fFullScreenWindow;
    fFullScreenWindow.clear();
    QWidget *view = window->TakeView();
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
    window->hide();
    window->deleteLater();
    if (fState != TState::Idle)
        fView->setFocus(Qt::OtherFocusReason);
    qCDebug(lcRdpControl) << "full screen off";
    Post(&TRemoteDesktopControl::OnLeaveFullScreenMode);
}

void TRemoteDesktopControl::resizeEvent(QResizeEvent *event)
{
    if (!fFullScreenWindow)
        fView->setGeometry(rect());
    QWidget::resizeEvent(event);
}

QSize TRemoteDesktopControl::RequestedDesktopSize() const
{
    QSize size(fDesktopWidth, fDesktopHeight);
    if (size.width() <= 0 || size.height() <= 0)
        size = fView->size();
    if (size.width() < 200 || size.height() < 200)
        size = QSize(1024, 768);
    return size;
}

void TRemoteDesktopControl::Connect()
{
    if (fState != TState::Idle)
        throw TRdpControlError(QStringLiteral("A connection is already under way."));
    if (fServer.trimmed().isEmpty())
        throw TRdpControlError(QStringLiteral("No server is set."));
    fExtendedDisconnectReason = 0;
    fState = TState::Connecting;
    int fatal = 0;
    try {
        fatal = StartConnection();
    } catch (...) {
        fState = TState::Idle;
        throw;
    }
    if (fatal) {
        RaiseFatalError(fatal);
        return;
    }
    fView->SetText(fConnectingText);
    Post(&TRemoteDesktopControl::OnConnecting);
}

void TRemoteDesktopControl::Disconnect()
{
    if (fState == TState::Idle)
        return;
    StopConnection();
}

QString TRemoteDesktopControl::GetErrorDescription(int disconnectReason, int extendedReason) const
{
    return TRdpDisconnectReasons::Describe(disconnectReason, extendedReason);
}

void TRemoteDesktopControl::SyncSessionDisplaySettings()
{
    const QSize area = fFullScreenWindow ? fFullScreenWindow->size() : size();
    if (Connected() && !area.isEmpty())
        ResizeDesktop(area.width(), area.height(), 0, 0, 0, 100, 100);
}

void TRemoteDesktopControl::UpdateSessionDisplaySettings(int desktopWidth, int desktopHeight, int physicalWidth,
                                                         int physicalHeight, int orientation, int desktopScaleFactor,
                                                         int deviceScaleFactor)
{
    if (!Connected() || desktopWidth <= 0 || desktopHeight <= 0)
        return;
    ResizeDesktop(desktopWidth, desktopHeight, physicalWidth, physicalHeight, orientation,
                  std::max(100, desktopScaleFactor), std::max(100, deviceScaleFactor));
}

void TRemoteDesktopControl::RaiseConnected()
{
    if (fState != TState::Connecting)
        return;
    fState = TState::Connected;
    fView->SetText(QString());
    Post(&TRemoteDesktopControl::OnConnected);
}

void TRemoteDesktopControl::RaiseLoginComplete()
{
    if (fState != TState::Connected)
        return;
    fState = TState::LoggedIn;
    Post(&TRemoteDesktopControl::OnLoginComplete);
}

void TRemoteDesktopControl::RaiseDisconnected(int reason, int extendedReason)
{
    if (fState == TState::Idle)
        return;
    fState = TState::Idle;
    fExtendedDisconnectReason = extendedReason;
    fView->SetText(QString());
    if (FullScreen())
        LeaveFullScreen();
    qCInfo(lcRdpControl) << "disconnected, reason" << reason << "extended" << extendedReason;
    QMetaObject::invokeMethod(
        this, [this, reason] { Q_EMIT OnDisconnected(reason); }, Qt::QueuedConnection);
}

void TRemoteDesktopControl::RaiseFatalError(int errorCode)
{
    fState = TState::Idle;
    fView->SetText(QString());
    if (FullScreen())
        LeaveFullScreen();
    qCWarning(lcRdpControl) << "fatal error" << errorCode;
    QMetaObject::invokeMethod(
        this, [this, errorCode] { Q_EMIT OnFatalError(errorCode); }, Qt::QueuedConnection);
}

void TRemoteDesktopControl::Post(void (TRemoteDesktopControl::*signal)())
{
    QMetaObject::invokeMethod(
        this,
        [this, signal] {
            Q_EMIT(this->*signal)
            ();
        },
        Qt::QueuedConnection);
}
