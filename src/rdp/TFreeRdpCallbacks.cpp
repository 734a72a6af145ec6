#include "TFreeRdpCallbacks.h"

#include "TFreeRdpSession.h"

#include <QImage>

#include <freerdp/client.h>
#include <freerdp/codec/color.h>
#include <freerdp/event.h>
#include <freerdp/freerdp.h>
#include <freerdp/gdi/gdi.h>
#include <freerdp/graphics.h>

#include <cstring>

namespace TFreeRdpCallbacks {

namespace {

struct TClientContext
{
    rdpClientContext common; // FreeRDP's part comes first
    TFreeRdpSession *session;
};

struct TPointer
{
    rdpPointer pointer; // FreeRDP's part comes first
    QImage *image;
};

QString Text(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

BOOL PreConnect(freerdp *instance)
{
    return Session(instance->context)->OnPreConnect() ? TRUE : FALSE;
}

BOOL PostConnect(freerdp *instance)
{
    return Session(instance->context)->OnPostConnect() ? TRUE : FALSE;
}

void PostDisconnect(freerdp *instance)
{
    Session(instance->context)->OnPostDisconnect();
}

BOOL Authenticate(freerdp *instance, char **, char **, char **)
{
    return Session(instance->context)->OnAuthenticate() ? TRUE : FALSE;
}

BOOL PresentGatewayMessage(freerdp *, UINT32, BOOL, BOOL, size_t, const WCHAR *)
{
    // The gateway's consent or service message is accepted; the connection needs no answer beyond that.
    return TRUE;
}

int LogonErrorInfo(freerdp *, UINT32, UINT32)
{
    return 1;
}

// What both certificate questions show of the certificate presented now.
TRdpCertificateInfo CertificateInfo(const char *host, UINT16 port, const char *commonName, const char *subject,
                                    const char *issuer, const char *fingerprint, DWORD flags)
{
    TRdpCertificateInfo info;
    info.Host = Text(host);
    info.Port = port;
    info.CommonName = Text(commonName);
    info.Subject = Text(subject);
    info.Issuer = Text(issuer);
    info.Fingerprint = Text(fingerprint);
    info.Gateway = (flags & VERIFY_CERT_FLAG_GATEWAY) != 0;
    info.NameMismatch = (flags & VERIFY_CERT_FLAG_MISMATCH) != 0;
    return info;
}

DWORD VerifyCertificate(freerdp *instance, const char *host, UINT16 port, const char *commonName, const char *subject,
                        const char *issuer, const char *fingerprint, DWORD flags)
{
    const TRdpCertificateInfo info = CertificateInfo(host, port, commonName, subject, issuer, fingerprint, flags);
    return DWORD(Session(instance->context)->OnVerifyCertificate(info));
}

DWORD VerifyChangedCertificate(freerdp *instance, const char *host, UINT16 port, const char *commonName,
                               const char *subject, const char *issuer, const char *fingerprint, const char *oldSubject,
                               const char *oldIssuer, const char *oldFingerprint, DWORD flags)
{
    TRdpCertificateInfo info = CertificateInfo(host, port, commonName, subject, issuer, fingerprint, flags);
    info.Changed = true;
    info.OldSubject = Text(oldSubject);
    info.OldIssuer = Text(oldIssuer);
    info.OldFingerprint = Text(oldFingerprint);
    return DWORD(Session(instance->context)->OnVerifyCertificate(info));
}

BOOL ClientNew(freerdp *instance, rdpContext *)
{
    instance->PreConnect = PreConnect;
    instance->PostConnect = PostConnect;
    instance->PostDisconnect = PostDisconnect;
    instance->Authenticate = Authenticate;
    instance->GatewayAuthenticate = Authenticate;
    instance->VerifyCertificateEx = VerifyCertificate;
    instance->VerifyChangedCertificateEx = VerifyChangedCertificate;
    instance->PresentGatewayMessage = PresentGatewayMessage;
    instance->LogonErrorInfo = LogonErrorInfo;
    return TRUE;
}

void ClientFree(freerdp *, rdpContext *) {}

void ChannelConnected(void *context, ChannelConnectedEventArgs *e)
{
    Session(static_cast<rdpContext *>(context))->OnChannelConnected(e->name, e->pInterface);
}

void ChannelDisconnected(void *context, ChannelDisconnectedEventArgs *e)
{
    Session(static_cast<rdpContext *>(context))->OnChannelDisconnected(e->name, e->pInterface);
}

BOOL SaveSessionInfo(rdpContext *context, UINT32 type, void *)
{
    Session(context)->OnSaveSessionInfo(type);
    return TRUE;
}

BOOL BeginPaint(rdpContext *context)
{
    return Session(context)->OnBeginPaint() ? TRUE : FALSE;
}

BOOL EndPaint(rdpContext *context)
{
    return Session(context)->OnEndPaint() ? TRUE : FALSE;
}

BOOL DesktopResize(rdpContext *context)
{
    return Session(context)->OnDesktopResize() ? TRUE : FALSE;
}

BOOL PointerNew(rdpContext *context, rdpPointer *pointer)
{
    auto *p = reinterpret_cast<TPointer *>(pointer);
    p->image = nullptr;
    if (pointer->width == 0 || pointer->height == 0 || !context->gdi)
        return TRUE;
    QImage image(int(pointer->width), int(pointer->height), QImage::Format_ARGB32);
    if (image.isNull())
        return FALSE;
    if (!freerdp_image_copy_from_pointer_data(image.bits(), PIXEL_FORMAT_BGRA32, UINT32(image.bytesPerLine()), 0, 0,
                                              pointer->width, pointer->height, pointer->xorMaskData,
                                              pointer->lengthXorMask, pointer->andMaskData, pointer->lengthAndMask,
                                              pointer->xorBpp, &context->gdi->palette))
        return FALSE;
    p->image = new QImage(std::move(image));
    return TRUE;
}

void PointerFree(rdpContext *, rdpPointer *pointer)
{
    auto *p = reinterpret_cast<TPointer *>(pointer);
    delete p->image;
    p->image = nullptr;
}

BOOL PointerSet(rdpContext *context, const rdpPointer *pointer)
{
    const auto *p = reinterpret_cast<const TPointer *>(pointer);
    if (p->image)
        Session(context)->OnPointer(*p->image, QPoint(int(pointer->xPos), int(pointer->yPos)), false);
    else
        Session(context)->OnPointer(QImage(), QPoint(), true);
    return TRUE;
}

BOOL PointerSetNull(rdpContext *context)
{
    Session(context)->OnPointer(QImage(), QPoint(), true);
    return TRUE;
}

BOOL PointerSetDefault(rdpContext *context)
{
    Session(context)->OnPointer(QImage(), QPoint(), false);
    return TRUE;
}

BOOL PointerSetPosition(rdpContext *, UINT32, UINT32)
{
    // The server moving the pointer is not followed: the local pointer stays where the user put it.
    return TRUE;
}

} // namespace

int ClientEntry(void *entryPoints)
{
    auto *ep = static_cast<RDP_CLIENT_ENTRY_POINTS *>(entryPoints);
    std::memset(ep, 0, sizeof(RDP_CLIENT_ENTRY_POINTS));
    ep->Size = sizeof(RDP_CLIENT_ENTRY_POINTS);
    ep->Version = RDP_CLIENT_INTERFACE_VERSION;
    ep->ContextSize = sizeof(TClientContext);
    ep->ClientNew = ClientNew;
    ep->ClientFree = ClientFree;
    return 0;
}

void SetSession(rdpContext *context, TFreeRdpSession *session)
{
    reinterpret_cast<TClientContext *>(context)->session = session;
}

TFreeRdpSession *Session(rdpContext *context)
{
    return reinterpret_cast<TClientContext *>(context)->session;
}

bool InstallPreConnect(rdpContext *context)
{
    PubSub_SubscribeChannelConnected(context->pubSub, ChannelConnected);
    PubSub_SubscribeChannelDisconnected(context->pubSub, ChannelDisconnected);
    context->update->SaveSessionInfo = SaveSessionInfo;
    return true;
}

bool InstallPostConnect(rdpContext *context)
{
    context->update->BeginPaint = BeginPaint;
    context->update->EndPaint = EndPaint;
    context->update->DesktopResize = DesktopResize;
    rdpPointer pointer{};
    pointer.size = sizeof(TPointer);
    pointer.New = PointerNew;
    pointer.Free = PointerFree;
    pointer.Set = PointerSet;
    pointer.SetNull = PointerSetNull;
    pointer.SetDefault = PointerSetDefault;
    pointer.SetPosition = PointerSetPosition;
    graphics_register_pointer(context->graphics, &pointer);
    return true;
}

int KeepWaiting(freerdp *instance)
{
    return Session(instance->context)->Aborting() ? FALSE : TRUE;
}

} // namespace TFreeRdpCallbacks
