// quenvar-demo-service: plays the organisation's web service on 127.0.0.1 for the demo and the tests.
#include "TDemoService.h"
#include "TDemoServiceOptions.h"

#include "platform/QuenvarConstants.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>
#include <QTime>

namespace {

bool WriteReadyFile(const QString &path, const TDemoService &service, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QTextStream text(&file);
    text << "url=" << service.BaseUrl() << '\n'
         << "port=" << service.Port() << '\n'
         << "certificate=" << service.CaFile() << '\n'
         << "feedback=" << service.FeedbackStorePath() << '\n'
         << "report-database=" << service.FeedbackStorePath() << '\n';
    text.flush();
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The help documents are drawn with QtGui; no display is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quenvar-demo-service"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    TDemoServiceOptions options;
    QString error;
    if (!options.Parse(QGuiApplication::arguments(), &error)) {
        err << "quenvar-demo-service: " << error << "\n" << Qt::flush;
        return 2;
    }
    if (!options.ReadyFile.isEmpty())
        QFile::remove(options.ReadyFile); // a script waiting for it must not see the one of an earlier run

    TDemoService service(options);
    QObject::connect(&service, &TDemoService::Event, [&out](const QString &line) {
        out << QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) << ' ' << line << '\n' << Qt::flush;
    });
    if (!service.Start(&error)) {
        err << "quenvar-demo-service: cannot start: " << error << "\n" << Qt::flush;
        return 1;
    }

    out << "Quenvar University Cloud demo service\n";
    if (!service.CaFile().isEmpty())
        out << "Certificate to trust (test CA): " << service.CaFile() << '\n';
    out << "Evaluations are filed in the report database (SQLite): " << service.FeedbackStorePath() << '\n';
    out << "Demo accounts (user domain " << QuenvarConstants::ServiceDomain << "):\n";
    for (const TDemoUser &user : service.Users().Users()) {
        out << "  " << user.Name.leftJustified(16) << ' ' << user.Password.leftJustified(16) << ' '
            << user.Roles.join(QStringLiteral(", ")) << '\n';
    }
    if (!options.ReadyFile.isEmpty() && !WriteReadyFile(options.ReadyFile, service, &error)) {
        err << "quenvar-demo-service: cannot write " << options.ReadyFile << ": " << error << "\n" << Qt::flush;
        return 1;
    }
    out << "listening on " << service.BaseUrl() << '\n' << Qt::flush;
    return QGuiApplication::exec();
}
