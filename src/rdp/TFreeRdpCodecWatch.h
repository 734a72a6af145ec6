#pragma once

#include <QString>

#include <atomic>
#include <functional>

typedef struct rdp_context rdpContext;
typedef struct _rdpgfx_client_context RdpgfxClientContext;

// Which codec the server's frames arrive in, seen where FreeRDP decodes them: the graphics pipeline's surface
// commands, or the older bitmap and surface-bits updates. Tells the owner each time the codec changes (from any
// FreeRDP thread), and once more after the graphics pipeline's capabilities were agreed. Also decides whether H.264 may
// be offered at all: only when this FreeRDP build can decode it.
class TFreeRdpCodecWatch
{
public:
    // pipeline: the frames came through the graphics pipeline (not as bitmap updates or surface bits).
    using TReport = std::function<void(const QString &codec, bool pipeline)>;

    explicit TFreeRdpCodecWatch(TReport report);
    TFreeRdpCodecWatch(const TFreeRdpCodecWatch &) = delete;
    TFreeRdpCodecWatch &operator=(const TFreeRdpCodecWatch &) = delete;

    // Whether FreeRDP has an H.264 decoder here (probed once per process).
    static bool H264Available();
    // Makes H264Available() answer false, as on a FreeRDP build without H.264 (tests).
    static void SetH264UnavailableForTesting(bool unavailable);

    // After gdi_init: the bitmap and surface-bits updates.
    void WatchUpdates(rdpContext *context);
    // After gdi_graphics_pipeline_init: the pipeline's capability answer and its surface commands.
    void WatchPipeline(RdpgfxClientContext *gfx);

    // The capability set the server confirmed for the graphics pipeline (0 without one).
    quint32 PipelineVersion() const { return fPipelineVersion.load(); }
    quint32 PipelineFlags() const { return fPipelineFlags.load(); }

    // Called by the hooks.
    void SeenPipelineCodec(quint32 codecId);
    void SeenBitmap(bool compressed, quint32 bitsPerPixel);
    void SeenSurfaceBits(quint32 codecId);
    void SeenCapsConfirm(quint32 version, quint32 flags);

    // A readable name for a graphics pipeline codec id ("AVC420", "planar", ...).
    static QString PipelineCodecName(quint32 codecId);

private:
    void Seen(quint32 key, const QString &name);

    TReport fReport;
    std::atomic<quint32> fLast = 0;
    std::atomic<quint32> fPipelineVersion = 0;
    std::atomic<quint32> fPipelineFlags = 0;
};
