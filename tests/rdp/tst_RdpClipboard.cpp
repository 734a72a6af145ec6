// The text exchange over the clipboard channel, driven the way FreeRDP's channel drives it: the channel's client
// context is a fixture that records what the control sends and plays the server's side.
#include "rdp/TFreeRdpClipboard.h"

#include <QTest>

#include <freerdp/channels/cliprdr.h>
#include <freerdp/client/cliprdr.h>

namespace {

// What went to the server.
struct TSent
{
    QStringList Messages;
    QList<QList<UINT32>> FormatLists;
    QList<UINT32> Requests;
    QList<QByteArray> Data;
    QList<UINT16> DataFlags;
};
TSent *gSent = nullptr;

UINT ClientCapabilities(CliprdrClientContext *, const CLIPRDR_CAPABILITIES *capabilities)
{
    const auto *general = reinterpret_cast<const CLIPRDR_GENERAL_CAPABILITY_SET *>(capabilities->capabilitySets);
    gSent->Messages << QStringLiteral("capabilities %1").arg(general->generalFlags);
    return CHANNEL_RC_OK;
}

UINT ClientFormatList(CliprdrClientContext *, const CLIPRDR_FORMAT_LIST *list)
{
    QList<UINT32> formats;
    for (UINT32 i = 0; i < list->numFormats; ++i)
        formats << list->formats[i].formatId;
    gSent->Messages << QStringLiteral("format list");
    gSent->FormatLists << formats;
    return CHANNEL_RC_OK;
}

UINT ClientFormatListResponse(CliprdrClientContext *, const CLIPRDR_FORMAT_LIST_RESPONSE *response)
{
    gSent->Messages << QStringLiteral("format list response %1").arg(response->msgFlags);
    return CHANNEL_RC_OK;
}

UINT ClientFormatDataRequest(CliprdrClientContext *, const CLIPRDR_FORMAT_DATA_REQUEST *request)
{
    gSent->Messages << QStringLiteral("data request");
    gSent->Requests << request->requestedFormatId;
    return CHANNEL_RC_OK;
}

UINT ClientFormatDataResponse(CliprdrClientContext *, const CLIPRDR_FORMAT_DATA_RESPONSE *response)
{
    gSent->Messages << QStringLiteral("data response");
    gSent->DataFlags << response->msgFlags;
    gSent->Data << QByteArray(reinterpret_cast<const char *>(response->requestedFormatData), int(response->dataLen));
    return CHANNEL_RC_OK;
}

QByteArray Utf16(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), int((text.size() + 1) * 2));
}

} // namespace

class tst_RdpClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void localTextIsAnnouncedAndServedInUtf16();
    void serverTextReachesTheLocalClipboardOnce();
    void otherFormatsAreRefusedAndIgnored();

private:
    TSent fSent;
    CliprdrClientContext fContext{};
    QStringList fRemote;
    std::unique_ptr<TFreeRdpClipboard> fClipboard;
};

void tst_RdpClipboard::init()
{
    fSent = {};
    gSent = &fSent;
    fRemote.clear();
    fContext = {};
    fContext.ClientCapabilities = ClientCapabilities;
    fContext.ClientFormatList = ClientFormatList;
    fContext.ClientFormatListResponse = ClientFormatListResponse;
    fContext.ClientFormatDataRequest = ClientFormatDataRequest;
    fContext.ClientFormatDataResponse = ClientFormatDataResponse;
    fClipboard = std::make_unique<TFreeRdpClipboard>([this](const QString &text) { fRemote << text; });
    fClipboard->Attach(&fContext);
}

void tst_RdpClipboard::cleanup()
{
    fClipboard.reset();
    gSent = nullptr;
}

void tst_RdpClipboard::localTextIsAnnouncedAndServedInUtf16()
{
    // Text copied before the server is ready waits for its "monitor ready".
    fClipboard->SetLocalText(QStringLiteral("dir C:\\"));
    QVERIFY(fSent.Messages.isEmpty());
    CLIPRDR_MONITOR_READY ready{};
    QCOMPARE(fContext.MonitorReady(&fContext, &ready), UINT(CHANNEL_RC_OK));
    QCOMPARE(fSent.Messages,
             QStringList({QStringLiteral("capabilities %1").arg(CB_USE_LONG_FORMAT_NAMES), "format list"}));
    QCOMPARE(fSent.FormatLists.last(), QList<UINT32>({13}));

    CLIPRDR_FORMAT_DATA_REQUEST request{};
    request.requestedFormatId = 13;
    fContext.ServerFormatDataRequest(&fContext, &request);
    QCOMPARE(fSent.DataFlags.last(), UINT16(CB_RESPONSE_OK));
    QCOMPARE(fSent.Data.last(), Utf16(QStringLiteral("dir C:\\")));

    // Later copies are announced at once; an emptied clipboard announces no format.
    fClipboard->SetLocalText(QStringLiteral("Grüße"));
    QCOMPARE(fSent.FormatLists.last(), QList<UINT32>({13}));
    fContext.ServerFormatDataRequest(&fContext, &request);
    QCOMPARE(fSent.Data.last(), Utf16(QStringLiteral("Grüße")));
    fClipboard->SetLocalText(QString());
    QCOMPARE(fSent.FormatLists.last(), QList<UINT32>());
    const int lists = fSent.FormatLists.size();
    fClipboard->SetLocalText(QString()); // unchanged: nothing to say
    QCOMPARE(fSent.FormatLists.size(), lists);
}

void tst_RdpClipboard::serverTextReachesTheLocalClipboardOnce()
{
    CLIPRDR_MONITOR_READY ready{};
    fContext.MonitorReady(&fContext, &ready);
    fSent.Messages.clear();
    CLIPRDR_FORMAT formats[] = {{1, nullptr}, {13, nullptr}};
    CLIPRDR_FORMAT_LIST list{};
    list.numFormats = 2;
    list.formats = formats;
    fContext.ServerFormatList(&fContext, &list);
    QCOMPARE(fSent.Messages,
             QStringList({QStringLiteral("format list response %1").arg(CB_RESPONSE_OK), "data request"}));
    QCOMPARE(fSent.Requests.last(), UINT32(13));

    const QByteArray data = Utf16(QStringLiteral("Übung 3: ipconfig /all"));
    CLIPRDR_FORMAT_DATA_RESPONSE response{};
    response.msgFlags = CB_RESPONSE_OK;
    response.dataLen = UINT32(data.size());
    response.requestedFormatData = reinterpret_cast<const BYTE *>(data.constData());
    fContext.ServerFormatDataResponse(&fContext, &response);
    QCOMPARE(fRemote, QStringList({"Übung 3: ipconfig /all"}));
    // Putting that text on the local clipboard changes it; it is not sent back to where it came from.
    const int lists = fSent.FormatLists.size();
    fClipboard->SetLocalText(QStringLiteral("Übung 3: ipconfig /all"));
    QCOMPARE(fSent.FormatLists.size(), lists);
}

void tst_RdpClipboard::otherFormatsAreRefusedAndIgnored()
{
    CLIPRDR_MONITOR_READY ready{};
    fContext.MonitorReady(&fContext, &ready);
    CLIPRDR_FORMAT bitmap{8, nullptr};
    CLIPRDR_FORMAT_LIST list{};
    list.numFormats = 1;
    list.formats = &bitmap;
    fContext.ServerFormatList(&fContext, &list);
    QVERIFY(fSent.Requests.isEmpty());
    CLIPRDR_FORMAT_DATA_REQUEST request{};
    request.requestedFormatId = 8;
    fContext.ServerFormatDataRequest(&fContext, &request);
    QCOMPARE(fSent.DataFlags.last(), UINT16(CB_RESPONSE_FAIL));
    CLIPRDR_FORMAT_DATA_RESPONSE failed{};
    failed.msgFlags = CB_RESPONSE_FAIL;
    fContext.ServerFormatDataResponse(&fContext, &failed);
    QVERIFY(fRemote.isEmpty());
    // After the channel is gone nothing is sent.
    fClipboard->Attach(nullptr);
    const int messages = fSent.Messages.size();
    fClipboard->SetLocalText(QStringLiteral("late"));
    QCOMPARE(fSent.Messages.size(), messages);
}

QTEST_MAIN(tst_RdpClipboard)
#include "tst_RdpClipboard.moc"
