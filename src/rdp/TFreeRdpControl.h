#pragma once

#include "TFreeRdpSessionObserver.h"
#include "TRdpInputSink.h"
#include "TRemoteDesktopControl.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTimer>

#include <memory>

class QMessageBox;
class QTemporaryDir;
class TFreeRdpSession;

// The remote desktop control on FreeRDP 2: the connection runs on FreeRDP's worker thread, everything it reports
// comes back here on the UI thread. Disconnect takes effect within a second also while the connection is still
// being set up, and a silent host ends with reason 264 after overallConnectionTimeout.
class TFreeRdpControl
    : public TRemoteDesktopControl
    , private TRdpInputSink
    , private TFreeRdpSessionObserver
{
    Q_OBJECT

public:
    explicit TFreeRdpControl(QWidget *parent = nullptr);
    ~TFreeRdpControl() override;

    // FreeRDP's one-time first-use work; call it at program start so the first connection does not pay for it.
    static void WarmUp();

    // Beyond the control's interface, for tests, tools and the benchmark:
    // the size of the remote desktop (empty when not connected),
    QSize RemoteDesktopSize() const;
    // whether the server offers resizing through the display-control channel,
    bool HasDisplayControl() const;
    // the graphics pipeline (on by default; off leaves the server to the older bitmap updates),
    void SetGraphicsPipeline(bool on) { fGraphicsPipeline = on; }
    // the codec the server's frames arrive in ("AVC444", "planar bitmap", ...; empty before the first frame),
    QString GraphicsCodec() const { return fGraphicsCodec; }
    // One desktop over these screen areas (primary first) from the next connection on; empty for one screen.
    void SetMonitors(const QList<QRect> &monitors) { fMonitors = monitors; }
    // milliseconds from Connect to the first painted frame (-1 before it).
    qint64 FirstFrameMs() const { return fFirstFrameMs; }

Q_SIGNALS:
    void FirstFrame();
    void RemoteDesktopResized(QSize size);
    void GraphicsCodecChanged(const QString &codec);

protected:
    int StartConnection() override;
    void StopConnection() override;
    void ResizeDesktop(int width, int height, int physicalWidth, int physicalHeight, int orientation, int desktopScale,
                       int deviceScale) override;

private:
    // TRdpInputSink
    void MouseMoved(QPoint desktopPos) override;
    void MouseButton(Qt::MouseButton button, bool down, QPoint desktopPos) override;
    void MouseWheel(QPoint angleDelta, QPoint desktopPos) override;
    void Key(bool down, quint32 nativeScanCode, int qtKey, Qt::KeyboardModifiers modifiers) override;
    void FocusLost() override;
    // TFreeRdpSessionObserver
    void SessionConnected(TFreeRdpSession *session) override;
    void SessionLogonReported(TFreeRdpSession *session) override;
    void SessionFrameDamaged(TFreeRdpSession *session) override;
    void SessionCodec(TFreeRdpSession *session, QString codec, bool settled) override;
    void SessionDesktopResized(TFreeRdpSession *session, QSize size) override;
    void SessionDisplayControlReady(TFreeRdpSession *session) override;
    void SessionPointer(TFreeRdpSession *session, QImage image, QPoint hotSpot, bool hidden) override;
    void SessionClipboardText(TFreeRdpSession *session, QString text) override;
    void SessionCertificate(TFreeRdpSession *session, TRdpCertificateInfo info) override;
    void SessionFinished(TFreeRdpSession *session, TFreeRdpOutcome outcome) override;

    bool IsCurrent(TFreeRdpSession *session) const { return fSession && session == fSession.get(); }
    // Lets go of the session (its thread ends on its own) and reports the end once.
    void EndSession(int reason, int extendedReason);
    void AbandonSession();
    void ConnectTimedOut();
    void LogCodec();
    void SendPendingLayout();
    void LocalClipboardChanged();

    std::shared_ptr<TFreeRdpSession> fSession;
    std::unique_ptr<QTemporaryDir> fPublicConfig;
    QPointer<QMessageBox> fCertificateBox;
    QTimer fConnectTimer;
    QTimer fAbortGuard;
    QTimer fLayoutTimer;
    QElapsedTimer fSinceConnect;
    int fPendingLayout[7] = {};
    bool fLayoutPending = false;
    int fAbortReason = 0;
    bool fGraphicsPipeline = true;
    QList<QRect> fMonitors;
    bool fRedirectClipboard = false;
    int fConnectTimeLeftMs = 0;
    bool fDisplayControl = false;
    bool fConnected = false;
    bool fFramesSeen = false;
    qint64 fFirstFrameMs = -1;
    QString fGraphicsCodec;
    bool fCodecLogged = false;
    QTimer fCodecLogTimer;
    QSet<quint32> fKeysDown;
    Qt::MouseButtons fButtonsDown;
};
