// Opening the class menu for a class with 200 accounts (rebuild, visibility, submenu) and showing the students
// dialog for 500 accounts (fill and sort), each from the handler's start to its first paint.
// Prints median, mean and worst milliseconds; the goals are under 10 ms for the menu, 30 ms for the dialog.
#include "TClassXml.h"

#include "app/TApplication.h"
#include "app/TClassListWidget.h"
#include "app/TClassMenu.h"
#include "app/TQuenuCloudMain.h"
#include "app/TScreenCount.h"
#include "core/SettingsStore.h"
#include "dialogs/TDialogStudents.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

namespace {

// Account i gets a logon from i % 4: case 1 uses the signed-in user's address, case 2 uses its own
// student address, and the rest leave it empty. The port is 30000 + (i * 7919) % 999; for i = 1
// that is 30926.
QList<TClassXml::TAccount> Accounts(int count)
{
    QList<TClassXml::TAccount> accounts;
    const QString domain = QStringLiteral("@cloud.quenvar.example");
    for (int i = 0; i < count; ++i) {
        // Zero-padded to three digits, so 7 becomes "007" and 499 stays "499".
        const QString n = QString::number(i).rightJustified(3, QLatin1Char('0'));
        // A mix: free accounts, the user's own, other students', service accounts.
        QString logon;
        switch (i % 4) {
        case 1:
            logon = QStringLiteral("jane.doe") + domain;
            break;
        case 2:
            logon = QStringLiteral("student.") + n + domain;
            break;
        default:
            break;
        }
        const QString user =
            i % 10 == 9 ? QStringLiteral("svc") + n + domain : QStringLiteral("student%1 (node%2)").arg(n).arg(i % 37);
        accounts.append({user, QStringLiteral("Pass-") + n, QString::number(30000 + (i * 7919) % 999), logon});
    }
    return accounts;
}

void Report(const char *what, std::vector<double> times, double goal)
{
    // The median is element size / 2 of the sorted copy; for 40 times that is index 20, the upper
    // of the two middle values. The worst time is the last element.
    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    std::printf("%-44s median %6.2f ms   mean %6.2f ms   worst %6.2f ms   (goal < %.0f ms)\n", what,
                times[times.size() / 2], mean, times.back(), goal);
    // Each line is flushed right away, so the output shows progress while later measurements are
    // still running.
    std::fflush(stdout);
}

// Calls run rounds + 3 times and keeps only the last rounds timings.
std::vector<double> Measure(int rounds, const std::function<void()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < rounds + 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        if (i >= 3) // the first rounds warm fonts and caches
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // The platform is always set to offscreen here, unlike the other benches, which keep a
    // platform the caller set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on raise and keyboard grab at every popup say nothing about the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // Only warnings that start with that text are dropped; every other message still reaches
        // stderr.
        if (type != QtWarningMsg || !text.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    TApplication app(argc, argv);
    SettingsStore settings;
    settings.WriteString(QLatin1String(QuenvarConstants::SettingsKey), QStringLiteral("CloudStatusUrl"),
                         QStringLiteral("http://127.0.0.1:1/status"));

    // The menu class carries 200 accounts, plus a hostname, an RDP download flag and a Teams link,
    // so those menu entries are built too.
    const QDomDocument menuClass = TClassXml::Document(TClassXml::ClassText(
        Accounts(200), QStringLiteral("<Hostname>lab101.cloud.quenvar.example</Hostname><RdpDownloadAllowed>true"
                                      "</RdpDownloadAllowed><MSTeams>https://meet.example/j/1</MSTeams>")));
    const QDomDocument studentsClass = TClassXml::Document(TClassXml::ClassText(Accounts(500)));

    TQuenuCloudMain window;
    window.resize(1180, 661);
    window.show();
    // This login matches the logon of every account with i % 4 == 1, so 50 of the 200 accounts are
    // the user's own.
    window.Components.LoginUser->setText(QStringLiteral("jane.doe@cloud.quenvar.example"));
    // The list holds a single class, and it is made current so the menu acts on it.
    window.Components.ListBoxClasses->AddObject(QStringLiteral("k"), new tQuenuClass(menuClass.documentElement()));
    window.Components.ListBoxClasses->setCurrentRow(0);
    QMenu *menu = window.Components.PopupMenuClasses;

    // The screen count is overridden to one and then to two, and each setting is measured on its
    // own.
    for (const int screens : {1, 2}) {
        TScreenCount::SetOverride(screens);
        // Each round pops the menu up, paints it synchronously and hides it. Deletions posted
        // during the round are carried out inside it, so their cost is counted and nothing carries
        // over to the next round.
        const std::vector<double> times = Measure(40, [&] {
            menu->popup(QPoint(10, 10)); // its opening rebuilds the account items
            menu->repaint();
            menu->hide();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        Report(screens == 1 ? "class menu, 200 accounts, one screen" : "class menu, 200 accounts, two screens", times,
               10);
        // Calls the popup handler directly, without showing the menu, to time the rebuild on its
        // own.
        Report("  of which the rebuild alone", Measure(40, [&] { window.PopupMenuClassesPopup(); }), 10);
    }
    // The counts come from the menu as the last rebuild left it.
    std::printf("  (%lld account items, %lld remote desktop app entries)\n",
                static_cast<long long>(window.ClassMenu().AccountItems().size()),
                static_cast<long long>(window.Components.PopupConnectViaRDP->actions().size()));

    // One class object is shared by every dialog round and by the sort measurement.
    tQuenuClass students(studentsClass.documentElement());
    Report("students dialog, 500 accounts (fill, sort)",
           Measure(20,
                   [&] {
                       // Each round builds a new dialog, fills it, sorts it and paints it, and the
                       // dialog is destroyed when the lambda returns.
                       TDialogStudents dialog(&window);
                       dialog.QuenuClass = &students;
                       dialog.show();
                       dialog.repaint();
                       dialog.hide();
                   }),
           30);
    // A single dialog stays open, and column 5 is clicked in each of the 23 rounds, including the
    // three warm-up rounds.
    TDialogStudents dialog(&window);
    dialog.QuenuClass = &students;
    dialog.show();
    Report("students dialog, 500 rows, sort by a column",
           Measure(20,
                   [&] {
                       dialog.ListViewStudentsColumnClick(5);
                       dialog.repaint();
                   }),
           30);
    return 0;
}
