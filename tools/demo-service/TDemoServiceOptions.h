#pragma once

#include <QString>
#include <QStringList>

// Everything the command line of the demo service can set. The defaults make a complete demo on their own.
class TDemoServiceOptions
{
public:
    quint16 Port = 8443;
    bool PlainHttp = false;
    QString CertDir;       // certificates and, unless FeedbackStore says otherwise, the evaluations
    QString FeedbackStore; // SQLite report database the received evaluations are filed in
    QString ReadyFile;     // written once the service listens: url, port and certificate lines

    QString StatusMessage = QStringLiteral("Welcome to the Quenvar University Cloud demo service.");
    int StatusCode = 200;

    // Service parameters of the login answer. An empty value leaves the item out.
    QString Duration = QStringLiteral("14");
    QString GatewayIntern = QStringLiteral("rdgw-intern.cloud.quenvar.example");
    QString Html5Url;
    bool Html5UrlSet = false; // without --html5-url the service names its own page /html5/
    QString MinVersion = QStringLiteral("2.4.0.0");

    // Training system the classes name.
    QString RdpHost = QStringLiteral("127.0.0.1");
    int RdpPort = 3389;

    // Broadcast messages per group. An empty text is sent as a nil element.
    QString MessageStudents = QStringLiteral("Welcome to the Quenvar University Cloud demo.");
    QString MessageTrainers = QStringLiteral("Trainers: the lab systems of this week's classes are ready.");
    QString MessageSchedulers = QStringLiteral("Schedulers: enrolments for next month close on Friday.");
    QString MessageAdmins = QStringLiteral("Admins: this demo service listens on 127.0.0.1 only.");

    // Reads the command line (arguments include the program name). False with a message in error on a bad
    // value. --help prints the usage and ends the program.
    bool Parse(const QStringList &arguments, QString *error);

    // Folder for certificates and data when --cert-dir is not given.
    static QString DefaultDataDir();
    // CertDir, or the default folder when it is empty.
    QString DataDir() const;
    // FeedbackStore, or report.sqlite in the data folder when it is empty.
    QString FeedbackStorePath() const;
};
