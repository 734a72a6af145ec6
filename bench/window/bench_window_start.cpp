// Start of the program to the first paint of the login page, in a new process each time.
// The parent starts itself with "--child" several times; the child runs the program entry and reports the
// first paint of the login page. Prints the wall time from process start (median of the runs); goal < 300 ms.
#include "app/TPanel.h"
#include "app/TProgramEntry.h"
#include "app/TQuenuCloudMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Ends the child at the first paint of the login page.
class TFirstPaint : public QObject
{
public:
    explicit TFirstPaint(QElapsedTimer *sinceMain)
        : fSinceMain(sinceMain)
    {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !fDone) {
            fDone = true;
            std::printf("painted %.3f\n", fSinceMain->nsecsElapsed() / 1e6);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return false;
    }

private:
    QElapsedTimer *fSinceMain;
    bool fDone = false;
};

int Child(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    TFirstPaint *filter = nullptr;
    const int result = TProgramEntry::Run(argc, argv, [&](TQuenuCloudMain &window) {
        filter = new TFirstPaint(&sinceMain);
        window.Components.PanelLogin->installEventFilter(filter);
    });
    delete filter;
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return Child(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir config;
    QDir(config.path()).mkpath(QStringLiteral("Quenvar"));
    QFile settings(config.filePath(QStringLiteral("Quenvar/QuenvarUniversityCloud.conf")));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[General]\nCloudStatusUrl=http://127.0.0.1:1/status\n");
    settings.close();

    const int runs = 9;
    std::vector<double> wall, inside;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        QByteArray output;
        while (!output.contains('\n') && child.waitForReadyRead(10000))
            output += child.readAllStandardOutput();
        const double ms = timer.nsecsElapsed() / 1e6;
        child.waitForFinished(10000);
        if (!output.startsWith("painted ")) {
            std::printf("bench_window_start: run %d did not paint (%s)\n", i + 1,
                        child.readAllStandardError().constData());
            continue;
        }
        wall.push_back(ms);
        inside.push_back(output.mid(8).trimmed().toDouble());
    }
    if (wall.empty())
        return 0;
    std::sort(wall.begin(), wall.end());
    std::sort(inside.begin(), inside.end());
    std::printf("bench_window_start: %zu runs, process start to first paint of the login page\n", wall.size());
    std::printf("  wall time from process start: median %.1f ms, best %.1f ms, worst %.1f ms (goal < 300 ms)\n",
                wall[wall.size() / 2], wall.front(), wall.back());
    std::printf("  of which from main() to the paint: median %.1f ms\n", inside[inside.size() / 2]);
    return 0;
}
