#include "TFreeRdpSession.h"

#include "TFreeRdpCallbacks.h"
#include "TFreeRdpClipboard.h"
#include "TFreeRdpCodecWatch.h"
#include "TFreeRdpLog.h"
#include "TFreeRdpSessionObserver.h"
#include "TFreeRdpSettingsMap.h"
#include "TRdpFrameBuffer.h"
#include "TRdpPortProbe.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <freerdp/channels/cliprdr.h>
#include <freerdp/channels/disp.h>
#include <freerdp/channels/rdpgfx.h>
#include <freerdp/client.h>
#include <freerdp/client/cmdline.h>
#include <freerdp/client/disp.h>
#include <freerdp/freerdp.h>
#include <freerdp/gdi/gdi.h>
#include <freerdp/gdi/gfx.h>
#include <freerdp/input.h>
#include <freerdp/primitives.h>
#include <freerdp/settings.h>
#include <winpr/synch.h>

#include <cstring>
#include <thread>

Q_DECLARE_LOGGING_CATEGORY(lcRdpControl)

namespace {

// The protocol flags of network level authentication (MS-RDPBCGR 2.2.1.1.1); FreeRDP keeps them private.
constexpr UINT32 ProtocolHybrid = 0x00000002;
constexpr UINT32 ProtocolHybridEx = 0x00000008;

UINT DisplayControlCaps(DispClientContext *disp, UINT32, UINT32, UINT32)
{
    // The layout may be sent once the server told its capabilities.
    auto *session = static_cast<TFreeRdpSession *>(disp->custom);
    if (session)
        session->OnChannelConnected(DISP_DVC_CHANNEL_NAME, disp);
    return CHANNEL_RC_OK;
}

} // namespace

TFreeRdpSession::TFreeRdpSession(const TFreeRdpConnectionSettings &settings, QObject *receiver,
                                 TFreeRdpSessionObserver *observer)
    : fSettings(settings)
    , fFrame(std::make_shared<TRdpFrameBuffer>())
    , fReceiver(receiver)
    , fObserver(observer)
{
    fInputEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    fClipboard = std::make_unique<TFreeRdpClipboard>(
        [this](const QString &text) { Post([o = fObserver, s = this, text] { o->SessionClipboardText(s, text); }); });
    fCodecWatch = std::make_unique<TFreeRdpCodecWatch>([this](const QString &codec, bool pipeline) {
        // With the pipeline offered, only a frame through the confirmed pipeline tells the agreed codec: a bitmap
        // update sent before the pipeline came up may still arrive on the other thread after its confirmation.
        const bool settled = !fSettings.GraphicsPipeline || (pipeline && fCodecWatch->PipelineVersion() != 0);
        Post([o = fObserver, s = this, codec, settled] { o->SessionCodec(s, codec, settled); });
    });
}

TFreeRdpSession::~TFreeRdpSession()
{
    if (fContext)
        freerdp_client_context_free(fContext);
    if (fInputEvent)
        CloseHandle(fInputEvent);
}

void TFreeRdpSession::ChoosePixelRoutines()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Left to itself, FreeRDP picks its pixel routines by timing the plain and the processor-optimised ones on
        // first use: a third of a second of full load, and on a busy machine it may pick the slower ones. Without
        // OpenCL (not in Debian's build) the optimised ones are the only other choice, so they are taken at once.
        if (primitives_get_hints() == PRIMITIVES_AUTODETECT)
            primitives_set_hints(PRIMITIVES_ONLY_CPU);
        primitives_get();
    });
}

void TFreeRdpSession::WarmUp()
{
    TFreeRdpLog::RouteToQt();
    static std::once_flag once;
    std::call_once(once, [] {
        ChoosePixelRoutines();
        // Building and dropping one client context loads its tables, the crypto library and the add-in lists.
        RDP_CLIENT_ENTRY_POINTS entryPoints;
        TFreeRdpCallbacks::ClientEntry(&entryPoints);
        if (rdpContext *context = freerdp_client_context_new(&entryPoints)) {
            TFreeRdpCallbacks::SetSession(context, nullptr);
            freerdp_client_context_free(context);
        }
        TFreeRdpCodecWatch::H264Available();
    });
}

TFreeRdpSession::TCreateResult TFreeRdpSession::Create(QString *error)
{
    TFreeRdpLog::RouteToQt();
    ChoosePixelRoutines();
    RDP_CLIENT_ENTRY_POINTS entryPoints;
    TFreeRdpCallbacks::ClientEntry(&entryPoints);
    fContext = freerdp_client_context_new(&entryPoints);
    if (!fContext || !fInputEvent) {
        if (error)
            *error = QStringLiteral("FreeRDP could not create a client context.");
        return TCreateResult::NoContext;
    }
    TFreeRdpCallbacks::SetSession(fContext, this);
    fOffersH264 = TFreeRdpSettingsMap::OffersH264(fSettings);
    return TFreeRdpSettingsMap::Apply(fSettings, fContext->settings, error) ? TCreateResult::Ok
                                                                            : TCreateResult::SettingRefused;
}

bool TFreeRdpSession::Start()
{
    QList<int> ports{fSettings.Advanced.RDPPort > 0 ? fSettings.Advanced.RDPPort : 3389};
    if (freerdp_settings_get_bool(fContext->settings, FreeRDP_GatewayEnabled))
        ports.append(int(freerdp_settings_get_uint32(fContext->settings, FreeRDP_GatewayPort)));
    fBreaker.Arm(ports);
    try {
        std::thread([self = shared_from_this()] { self->Run(); }).detach();
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

void TFreeRdpSession::Run()
{
    freerdp *instance = fContext->instance;
    // A Disconnect right after Connect may come before this thread runs: then there is nothing to connect.
    const bool connected = !fAborting && freerdp_connect(instance) && !fAborting;
    TFreeRdpOutcome outcome;
    outcome.WasConnected = connected;
    outcome.GatewayUsed = freerdp_settings_get_bool(fContext->settings, FreeRDP_GatewayEnabled);
    if (connected) {
        fConnected = true;
        Post([o = fObserver, s = this] { o->SessionConnected(s); });
        HANDLE handles[MAXIMUM_WAIT_OBJECTS];
        while (!fAborting && !freerdp_shall_disconnect(instance)) {
            DWORD count = 0;
            handles[count++] = fInputEvent;
            handles[count++] = fContext->abortEvent;
            const DWORD more = freerdp_get_event_handles(fContext, &handles[count], MAXIMUM_WAIT_OBJECTS - count);
            if (more == 0)
                break;
            count += more;
            if (WaitForMultipleObjects(count, handles, FALSE, 250) == WAIT_FAILED)
                break;
            if (fAborting)
                break;
            DrainInput();
            if (!freerdp_check_event_handles(fContext)) {
                // A lost network connection is retried when the settings allow it; the server's own end is final.
                if (!fAborting && client_auto_reconnect_ex(instance, TFreeRdpCallbacks::KeepWaiting))
                    continue;
                break;
            }
        }
    }
    outcome.NlaNegotiated = (freerdp_settings_get_uint32(fContext->settings, FreeRDP_SelectedProtocol) &
                             (ProtocolHybrid | ProtocolHybridEx)) != 0;
    outcome.LastError = freerdp_get_last_error(fContext);
    outcome.ErrorInfo = freerdp_error_info(instance);
    freerdp_disconnect(instance);
    outcome.AbortReason = fAborting ? fAbortReason.load() : 0;
    outcome.CertificateRefusedByUser = fCertificateRefusedByUser;
    outcome.CertificateRefusedByPolicy = fCertificateRefusedByPolicy;
    outcome.CredentialsMissing = fCredentialsMissing;
    // FreeRDP reports a refused port as a broken transport; a quick look tells the two apart.
    if (!connected && !fAborting && !outcome.GatewayUsed &&
        (outcome.LastError & 0xFFFF) == ERRCONNECT_CONNECT_TRANSPORT_FAILED)
        outcome.PortRefused = TRdpPortProbe::Refused(fSettings.Server.trimmed(), fSettings.Advanced.RDPPort, 1000);
    qCDebug(lcRdpControl) << "session ended: last error" << Qt::hex << outcome.LastError << "error info"
                          << outcome.ErrorInfo;
    Post([o = fObserver, s = this, outcome] { o->SessionFinished(s, outcome); });
    {
        std::lock_guard lock(fStateMutex);
        fFinished = true;
    }
    fStateChanged.notify_all();
}

void TFreeRdpSession::Abort(int reason, bool breakSockets)
{
    if (!fAborting.exchange(true))
        fAbortReason = reason;
    if (fContext)
        freerdp_abort_connect(fContext->instance);
    {
        std::lock_guard lock(fStateMutex);
    }
    fStateChanged.notify_all();
    SetEvent(fInputEvent);
    if (breakSockets && !fFinished) {
        const int broken = fBreaker.Break();
        qCDebug(lcRdpControl) << "shut down" << broken << "connection sockets";
    }
}

void TFreeRdpSession::DetachReceiver()
{
    std::lock_guard lock(fReceiverMutex);
    fReceiver.clear();
}

bool TFreeRdpSession::WaitFinished(int timeoutMs)
{
    std::unique_lock lock(fStateMutex);
    return fStateChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return fFinished.load(); });
}

template<class F>
void TFreeRdpSession::Post(F &&call)
{
    std::lock_guard lock(fReceiverMutex);
    if (QObject *receiver = fReceiver.data())
        QMetaObject::invokeMethod(receiver, std::forward<F>(call), Qt::QueuedConnection);
}

void TFreeRdpSession::SendKey(bool down, quint32 scanCode)
{
    std::lock_guard lock(fInputMutex);
    fInput.push_back(TInput{TInput::Key, scanCode, 0, 0, down, {}});
    SetEvent(fInputEvent);
}

void TFreeRdpSession::SendMouse(quint16 flags, int x, int y, bool extended)
{
    std::lock_guard lock(fInputMutex);
    // Moves queued behind each other: only the last one matters.
    if (!extended && flags == PTR_FLAGS_MOVE && !fInput.empty() && fInput.back().Type == TInput::Mouse &&
        fInput.back().A == PTR_FLAGS_MOVE) {
        fInput.back().X = x;
        fInput.back().Y = y;
        return;
    }
    fInput.push_back(TInput{extended ? TInput::ExtendedMouse : TInput::Mouse, flags, x, y, false, {}});
    SetEvent(fInputEvent);
}

void TFreeRdpSession::SendMonitorLayout(int width, int height, int physicalWidth, int physicalHeight, int orientation,
                                        int desktopScale, int deviceScale)
{
    std::lock_guard lock(fInputMutex);
    fInput.push_back(TInput{TInput::Layout,
                            quint32(width),
                            0,
                            height,
                            false,
                            {physicalWidth, physicalHeight, orientation, desktopScale, deviceScale}});
    SetEvent(fInputEvent);
}

void TFreeRdpSession::DrainInput()
{
    std::vector<TInput> batch;
    {
        std::lock_guard lock(fInputMutex);
        ResetEvent(fInputEvent);
        batch.swap(fInput);
    }
    rdpInput *input = fContext->input;
    for (const TInput &in : batch) {
        switch (in.Type) {
        case TInput::Key:
            freerdp_input_send_keyboard_event_ex(input, in.Down ? TRUE : FALSE, in.A);
            break;
        case TInput::Mouse:
            freerdp_input_send_mouse_event(input, UINT16(in.A), UINT16(std::max(0, in.X)), UINT16(std::max(0, in.Y)));
            break;
        case TInput::ExtendedMouse:
            freerdp_input_send_extended_mouse_event(input, UINT16(in.A), UINT16(std::max(0, in.X)),
                                                    UINT16(std::max(0, in.Y)));
            break;
        case TInput::Layout: {
            auto *disp = static_cast<DispClientContext *>(fDisp.load());
            if (!disp)
                break;
            DISPLAY_CONTROL_MONITOR_LAYOUT layout{};
            layout.Flags = DISPLAY_CONTROL_MONITOR_PRIMARY;
            // The protocol wants an even width between 200 and 8192 pixels.
            layout.Width = UINT32(std::clamp(int(in.A), 200, 8192)) & ~1u;
            layout.Height = UINT32(std::clamp(in.Y, 200, 8192));
            const auto inRange = [](int v) { return v >= 10 && v <= 10000 ? UINT32(v) : 0u; };
            layout.PhysicalWidth = inRange(in.Extra[0]);
            layout.PhysicalHeight = inRange(in.Extra[1]);
            const int o = in.Extra[2];
            layout.Orientation = (o == 90 || o == 180 || o == 270) ? UINT32(o) : ORIENTATION_LANDSCAPE;
            layout.DesktopScaleFactor = UINT32(std::clamp(in.Extra[3], 100, 500));
            const int device = in.Extra[4];
            layout.DeviceScaleFactor = (device == 140 || device == 180) ? UINT32(device) : 100u;
            disp->SendMonitorLayout(disp, 1, &layout);
            break;
        }
        }
    }
}

void TFreeRdpSession::SetLocalClipboardText(const QString &text)
{
    fClipboard->SetLocalText(text);
}

void TFreeRdpSession::AnswerCertificate(TRdpCertificateAnswer answer)
{
    {
        std::lock_guard lock(fStateMutex);
        fCertificateAnswer = int(answer);
    }
    fStateChanged.notify_all();
}

bool TFreeRdpSession::OnPreConnect()
{
    rdpSettings *settings = fContext->settings;
    freerdp_settings_set_uint32(settings, FreeRDP_OsMajorType, OSMAJORTYPE_UNIX);
    freerdp_settings_set_uint32(settings, FreeRDP_OsMinorType, OSMINORTYPE_NATIVE_XSERVER);
    TFreeRdpCallbacks::InstallPreConnect(fContext);
    return freerdp_client_load_addins(fContext->channels, settings);
}

bool TFreeRdpSession::OnPostConnect()
{
    if (!fContext->gdi && !gdi_init(fContext->instance, PIXEL_FORMAT_BGRX32))
        return false;
    rdpGdi *gdi = fContext->gdi;
    fFrame->Attach(gdi->primary_buffer, int(gdi->width), int(gdi->height), int(gdi->stride));
    fCodecWatch->WatchUpdates(fContext);
    return TFreeRdpCallbacks::InstallPostConnect(fContext);
}

void TFreeRdpSession::OnPostDisconnect()
{
    fFrame->Detach();
    gdi_free(fContext->instance);
}

bool TFreeRdpSession::OnBeginPaint()
{
    rdpGdi *gdi = fContext->gdi;
    if (gdi && gdi->primary)
        gdi->primary->hdc->hwnd->invalid->null = TRUE;
    return true;
}

bool TFreeRdpSession::OnEndPaint()
{
    rdpGdi *gdi = fContext->gdi;
    if (!gdi || !gdi->primary)
        return true;
    HGDI_WND hwnd = gdi->primary->hdc->hwnd;
    if (hwnd->invalid->null)
        return true;
    bool notify = false;
    if (hwnd->ninvalid <= 0) {
        notify = fFrame->AddDamage(QRect(hwnd->invalid->x, hwnd->invalid->y, hwnd->invalid->w, hwnd->invalid->h));
    } else {
        for (INT32 i = 0; i < hwnd->ninvalid; ++i) {
            const GDI_RGN &r = hwnd->cinvalid[i];
            notify = fFrame->AddDamage(QRect(r.x, r.y, r.w, r.h)) || notify;
        }
    }
    hwnd->invalid->null = TRUE;
    hwnd->ninvalid = 0;
    if (notify)
        Post([o = fObserver, s = this] { o->SessionFrameDamaged(s); });
    return true;
}

bool TFreeRdpSession::OnDesktopResize()
{
    rdpGdi *gdi = fContext->gdi;
    const UINT32 width = freerdp_settings_get_uint32(fContext->settings, FreeRDP_DesktopWidth);
    const UINT32 height = freerdp_settings_get_uint32(fContext->settings, FreeRDP_DesktopHeight);
    {
        std::lock_guard lock(fFrame->Mutex());
        if (!gdi_resize(gdi, width, height))
            return false;
        fFrame->AttachLocked(gdi->primary_buffer, int(gdi->width), int(gdi->height), int(gdi->stride));
    }
    const QSize size{int(width), int(height)};
    Post([o = fObserver, s = this, size] { o->SessionDesktopResized(s, size); });
    return true;
}

void TFreeRdpSession::OnSaveSessionInfo(quint32 type)
{
    qCDebug(lcRdpControl) << "session information" << type;
    Post([o = fObserver, s = this] { o->SessionLogonReported(s); });
}

void TFreeRdpSession::OnChannelConnected(const char *name, void *channelInterface)
{
    if (std::strcmp(name, RDPGFX_DVC_CHANNEL_NAME) == 0) {
        auto *gfx = static_cast<RdpgfxClientContext *>(channelInterface);
        if (fContext->gdi && gdi_graphics_pipeline_init(fContext->gdi, gfx))
            fCodecWatch->WatchPipeline(gfx);
    } else if (std::strcmp(name, CLIPRDR_SVC_CHANNEL_NAME) == 0) {
        fClipboard->Attach(channelInterface);
    } else if (std::strcmp(name, DISP_DVC_CHANNEL_NAME) == 0) {
        auto *disp = static_cast<DispClientContext *>(channelInterface);
        if (disp->custom != this) {
            // First the channel opens; the layout may be sent once the capabilities arrive (below).
            disp->custom = this;
            disp->DisplayControlCaps = DisplayControlCaps;
            return;
        }
        fDisp = disp;
        Post([o = fObserver, s = this] { o->SessionDisplayControlReady(s); });
    }
}

void TFreeRdpSession::OnChannelDisconnected(const char *name, void *channelInterface)
{
    if (std::strcmp(name, RDPGFX_DVC_CHANNEL_NAME) == 0) {
        if (fContext->gdi)
            gdi_graphics_pipeline_uninit(fContext->gdi, static_cast<RdpgfxClientContext *>(channelInterface));
    } else if (std::strcmp(name, CLIPRDR_SVC_CHANNEL_NAME) == 0) {
        fClipboard->Attach(nullptr);
    } else if (std::strcmp(name, DISP_DVC_CHANNEL_NAME) == 0) {
        fDisp = nullptr;
    }
}

int TFreeRdpSession::OnVerifyCertificate(TRdpCertificateInfo info)
{
    if (fAborting)
        return 0;
    if (fSettings.Advanced.AuthenticationLevel == 1) {
        qCWarning(lcRdpControl) << "certificate of" << info.Host << "not trusted; refused without asking";
        fCertificateRefusedByPolicy = true;
        return 0;
    }
    {
        std::lock_guard lock(fStateMutex);
        fCertificateAnswer = -1;
    }
    Post([o = fObserver, s = this, info] { o->SessionCertificate(s, info); });
    std::unique_lock lock(fStateMutex);
    fStateChanged.wait(lock, [this] { return fCertificateAnswer >= 0 || fAborting; });
    if (fAborting)
        return 0;
    int answer = fCertificateAnswer;
    if (answer == int(TRdpCertificateAnswer::Refuse))
        fCertificateRefusedByUser = true;
    // Public mode stores no trust.
    if (answer == int(TRdpCertificateAnswer::AcceptAlways) && fSettings.Advanced.PublicMode)
        answer = int(TRdpCertificateAnswer::AcceptOnce);
    return answer;
}

bool TFreeRdpSession::OnAuthenticate()
{
    // Credentials are handed over before the connection; without them the logon cannot go on.
    fCredentialsMissing = true;
    return false;
}

void TFreeRdpSession::OnPointer(QImage image, QPoint hotSpot, bool hidden)
{
    Post([o = fObserver, s = this, image, hotSpot, hidden] { o->SessionPointer(s, image, hotSpot, hidden); });
}
