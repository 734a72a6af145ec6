#include "TFreeRdpCodecWatch.h"

#include "TFreeRdpCallbacks.h"
#include "TFreeRdpSession.h"

#include <QLoggingCategory>

#include <freerdp/client/rdpgfx.h>
#include <freerdp/codec/h264.h>
#include <freerdp/constants.h>
#include <freerdp/freerdp.h>
#include <freerdp/gdi/gdi.h>
#include <freerdp/update.h>

#include <mutex>

Q_DECLARE_LOGGING_CATEGORY(lcRdpControl)

namespace {

std::atomic<bool> gH264UnavailableForTesting = false;

// Kinds of updates outside the pipeline, kept apart from the pipeline's codec ids.
constexpr quint32 PipelineKey = 0x10000;
constexpr quint32 BitmapKey = 0x20000;
constexpr quint32 SurfaceBitsKey = 0x30000;

TFreeRdpCodecWatch *WatchOf(rdpContext *context)
{
    TFreeRdpSession *session = context ? TFreeRdpCallbacks::Session(context) : nullptr;
    return session ? session->CodecWatch() : nullptr;
}

TFreeRdpCodecWatch *WatchOf(RdpgfxClientContext *gfx)
{
    // The GDI's pipeline hooks keep the GDI in the channel's custom slot.
    auto *gdi = gfx ? static_cast<rdpGdi *>(gfx->custom) : nullptr;
    return gdi ? WatchOf(gdi->context) : nullptr;
}

} // namespace

// FreeRDP's own handlers, called after the watch has looked at the update.
struct TFreeRdpCodecWatchHooks
{
    static BOOL BitmapUpdate(rdpContext *context, const BITMAP_UPDATE *bitmap);
    static BOOL SurfaceBits(rdpContext *context, const SURFACE_BITS_COMMAND *command);
    static UINT SurfaceCommand(RdpgfxClientContext *gfx, const RDPGFX_SURFACE_COMMAND *command);
    static UINT CapsConfirm(RdpgfxClientContext *gfx, const RDPGFX_CAPS_CONFIRM_PDU *confirm);

    // Written under the mutex when a connection is set up, read on FreeRDP's threads.
    static inline std::atomic<pBitmapUpdate> sBitmapUpdate = nullptr;
    static inline std::atomic<pSurfaceBits> sSurfaceBits = nullptr;
    static inline std::atomic<pcRdpgfxSurfaceCommand> sSurfaceCommand = nullptr;
    static inline std::atomic<pcRdpgfxCapsConfirm> sCapsConfirm = nullptr;
    static inline std::mutex sMutex;
};

BOOL TFreeRdpCodecWatchHooks::BitmapUpdate(rdpContext *context, const BITMAP_UPDATE *bitmap)
{
    if (TFreeRdpCodecWatch *watch = WatchOf(context); watch && bitmap && bitmap->number > 0)
        watch->SeenBitmap(bitmap->rectangles[0].compressed, bitmap->rectangles[0].bitsPerPixel);
    const auto next = sBitmapUpdate.load();
    return next ? next(context, bitmap) : FALSE;
}

BOOL TFreeRdpCodecWatchHooks::SurfaceBits(rdpContext *context, const SURFACE_BITS_COMMAND *command)
{
    if (TFreeRdpCodecWatch *watch = WatchOf(context); watch && command)
        watch->SeenSurfaceBits(command->bmp.codecID);
    const auto next = sSurfaceBits.load();
    return next ? next(context, command) : FALSE;
}

UINT TFreeRdpCodecWatchHooks::SurfaceCommand(RdpgfxClientContext *gfx, const RDPGFX_SURFACE_COMMAND *command)
{
    if (TFreeRdpCodecWatch *watch = WatchOf(gfx); watch && command)
        watch->SeenPipelineCodec(command->codecId);
    const auto next = sSurfaceCommand.load();
    return next ? next(gfx, command) : CHANNEL_RC_OK;
}

UINT TFreeRdpCodecWatchHooks::CapsConfirm(RdpgfxClientContext *gfx, const RDPGFX_CAPS_CONFIRM_PDU *confirm)
{
    if (TFreeRdpCodecWatch *watch = WatchOf(gfx); watch && confirm && confirm->capsSet)
        watch->SeenCapsConfirm(confirm->capsSet->version, confirm->capsSet->flags);
    const auto next = sCapsConfirm.load();
    return next ? next(gfx, confirm) : CHANNEL_RC_OK;
}

TFreeRdpCodecWatch::TFreeRdpCodecWatch(TReport report)
    : fReport(std::move(report))
{}

bool TFreeRdpCodecWatch::H264Available()
{
    static const bool available = [] {
        // FreeRDP offers H.264 in its settings whatever the build; a decoder context tells whether it can decode.
        H264_CONTEXT *decoder = h264_context_new(FALSE);
        if (!decoder) {
            qCInfo(lcRdpControl) << "FreeRDP has no H.264 decoder here; the graphics pipeline offers no AVC";
            return false;
        }
        h264_context_free(decoder);
        return true;
    }();
    return available && !gH264UnavailableForTesting.load();
}

void TFreeRdpCodecWatch::SetH264UnavailableForTesting(bool unavailable)
{
    gH264UnavailableForTesting = unavailable;
}

void TFreeRdpCodecWatch::WatchUpdates(rdpContext *context)
{
    rdpUpdate *update = context->update;
    std::lock_guard lock(TFreeRdpCodecWatchHooks::sMutex);
    // The handlers set by gdi_init are the same functions for every connection.
    if (update->BitmapUpdate != &TFreeRdpCodecWatchHooks::BitmapUpdate) {
        TFreeRdpCodecWatchHooks::sBitmapUpdate = update->BitmapUpdate;
        update->BitmapUpdate = &TFreeRdpCodecWatchHooks::BitmapUpdate;
    }
    if (update->SurfaceBits != &TFreeRdpCodecWatchHooks::SurfaceBits) {
        TFreeRdpCodecWatchHooks::sSurfaceBits = update->SurfaceBits;
        update->SurfaceBits = &TFreeRdpCodecWatchHooks::SurfaceBits;
    }
}

void TFreeRdpCodecWatch::WatchPipeline(RdpgfxClientContext *gfx)
{
    std::lock_guard lock(TFreeRdpCodecWatchHooks::sMutex);
    if (gfx->SurfaceCommand != &TFreeRdpCodecWatchHooks::SurfaceCommand) {
        TFreeRdpCodecWatchHooks::sSurfaceCommand = gfx->SurfaceCommand;
        gfx->SurfaceCommand = &TFreeRdpCodecWatchHooks::SurfaceCommand;
    }
    if (gfx->CapsConfirm != &TFreeRdpCodecWatchHooks::CapsConfirm) {
        TFreeRdpCodecWatchHooks::sCapsConfirm = gfx->CapsConfirm;
        gfx->CapsConfirm = &TFreeRdpCodecWatchHooks::CapsConfirm;
    }
}

QString TFreeRdpCodecWatch::PipelineCodecName(quint32 codecId)
{
    switch (codecId) {
    case RDPGFX_CODECID_UNCOMPRESSED:
        return QStringLiteral("uncompressed");
    case RDPGFX_CODECID_CAVIDEO:
        return QStringLiteral("RemoteFX");
    case RDPGFX_CODECID_CLEARCODEC:
        return QStringLiteral("ClearCodec");
    case RDPGFX_CODECID_PLANAR:
        return QStringLiteral("planar");
    case RDPGFX_CODECID_AVC420:
        return QStringLiteral("AVC420");
    case RDPGFX_CODECID_ALPHA:
        return QStringLiteral("alpha");
    case RDPGFX_CODECID_AVC444:
        return QStringLiteral("AVC444");
    case RDPGFX_CODECID_AVC444v2:
        return QStringLiteral("AVC444v2");
    case RDPGFX_CODECID_CAPROGRESSIVE:
    case RDPGFX_CODECID_CAPROGRESSIVE_V2:
        return QStringLiteral("progressive");
    default:
        return QStringLiteral("codec 0x%1").arg(codecId, 0, 16);
    }
}

void TFreeRdpCodecWatch::SeenPipelineCodec(quint32 codecId)
{
    if (fLast.load() != (PipelineKey | codecId))
        Seen(PipelineKey | codecId, PipelineCodecName(codecId));
}

void TFreeRdpCodecWatch::SeenBitmap(bool compressed, quint32 bitsPerPixel)
{
    // Compressed 32-bit bitmaps are planar, fewer bits interleaved (run-length) ones.
    const quint32 kind = !compressed ? 0 : bitsPerPixel == 32 ? 1 : 2;
    if (fLast.load() == (BitmapKey | kind))
        return;
    static const char *const names[] = {"uncompressed bitmap", "planar bitmap", "interleaved bitmap"};
    Seen(BitmapKey | kind, QString::fromLatin1(names[kind]));
}

void TFreeRdpCodecWatch::SeenSurfaceBits(quint32 codecId)
{
    if (fLast.load() == (SurfaceBitsKey | codecId))
        return;
    QString name;
    switch (codecId) {
    case RDP_CODEC_ID_NONE:
        name = QStringLiteral("uncompressed surface bits");
        break;
    case RDP_CODEC_ID_NSCODEC:
        name = QStringLiteral("NSCodec");
        break;
    case RDP_CODEC_ID_REMOTEFX:
    case RDP_CODEC_ID_IMAGE_REMOTEFX:
        name = QStringLiteral("RemoteFX");
        break;
    default:
        name = QStringLiteral("surface bits codec %1").arg(codecId);
        break;
    }
    Seen(SurfaceBitsKey | codecId, name);
}

void TFreeRdpCodecWatch::SeenCapsConfirm(quint32 version, quint32 flags)
{
    fPipelineFlags = flags;
    fPipelineVersion = version;
    // Frames before the pipeline came up (bitmap updates) say nothing of what was agreed: the next one is told
    // again, also when its codec is the same.
    fLast = 0;
    qCDebug(lcRdpControl) << "graphics pipeline confirmed: version" << Qt::hex << version << "flags" << flags;
}

void TFreeRdpCodecWatch::Seen(quint32 key, const QString &name)
{
    // Two FreeRDP threads may see updates at once; only the one that changes the codec reports.
    quint32 previous = fLast.load();
    while (previous != key) {
        if (fLast.compare_exchange_weak(previous, key)) {
            fReport(name, (key & ~0xFFFFu) == PipelineKey);
            return;
        }
    }
}
