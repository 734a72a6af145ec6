#include "evaluation/TFeedbackSender.h"

#include "cloud/TCloudHttpClient.h"
#include "cloud/TCloudHttpRequest.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "core/TLanguage.h"
#include "evaluation/TFeedbackDocument.h"
#include "platform/QuenvarConstants.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFeedback, "quenvar.evaluation.send")

TFeedbackSender::TFeedbackSender(SettingsStore *settings, TEventLog *log, QObject *parent)
    : QObject(parent)
    , fSettings(settings)
    , fLog(log)
{}

TFeedbackSender::~TFeedbackSender()
{
    // Requests still running end with the sender (their children); the cursor is handed back for each.
    while (fPending > 0)
        SetBusy(false);
}

QString TFeedbackSender::FailedText()
{
    return TLanguage::Pick(QStringLiteral("Sending Course Evaluation to Quenvar University Cloud failed!\r\n"
                                          "Try to remove special characters."),
                           QStringLiteral("Absenden des Feedbacks zur Quenvar University Cloud fehlgeschlagen!\r\n"
                                          "Versuchen Sie, Sonderzeichen zu vermeiden."));
}

QString TFeedbackSender::TransportFailedText(const QString &errorText)
{
    return TLanguage::Pick(QStringLiteral("Sending Course Evaluation to Quenvar University Cloud failed!"),
                           QStringLiteral("Absenden des Feedbacks zur Quenvar University Cloud fehlgeschlagen!")) +
           QStringLiteral("\r\n") + errorText;
}

void TFeedbackSender::SetBusy(bool busy)
{
    // One cursor per send on the application's cursor stack, so overlapping sends and the login's own busy
    // cursor each hand back exactly what they took.
    if (busy) {
        ++fPending;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (fPending > 0) {
        --fPending;
        QGuiApplication::restoreOverrideCursor();
    }
}

void TFeedbackSender::SendFeedback(const QString &text)
{
    SetBusy(true);
    const QString url = fSettings->ReadString(
        QLatin1String(QuenvarConstants::SettingsKey), QStringLiteral("CloudFeedBackUrl"),
        QLatin1String(QuenvarConstants::ServiceBaseAddress) + QLatin1String("/api/public/feedback"));
    if (url.isEmpty()) {
        SetBusy(false);
        return;
    }
    fLog->AddLogLine(QStringLiteral(" Send Feedback"));
    fFeedBackData = TFeedbackDocument::Body(text);

    TCloudHttpClient *client = HTTPClientCloud ? HTTPClientCloud() : nullptr;
    if (client == nullptr) {
        NetHTTPRequestFeedbackRequestError(
            TLanguage::Pick(QStringLiteral("Not logged in."), QStringLiteral("Nicht angemeldet.")));
        return;
    }
    // One request per send: an earlier one still running keeps its own body and reports its own outcome.
    auto *request = new TCloudHttpRequest(client, this);
    request->setObjectName(QStringLiteral("NetHTTPRequestFeedback"));
    request->Method = QStringLiteral("PUT");
    request->Asynchronous = true;
    request->ConnectionTimeout = client->ConnectionTimeout;
    request->ResponseTimeout = client->ResponseTimeout;
    request->ContentType = QLatin1String(TFeedbackDocument::ContentType);
    request->URL = url;
    request->Body = fFeedBackData;
    connect(request, &TCloudHttpRequest::RequestCompleted, this,
            &TFeedbackSender::NetHTTPRequestFeedbackRequestCompleted);
    connect(request, &TCloudHttpRequest::RequestError, this, &TFeedbackSender::NetHTTPRequestFeedbackRequestError);
    connect(request, &TCloudHttpRequest::Finished, request, &QObject::deleteLater);
    try {
        request->Execute();
    } catch (const std::exception &e) {
        const QString message = QString::fromStdString(e.what());
        delete request;
        SetBusy(false);
        qCWarning(lcFeedback) << "evaluation not sent:" << message;
        fLog->AddLogLine(QStringLiteral(" Send Feedback Data Error: ") + message);
        if (ShowException)
            ShowException(message);
        Q_EMIT Done(false);
    }
}

void TFeedbackSender::NetHTTPRequestFeedbackRequestCompleted(const THttpResponse &response)
{
    const bool succeeded = response.StatusCode >= 200 && response.StatusCode <= 299;
    if (succeeded) {
        fLog->AddLogLine(QStringLiteral(" SendFeedback Completed"));
    } else {
        fLog->AddLogLine(QStringLiteral(" SendFeedback Completed: StatusCode=") + QString::number(response.StatusCode) +
                         QStringLiteral(", ") + response.StatusText);
        qCWarning(lcFeedback) << "evaluation refused:" << response.StatusCode << response.ContentAsString();
    }
    // The cursor goes back before the message box, which waits for the student.
    SetBusy(false);
    if (!succeeded && ShowErrorBox)
        ShowErrorBox(FailedText());
    Q_EMIT Done(succeeded);
}

void TFeedbackSender::NetHTTPRequestFeedbackRequestError(const QString &errorText)
{
    fLog->AddLogLine(QStringLiteral(" Send Feedback Data Error: ") + errorText);
    SetBusy(false);
    if (ShowErrorBox)
        ShowErrorBox(TransportFailedText(errorText));
    Q_EMIT Done(false);
}
