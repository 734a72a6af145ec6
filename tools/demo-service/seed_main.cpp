// quenvar-demo-report-seed: fills the demo's report database with evaluations of the demo's classes.
//   quenvar-demo-report-seed <database file> [count] [--force]
#include "TDemoClassPlan.h"
#include "TDemoFeedbackStore.h"
#include "TDemoReportSeeder.h"
#include "TDemoUserTable.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool force = arguments.removeAll(QStringLiteral("--force")) > 0;
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool countOk = true;
    const int count = arguments.size() > 1 ? arguments.at(1).toInt(&countOk) : 36;
    if (arguments.isEmpty() || arguments.size() > 2 || !countOk || count < 0) {
        err << "usage: quenvar-demo-report-seed <database file> [count] [--force]\n";
        return 2;
    }
    const TDemoUserTable users;
    const TDemoClassPlan plan(QStringLiteral("127.0.0.1"), 3389);
    const TDemoFeedbackStore store(arguments.at(0));
    QString error;
    const int added = TDemoReportSeeder(users, plan).Seed(store, count, QDateTime::currentDateTime(), force, &error);
    if (added < 0) {
        err << "quenvar-demo-report-seed: " << error << '\n';
        return 1;
    }
    out << added << " evaluations added to " << store.Path() << '\n';
    return 0;
}
