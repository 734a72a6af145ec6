/*
 * Tests the event log: line formatting, the in-memory list and its LineAdded signal, and the
 * answer tree built from an XML DOM together with its depth limit. It also covers saving to a file
 * with markers, CR LF line ends and owner-only permissions, and the log file name derived from the
 * program path. Flatten turns a tree into labels indented two spaces per level, so whole trees
 * compare as string lists. The save tests fix the layout: a date line, the Logfile marker, the log
 * lines, the Cloud marker, then the extra lines passed in.
 */
#include "TTestSlack.h"
#include "core/TEventLog.h"
#include "platform/TProgramFolder.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestEventLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lineIsLongTimeFollowedDirectlyByText();
    void linesAreKeptInOrder();
    void answerTree();
    void deepAnswerTreeIsCut_data();
    void deepAnswerTreeIsCut();
    void savedLogIsPrivate_data();
    void savedLogIsPrivate();
    void saveWritesMarkersAndCrLf();
    void saveBeforeAnyLoginHasNothingAfterSecondMarker();
    void saveToUnwritableFolderFails();
    void logFileName_data();
    void logFileName();
};

void TestEventLog::lineIsLongTimeFollowedDirectlyByText()
{
    // en_GB long time format: hours, minutes and seconds, no zone.
    QCOMPARE(TEventLog::FormatLine(QTime(9, 5, 7), QStringLiteral(" SetPage 1")), QStringLiteral("09:05:07 SetPage 1"));
    // No 't' in the format means no time zone part.
    QVERIFY(!TEventLog::LongTimeFormat().contains(QLatin1Char('t')));
}

void TestEventLog::linesAreKeptInOrder()
{
    TEventLog log;
    QSignalSpy spy(&log, &TEventLog::LineAdded);
    log.AddLogLine(QStringLiteral(" Logout"));
    log.AddLogLine(QStringLiteral(" SetPage 1"));
    QCOMPARE(log.Lines().size(), 2);
    // The text's leading space separates it from the time.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d Logout$")).match(log.Lines().at(0)).hasMatch());
    QVERIFY(log.Lines().at(1).endsWith(QStringLiteral(" SetPage 1")));
    QCOMPARE(spy.count(), 2);
    // LineAdded carries the full formatted line, time included.
    QCOMPARE(spy.at(1).at(0).toString(), log.Lines().at(1));
}

namespace {
// Depth first, each parent before its children, indented two spaces per level of depth.
QStringList Flatten(const QList<TLogTreeItem> &items, int depth = 0)
{
    QStringList out;
    for (const TLogTreeItem &item : items) {
        out << QString(depth * 2, QLatin1Char(' ')) + item.label;
        out << Flatten(item.children, depth + 1);
    }
    return out;
}
} // namespace

void TestEventLog::answerTree()
{
    QDomDocument doc;
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                       "<!--answer-->"
                       "<CloudAppDto xmlns=\"http://q.example\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                       "<UserName>Anna</UserName><Empty/><Nil i:nil=\"true\"/>"
                       "<Classes><CloudAppClassDto a=\"1\"><Code>C1</Code></CloudAppClassDto></Classes>"
                       "</CloudAppDto>");
    // Parsed namespace-aware; the expected labels use local names and leave out attributes such as
    // i:nil and a.
    QVERIFY(doc.setContent(xml, true));
    const QStringList tree = Flatten(TEventLog::BuildAnswerTree(doc.childNodes()));
    // An element holding only text becomes "name: text", and an empty or nil element ends in ": "
    // with nothing after it. The XML declaration and the comment each appear as an item of their
    // own.
    const QStringList expected{QStringLiteral("xml: version='1.0' encoding='utf-8'"),
                               QStringLiteral("#comment: answer"),
                               QStringLiteral("CloudAppDto"),
                               QStringLiteral("  UserName: Anna"),
                               QStringLiteral("  Empty: "),
                               QStringLiteral("  Nil: "),
                               QStringLiteral("  Classes"),
                               QStringLiteral("    CloudAppClassDto"),
                               QStringLiteral("      Code: C1")};
    QCOMPARE(tree, expected);
}

void TestEventLog::deepAnswerTreeIsCut_data()
{
    // levels counts the chain of nested L elements; shownLevels and summarised are the expected
    // cut before the leaf is added.
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("shownLevels");
    QTest::addColumn<int>("summarised");
    QTest::newRow("shallow: whole") << 5 << 5 << 0;
    QTest::newRow("exactly the limit: whole") << TEventLog::MaxAnswerTreeDepth << TEventLog::MaxAnswerTreeDepth << 0;
    QTest::newRow("one more: summarised") << TEventLog::MaxAnswerTreeDepth + 1 << TEventLog::MaxAnswerTreeDepth << 1;
    // Deeper than any tree should be shown (building it in memory takes time of its own that grows fast).
    QTest::newRow("deep: summarised") << 4000 << TEventLog::MaxAnswerTreeDepth << 4000 - TEventLog::MaxAnswerTreeDepth;
}

void TestEventLog::deepAnswerTreeIsCut()
{
    QFETCH(int, levels);
    QFETCH(int, shownLevels);
    QFETCH(int, summarised);
    // Built in memory: a parser would refuse such a document before it got here.
    QDomDocument doc;
    // The root L is level 1; the loop adds levels - 1 more below it.
    QVERIFY(doc.setContent(QStringLiteral("<L/>")));
    QDomNode parent = doc.documentElement();
    for (int i = 1; i < levels; ++i) {
        QDomElement element = doc.createElement(QStringLiteral("L%1").arg(i));
        parent.appendChild(element);
        parent = element;
    }
    // The leaf carries text, so its label reads "Leaf: x".
    parent.appendChild(doc.createElement(QStringLiteral("Leaf"))).appendChild(doc.createTextNode("x"));
    // The leaf adds one level of its own.
    ++levels;
    // For example, the row "exactly the limit" becomes limit + 1 levels here, so summarised goes
    // from 0 to 1 while shownLevels stays at the limit: the leaf itself is the one node
    // summarised.
    if (levels > TEventLog::MaxAnswerTreeDepth)
        ++summarised;
    else
        ++shownLevels;

    QElapsedTimer timer;
    timer.start();
    const QList<TLogTreeItem> tree = TEventLog::BuildAnswerTree(doc.childNodes());
    // The bound, scaled by TestSlack, checks that the cut keeps building fast even for 4000
    // levels.
    QVERIFY2(timer.elapsed() < 2000 * TestSlack(), qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(tree.size(), 1);
    int depth = 1;
    const TLogTreeItem *item = &tree.first();
    // Follows the single chain down until it reaches the leaf or the summary item.
    while (!item->children.isEmpty() && item->label != TEventLog::DeeperNodesLabel(summarised)) {
        QCOMPARE(item->children.size(), 1);
        item = &item->children.first();
        ++depth;
    }
    if (summarised > 0) {
        // The last shown level holds one item that counts what lies below it.
        QCOMPARE(depth, shownLevels + 1);
        QCOMPARE(item->label, TEventLog::DeeperNodesLabel(summarised));
    } else {
        QCOMPARE(depth, shownLevels);
        QCOMPARE(item->label, QStringLiteral("Leaf: x"));
    }
}

void TestEventLog::savedLogIsPrivate_data()
{
    QTest::addColumn<bool>("existsWide");
    QTest::newRow("new file") << false;
    QTest::newRow("older file readable by all") << true;
}

void TestEventLog::savedLogIsPrivate()
{
    QFETCH(bool, existsWide);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("app.log"));
    // Owner read and write plus read for group and others, as an older log would have.
    const auto wide = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther | QFileDevice::ReadUser | QFileDevice::WriteUser;
    if (existsWide) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QVERIFY(QFile::setPermissions(file, wide));
    }
    TEventLog log;
    log.AddLogLine(QStringLiteral(" Login with abc"));
    QString error;
    // The extra lines can carry credentials such as this password element; the checks below
    // require that group and others get no rights, even when the file already existed with wider
    // ones.
    QVERIFY2(log.SaveToFile(file, {QStringLiteral("<Password>pw</Password>")}, &error), qPrintable(error));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());
    QVERIFY(QFile::permissions(file) & QFileDevice::ReadOwner);
}

void TestEventLog::saveWritesMarkersAndCrLf()
{
    QTemporaryDir dir;
    TEventLog log;
    log.AddLogLine(QStringLiteral(" Login with abc"));
    const QString file = dir.filePath(QStringLiteral("app.log"));
    QString error;
    QVERIFY2(log.SaveToFile(file, {QStringLiteral("<a>"), QStringLiteral("</a>")}, &error), qPrintable(error));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    // No UTF-8 byte order mark at the start.
    QVERIFY(!content.startsWith("\xEF\xBB\xBF"));
    QVERIFY(content.endsWith("</a>\r\n"));
    const QList<QByteArray> lines = content.split('\n');
    QCOMPARE(lines.size(), 7); // six lines and the empty rest after the last line end
    for (int i = 0; i < 6; ++i)
        QVERIFY(lines[i].endsWith('\r'));
    QCOMPARE(lines[1], QByteArray("----------------- Logfile -----------------\r"));
    QVERIFY(lines[2].endsWith(" Login with abc\r"));
    QCOMPARE(lines[3], QByteArray("------------------ Cloud ------------------\r"));
    QCOMPARE(lines[4], QByteArray("<a>\r"));
    // The date line: short date, a blank, the long time.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\r$"))
                .match(QString::fromLatin1(lines[0]))
                .hasMatch());
}

void TestEventLog::saveBeforeAnyLoginHasNothingAfterSecondMarker()
{
    TEventLog log;
    log.AddLogLine(QStringLiteral(" SetPage 1"));
    // With no extra lines the output ends at the Cloud marker: the date, the Logfile marker, one
    // log line, then the Cloud marker.
    const QStringList lines = log.SaveLines(QDateTime::currentDateTime(), {});
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.last(), QStringLiteral("------------------ Cloud ------------------"));
}

void TestEventLog::saveToUnwritableFolderFails()
{
    TEventLog log;
    log.AddLogLine(QStringLiteral(" x"));
    QString error;
    // The folder under /proc cannot be created, so the save fails and fills error, while the
    // in-memory lines stay.
    QVERIFY(!log.SaveToFile(QStringLiteral("/proc/quenvar-no-such-dir/app.log"), {}, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(log.Lines().size(), 1);
}

void TestEventLog::logFileName_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    // The part after the last dot is replaced, and the program's folder gives way to the given
    // one.
    QTest::newRow("extension replaced") << "/opt/q/QuenvarUniversityCloudApp.exe"
                                        << "/data/QuenvarUniversityCloudApp.log";
    QTest::newRow("two dots keep up to the last") << "/opt/q/App.2.4.exe"
                                                  << "/data/App.2.4.log";
    QTest::newRow("no extension appends") << "/opt/q/QuenvarUniversityCloudApp"
                                          << "/data/QuenvarUniversityCloudApp.log";
}

void TestEventLog::logFileName()
{
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QCOMPARE(TProgramFolder::ReplaceExtension(program, QStringLiteral("/data"), QStringLiteral(".log")), expected);
}

QTEST_GUILESS_MAIN(TestEventLog)
#include "tst_EventLog.moc"
