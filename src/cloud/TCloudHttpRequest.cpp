#include "cloud/TCloudHttpRequest.h"

#include "cloud/TCloudHttpClient.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QUrl>

#include <limits>
#include <utility>

Q_LOGGING_CATEGORY(lcHttp, "quenvar.cloud.http")

QString THttpResponse::ContentAsString() const
{
    if (!CharSet.isEmpty()) {
        QStringDecoder decoder(CharSet.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(Content);
    }
    return QString::fromUtf8(Content);
}

TCloudHttpRequest::TCloudHttpRequest(TCloudHttpClient *client, QObject *parent)
    : QObject(parent)
    , fClient(client)
{}

TCloudHttpRequest::~TCloudHttpRequest()
{
    if (fReply) {
        fReply->disconnect(this);
        fReply->abort();
        fReply->deleteLater();
    }
}

void TCloudHttpRequest::Cancel()
{
    if (fReply)
        fReply->abort();
}

void TCloudHttpRequest::Execute()
{
    if (!fClient)
        throw EHttpRequestError("The request has no client.");
    if (fReply) {
        qCWarning(lcHttp) << "request to" << URL << "is still running; not started again";
        return;
    }
    const QUrl url(URL, QUrl::TolerantMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
        url.host().isEmpty())
        throw EHttpRequestError(QStringLiteral("Invalid URL: \"%1\"").arg(URL).toStdString());

    QNetworkRequest request(url);
    const QString accept = Accept.isEmpty() ? fClient->Accept : Accept;
    if (!accept.isEmpty())
        request.setRawHeader("Accept", accept.toUtf8());
    request.setHeader(QNetworkRequest::UserAgentHeader, fClient->UserAgent);
    if (!ContentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, ContentType);
    request.setSslConfiguration(fClient->SslConfiguration);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(fClient->MaxRedirects);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // No data for this long, while connecting or while waiting for the answer, ends the request.
    request.setTransferTimeout(qMax(1, qMax(ConnectionTimeout, ResponseTimeout)));
    request.setAttribute(TCloudHttpClient::RequestOriginAttribute, url);

    fAbortReason = TAbortReason::None;
    fReply = fClient->Manager()->sendCustomRequest(request, Method.toLatin1(), Body);
    QNetworkReply *reply = fReply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { HandleFinished(reply); });
    // The body is checked while it arrives, so an oversized answer is never held whole.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            CheckSize(reply, length.toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply](qint64 received, qint64) { CheckSize(reply, received); });
    // A server that keeps sending a byte now and then never trips the transfer time-out; this bounds it all.
    const qint64 deadline =
        Deadline > 0 ? Deadline : qint64(DeadlineFactor) * qMax(1, qMax(ConnectionTimeout, ResponseTimeout));
    if (!fDeadlineTimer) {
        fDeadlineTimer = new QTimer(this);
        fDeadlineTimer->setSingleShot(true);
        connect(fDeadlineTimer, &QTimer::timeout, this, [this] {
            if (!fReply)
                return;
            qCDebug(lcHttp) << "request to" << fReply->url() << "passed its deadline";
            fAbortReason = TAbortReason::Deadline;
            fReply->abort();
        });
    }
    fDeadlineTimer->start(int(qMin<qint64>(deadline, std::numeric_limits<int>::max())));

    if (Asynchronous)
        return;
    // The window stays painted but takes no input while the synchronous request runs; the object may be
    // deleted by something that runs during the wait, so nothing of it is touched afterwards unless it lives.
    QPointer<TCloudHttpRequest> self(this);
    QEventLoop loop;
    connect(this, &TCloudHttpRequest::Finished, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    fWaiting = true;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (self)
        fWaiting = false;
}

void TCloudHttpRequest::CheckSize(QNetworkReply *reply, qint64 received)
{
    if (received <= MaxContentSize || reply != fReply || fAbortReason != TAbortReason::None)
        return;
    qCDebug(lcHttp) << "answer of" << reply->url() << "exceeds" << MaxContentSize << "bytes";
    fAbortReason = TAbortReason::TooLarge;
    reply->abort();
}

void TCloudHttpRequest::HandleFinished(QNetworkReply *reply)
{
    // A handler may free this request (a new login does); nothing of it is touched after that.
    QPointer<TCloudHttpRequest> self(this);
    reply->deleteLater();
    if (fReply == reply) {
        fReply = nullptr;
        if (fDeadlineTimer)
            fDeadlineTimer->stop();
    }
    const TAbortReason aborted = std::exchange(fAbortReason, TAbortReason::None);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Any answer with an HTTP status is a completed request, whatever the status; only failures without an
    // answer (connection, TLS, time-out, too many redirects) are errors.
    if (aborted == TAbortReason::None && status.isValid() && reply->error() != QNetworkReply::TooManyRedirectsError &&
        reply->error() != QNetworkReply::OperationCanceledError) {
        THttpResponse response;
        response.StatusCode = status.toInt();
        response.StatusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        const QString contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        response.MimeType = contentType.section(QLatin1Char(';'), 0, 0).trimmed();
        const qsizetype charsetAt = contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
        if (charsetAt >= 0)
            response.CharSet =
                contentType.mid(charsetAt + 8).section(QLatin1Char(';'), 0, 0).remove(QLatin1Char('"')).trimmed();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        response.Content = reply->readAll();
        response.ContentLength = length.isValid() ? length.toLongLong() : response.Content.size();
        response.ContentLanguage = QString::fromLatin1(reply->rawHeader("Content-Language"));
        response.LastModified = QString::fromLatin1(reply->rawHeader("Last-Modified"));
        response.ContentEncoding = QString::fromLatin1(reply->rawHeader("Content-Encoding"));
        Q_EMIT RequestCompleted(response);
    } else {
        QString text = reply->errorString();
        if (aborted == TAbortReason::TooLarge)
            text = tr("The answer from %1 is larger than %2 MB and was not accepted.")
                       .arg(reply->url().toDisplayString())
                       .arg(double(MaxContentSize) / (1024 * 1024));
        else if (aborted == TAbortReason::Deadline || reply->error() == QNetworkReply::OperationCanceledError)
            text = tr("The request to %1 timed out or was cancelled.").arg(reply->url().toDisplayString());
        qCDebug(lcHttp) << "request failed" << reply->url() << reply->error() << text;
        Q_EMIT RequestError(text);
    }
    if (self)
        Q_EMIT Finished();
}
