#include "TDemoServiceOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace {

bool ReadPort(const QString &text, int minimum, int *port)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < minimum || value > 65535)
        return false;
    *port = value;
    return true;
}

} // namespace

QString TDemoServiceOptions::DefaultDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quenvar-demo-service");
}

QString TDemoServiceOptions::DataDir() const
{
    return CertDir.isEmpty() ? DefaultDataDir() : CertDir;
}

QString TDemoServiceOptions::FeedbackStorePath() const
{
    return FeedbackStore.isEmpty() ? QDir(DataDir()).filePath(QStringLiteral("report.sqlite")) : FeedbackStore;
}

bool TDemoServiceOptions::Parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Local stand-in for the Quenvar University Cloud web service (127.0.0.1 only).\n"
                       "An empty service parameter (--duration, --gateway-intern, --html5-url, --min-version) is "
                       "left out of the login answer; an empty message is sent as nil."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one."),
                                  QStringLiteral("port"), QString::number(Port));
    const QCommandLineOption http(QStringLiteral("http"), QStringLiteral("Plain HTTP instead of HTTPS."));
    const QCommandLineOption certDir(QStringLiteral("cert-dir"),
                                     QStringLiteral("Folder of the test certificates (made when missing or expiring)."),
                                     QStringLiteral("dir"), DefaultDataDir());
    const QCommandLineOption feedbackStore(
        QStringLiteral("feedback-store"),
        QStringLiteral("SQLite report database the received evaluations are filed in, table ReportFeedback "
                       "(default: report.sqlite in the cert dir)."),
        QStringLiteral("file"));
    const QCommandLineOption readyFile(
        QStringLiteral("ready-file"), QStringLiteral("File written once the service listens (url, port, certificate)."),
        QStringLiteral("file"));
    const QCommandLineOption statusMessage(QStringLiteral("status-message"),
                                           QStringLiteral("Text of \"externalMessage\" in the status answer."),
                                           QStringLiteral("text"), StatusMessage);
    const QCommandLineOption statusCode(QStringLiteral("status-code"),
                                        QStringLiteral("HTTP status of the status answer (default 200)."),
                                        QStringLiteral("code"), QString::number(StatusCode));
    const QCommandLineOption duration(QStringLiteral("duration"),
                                      QStringLiteral("\"Duration\": days ahead classes are listed."),
                                      QStringLiteral("days"), Duration);
    const QCommandLineOption gatewayIntern(QStringLiteral("gateway-intern"),
                                           QStringLiteral("\"GatewayIntern\": internal gateway host."),
                                           QStringLiteral("host"), GatewayIntern);
    const QCommandLineOption html5Url(QStringLiteral("html5-url"),
                                      QStringLiteral("\"ConnectHTML5Url\" (default: this service's /html5/ page)."),
                                      QStringLiteral("url"));
    const QCommandLineOption minVersion(QStringLiteral("min-version"),
                                        QStringLiteral("\"MinVersion\": lowest accepted program version."),
                                        QStringLiteral("version"), MinVersion);
    const QCommandLineOption rdpHost(QStringLiteral("rdp-host"),
                                     QStringLiteral("Host of the classes' training system."), QStringLiteral("host"),
                                     RdpHost);
    const QCommandLineOption rdpPort(QStringLiteral("rdp-port"),
                                     QStringLiteral("Remote desktop port of the classes' training system."),
                                     QStringLiteral("port"), QString::number(RdpPort));
    const QCommandLineOption messageStudents(QStringLiteral("message-students"),
                                             QStringLiteral("Broadcast message for students."), QStringLiteral("text"),
                                             MessageStudents);
    const QCommandLineOption messageTrainers(QStringLiteral("message-trainers"),
                                             QStringLiteral("Broadcast message for trainers."), QStringLiteral("text"),
                                             MessageTrainers);
    const QCommandLineOption messageSchedulers(QStringLiteral("message-schedulers"),
                                               QStringLiteral("Broadcast message for schedulers."),
                                               QStringLiteral("text"), MessageSchedulers);
    const QCommandLineOption messageAdmins(QStringLiteral("message-admins"),
                                           QStringLiteral("Broadcast message for administrators."),
                                           QStringLiteral("text"), MessageAdmins);
    parser.addOptions({port, http, certDir, feedbackStore, readyFile, statusMessage, statusCode, duration,
                       gatewayIntern, html5Url, minVersion, rdpHost, rdpPort, messageStudents, messageTrainers,
                       messageSchedulers, messageAdmins});

    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    if (parser.isSet(helpOption)) {
        parser.showHelp(0); // exits
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return false;
    }

    int value = 0;
    if (!ReadPort(parser.value(port), 0, &value)) {
        *error = QStringLiteral("--port needs a number from 0 to 65535, not \"%1\".").arg(parser.value(port));
        return false;
    }
    Port = quint16(value);
    if (!ReadPort(parser.value(rdpPort), 1, &RdpPort)) {
        *error = QStringLiteral("--rdp-port needs a number from 1 to 65535, not \"%1\".").arg(parser.value(rdpPort));
        return false;
    }
    bool ok = false;
    StatusCode = parser.value(statusCode).toInt(&ok);
    if (!ok || StatusCode < 200 || StatusCode > 599) {
        *error = QStringLiteral("--status-code needs an HTTP status from 200 to 599, not \"%1\".")
                     .arg(parser.value(statusCode));
        return false;
    }
    if (parser.value(rdpHost).trimmed().isEmpty()) {
        *error = QStringLiteral("--rdp-host must not be empty.");
        return false;
    }

    PlainHttp = parser.isSet(http);
    CertDir = parser.value(certDir);
    FeedbackStore = parser.value(feedbackStore);
    ReadyFile = parser.value(readyFile);
    StatusMessage = parser.value(statusMessage);
    Duration = parser.value(duration);
    GatewayIntern = parser.value(gatewayIntern);
    Html5UrlSet = parser.isSet(html5Url);
    Html5Url = parser.value(html5Url);
    MinVersion = parser.value(minVersion);
    RdpHost = parser.value(rdpHost).trimmed();
    MessageStudents = parser.value(messageStudents);
    MessageTrainers = parser.value(messageTrainers);
    MessageSchedulers = parser.value(messageSchedulers);
    MessageAdmins = parser.value(messageAdmins);
    return true;
}
