// The main window's title as the window manager gets it: the program on a virtual X display of its own, its
// title read back from the X server. The platform adds the application's display name to window titles, which
// the offscreen platform of the other window tests does not show.
#include "TTestSlack.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString FreeDisplay()
{
    for (int n = 150; n < 400; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
    return QString();
}

void Stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

class TestWindowTitle : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir fConfig;
    QProcess fXvfb;
    QString fDisplay;

    QString Xdotool(const QStringList &arguments)
    {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), fDisplay);
        xdotool.setProcessEnvironment(environment);
        xdotool.start(QStringLiteral("xdotool"), arguments);
        if (!xdotool.waitForFinished(10000))
            return QString();
        return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(fConfig.isValid());
        fDisplay = FreeDisplay();
        QVERIFY(!fDisplay.isEmpty());
        fXvfb.start(QStringLiteral("Xvfb"),
                    {fDisplay, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QVERIFY(fXvfb.waitForStarted(5000));
        const QString socket = QStringLiteral("/tmp/.X11-unix/X") + fDisplay.mid(1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);
        // The status check goes to a closed loopback port.
        QVERIFY(QDir().mkpath(fConfig.filePath(QStringLiteral("Quenvar"))));
        QFile settings(fConfig.filePath(QStringLiteral("Quenvar/QuenvarUniversityCloud.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nCloudStatusUrl=http://127.0.0.1:1/status\n");
    }

    void cleanupTestCase() { Stop(fXvfb); }

    void titleIsTheProgramsOwnText()
    {
        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), fDisplay);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), fConfig.path());
        // Under the sanitizers a full stack for every allocation makes the program's start take minutes; its title
        // needs no such stacks.
        QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        if (!asan.isEmpty())
            environment.insert(QStringLiteral("ASAN_OPTIONS"), asan.replace(QStringLiteral("fast_unwind_on_malloc=0"),
                                                                            QStringLiteral("fast_unwind_on_malloc=1")));
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(QUENVAR_APP), {});
        QVERIFY(app.waitForStarted(5000));
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(window = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--classname"), QStringLiteral("QuenvarUniversityCloudApp")}))
                 .isEmpty(),
            20000 * TestSlack());
        const QString first = window.split(QLatin1Char('\n')).first();
        QCOMPARE(Xdotool({QStringLiteral("getwindowname"), first}), QStringLiteral("Quenvar University Cloud App"));
        Stop(app);
    }
};

QTEST_GUILESS_MAIN(TestWindowTitle)
#include "tst_WindowTitle.moc"
