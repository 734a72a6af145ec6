/*
 * Tests the help download against an in-process HTTPS server with a single route, which serves
 * fDocument or, while fMissing is set, a 404 page. initTestCase sets up the server with test
 * certificates and points the help URL settings at it. The test functions share one temporary
 * folder and the document stored in it, so they rely on running in declaration order:
 * errorStatusKeepsTheStoredDocument needs the file left by storesAndOpensTheDocument. Download
 * runs one help action and waits for the busy flag to drop, ReadStored reads the file back, and
 * the ShowErrorBox hook collects error boxes into fErrors and fDetails.
 */
#include "TTestCertificates.h"
#include "cloud/THelpDownload.h"
#include "cloud/TStatusMonitor.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "platform/QuenvarConstants.h"
#include "platform/TShellRecorder.h"

#include <QDir>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestHelpDownload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void storesAndOpensTheDocument();
    void errorStatusKeepsTheStoredDocument();
    void transportErrorGoesToTheStatus();
    void unopenableDocumentIsReported();

private:
    // Starts one download and returns once BusyChanged has last reported false.
    void Download(THelpDownload &help);
    QString ReadStored() const;

    TTestCertificates fCerts;
    QHttpServer fServer;
    quint16 fPort = 0;
    // Body served on the English help route; tests change it to tell successive downloads apart.
    QByteArray fDocument = "%PDF-1.4 first";
    // While true, the route answers 404 with an HTML body instead of the document.
    bool fMissing = false;
    QTemporaryDir fDir;
    SettingsStore fSettings;
    TEventLog fLog;
    const QString fKey = QLatin1String(QuenvarConstants::SettingsKey);
    // Texts passed to ShowErrorBox; fDetails holds the matching detail strings at the same index.
    QStringList fErrors;
    QStringList fDetails;
};

void TestHelpDownload::initTestCase()
{
    QVERIFY2(fCerts.IsValid(), qPrintable(fCerts.Error()));
    fServer.route("/DownloadCaHelpFileEnglish", [this] {
        if (fMissing)
            return QHttpServerResponse("text/html", "<html>404</html>", QHttpServerResponse::StatusCode::NotFound);
        return QHttpServerResponse("application/pdf", fDocument);
    });
    fServer.sslSetup(fCerts.ServerCertificate(), fCerts.ServerKey());
    // Port 0 takes a free port; listen returns 0 on failure, hence the check.
    fPort = fServer.listen(QHostAddress::LocalHost, 0);
    QVERIFY(fPort != 0);
    fSettings.WriteString(fKey, "TrustedCertificateFile", fCerts.CaFile());
    fSettings.WriteString(fKey, "CloudHelpUrlEN",
                          QStringLiteral("https://127.0.0.1:%1/DownloadCaHelpFileEnglish").arg(fPort));
    // No route serves the German path; only the English URL is exercised by these tests.
    fSettings.WriteString(fKey, "CloudHelpUrlDE",
                          QStringLiteral("https://127.0.0.1:%1/DownloadCaHelpFileGerman").arg(fPort));
}

void TestHelpDownload::Download(THelpDownload &help)
{
    QSignalSpy busy(&help, &THelpDownload::BusyChanged);
    help.ActionHelpExecute();
    // Either both busy changes already happened inside the call, or one more change is awaited for
    // up to 10 s; the next check requires the last one to be false.
    QVERIFY(busy.count() == 2 || busy.wait(10000));
    QCOMPARE(busy.last().at(0).toBool(), false);
}

QString TestHelpDownload::ReadStored() const
{
    QFile file(fDir.filePath("QuenvarUniversityCloudApp.pdf"));
    // A missing or unreadable file yields an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

void TestHelpDownload::storesAndOpensTheDocument()
{
    TShellRecorder shell;
    TStatusMonitor status(&fSettings, &fLog);
    status.ApplySettings();
    THelpDownload help(&fSettings, &fLog, &status);
    help.DocumentPath = fDir.filePath("QuenvarUniversityCloudApp.pdf");
    help.ShowErrorBox = [this](const QString &text, const QString &detail) {
        fErrors << text;
        fDetails << detail;
    };
    Download(help);
    QCOMPARE(ReadStored(), QStringLiteral("%PDF-1.4 first"));
    QCOMPARE(shell.OpenedTargets(), QStringList{help.DocumentPath});
    // A second download replaces it with the fresh copy.
    fDocument = "%PDF-1.4 second";
    Download(help);
    QCOMPARE(ReadStored(), QStringLiteral("%PDF-1.4 second"));
    // Each successful download opens the document once more.
    QCOMPARE(shell.OpenedTargets().size(), 2);
    QVERIFY(fErrors.isEmpty());
    // fLog is shared across tests; each successful download here adds one line ending in " Help
    // file Download".
    QCOMPARE(fLog.Lines().filter(QRegularExpression(" Help file Download$")).size(), 2);
}

void TestHelpDownload::errorStatusKeepsTheStoredDocument()
{
    TShellRecorder shell;
    TStatusMonitor status(&fSettings, &fLog);
    status.ApplySettings();
    THelpDownload help(&fSettings, &fLog, &status);
    help.DocumentPath = fDir.filePath("QuenvarUniversityCloudApp.pdf");
    // The capture lists are members shared with earlier tests, so they are cleared before this one
    // fills them.
    fErrors.clear();
    fDetails.clear();
    help.ShowErrorBox = [this](const QString &text, const QString &detail) {
        fErrors << text;
        fDetails << detail;
    };
    const QString before = ReadStored();
    QVERIFY(!before.isEmpty());
    // The 404 is served for this download only, and is reset so later tests receive the document
    // again.
    fMissing = true;
    Download(help);
    fMissing = false;
    QCOMPARE(ReadStored(), before);
    QVERIFY(shell.OpenedTargets().isEmpty());
    QCOMPARE(fErrors, QStringList{"Error downloading help file."});
    // A 404 gives exactly one error box, with an empty detail.
    QCOMPARE(fDetails, QStringList{QString()});
    // The failing HTTP code ends up in the last log line.
    QVERIFY(fLog.Lines().last().contains("404"));
}

void TestHelpDownload::transportErrorGoesToTheStatus()
{
    TShellRecorder shell;
    // The status monitor reads its own empty settings store, while the help download reads
    // fSettings.
    SettingsStore settings;
    TStatusMonitor status(&settings, &fLog);
    status.ApplySettings();
    // Nothing listens on port 1 of the loopback address, so the request fails in transport instead
    // of returning an HTTP status.
    fSettings.WriteString(fKey, "CloudHelpUrlEN", "https://127.0.0.1:1/DownloadCaHelpFileEnglish");
    THelpDownload help(&fSettings, &fLog, &status);
    // A separate file name shows that a failed transfer creates no file at all.
    help.DocumentPath = fDir.filePath("other.pdf");
    QSignalSpy statusSpy(&status, &TStatusMonitor::StatusChanged);
    Download(help);
    // The transport failure reaches the status monitor and reports it as not OK.
    QVERIFY(statusSpy.count() == 1 || statusSpy.wait(10000));
    QCOMPARE(statusSpy.last().at(0).toBool(), false);
    QVERIFY(!QFile::exists(help.DocumentPath));
    QCOMPARE(status.PollCounter, 1u); // reset to 0, then counted once by the result
    // Restores the working help URL for the tests that follow.
    fSettings.WriteString(fKey, "CloudHelpUrlEN",
                          QStringLiteral("https://127.0.0.1:%1/DownloadCaHelpFileEnglish").arg(fPort));
}

void TestHelpDownload::unopenableDocumentIsReported()
{
    // Constructed with false, the recorder reports that opening failed, which the test expects to
    // surface as an error box.
    TShellRecorder shell(false);
    TStatusMonitor status(&fSettings, &fLog);
    status.ApplySettings();
    THelpDownload help(&fSettings, &fLog, &status);
    help.DocumentPath = fDir.filePath("QuenvarUniversityCloudApp.pdf");
    fErrors.clear();
    fDetails.clear();
    help.ShowErrorBox = [this](const QString &text, const QString &detail) {
        fErrors << text;
        fDetails << detail;
    };
    Download(help);
    QCOMPARE(fErrors, QStringList{"Could not open help file."});
    // The document is stored all the same, and the message says where, so it can be opened by hand.
    QCOMPARE(ReadStored(), QString::fromLatin1(fDocument));
    QCOMPARE(fDetails.size(), 1);
    // The detail is expected to show the path with the platform's native separators.
    QVERIFY2(fDetails.first().contains(QDir::toNativeSeparators(help.DocumentPath)), qPrintable(fDetails.first()));
}

QTEST_GUILESS_MAIN(TestHelpDownload)
#include "tst_HelpDownload.moc"
