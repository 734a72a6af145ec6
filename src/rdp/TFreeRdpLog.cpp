#include "TFreeRdpLog.h"

#include <QLoggingCategory>

#include <winpr/wlog.h>

#include <mutex>

Q_LOGGING_CATEGORY(lcFreeRdp, "quenvar.rdp.freerdp", QtWarningMsg)

namespace TFreeRdpLog {

namespace {

// Runs on whichever FreeRDP thread logs; Qt's logging may be used from any thread.
BOOL Message(const wLogMessage *message)
{
    const QString text = QString::fromUtf8(message->PrefixString) + QString::fromUtf8(message->TextString);
    switch (message->Level) {
    case WLOG_FATAL:
    case WLOG_ERROR:
        qCWarning(lcFreeRdp).noquote() << text;
        break;
    case WLOG_WARN:
        qCInfo(lcFreeRdp).noquote() << text;
        break;
    default:
        qCDebug(lcFreeRdp).noquote() << text;
        break;
    }
    return TRUE;
}

} // namespace

void RouteToQt()
{
    static std::once_flag once;
    std::call_once(once, [] {
        wLog *root = WLog_GetRoot();
        if (!root || !WLog_SetLogAppenderType(root, WLOG_APPENDER_CALLBACK))
            return;
        wLogCallbacks callbacks{};
        callbacks.message = Message;
        WLog_ConfigureAppender(WLog_GetLogAppender(root), "callbacks", &callbacks);
        WLog_Layout_SetPrefixFormat(root, WLog_GetLogLayout(root), "[%mn] ");
    });
}

} // namespace TFreeRdpLog
