/*
 * Runs the login, trainer, status and help classes against the demo service, which is started as a
 * child process, so each call goes over real HTTPS to a local server. initTestCase launches the
 * service on a free port and waits for its ready file. It then copies the reported URL and
 * certificate into the shared settings store, so it must run before every test that builds objects
 * from those settings. The settings, the event log and the process are shared, while each test
 * makes its own status monitor and view. cleanupTestCase stops the service.
 */
#include "TRecordingLoginView.h"
#include "cloud/TCloudLogin.h"
#include "cloud/THelpDownload.h"
#include "cloud/TStatusMonitor.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "platform/QuenvarConstants.h"
#include "platform/TShellRecorder.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The client against the bundled demo service, started as its own process.
class TestDemoEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void studentLogsIn();
    void trainerGetsTrainerSystems();
    void statusAndHelp();

private:
    QTemporaryDir fDir;
    QProcess fService;
    QString fUrl;
    SettingsStore fSettings;
    TEventLog fLog;
    const QString fKey = QLatin1String(QuenvarConstants::SettingsKey);
};

void TestDemoEndToEnd::initTestCase()
{
    // The service writes this INI file once it is listening; the file's existence is the start
    // signal, and its url and certificate keys are read below.
    const QString ready = fDir.filePath("ready");
    fService.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 lets the service choose a free port, so the address is known only from the ready
    // file. The minimum version given here is below the OwnVersion set in studentLogsIn, which is
    // why no update question is expected there.
    fService.start(QStringLiteral(DEMO_SERVICE_PATH), {"--port", "0", "--cert-dir", fDir.filePath("data"),
                                                       "--ready-file", ready, "--min-version", "2.4.0.0"});
    QVERIFY(fService.waitForStarted(10000));
    // waitForStarted only shows that the process launched; polling for the ready file, for up to
    // 60 s, waits until the service actually serves.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), 60000);
    QSettings values(ready, QSettings::IniFormat);
    fUrl = values.value("url").toString();
    // Guards every URL built below: an empty value would leave each cloud URL without scheme or
    // host.
    QVERIFY(fUrl.startsWith("https://127.0.0.1:"));
    fSettings.WriteString(fKey, "CloudUrl", fUrl + "/api/public/cloudapp");
    fSettings.WriteString(fKey, "CloudStatusUrl", fUrl + "/api/public/externalmessage/");
    fSettings.WriteString(fKey, "CloudHelpUrlEN", fUrl + "/DownloadCaHelpFileEnglish");
    // The certificate reported by the service is made the trusted one, so the HTTPS calls to the
    // loopback address can verify it.
    fSettings.WriteString(fKey, "TrustedCertificateFile", values.value("certificate").toString());
}

void TestDemoEndToEnd::cleanupTestCase()
{
    // terminate asks the process to end, kill follows if it has not finished after 5 s, and the
    // last wait reaps it.
    fService.terminate();
    if (!fService.waitForFinished(5000))
        fService.kill();
    fService.waitForFinished(5000);
}

void TestDemoEndToEnd::studentLogsIn()
{
    TStatusMonitor status(&fSettings, &fLog);
    TRecordingLoginView view;
    view.User = "Anna.Student";
    view.Password = "demo-student";
    // The view is read right after ActionLoginExecute with no spy or wait, so the test relies on
    // the login completing within that call.
    TCloudLogin login(&fSettings, &fLog, &status, &view);
    login.OwnVersion = "2.4.1.246";
    login.ActionLoginExecute();
    QCOMPARE(view.Errors, QStringList());
    QVERIFY(view.IsLoggedOn);
    QCOMPARE(view.DisplayName, QStringLiteral("Anna Student"));
    QCOMPARE(view.Roles, QStringLiteral("Student"));
    QVERIFY(!view.TrainerPanel);
    QVERIFY(view.Questions.isEmpty()); // the demo's minimum version is older than ours
    // The demo lists a running class, one later this week and one ending today; the postponed one is hidden.
    QVERIFY2(view.Records.size() >= 3, qPrintable(QString::number(view.Records.size())));
    bool running = false;
    for (const auto &record : view.Records) {
        QVERIFY(record->ValueAsString("QuenuClassStatusName").compare("Postponed", Qt::CaseInsensitive) != 0);
        // At least one record must be connectable and carry system users, which is the running
        // class.
        running = running || (record->CanConnect() && !record->SystemUsers().isEmpty());
    }
    QVERIFY(running);
    // value(0) yields an empty string when Messages is empty, so an empty list fails this check
    // instead of reading out of range.
    QVERIFY(!view.Messages.value(0).isEmpty());
}

void TestDemoEndToEnd::trainerGetsTrainerSystems()
{
    TStatusMonitor status(&fSettings, &fLog);
    TRecordingLoginView view;
    view.User = "tom.trainer@cloud.quenvar.example";
    view.Password = "demo-trainer";
    TCloudLogin login(&fSettings, &fLog, &status, &view);
    login.ActionLoginExecute();
    QCOMPARE(view.Errors, QStringList());
    QVERIFY(view.TrainerPanel);
    bool trains = false;
    for (const auto &record : view.Records) {
        // Each record gets the logged-on display name before IsTrainer is read; the test keeps
        // that order.
        record->SetAppUserName(view.DisplayName);
        trains = trains || record->IsTrainer();
    }
    QVERIFY(trains);
}

void TestDemoEndToEnd::statusAndHelp()
{
    // Records what the help download asks the shell to open; OpenedTargets is compared at the end.
    TShellRecorder shell;
    TStatusMonitor status(&fSettings, &fLog);
    status.ApplySettings();
    QSignalSpy statusSpy(&status, &TStatusMonitor::StatusChanged);
    // Starts one status check; a true first argument of StatusChanged means the demo's status
    // endpoint answered OK.
    status.TimerStatusTimer(true);
    QVERIFY(statusSpy.wait(20000));
    QCOMPARE(statusSpy.last().at(0).toBool(), true);

    THelpDownload help(&fSettings, &fLog, &status);
    help.DocumentPath = fDir.filePath("QuenvarUniversityCloudApp.pdf");
    QSignalSpy busy(&help, &THelpDownload::BusyChanged);
    help.ActionHelpExecute();
    // BusyChanged fires once when the download starts and once when it ends, so a count of 2 marks
    // it finished.
    QTRY_COMPARE_WITH_TIMEOUT(busy.count(), 2, 20000);
    QFile document(help.DocumentPath);
    QVERIFY(document.open(QIODevice::ReadOnly));
    // The stored file must begin with the PDF header the demo serves.
    QVERIFY(document.read(5) == "%PDF-");
    QCOMPARE(shell.OpenedTargets(), QStringList{help.DocumentPath});
}

QTEST_GUILESS_MAIN(TestDemoEndToEnd)
#include "tst_DemoEndToEnd.moc"
