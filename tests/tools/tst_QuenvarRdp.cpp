// The stand-alone remote desktop app against a real RDP server (Xvfb and FreeRDP's shadow server with NLA):
// credentials from standard input, the served screen shown, a wrong password ended with a clear message,
// invalid arguments refused before anything starts.
#include "TRdpTestServer.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct TRun
{
    int ExitCode = -1;
    bool Finished = false;
    QString Out;
    QString Err;
};

TRun RunApp(const QStringList &arguments, const QByteArray &input = QByteArray(), int timeoutMs = 60000)
{
    QProcess app;
    app.start(QStringLiteral(QUENVAR_RDP_APP), arguments);
    TRun run;
    if (!app.waitForStarted(10000))
        return run;
    app.write(input);
    app.closeWriteChannel();
    run.Finished = app.waitForFinished(timeoutMs);
    if (!run.Finished) {
        app.kill();
        app.waitForFinished(5000);
    }
    run.ExitCode = app.exitCode();
    run.Out = QString::fromLocal8Bit(app.readAllStandardOutput());
    run.Err = QString::fromLocal8Bit(app.readAllStandardError());
    return run;
}

} // namespace

class TestQuenvarRdp : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TRdpTestServer> fServer;
    QTemporaryDir fFolder;

private Q_SLOTS:
    void initTestCase()
    {
        TRdpTestServer::TOptions options;
        options.Nla = true;
        options.Colour = QStringLiteral("#3366cc");
        fServer = std::make_unique<TRdpTestServer>(options);
        QString error;
        QVERIFY2(fServer->Start(&error), qPrintable(error));
    }
    void cleanupTestCase() { fServer.reset(); }

    void connectsWithCredentialsFromStandardInput()
    {
        const QString shot = fFolder.filePath(QStringLiteral("view.png"));
        const TRun run =
            RunApp({QStringLiteral("/v:127.0.0.1:%1").arg(fServer->Port()), QStringLiteral("--credentials-stdin"),
                    QStringLiteral("--trust-once"), QStringLiteral("--size"), QStringLiteral("640x400"),
                    QStringLiteral("--screenshot"), shot, QStringLiteral("--quit-after-first-frame")},
                   "student\nSecret#123\n");
        QVERIFY2(run.Finished, qPrintable(run.Out + run.Err));
        QVERIFY2(run.Out.contains(QLatin1String("connected")), qPrintable(run.Out + run.Err));
        QVERIFY2(run.Out.contains(QLatin1String("screenshot saved")), qPrintable(run.Out + run.Err));
        QCOMPARE(run.ExitCode, 0);
        // The served screen: the server's solid colour fills the view.
        const QImage image(shot);
        QVERIFY(!image.isNull());
        int served = 0;
        for (int y = 10; y < image.height(); y += 37) {
            for (int x = 10; x < image.width(); x += 41) {
                // H.264 in the graphics pipeline works in YUV: colours may come back a few steps off.
                const QColor c(image.pixel(x, y));
                served += qAbs(c.red() - 0x33) <= 16 && qAbs(c.green() - 0x66) <= 16 && qAbs(c.blue() - 0xcc) <= 16;
            }
        }
        const int samples = ((image.width() - 10 + 40) / 41) * ((image.height() - 10 + 36) / 37);
        QVERIFY2(served * 10 >= samples * 8, qPrintable(QStringLiteral("%1 of %2").arg(served).arg(samples)));
    }

    void wrongPasswordEndsWithAMessage()
    {
        const TRun run = RunApp({QStringLiteral("/v:127.0.0.1:%1").arg(fServer->Port()),
                                 QStringLiteral("--credentials-stdin"), QStringLiteral("--trust-once")},
                                "student\nwrong\n");
        QVERIFY2(run.Finished, qPrintable(run.Out + run.Err));
        QCOMPARE(run.ExitCode, 1);
        QVERIFY2(run.Err.contains(QLatin1String("quenvar-rdp: The connection to 127.0.0.1 ended: ")),
                 qPrintable(run.Err));
        QVERIFY(!run.Out.contains(QLatin1String("first-frame-ms")));
    }

    void invalidArgumentsStartNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank in the host") << QStringList{"/v:lab 101:3389"} << "not a valid host name";
        QTest::newRow("shell characters") << QStringList{"/v:lab;reboot"} << "not a valid host name";
        QTest::newRow("gateway with a blank")
            << QStringList{"/v:127.0.0.1:3389", "/g:gw /d:x"} << "not a valid gateway host name";
        QTest::newRow("unknown argument") << QStringList{"/v:127.0.0.1", "/u:x"} << "Unknown argument";
        QTest::newRow("no server") << QStringList{"/f"} << "server is missing";
    }
    void invalidArgumentsStartNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const TRun run = RunApp(arguments << QStringLiteral("--credentials-stdin"), "a\nb\nc\nd\n", 20000);
        QVERIFY(run.Finished);
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
        QVERIFY2(!run.Out.contains(QLatin1String("warm-up-ms")), qPrintable(run.Out)); // no connection begun
    }

    void usage()
    {
        const TRun run = RunApp({QStringLiteral("--help")}, QByteArray(), 20000);
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Out.contains(QLatin1String("/v:host[:port]")));
        QVERIFY(run.Out.contains(QLatin1String("--credentials-stdin")));
    }
};

QTEST_GUILESS_MAIN(TestQuenvarRdp)
#include "tst_QuenvarRdp.moc"
