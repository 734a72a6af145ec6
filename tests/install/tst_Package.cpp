// The Debian packages as CPack builds them: names, control fields, contents, dependencies that cover every
// library the programs link, and a packaged program that still knows its version.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct TCommandResult
{
    bool ok = false;
    QString output;
};

TCommandResult Command(const QString &program, const QStringList &arguments, int timeoutMs = 300000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    TCommandResult result;
    result.ok =
        process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    result.output = QString::fromLocal8Bit(process.readAll()) + (result.ok ? QString() : process.errorString());
    return result;
}

// The package names of a Depends field, without versions and alternatives' separators.
QStringList DependencyNames(const QString &depends)
{
    QStringList names;
    static const QRegularExpression separator(QStringLiteral("[,|]"));
    for (const QString &item : depends.split(separator, Qt::SkipEmptyParts))
        names << item.trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0);
    return names;
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void controlFields_data();
    void controlFields();
    void contents_data();
    void contents();
    void dependenciesCoverLinkedLibraries_data();
    void dependenciesCoverLinkedLibraries();
    void packagedProgramVersion();

private:
    QString Deb(const QString &package) const
    {
        return fDir.filePath(package + QStringLiteral("_" QUENVAR_VERSION "_amd64.deb"));
    }
    QString Field(const QString &package, const QString &field) const
    {
        const TCommandResult result = Command(QStringLiteral("dpkg-deb"), {"--field", Deb(package), field});
        return result.ok ? result.output.trimmed() : QString();
    }
    QStringList Contents(const QString &package) const;
    QString Extracted(const QString &package) const { return fDir.filePath(QStringLiteral("root-") + package); }

    QTemporaryDir fDir;
};

void TestPackage::initTestCase()
{
    QVERIFY(fDir.isValid());
    const TCommandResult cpack =
        Command(QStringLiteral(QUENVAR_CPACK_COMMAND),
                {"--config", QStringLiteral(QUENVAR_BUILD_DIR "/CPackConfig.cmake"), "-B", fDir.path()});
    QVERIFY2(cpack.ok, qPrintable(cpack.output));
    for (const char *package : {"quenvar-university-cloud", "quenvar-university-cloud-demo"}) {
        QVERIFY2(QFile::exists(Deb(package)), qPrintable(cpack.output));
        const TCommandResult extract = Command(QStringLiteral("dpkg-deb"), {"-x", Deb(package), Extracted(package)});
        QVERIFY2(extract.ok, qPrintable(extract.output));
    }
}

QStringList TestPackage::Contents(const QString &package) const
{
    QStringList paths;
    const TCommandResult list = Command(QStringLiteral("dpkg-deb"), {"--contents", Deb(package)});
    for (const QString &line : list.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        paths << line.section(QLatin1Char(' '), -1).mid(1); // "./usr/bin/x" -> "/usr/bin/x"
    return paths;
}

void TestPackage::controlFields_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("section");
    QTest::newRow("app") << "quenvar-university-cloud"
                         << "net";
    QTest::newRow("demo service") << "quenvar-university-cloud-demo"
                                  << "misc";
}

void TestPackage::controlFields()
{
    QFETCH(QString, package);
    QFETCH(QString, section);
    QCOMPARE(Field(package, "Package"), package);
    QCOMPARE(Field(package, "Version"), QStringLiteral(QUENVAR_VERSION));
    QCOMPARE(Field(package, "Architecture"), QStringLiteral("amd64"));
    QCOMPARE(Field(package, "Section"), section);
    QCOMPARE(Field(package, "Maintainer"), QStringLiteral("Quenvar AG <cloudapp@quenvar.example>"));
    // A synopsis line and a long description of several lines.
    const QStringList description = Field(package, "Description").split(QLatin1Char('\n'));
    QVERIFY2(description.size() >= 3, qPrintable(description.join('\n')));
    QVERIFY(description.first().size() > 20 && description.first().size() < 80);
}

void TestPackage::contents_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");
    const QString app = QStringLiteral("quenvar-university-cloud");
    const QString demo = QStringLiteral("quenvar-university-cloud-demo");
    const QString id = QStringLiteral(QUENVAR_APP_ID);
    QTest::newRow("program") << app << "/usr/bin/QuenvarUniversityCloudApp" << true;
    QTest::newRow("remote desktop app") << app << "/usr/bin/quenvar-rdp" << true;
    QTest::newRow("its manual page") << app << "/usr/share/man/man1/quenvar-rdp.1.gz" << true;
    QTest::newRow("desktop entry") << app << "/usr/share/applications/" + id + ".desktop" << true;
    QTest::newRow("catalogue entry") << app << "/usr/share/metainfo/" + id + ".metainfo.xml" << true;
    QTest::newRow("scalable icon") << app << "/usr/share/icons/hicolor/scalable/apps/" + id + ".svg" << true;
    QTest::newRow("48 pixel icon") << app << "/usr/share/icons/hicolor/48x48/apps/" + id + ".png" << true;
    QTest::newRow("app copyright") << app << "/usr/share/doc/" + app + "/copyright" << true;
    QTest::newRow("app changelog") << app << "/usr/share/doc/" + app + "/changelog.gz" << true;
    QTest::newRow("app manual") << app << "/usr/share/man/man1/QuenvarUniversityCloudApp.1.gz" << true;
    QTest::newRow("no demo service in the app") << app << "/usr/bin/quenvar-demo-service" << false;
    QTest::newRow("demo service") << demo << "/usr/bin/quenvar-demo-service" << true;
    QTest::newRow("demo copyright") << demo << "/usr/share/doc/" + demo + "/copyright" << true;
    QTest::newRow("demo manual") << demo << "/usr/share/man/man1/quenvar-demo-service.1.gz" << true;
    QTest::newRow("no app in the demo") << demo << "/usr/bin/QuenvarUniversityCloudApp" << false;
    QTest::newRow("no test programs") << app << "/usr/bin/test_core_version" << false;
}

void TestPackage::contents()
{
    QFETCH(QString, package);
    QFETCH(QString, path);
    QFETCH(bool, expected);
    const QStringList paths = Contents(package);
    QVERIFY(!paths.isEmpty());
    QVERIFY2(paths.contains(path) == expected, qPrintable(paths.join('\n')));
}

void TestPackage::dependenciesCoverLinkedLibraries_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QStringList>("mustDepend");
    QTest::newRow("app") << "quenvar-university-cloud"
                         << QStringList{"libqt6core6",    "libqt6gui6",        "libqt6widgets6",
                                        "libqt6network6", "libqt6sql6-sqlite", "libqt6sql6-odbc"};
    QTest::newRow("demo service") << "quenvar-university-cloud-demo" << QStringList{"libqt6core6", "libqt6httpserver6"};
}

void TestPackage::dependenciesCoverLinkedLibraries()
{
    QFETCH(QString, package);
    QFETCH(QStringList, mustDepend);
    const QStringList depends = DependencyNames(Field(package, "Depends"));
    for (const QString &name : mustDepend)
        QVERIFY2(depends.contains(name), qPrintable(name + " missing in " + depends.join(", ")));

    // Every library a packaged program links (FreeRDP's among them once a program uses it) comes from a package
    // named in Depends.
    const QDir bin(Extracted(package) + QStringLiteral("/usr/bin"));
    const QStringList programs = bin.entryList(QDir::Files);
    QVERIFY(!programs.isEmpty());
    for (const QString &program : programs) {
        // The libraries it names itself (not those they pull in), where the loader finds them.
        const TCommandResult header = Command(QStringLiteral("objdump"), {"-p", bin.filePath(program)});
        const TCommandResult ldd = Command(QStringLiteral("ldd"), {bin.filePath(program)});
        QVERIFY2(header.ok && ldd.ok, qPrintable(header.output + ldd.output));
        static const QRegularExpression needed(QStringLiteral("NEEDED\\s+(\\S+)"));
        auto it = needed.globalMatch(header.output);
        int libraries = 0;
        while (it.hasNext()) {
            const QString soname = it.next().captured(1);
            // The program interpreter shows as its bare path ("/lib64/ld-linux-x86-64.so.2 (0x...)").
            const QString name = QRegularExpression::escape(soname);
            const QRegularExpression resolved(QStringLiteral("\t(?:") + name + QStringLiteral(" => (/\\S+)|(/\\S*/") +
                                              name + QStringLiteral(") \\()"));
            const QRegularExpressionMatch where = resolved.match(ldd.output);
            QVERIFY2(where.hasMatch(), qPrintable(soname + " not found:\n" + ldd.output));
            // dpkg knows a library by the path its package ships: with or without /usr (Debian merged /lib into
            // /usr/lib), and maybe as the file the soname links to.
            const QString found = where.captured(1).isEmpty() ? where.captured(2) : where.captured(1);
            const QString file = QFileInfo(found).canonicalFilePath();
            TCommandResult owner;
            for (const QString &path :
                 {found, file, QString(file).remove(QRegularExpression(QStringLiteral("^/usr")))}) {
                owner = Command(QStringLiteral("dpkg-query"), {"--search", path});
                if (owner.ok)
                    break;
            }
            const QString library = found;
            QVERIFY2(owner.ok, qPrintable(owner.output));
            const QString ownerPackage = owner.output.section(QLatin1Char(':'), 0, 0).trimmed();
            QVERIFY2(depends.contains(ownerPackage), qPrintable(program + ": " + library + " of " + ownerPackage +
                                                                " missing in " + depends.join(", ")));
            ++libraries;
        }
        QVERIFY2(libraries > 0, qPrintable(ldd.output));
    }
}

void TestPackage::packagedProgramVersion()
{
    // The packaged program is stripped; its version record must survive that.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    program.setProcessEnvironment(env);
    program.start(Extracted("quenvar-university-cloud") + "/usr/bin/QuenvarUniversityCloudApp", {"--version"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()),
             QStringLiteral("Quenvar University Cloud App " QUENVAR_VERSION "\n"));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_Package.moc"
