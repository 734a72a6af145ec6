#include "TDemoService.h"

#include "TDemoCertificateMaker.h"
#include "TDemoPdfMaker.h"

#include <QMetaEnum>
#include <QSslConfiguration>

#include <optional>

namespace {

QString RequestLine(const QHttpServerRequest &request)
{
    const char *method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    return QString::fromLatin1(method ? method : "?").toUpper() + QLatin1Char(' ') + request.url().path();
}

} // namespace

TDemoService::TDemoService(const TDemoServiceOptions &options, QObject *parent)
    : QObject(parent)
    , fOptions(options)
    , fBuilder(fOptions)
    , fStore(fOptions.FeedbackStorePath())
    , fEndpoints(fOptions, fUsers, fBuilder, fStore)
{
    fEndpoints.SetLog([this](const QString &line) { Q_EMIT Event(line); });
}

TDemoService::~TDemoService() = default;

QString TDemoService::BaseUrl() const
{
    return (fOptions.PlainHttp ? QStringLiteral("http") : QStringLiteral("https")) + QStringLiteral("://127.0.0.1:") +
           QString::number(fPort);
}

bool TDemoService::Start(QString *error)
{
    if (fServer) {
        *error = QStringLiteral("The service is already running.");
        return false;
    }
    fServer = std::make_unique<QHttpServer>();
    std::optional<QSslConfiguration> tls;
    if (!fOptions.PlainHttp) {
        TDemoCertificateMaker certificates(fOptions.DataDir());
        if (!certificates.Ensure(error))
            return false;
        tls = QSslConfiguration::defaultConfiguration();
        tls->setLocalCertificate(certificates.ServerCertificate());
        tls->setPrivateKey(certificates.ServerKey());
        tls->setProtocol(QSsl::TlsV1_2OrLater);
        tls->setPeerVerifyMode(QSslSocket::VerifyNone);
        fCaFile = certificates.CaFile();
    }
    fEndpoints.SetHelpDocuments(TDemoPdfMaker::Make(false), TDemoPdfMaker::Make(true));
    AddRoutes();

    // The HTTP server listens on a loopback port of its own; clients reach it only through the gate, which
    // holds each request to the limits (and ends TLS) before passing it on.
    const quint16 backendPort = fServer->listen(QHostAddress::LocalHost, 0);
    fGate = std::make_unique<TDemoRequestGate>();
    connect(fGate.get(), &TDemoRequestGate::Refused, this,
            [this](const QString &line) { Q_EMIT Event(QStringLiteral("request refused at the gate: ") + line); });
    fPort = backendPort == 0
                ? 0
                : fGate->Listen(QHostAddress::LocalHost, fOptions.Port, backendPort, tls ? &*tls : nullptr);
    if (fPort == 0) {
        *error = QStringLiteral("Cannot listen on 127.0.0.1 port %1 (in use?).").arg(fOptions.Port);
        fGate.reset();
        fServer.reset();
        return false;
    }
    fBuilder.SetDefaultHtml5Url(BaseUrl() + QLatin1String(TDemoEndpoints::Html5Path));
    return true;
}

void TDemoService::AddRoutes()
{
    using Method = QHttpServerRequest::Method;
    QHttpServer &server = *fServer;
    server.route(QLatin1String(TDemoEndpoints::LoginPath), Method::Get,
                 [this](const QHttpServerRequest &request) { return fEndpoints.Login(request); });
    server.route(QLatin1String(TDemoEndpoints::StatusPath), Method::Get, [this] { return fEndpoints.Status(); });
    server.route(QLatin1String(TDemoEndpoints::HelpEnglishPath), Method::Get,
                 [this] { return fEndpoints.Help(false); });
    server.route(QLatin1String(TDemoEndpoints::HelpGermanPath), Method::Get, [this] { return fEndpoints.Help(true); });
    server.route(QLatin1String(TDemoEndpoints::FeedbackPath), Method::Put,
                 [this](const QHttpServerRequest &request) { return fEndpoints.Feedback(request); });
    server.route(QLatin1String(TDemoEndpoints::Html5Path), Method::Get, [this] { return fEndpoints.Html5Page(); });
    server.route(QLatin1String(TDemoEndpoints::FeedbackPagePath), Method::Get,
                 [this](const QHttpServerRequest &request) { return fEndpoints.FeedbackPage(request); });

    server.afterRequest([this](QHttpServerResponse &&response, const QHttpServerRequest &request) {
        Q_EMIT Event(RequestLine(request) + QStringLiteral(" -> ") + QString::number(int(response.statusCode())));
        return std::move(response);
    });
    server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        Q_EMIT Event(RequestLine(request) + QStringLiteral(" -> 404"));
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    });
}
