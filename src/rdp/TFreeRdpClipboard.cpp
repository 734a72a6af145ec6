#include "TFreeRdpClipboard.h"

#include <freerdp/channels/cliprdr.h>
#include <freerdp/client/cliprdr.h>

#include <QByteArray>

namespace {

// The Windows clipboard format of UTF-16 text.
constexpr UINT32 UnicodeText = 13;

TFreeRdpClipboard *Self(CliprdrClientContext *context)
{
    return static_cast<TFreeRdpClipboard *>(context->custom);
}

UINT MonitorReady(CliprdrClientContext *context, const CLIPRDR_MONITOR_READY *)
{
    return Self(context)->OnMonitorReady();
}

UINT ServerCapabilities(CliprdrClientContext *, const CLIPRDR_CAPABILITIES *)
{
    return CHANNEL_RC_OK;
}

UINT ServerFormatList(CliprdrClientContext *context, const CLIPRDR_FORMAT_LIST *formatList)
{
    return Self(context)->OnServerFormatList(formatList);
}

UINT ServerFormatListResponse(CliprdrClientContext *, const CLIPRDR_FORMAT_LIST_RESPONSE *)
{
    return CHANNEL_RC_OK;
}

UINT ServerFormatDataRequest(CliprdrClientContext *context, const CLIPRDR_FORMAT_DATA_REQUEST *request)
{
    return Self(context)->OnServerFormatDataRequest(request);
}

UINT ServerFormatDataResponse(CliprdrClientContext *context, const CLIPRDR_FORMAT_DATA_RESPONSE *response)
{
    return Self(context)->OnServerFormatDataResponse(response);
}

} // namespace

TFreeRdpClipboard::TFreeRdpClipboard(TRemoteText onRemoteText)
    : fOnRemoteText(std::move(onRemoteText))
{}

void TFreeRdpClipboard::Attach(void *cliprdrContext)
{
    std::lock_guard lock(fMutex);
    fContext = cliprdrContext;
    fReady = false;
    if (auto *context = static_cast<CliprdrClientContext *>(cliprdrContext)) {
        context->custom = this;
        context->MonitorReady = MonitorReady;
        context->ServerCapabilities = ServerCapabilities;
        context->ServerFormatList = ServerFormatList;
        context->ServerFormatListResponse = ServerFormatListResponse;
        context->ServerFormatDataRequest = ServerFormatDataRequest;
        context->ServerFormatDataResponse = ServerFormatDataResponse;
    }
}

unsigned TFreeRdpClipboard::SendFormatList(void *contextPointer, bool hasText)
{
    auto *context = static_cast<CliprdrClientContext *>(contextPointer);
    CLIPRDR_FORMAT text{UnicodeText, nullptr};
    CLIPRDR_FORMAT_LIST list{};
    list.msgType = CB_FORMAT_LIST;
    list.numFormats = hasText ? 1 : 0;
    list.formats = hasText ? &text : nullptr;
    return context->ClientFormatList(context, &list);
}

unsigned TFreeRdpClipboard::OnMonitorReady()
{
    void *context = nullptr;
    bool hasText = false;
    {
        std::lock_guard lock(fMutex);
        fReady = true;
        context = fContext;
        hasText = !fLocalText.isEmpty();
    }
    auto *c = static_cast<CliprdrClientContext *>(context);
    if (!c)
        return CHANNEL_RC_OK;
    CLIPRDR_GENERAL_CAPABILITY_SET general{};
    general.capabilitySetType = CB_CAPSTYPE_GENERAL;
    general.capabilitySetLength = CB_CAPSTYPE_GENERAL_LEN;
    general.version = CB_CAPS_VERSION_2;
    general.generalFlags = CB_USE_LONG_FORMAT_NAMES;
    CLIPRDR_CAPABILITIES capabilities{};
    capabilities.cCapabilitiesSets = 1;
    capabilities.capabilitySets = reinterpret_cast<CLIPRDR_CAPABILITY_SET *>(&general);
    const UINT status = c->ClientCapabilities(c, &capabilities);
    if (status != CHANNEL_RC_OK)
        return status;
    return SendFormatList(c, hasText);
}

void TFreeRdpClipboard::SetLocalText(const QString &text)
{
    void *context = nullptr;
    {
        std::lock_guard lock(fMutex);
        if (text == fLocalText)
            return;
        fLocalText = text;
        if (!fReady)
            return; // announced once the server is ready
        context = fContext;
    }
    if (context)
        SendFormatList(context, !text.isEmpty());
}

unsigned TFreeRdpClipboard::OnServerFormatList(const void *formatListPointer)
{
    const auto *formatList = static_cast<const CLIPRDR_FORMAT_LIST *>(formatListPointer);
    void *contextPointer = nullptr;
    {
        std::lock_guard lock(fMutex);
        contextPointer = fContext;
    }
    auto *context = static_cast<CliprdrClientContext *>(contextPointer);
    if (!context)
        return CHANNEL_RC_OK;
    CLIPRDR_FORMAT_LIST_RESPONSE response{};
    response.msgFlags = CB_RESPONSE_OK;
    const UINT status = context->ClientFormatListResponse(context, &response);
    if (status != CHANNEL_RC_OK)
        return status;
    for (UINT32 i = 0; i < formatList->numFormats; ++i) {
        if (formatList->formats[i].formatId == UnicodeText) {
            // Fetched at once: the text is small, and the local clipboard cannot ask later on the server's behalf.
            CLIPRDR_FORMAT_DATA_REQUEST request{};
            request.requestedFormatId = UnicodeText;
            return context->ClientFormatDataRequest(context, &request);
        }
    }
    return CHANNEL_RC_OK;
}

unsigned TFreeRdpClipboard::OnServerFormatDataRequest(const void *requestPointer)
{
    const auto *request = static_cast<const CLIPRDR_FORMAT_DATA_REQUEST *>(requestPointer);
    void *contextPointer = nullptr;
    QString text;
    {
        std::lock_guard lock(fMutex);
        contextPointer = fContext;
        text = fLocalText;
    }
    auto *context = static_cast<CliprdrClientContext *>(contextPointer);
    if (!context)
        return CHANNEL_RC_OK;
    CLIPRDR_FORMAT_DATA_RESPONSE response{};
    QByteArray data;
    if (request->requestedFormatId == UnicodeText) {
        // UTF-16 little-endian with its terminating zero, as the format demands.
        data = QByteArray(reinterpret_cast<const char *>(text.utf16()), int((text.size() + 1) * 2));
        response.msgFlags = CB_RESPONSE_OK;
        response.dataLen = UINT32(data.size());
        response.requestedFormatData = reinterpret_cast<const BYTE *>(data.constData());
    } else {
        response.msgFlags = CB_RESPONSE_FAIL;
    }
    return context->ClientFormatDataResponse(context, &response);
}

unsigned TFreeRdpClipboard::OnServerFormatDataResponse(const void *responsePointer)
{
    const auto *response = static_cast<const CLIPRDR_FORMAT_DATA_RESPONSE *>(responsePointer);
    if (response->msgFlags != CB_RESPONSE_OK || !response->requestedFormatData)
        return CHANNEL_RC_OK;
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(response->requestedFormatData),
                                      qsizetype(response->dataLen / 2));
    const qsizetype end = text.indexOf(QChar(0));
    if (end >= 0)
        text.truncate(end);
    {
        std::lock_guard lock(fMutex);
        // The server's text is now the local text too: no need to announce it back.
        fLocalText = text;
    }
    if (fOnRemoteText)
        fOnRemoteText(text);
    return CHANNEL_RC_OK;
}
