#include "cloud/THelpDownload.h"

#include "cloud/TCloudHttpRequest.h"
#include "cloud/TStatusMonitor.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "core/TLanguage.h"
#include "platform/QuenvarConstants.h"
#include "platform/TProgramFolder.h"
#include "platform/TShell.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcHelp, "quenvar.cloud.help")

THelpDownload::THelpDownload(SettingsStore *settings, TEventLog *log, TStatusMonitor *status, QObject *parent)
    : QObject(parent)
    , DocumentPath(TProgramFolder::SiblingFile(QStringLiteral(".pdf")))
    , fSettings(settings)
    , fLog(log)
    , fStatus(status)
    , fRequest(new TCloudHttpRequest(status->NetHTTPClientStatus(), this))
{
    fRequest->Asynchronous = true;
    fRequest->ConnectionTimeout = fRequest->ResponseTimeout = 10000;
    fRequest->MaxContentSize = MaxDocumentSize;
    connect(fRequest, &TCloudHttpRequest::RequestCompleted, this, &THelpDownload::NetHTTPRequestHelpRequestCompleted);
    connect(fRequest, &TCloudHttpRequest::RequestError, this, [this](const QString &text) {
        Q_EMIT BusyChanged(false);
        fStatus->NetHTTPRequestStatusRequestError(text);
    });
}

void THelpDownload::ActionHelpExecute()
{
    Q_EMIT BusyChanged(true);
    const QString key = QLatin1String(QuenvarConstants::SettingsKey);
    const QString base = QLatin1String(QuenvarConstants::ServiceBaseAddress);
    try {
        fRequest->URL = TLanguage::IsGerman()
                            ? fSettings->ReadString(key, QStringLiteral("CloudHelpUrlDE"),
                                                    base + QLatin1String("/DownloadCaHelpFileGerman"))
                            : fSettings->ReadString(key, QStringLiteral("CloudHelpUrlEN"),
                                                    base + QLatin1String("/DownloadCaHelpFileEnglish"));
        fLog->AddLogLine(QStringLiteral(" Help file Download"));
        fRequest->Execute();
    } catch (const std::exception &e) {
        Q_EMIT BusyChanged(false);
        qCWarning(lcHelp) << "help download could not start:" << e.what();
        if (ShowErrorBox)
            ShowErrorBox(QString::fromStdString(e.what()), QString());
    }
}

void THelpDownload::NetHTTPRequestHelpRequestCompleted(const THttpResponse &response)
{
    const QString downloadError = TLanguage::Pick(QStringLiteral("Error downloading help file."),
                                                  QStringLiteral("Fehler beim Download der Hilfedatei."));
    Q_EMIT BusyChanged(false);
    // Only a successful answer replaces the stored document; an error page is neither stored nor opened.
    if (response.StatusCode < 200 || response.StatusCode > 299) {
        fLog->AddLogLine(QStringLiteral(" Help file Download failed: ") + QString::number(response.StatusCode) +
                         QLatin1Char('=') + response.StatusText);
        if (ShowErrorBox)
            ShowErrorBox(downloadError, QString());
        return;
    }
    QByteArray content = response.Content;
    if (response.ContentLength > 0 && response.ContentLength < content.size())
        content.truncate(response.ContentLength);
    QSaveFile file(DocumentPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        qCWarning(lcHelp) << "cannot store the help document at" << DocumentPath << file.errorString();
        if (ShowErrorBox)
            ShowErrorBox(downloadError, QString());
        return;
    }
    if (TShell::Instance().Open(DocumentPath))
        return;
    qCWarning(lcHelp) << "no program opened the help document" << DocumentPath;
    // Without a viewer the user can still open the stored document by hand.
    if (ShowErrorBox)
        ShowErrorBox(TLanguage::Pick(QStringLiteral("Could not open help file."),
                                     QStringLiteral("Hilfedatei lässt sich nicht öffnen.")),
                     tr("The help file is stored at %1").arg(QDir::toNativeSeparators(DocumentPath)));
}
