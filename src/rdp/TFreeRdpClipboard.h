#pragma once

#include <QString>

#include <functional>
#include <mutex>

// Text on the clipboard, both ways, over FreeRDP's clipboard channel. The channel calls in on its own thread;
// the text from the server is handed to a function that must only post it on (to the UI thread).
class TFreeRdpClipboard
{
public:
    using TRemoteText = std::function<void(const QString &text)>;

    explicit TFreeRdpClipboard(TRemoteText onRemoteText);

    // The channel's client context (CliprdrClientContext) once it is connected; nullptr when it goes.
    void Attach(void *cliprdrContext);
    // The local clipboard's text changed (UI thread): the server learns that text is there to fetch.
    void SetLocalText(const QString &text);

    // The channel's calls (reached from static trampolines).
    unsigned OnMonitorReady();
    unsigned OnServerFormatList(const void *formatList);
    unsigned OnServerFormatDataRequest(const void *request);
    unsigned OnServerFormatDataResponse(const void *response);

private:
    unsigned SendFormatList(void *context, bool hasText);

    TRemoteText fOnRemoteText;
    std::mutex fMutex;
    void *fContext = nullptr;
    bool fReady = false;
    QString fLocalText;
};
