// The app as "cmake --install" lays it out under a prefix: the desktop entry and the catalogue entry pass the
// desktop's validators, the icons are there at their sizes, the installed program answers --version and --help
// without touching any setting, and it keeps its log and help files in the per-user data folder when its own
// folder is read-only.
#include "TInstalledTree.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Names the desktop file, the catalogue file and the icons alike.
const QString AppId = QStringLiteral(QUENVAR_APP_ID);

// The "Key=Value" lines of a desktop entry's main group.
QMap<QString, QString> DesktopEntry(const QString &path)
{
    // An unreadable file gives an empty map.
    QMap<QString, QString> entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entry;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The line is split at its first '=', so values may contain '='; group headers and comment
        // lines are skipped.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && !line.startsWith(QLatin1Char('#')))
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    return entry;
}

bool IsEmptyFolder(const QString &path)
{
    // Hidden entries count, so a folder holding only dot files is not empty.
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class TestInstalledTree : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void validators_data();
    void validators();
    void desktopEntry();
    void catalogueEntry();
    void icons_data();
    void icons();
    void answersWithoutSettings_data();
    void answersWithoutSettings();
    void fileLocations_data();
    void fileLocations();

private:
    // Every installed path is taken relative to the prefix.
    QString Path(const QString &relative) const { return fPrefix + QLatin1Char('/') + relative; }
    QString Program() const { return Path(QStringLiteral("bin/QuenvarUniversityCloudApp")); }
    // A fresh home with empty settings and data folders for one run of the program.
    QProcessEnvironment FreshHome(const QString &name, QString *config, QString *data);

    // Removed with its contents when the test object is destroyed, which is why cleanupTestCase
    // makes the tree writable again first.
    QTemporaryDir fDir;
    QString fPrefix;
};

void TestInstalledTree::initTestCase()
{
    // The app is installed once for all tests, then the whole prefix is made read-only.
    QVERIFY(fDir.isValid());
    // As root the programs run as another user, who must be able to reach the tree.
    QFile::setPermissions(fDir.path(), QFile::Permissions(0x7755));
    fPrefix = fDir.filePath(QStringLiteral("usr"));
    QString error;
    QVERIFY2(TInstalledTree::Install(fPrefix, QStringLiteral("app"), &error), qPrintable(error));
    TInstalledTree::SetWritable(fPrefix, false);
}

void TestInstalledTree::cleanupTestCase()
{
    TInstalledTree::SetWritable(fPrefix, true);
}

QProcessEnvironment TestInstalledTree::FreshHome(const QString &name, QString *config, QString *data)
{
    // Each run gets its own home below the temporary folder, so no run sees another's settings or
    // files.
    const QString home = fDir.filePath(QStringLiteral("home-") + name);
    *config = home + QStringLiteral("/config");
    *data = home + QStringLiteral("/data");
    // Only a warning: the tests that use these folders fail on their own checks.
    if (!TInstalledTree::MakeUserFolder(*config) || !TInstalledTree::MakeUserFolder(*data))
        qWarning("cannot make the home folders below %s", qPrintable(home));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), *config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), *data);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    // Lets the program start without a display server.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    return env;
}

void TestInstalledTree::validators_data()
{
    QTest::addColumn<QStringList>("command");
    // Validated with the system's tools; the catalogue check is run offline.
    QTest::newRow("desktop entry") << QStringList{"desktop-file-validate",
                                                  Path("share/applications/" + AppId + ".desktop")};
    QTest::newRow("catalogue entry") << QStringList{"appstreamcli", "validate", "--no-net",
                                                    Path("share/metainfo/" + AppId + ".metainfo.xml")};
}

void TestInstalledTree::validators()
{
    QFETCH(QStringList, command);
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(command.takeFirst(), command);
    // Fails with the start error when the validator cannot be run or takes more than a minute.
    QVERIFY2(validator.waitForFinished(60000), qPrintable(validator.errorString()));
    const QString output = QString::fromLocal8Bit(validator.readAll());
    QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0, qPrintable(output));
    // Output that mentions "error" fails the row even when the exit code is 0.
    QVERIFY2(!output.contains(QLatin1String("error")), qPrintable(output));
}

void TestInstalledTree::desktopEntry()
{
    const QMap<QString, QString> entry = DesktopEntry(Path("share/applications/" + AppId + ".desktop"));
    QCOMPARE(entry.value("Type"), QStringLiteral("Application"));
    QCOMPARE(entry.value("Categories"), QStringLiteral("Network;RemoteAccess;Education;"));
    // The Exec line names a program of the package and the Icon line the theme icon it installs.
    const QString exec = entry.value("Exec");
    // The Exec value is used as a bare file name under bin, so it must hold no arguments.
    QVERIFY2(QFileInfo(Path("bin/" + exec)).isExecutable(), qPrintable(exec));
    QCOMPARE(entry.value("Icon"), AppId);
    QVERIFY(QFile::exists(Path("share/icons/hicolor/scalable/apps/" + AppId + ".svg")));
}

void TestInstalledTree::catalogueEntry()
{
    QFile file(Path("share/metainfo/" + AppId + ".metainfo.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    const QDomElement component = document.documentElement();
    // The catalogue entry must name the app, its desktop file, at least two screenshots, the
    // content rating scheme and the installed program's file name.
    QCOMPARE(component.firstChildElement("id").text(), AppId);
    QCOMPARE(component.firstChildElement("launchable").text(), AppId + ".desktop");
    QVERIFY(!component.firstChildElement("description").firstChildElement("p").text().trimmed().isEmpty());
    QVERIFY(component.firstChildElement("screenshots").elementsByTagName("image").size() >= 2);
    QCOMPARE(component.firstChildElement("content_rating").attribute("type"), QStringLiteral("oars-1.1"));
    QCOMPARE(component.firstChildElement("provides").firstChildElement("binary").text(),
             QFileInfo(Program()).fileName());

    // The release named is the installed program's own version.
    const QString release = component.firstChildElement("releases").firstChildElement("release").attribute("version");
    QString config, data;
    const TProgramRun run = TInstalledTree::Run(Program(), {"--version"}, FreshHome("release", &config, &data));
    // The program's own answer, trimmed of its line break, must name that release.
    QCOMPARE(run.output.trimmed(), "Quenvar University Cloud App " + release);
}

void TestInstalledTree::icons_data()
{
    QTest::addColumn<int>("size");
    // Rows are named like "16x16".
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestInstalledTree::icons()
{
    QFETCH(int, size);
    const QImage icon(Path(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + AppId + ".png"));
    QCOMPARE(icon.size(), QSize(size, size));
    // Drawn, not blank: the corners are transparent and the middle is not.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QVERIFY(qAlpha(icon.pixel(size / 2, size / 2)) > 200);

    // The scalable icon is checked once, in the 256 row, whose size matches its viewBox.
    if (size == 256) {
        QFile svg(Path("share/icons/hicolor/scalable/apps/" + AppId + ".svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&svg, true));
        QCOMPARE(document.documentElement().localName(), QStringLiteral("svg"));
        QCOMPARE(document.documentElement().attribute("viewBox"), QStringLiteral("0 0 256 256"));
        QVERIFY(document.elementsByTagName("path").size() >= 2);
    }
}

void TestInstalledTree::answersWithoutSettings_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expectedStart");
    QTest::addColumn<QStringList>("expectedParts");
    // No parts are expected for version, so its whole output must equal this text.
    QTest::newRow("version") << "--version"
                             << "Quenvar University Cloud App 2.4.1.246\n"
                             << QStringList{};
    QTest::newRow("help") << "--help"
                          << "Usage: QuenvarUniversityCloudApp "
                          << QStringList{"-U<credentials>", "--version", "--help"};
}

void TestInstalledTree::answersWithoutSettings()
{
    QFETCH(QString, argument);
    QFETCH(QString, expectedStart);
    QFETCH(QStringList, expectedParts);
    QString config, data;
    // Homes are named "answer--version" and "answer--help".
    QProcessEnvironment env = FreshHome(QStringLiteral("answer") + argument, &config, &data);
    // No display at all: the answers need none.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const TProgramRun run = TInstalledTree::Run(Program(), {argument}, env);
    QVERIFY2(run.finished, qPrintable(run.errors));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.output.startsWith(expectedStart), qPrintable(run.output));
    if (expectedParts.isEmpty())
        QCOMPARE(run.output, expectedStart);
    for (const QString &part : expectedParts)
        QVERIFY2(run.output.contains(part), qPrintable(part));
    // Nothing may be written to standard error.
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    // Neither a settings file nor a data folder was made.
    QVERIFY(IsEmptyFolder(config));
    QVERIFY(IsEmptyFolder(data));
}

void TestInstalledTree::fileLocations_data()
{
    QTest::addColumn<bool>("writableInstall");
    QTest::newRow("read-only install") << false;
    QTest::newRow("writable install") << true;
}

void TestInstalledTree::fileLocations()
{
    QFETCH(bool, writableInstall);
    const QString bin = Path(QStringLiteral("bin"));
    // The guard makes bin read-only again however the row ends, and in both rows.
    if (writableInstall)
        TInstalledTree::SetWritable(bin, true);
    const auto restore = qScopeGuard([&] { TInstalledTree::SetWritable(bin, false); });

    QString config, data;
    QProcessEnvironment env =
        FreshHome(writableInstall ? QStringLiteral("writable") : QStringLiteral("readonly"), &config, &data);
    // Turns on the debug category that writes the first-paint note to standard error.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quenvar.app.start.debug=true"));
    // Started as the other user when the test runs as root, like Run does.
    QStringList command = TInstalledTree::UserPrefix() << Program();
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(command.takeFirst(), command);
    QVERIFY2(app.waitForStarted(30000), qPrintable(app.errorString()));
    // Terminated when the row ends, and killed if it has not ended after ten seconds.
    const auto stop = qScopeGuard([&] {
        app.terminate();
        if (!app.waitForFinished(10000)) {
            app.kill();
            app.waitForFinished(10000);
        }
    });

    // The window notes its first paint with the files' locations.
    static const QRegularExpression note(
        QStringLiteral("first paint after \\d+ ms; log file: (\\S+) ; help document: (\\S+)"));
    QString errors;
    QRegularExpressionMatch match;
    // Each try adds the newly read standard error and matches again, stopping at a match or when
    // the program has ended; at most a minute.
    QTRY_VERIFY2_WITH_TIMEOUT((errors += QString::fromLocal8Bit(app.readAllStandardError()), match = note.match(errors),
                               match.hasMatch() || app.state() == QProcess::NotRunning),
                              qPrintable(errors), 60000);
    // Fails with everything read so far when the program ended before printing the note.
    QVERIFY2(match.hasMatch(), qPrintable(errors));

    // A writable install keeps the files next to the program in bin; otherwise they go below
    // XDG_DATA_HOME in Quenvar/QuenvarUniversityCloudApp.
    const QString folder = writableInstall ? bin : data + QStringLiteral("/Quenvar/QuenvarUniversityCloudApp");
    QCOMPARE(match.captured(1), folder + QStringLiteral("/QuenvarUniversityCloudApp.log"));
    QCOMPARE(match.captured(2), folder + QStringLiteral("/QuenvarUniversityCloudApp.pdf"));
    // The per-user folder exists for the files, and only when the program's own folder cannot take them.
    QCOMPARE(QFileInfo(data + QStringLiteral("/Quenvar/QuenvarUniversityCloudApp")).isDir(), !writableInstall);
}

// The test itself makes no widgets; the program runs in a process of its own.
QTEST_GUILESS_MAIN(TestInstalledTree)
#include "tst_InstalledTree.moc"
