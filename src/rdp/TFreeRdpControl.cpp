#include "TFreeRdpControl.h"

#include "TFreeRdpCodecWatch.h"
#include "TFreeRdpKeyboard.h"
#include "TFreeRdpSession.h"
#include "TRdpControlError.h"
#include "TRdpDesktopView.h"
#include "TRdpDisconnectReasons.h"
#include "TRdpFrameBuffer.h"

#include "platform/TUserLanguage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTemporaryDir>

#include <freerdp/input.h>

Q_DECLARE_LOGGING_CATEGORY(lcRdpControl)

namespace {

// How long Disconnect or a time-out may take before the control reports the end without waiting for FreeRDP.
constexpr int AbortGraceMs = 800;
// Resize requests closer together than this are merged into one.
constexpr int LayoutDebounceMs = 200;
// How long the graphics pipeline may take to come up after the first frames before the codec is logged anyway.
constexpr int CodecSettleMs = 3000;
// Fatal error codes of the control.
constexpr int FatalOutOfMemory = 2;
constexpr int FatalUnrecoverable = 7;

} // namespace

TFreeRdpControl::TFreeRdpControl(QWidget *parent)
    : TRemoteDesktopControl(parent)
{
    View()->SetInputSink(this);
    fConnectTimer.setSingleShot(true);
    fConnectTimer.setTimerType(Qt::PreciseTimer);
    connect(&fConnectTimer, &QTimer::timeout, this, &TFreeRdpControl::ConnectTimedOut);
    fAbortGuard.setSingleShot(true);
    fAbortGuard.setInterval(AbortGraceMs);
    connect(&fAbortGuard, &QTimer::timeout, this, [this] {
        if (!fSession)
            return;
        qCWarning(lcRdpControl) << "FreeRDP did not end the connection in time; its thread is left to finish alone";
        EndSession(fAbortReason, 0);
    });
    fLayoutTimer.setSingleShot(true);
    fLayoutTimer.setInterval(LayoutDebounceMs);
    connect(&fLayoutTimer, &QTimer::timeout, this, &TFreeRdpControl::SendPendingLayout);
    fCodecLogTimer.setSingleShot(true);
    fCodecLogTimer.setInterval(CodecSettleMs);
    connect(&fCodecLogTimer, &QTimer::timeout, this, &TFreeRdpControl::LogCodec);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &TFreeRdpControl::LocalClipboardChanged);
}

TFreeRdpControl::~TFreeRdpControl()
{
    if (fSession) {
        fSession->DetachReceiver();
        fSession->Abort(TRdpDisconnectReasons::LocalNotError, true);
        // FreeRDP should not be left running into the program's exit; it gets a moment to end.
        fSession->WaitFinished(1500);
        fSession.reset();
    }
}

void TFreeRdpControl::WarmUp()
{
    TFreeRdpSession::WarmUp();
}

QSize TFreeRdpControl::RemoteDesktopSize() const
{
    return fSession ? fSession->Frame()->Size() : QSize();
}

bool TFreeRdpControl::HasDisplayControl() const
{
    return fDisplayControl;
}

int TFreeRdpControl::StartConnection()
{
    TFreeRdpConnectionSettings c;
    c.Server = Server();
    c.Domain = Domain();
    c.UserName = UserName();
    const QSize desktop = RequestedDesktopSize();
    c.DesktopWidth = desktop.width();
    c.DesktopHeight = desktop.height();
    c.Transport = TransportSettings();
    c.Advanced = AdvancedSettings();
    c.KeyboardLayout = TUserLanguage::GetUserDefaultLangID();
    c.GraphicsPipeline = fGraphicsPipeline;
    c.GraphicsH264 = GraphicsH264();
    c.Monitors = fMonitors;
    fPublicConfig.reset();
    if (c.Advanced.PublicMode) {
        // Public mode leaves nothing behind: FreeRDP's known hosts and caches go to a folder removed afterwards.
        fPublicConfig = std::make_unique<QTemporaryDir>();
        c.ConfigPath = fPublicConfig->path();
    }

    auto session = std::make_shared<TFreeRdpSession>(c, this, static_cast<TFreeRdpSessionObserver *>(this));
    QString error;
    switch (session->Create(&error)) {
    case TFreeRdpSession::TCreateResult::Ok:
        break;
    case TFreeRdpSession::TCreateResult::NoContext:
        qCWarning(lcRdpControl) << error;
        return FatalOutOfMemory;
    case TFreeRdpSession::TCreateResult::SettingRefused:
        throw TRdpControlError(error);
    }
    View()->SetFrameBuffer(session->Frame());
    if (!session->Start()) {
        qCWarning(lcRdpControl) << "the connection thread could not be started";
        View()->SetFrameBuffer(nullptr);
        return FatalUnrecoverable;
    }
    fSession = std::move(session);
    fRedirectClipboard = c.Advanced.RedirectClipboard;
    LocalClipboardChanged();
    fConnected = false;
    fFramesSeen = false;
    fDisplayControl = false;
    fFirstFrameMs = -1;
    fGraphicsCodec.clear();
    fCodecLogged = false;
    fCodecLogTimer.stop();
    fAbortReason = 0;
    fSinceConnect.start();
    fConnectTimer.start(std::max(1, c.Advanced.overallConnectionTimeout) * 1000);
    qCInfo(lcRdpControl) << "connecting to" << c.Server << "port" << c.Advanced.RDPPort << "gateway"
                         << c.Transport.GatewayHostname << "usage" << c.Transport.GatewayUsageMethod;
    return 0;
}

void TFreeRdpControl::StopConnection()
{
    if (!fSession || fAbortReason != 0)
        return;
    fAbortReason = TRdpDisconnectReasons::LocalNotError;
    // While connecting, FreeRDP may sit in a blocking read: its socket is shut down at once.
    fSession->Abort(fAbortReason, !fConnected);
    if (fCertificateBox)
        fCertificateBox->reject();
    fAbortGuard.start();
}

void TFreeRdpControl::ConnectTimedOut()
{
    if (!fSession || fConnected || fAbortReason != 0)
        return;
    qCWarning(lcRdpControl) << "connection not up after" << AdvancedSettings().overallConnectionTimeout << "s";
    fAbortReason = TRdpDisconnectReasons::ConnectionTimedOut;
    fSession->Abort(fAbortReason, true);
    fAbortGuard.start();
}

void TFreeRdpControl::EndSession(int reason, int extendedReason)
{
    fConnectTimer.stop();
    fAbortGuard.stop();
    fLayoutTimer.stop();
    fCodecLogTimer.stop();
    if (fCertificateBox)
        fCertificateBox->reject();
    AbandonSession();
    RaiseDisconnected(reason, extendedReason);
}

void TFreeRdpControl::AbandonSession()
{
    if (!fSession)
        return;
    fSession->DetachReceiver();
    if (!fSession->Finished())
        fSession->Abort(fAbortReason ? fAbortReason : TRdpDisconnectReasons::LocalNotError, true);
    fSession.reset();
    fPublicConfig.reset();
    View()->SetFrameBuffer(nullptr);
    View()->unsetCursor();
    fKeysDown.clear();
    fButtonsDown = {};
    fConnected = false;
    fDisplayControl = false;
    fLayoutPending = false;
}

void TFreeRdpControl::ResizeDesktop(int width, int height, int physicalWidth, int physicalHeight, int orientation,
                                    int desktopScale, int deviceScale)
{
    const int values[7] = {width, height, physicalWidth, physicalHeight, orientation, desktopScale, deviceScale};
    std::copy(std::begin(values), std::end(values), fPendingLayout);
    fLayoutPending = true;
    fLayoutTimer.start();
}

void TFreeRdpControl::SendPendingLayout()
{
    if (!fSession || !fLayoutPending)
        return;
    if (!fDisplayControl) {
        // Without the display-control channel the desktop keeps its size and the view scales it.
        View()->update();
        return;
    }
    const QSize current = fSession->Frame()->Size();
    fLayoutPending = false;
    if (current == QSize(fPendingLayout[0] & ~1, fPendingLayout[1]))
        return;
    qCDebug(lcRdpControl) << "desktop resize to" << fPendingLayout[0] << "x" << fPendingLayout[1];
    fSession->SendMonitorLayout(fPendingLayout[0], fPendingLayout[1], fPendingLayout[2], fPendingLayout[3],
                                fPendingLayout[4], fPendingLayout[5], fPendingLayout[6]);
}

// Input -------------------------------------------------------------------------------------------------------

void TFreeRdpControl::MouseMoved(QPoint desktopPos)
{
    if (fSession && fConnected)
        fSession->SendMouse(PTR_FLAGS_MOVE, desktopPos.x(), desktopPos.y(), false);
}

void TFreeRdpControl::MouseButton(Qt::MouseButton button, bool down, QPoint desktopPos)
{
    if (!fSession || !fConnected)
        return;
    quint16 flags = 0;
    bool extended = false;
    switch (button) {
    case Qt::LeftButton:
        flags = PTR_FLAGS_BUTTON1;
        break;
    case Qt::RightButton:
        flags = PTR_FLAGS_BUTTON2;
        break;
    case Qt::MiddleButton:
        flags = PTR_FLAGS_BUTTON3;
        break;
    case Qt::BackButton:
        flags = PTR_XFLAGS_BUTTON1;
        extended = true;
        break;
    case Qt::ForwardButton:
        flags = PTR_XFLAGS_BUTTON2;
        extended = true;
        break;
    default:
        return;
    }
    if (down)
        flags |= extended ? PTR_XFLAGS_DOWN : PTR_FLAGS_DOWN;
    fButtonsDown.setFlag(button, down);
    fSession->SendMouse(flags, desktopPos.x(), desktopPos.y(), extended);
}

void TFreeRdpControl::MouseWheel(QPoint angleDelta, QPoint desktopPos)
{
    if (!fSession || !fConnected)
        return;
    // The rotation travels as a 9-bit two's complement value (120 per notch, as Qt counts).
    const auto send = [&](quint16 wheelFlag, int rotation) {
        rotation = std::clamp(rotation, -255, 255);
        if (rotation != 0)
            fSession->SendMouse(quint16(wheelFlag | (rotation & WheelRotationMask)), desktopPos.x(), desktopPos.y(),
                                false);
    };
    send(PTR_FLAGS_WHEEL, angleDelta.y());
    send(PTR_FLAGS_HWHEEL, -angleDelta.x());
}

void TFreeRdpControl::Key(bool down, quint32 nativeScanCode, int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (!fSession || !fConnected)
        return;
    const quint32 scanCode = TFreeRdpKeyboard::ScanCode(nativeScanCode, qtKey, modifiers & Qt::KeypadModifier);
    if (scanCode == 0) {
        qCDebug(lcRdpControl) << "no scan code for key" << qtKey << "native" << nativeScanCode;
        return;
    }
    if (down)
        fKeysDown.insert(scanCode);
    else
        fKeysDown.remove(scanCode);
    fSession->SendKey(down, scanCode);
}

void TFreeRdpControl::FocusLost()
{
    if (!fSession || !fConnected)
        return;
    // Keys released while another window had the focus would otherwise stay pressed on the server.
    for (quint32 scanCode : std::as_const(fKeysDown))
        fSession->SendKey(false, scanCode);
    fKeysDown.clear();
}

// Reports of the session ----------------------------------------------------------------------------------------

void TFreeRdpControl::SessionConnected(TFreeRdpSession *session)
{
    if (!IsCurrent(session) || fAbortReason != 0)
        return;
    fConnected = true;
    fConnectTimer.stop();
    qCInfo(lcRdpControl) << "connected after" << fSinceConnect.elapsed() << "ms";
    RaiseConnected();
    if (fFramesSeen)
        RaiseLoginComplete();
    if (View()->window()->isActiveWindow())
        View()->setFocus(Qt::OtherFocusReason);
}

void TFreeRdpControl::SessionLogonReported(TFreeRdpSession *session)
{
    if (IsCurrent(session) && fConnected)
        RaiseLoginComplete();
}

void TFreeRdpControl::SessionFrameDamaged(TFreeRdpSession *session)
{
    if (!IsCurrent(session))
        return;
    View()->DesktopDamaged(fSession->Frame()->TakeDamage());
    if (fFramesSeen)
        return;
    fFramesSeen = true;
    fFirstFrameMs = fSinceConnect.elapsed();
    qCInfo(lcRdpControl) << "first frame after" << fFirstFrameMs << "ms";
    Q_EMIT FirstFrame();
    // A server that does not report the logon (as FreeRDP's own server) counts as logged on with its first frame.
    if (fConnected)
        RaiseLoginComplete();
}

void TFreeRdpControl::SessionCodec(TFreeRdpSession *session, QString codec, bool settled)
{
    if (!IsCurrent(session))
        return;
    const bool changed = codec != fGraphicsCodec;
    fGraphicsCodec = codec;
    if (settled)
        LogCodec();
    else if (!fCodecLogged && !fCodecLogTimer.isActive())
        fCodecLogTimer.start(); // a server that never opens the pipeline
    if (changed) {
        qCDebug(lcRdpControl) << "frames now arrive as" << codec;
        Q_EMIT GraphicsCodecChanged(codec);
    }
}

void TFreeRdpControl::LogCodec()
{
    fCodecLogTimer.stop();
    if (fCodecLogged || !fSession || fGraphicsCodec.isEmpty())
        return;
    fCodecLogged = true;
    // Once per connection: what the frames use, what the server confirmed and what was offered.
    const TFreeRdpCodecWatch *watch = fSession->CodecWatch();
    const quint32 version = watch->PipelineVersion();
    const QString pipeline = version ? QStringLiteral("graphics pipeline version 0x%1 flags 0x%2")
                                           .arg(version, 0, 16)
                                           .arg(watch->PipelineFlags(), 0, 16)
                                     : QStringLiteral("no graphics pipeline");
    qCInfo(lcRdpControl).noquote() << "graphics codec" << fGraphicsCodec << "(" + pipeline + ", H.264"
                                   << (fSession->OffersH264() ? "offered)" : "not offered)");
}

void TFreeRdpControl::SessionDesktopResized(TFreeRdpSession *session, QSize size)
{
    if (!IsCurrent(session))
        return;
    qCInfo(lcRdpControl) << "remote desktop is now" << size;
    View()->update();
    Q_EMIT RemoteDesktopResized(size);
}

void TFreeRdpControl::SessionDisplayControlReady(TFreeRdpSession *session)
{
    if (!IsCurrent(session))
        return;
    fDisplayControl = true;
    if (fLayoutPending)
        fLayoutTimer.start();
}

void TFreeRdpControl::SessionPointer(TFreeRdpSession *session, QImage image, QPoint hotSpot, bool hidden)
{
    if (!IsCurrent(session))
        return;
    if (hidden)
        View()->setCursor(Qt::BlankCursor);
    else if (image.isNull())
        View()->unsetCursor();
    else
        View()->setCursor(QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y()));
}

void TFreeRdpControl::LocalClipboardChanged()
{
    if (fSession && fRedirectClipboard && QGuiApplication::clipboard())
        fSession->SetLocalClipboardText(QGuiApplication::clipboard()->text());
}

void TFreeRdpControl::SessionClipboardText(TFreeRdpSession *session, QString text)
{
    if (!IsCurrent(session) || !fRedirectClipboard || !QGuiApplication::clipboard())
        return;
    QGuiApplication::clipboard()->setText(text);
}

void TFreeRdpControl::SessionCertificate(TFreeRdpSession *session, TRdpCertificateInfo info)
{
    if (!IsCurrent(session))
        return;
    qCInfo(lcRdpControl) << "asking about the certificate of" << info.Host << info.Port << info.Fingerprint
                         << (info.Changed ? "(changed)" : "(unknown)");
    // The user's time to decide does not count against the connection time-out.
    fConnectTimeLeftMs = fConnectTimer.isActive() ? fConnectTimer.remainingTime() : 0;
    fConnectTimer.stop();
    std::weak_ptr<TFreeRdpSession> weak = fSession;
    fCertificateBox = TRdpCertificatePrompt::Ask(this, info, [this, weak](TRdpCertificateAnswer answer) {
        const std::shared_ptr<TFreeRdpSession> current = weak.lock();
        if (!current || current != fSession)
            return;
        qCInfo(lcRdpControl) << "certificate answer" << int(answer);
        if (fConnectTimeLeftMs > 0 && !fConnected && fAbortReason == 0)
            fConnectTimer.start(fConnectTimeLeftMs);
        current->AnswerCertificate(answer);
    });
}

void TFreeRdpControl::SessionFinished(TFreeRdpSession *session, TFreeRdpOutcome outcome)
{
    if (!IsCurrent(session))
        return;
    const int reason = TFreeRdpErrorMap::Reason(outcome);
    const int extended = TFreeRdpErrorMap::ExtendedReason(outcome);
    qCInfo(lcRdpControl) << "connection ended: reason" << reason << "extended" << extended << "FreeRDP error" << Qt::hex
                         << outcome.LastError << "error info" << outcome.ErrorInfo;
    EndSession(reason, extended);
}
