#pragma once

#include "TFreeRdpErrorMap.h"
#include "TRdpCertificatePrompt.h"

#include <QImage>
#include <QPoint>
#include <QSize>

class TFreeRdpSession;

// What a FreeRDP session reports. The session calls these on the UI thread only (queued from its threads); the
// session pointer tells a current session from an abandoned one.
class TFreeRdpSessionObserver
{
public:
    virtual ~TFreeRdpSessionObserver() = default;
    virtual void SessionConnected(TFreeRdpSession *session) = 0;
    virtual void SessionLogonReported(TFreeRdpSession *session) = 0;
    // Pixels changed; the view takes the damage from the frame buffer.
    virtual void SessionFrameDamaged(TFreeRdpSession *session) = 0;
    // The server's frames now arrive in this codec ("AVC444", "planar bitmap", ...); settled once the graphics
    // pipeline has agreed its capabilities, or at once when it is not offered.
    virtual void SessionCodec(TFreeRdpSession *session, QString codec, bool settled) = 0;
    virtual void SessionDesktopResized(TFreeRdpSession *session, QSize size) = 0;
    virtual void SessionDisplayControlReady(TFreeRdpSession *session) = 0;
    // image null: hide the pointer; hidden false and image null: the default pointer.
    virtual void SessionPointer(TFreeRdpSession *session, QImage image, QPoint hotSpot, bool hidden) = 0;
    // Text the server put on its clipboard.
    virtual void SessionClipboardText(TFreeRdpSession *session, QString text) = 0;
    virtual void SessionCertificate(TFreeRdpSession *session, TRdpCertificateInfo info) = 0;
    virtual void SessionFinished(TFreeRdpSession *session, TFreeRdpOutcome outcome) = 0;
};
