#pragma once

#include "TFreeRdpConnectionSettings.h"
#include "TFreeRdpErrorMap.h"
#include "TRdpCertificatePrompt.h"
#include "TRdpSocketBreaker.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class TFreeRdpClipboard;
class TFreeRdpCodecWatch;
class TFreeRdpSessionObserver;
class TRdpFrameBuffer;
typedef struct rdp_context rdpContext;
typedef struct rdp_freerdp freerdp;

// One FreeRDP connection: its client context, its worker thread (connect and event loop) and the hand-over of
// input, prompts and results between that thread and the UI. Made and driven from the UI thread; it stays alive
// as long as its thread runs, also when the control has let go of it.
class TFreeRdpSession : public std::enable_shared_from_this<TFreeRdpSession>
{
public:
    TFreeRdpSession(const TFreeRdpConnectionSettings &settings, QObject *receiver, TFreeRdpSessionObserver *observer);
    ~TFreeRdpSession();
    TFreeRdpSession(const TFreeRdpSession &) = delete;
    TFreeRdpSession &operator=(const TFreeRdpSession &) = delete;

    // FreeRDP's first-use work (library set-up, add-in tables), once per process.
    static void WarmUp();
    // FreeRDP's pixel routines, chosen once per process before the first connection uses them.
    static void ChoosePixelRoutines();

    enum class TCreateResult { Ok, NoContext, SettingRefused };
    // Creates the client context with the settings; on failure with a message.
    TCreateResult Create(QString *error);
    // Starts the worker thread.
    bool Start();
    // Ends the connection from the UI thread: wakes every wait of the worker. breakSockets also shuts the
    // connection's sockets, for a worker stuck in a blocking call.
    void Abort(int reason, bool breakSockets);
    // No more reports to the receiver (the control lets go of the session).
    void DetachReceiver();
    bool Finished() const { return fFinished.load(); }
    bool Aborting() const { return fAborting.load(); }
    // Waits at most timeoutMs for the worker to end.
    bool WaitFinished(int timeoutMs);

    std::shared_ptr<TRdpFrameBuffer> Frame() const { return fFrame; }
    bool HasDisplayControl() const { return fDisp.load() != nullptr; }
    // Whether this connection offers H.264 in the graphics pipeline.
    bool OffersH264() const { return fOffersH264; }
    TFreeRdpCodecWatch *CodecWatch() const { return fCodecWatch.get(); }

    // Input from the UI thread; the worker sends it.
    void SendKey(bool down, quint32 scanCode);
    void SendMouse(quint16 flags, int x, int y, bool extended);
    void SendMonitorLayout(int width, int height, int physicalWidth, int physicalHeight, int orientation,
                           int desktopScale, int deviceScale);
    void AnswerCertificate(TRdpCertificateAnswer answer);
    // The local clipboard's text (UI thread), offered to the server when the clipboard is redirected.
    void SetLocalClipboardText(const QString &text);

    // FreeRDP callbacks (static trampolines in the .cpp reach these).
    bool OnPreConnect();
    bool OnPostConnect();
    void OnPostDisconnect();
    bool OnBeginPaint();
    bool OnEndPaint();
    bool OnDesktopResize();
    void OnSaveSessionInfo(quint32 type);
    void OnChannelConnected(const char *name, void *channelInterface);
    void OnChannelDisconnected(const char *name, void *channelInterface);
    int OnVerifyCertificate(TRdpCertificateInfo info);
    bool OnAuthenticate();
    void OnPointer(QImage image, QPoint hotSpot, bool hidden);

private:
    struct TInput
    {
        enum Kind { Key, Mouse, ExtendedMouse, Layout } Type;
        quint32 A; // scan code, flags or width
        int X;
        int Y;
        bool Down;
        int Extra[5];
    };

    void Run();
    void DrainInput();
    template<class F>
    void Post(F &&call);

    TFreeRdpConnectionSettings fSettings;
    rdpContext *fContext = nullptr;
    std::shared_ptr<TRdpFrameBuffer> fFrame;

    std::mutex fReceiverMutex;
    QPointer<QObject> fReceiver;
    TFreeRdpSessionObserver *fObserver;

    void *fInputEvent = nullptr; // winpr event handle, set when input waits
    std::mutex fInputMutex;
    std::vector<TInput> fInput;

    std::mutex fStateMutex;
    std::condition_variable fStateChanged;
    int fCertificateAnswer = -1;
    std::atomic<bool> fAborting = false;
    std::atomic<int> fAbortReason = 0;
    std::atomic<bool> fFinished = false;

    std::atomic<void *> fDisp = nullptr;
    bool fFirstFrame = true;
    bool fConnected = false;
    bool fCertificateRefusedByUser = false;
    bool fCertificateRefusedByPolicy = false;
    bool fCredentialsMissing = false;
    TRdpSocketBreaker fBreaker;
    std::unique_ptr<TFreeRdpClipboard> fClipboard;
    std::unique_ptr<TFreeRdpCodecWatch> fCodecWatch;
    bool fOffersH264 = false;
};
