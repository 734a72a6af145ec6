// The evaluation text and the document made of it: round trips, normalised ratings, memo line breaks,
// transliteration, escaping and the order of the elements.
#include "evaluation/TFeedbackDocument.h"
#include "evaluation/TFeedbackText.h"

#include <QDomDocument>
#include <QTest>

namespace {

// A text with every input at a value of its own, as the form writes it.
QHash<QString, QString> SampleValues()
{
    QHash<QString, QString> values;
    // One counter runs across ratings and check boxes, so neighbouring inputs get different
    // values: ratings cycle 0 to 5, check boxes 0 and 1, and memos get a text naming their input.
    int i = 0;
    for (const TFeedbackText::TInput &input : TFeedbackText::Inputs()) {
        switch (input.Kind) {
        case TFeedbackText::TKind::Rating:
            values.insert(input.Name, QString::number(i++ % 6));
            break;
        case TFeedbackText::TKind::CheckBox:
            values.insert(input.Name, QString::number(i++ % 2));
            break;
        case TFeedbackText::TKind::Memo:
            values.insert(input.Name, QStringLiteral("Comment of ") + input.Name);
            break;
        }
    }
    return values;
}

// Returns the value of the first line that starts with "name=" (case-sensitive). If there is none
// it returns "<missing>", so a compare against an empty value fails when the line is absent.
QString Line(const QString &text, const QString &name)
{
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(name + QLatin1Char('=')))
            return line.mid(name.size() + 1);
    }
    return QStringLiteral("<missing>");
}

// Parses namespace-aware and looks the element up in the data contract namespace. Anything but
// exactly one match gives a marker such as "<2 elements>" that no expected value equals.
QString ElementText(const QString &document, const QString &name)
{
    QDomDocument dom;
    if (!dom.setContent(document, true))
        return QStringLiteral("<not XML>");
    const QDomNodeList nodes = dom.elementsByTagNameNS(QLatin1String(TFeedbackDocument::DataContractNamespace), name);
    return nodes.size() == 1 ? nodes.at(0).toElement().text() : QStringLiteral("<%1 elements>").arg(nodes.size());
}

} // namespace

class TestFeedbackText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writeHasThirtyLinesInCreationOrder();
    void roundTrip();
    void readValues_data();
    void readValues();
    void memoBreaks_data();
    void memoBreaks();
    void documentOfTheFormText();
    void documentValues_data();
    void documentValues();
    void documentSortsAndDropsDuplicates();
    void documentLeavesOutLinesWithoutElementName();
    void bodyIsUtf8();
};

void TestFeedbackText::writeHasThirtyLinesInCreationOrder()
{
    // Written with no values, so every input takes its empty state.
    const QString text = TFeedbackText::Write(QStringLiteral("4711"), {});
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QStringList names;
    // SkipEmptyParts drops the empty piece after the final CR LF; each name is the text before the
    // first '='.
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        names << line.section(QLatin1Char('='), 0, 0);
    // EnrollmentId plus the 29 inputs that Read always returns.
    QCOMPARE(names.size(), 30);
    QCOMPARE(names.first(), QStringLiteral("EnrollmentId"));
    QCOMPARE(names.mid(1, 20).join(QLatin1Char(',')),
             QStringLiteral("Field11,Field12,Field13,Field14,Field15,Field16,Field21,Field22,Field23,Field24,Field25,"
                            "Field31,Field32,Field33,Field41,Field42,Field43,Field44,Field45,Field51"));
    // Writing order is not numeric: Field63 to Field65 come before Field61 and Field62, and
    // Field66 after Field68. The document test expects them sorted.
    QCOMPARE(names.mid(21).join(QLatin1Char(',')),
             QStringLiteral("Field63,Field64,Field65,Field61,Field62,Field67,Field68,Field66,Field69"));
    // The empty state: ratings "0", check boxes "0", memos empty.
    QCOMPARE(Line(text, QStringLiteral("EnrollmentId")), QStringLiteral("4711"));
    QCOMPARE(Line(text, QStringLiteral("Field45")), QStringLiteral("0"));
    QCOMPARE(Line(text, QStringLiteral("Field62")), QStringLiteral("0"));
    QCOMPARE(Line(text, QStringLiteral("Field69")), QString());
}

void TestFeedbackText::roundTrip()
{
    const QHash<QString, QString> values = SampleValues();
    const QString text = TFeedbackText::Write(QStringLiteral("47103"), values);
    // Read returns only the inputs, not EnrollmentId, so its hash equals the sample values
    // exactly.
    QCOMPARE(TFeedbackText::Read(text), values);
    // Written again, the text is the same.
    QCOMPARE(TFeedbackText::Write(QStringLiteral("47103"), TFeedbackText::Read(text)), text);
}

void TestFeedbackText::readValues_data()
{
    // Each row reads one text and checks one input's value; Read turns anything it can't accept
    // into the empty state.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Names match regardless of letter case.
    QTest::newRow("lower-case name") << "field11=3\r\n"
                                     << "Field11"
                                     << "3";
    QTest::newRow("upper-case name") << "FIELD25=4\r\n"
                                     << "Field25"
                                     << "4";
    QTest::newRow("not a number") << "Field12=x\r\n"
                                  << "Field12"
                                  << "0";
    // "07" parses to 7, outside 0 to 5, so the rating falls back to "0"; "05" parses to 5 and is
    // read without its zero.
    QTest::newRow("leading zero, out of range") << "Field13=07\r\n"
                                                << "Field13"
                                                << "0";
    QTest::newRow("leading zero, in range") << "Field13=05\r\n"
                                            << "Field13"
                                            << "5";
    QTest::newRow("above five") << "Field14=9\r\n"
                                << "Field14"
                                << "0";
    QTest::newRow("negative") << "Field15=-1\r\n"
                              << "Field15"
                              << "0";
    // An input with no line reads as its empty state.
    QTest::newRow("missing rating") << "Field11=2\r\n"
                                    << "Field16"
                                    << "0";
    // When a name appears twice, the first line wins.
    QTest::newRow("first of two lines counts") << "Field21=2\r\nField21=5\r\n"
                                               << "Field21"
                                               << "2";
    // LF alone and CR alone also end a line.
    QTest::newRow("LF only") << "Field31=1\nField32=2\n"
                             << "Field32"
                             << "2";
    QTest::newRow("CR only") << "Field31=1\rField33=3"
                             << "Field33"
                             << "3";
    QTest::newRow("check box ticked") << "Field61=1\r\n"
                                      << "Field61"
                                      << "1";
    // Only "1" ticks a check box; any other value reads as "0".
    QTest::newRow("check box other value") << "Field62=yes\r\n"
                                           << "Field62"
                                           << "0";
    QTest::newRow("missing check box") << ""
                                       << "Field65"
                                       << "0";
    // The value starts after the first '=', so any further '=' stay in it.
    QTest::newRow("value with =") << "Field66=a=b\r\n"
                                  << "Field66"
                                  << "a=b";
    // Lines with unknown names, no '=' or an empty name are skipped without disturbing the rest.
    QTest::newRow("unknown names ignored") << "Field99=5\r\nFoo\r\n=3\r\nField51=4\r\n"
                                           << "Field51"
                                           << "4";
}

void TestFeedbackText::readValues()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QHash<QString, QString> values = TFeedbackText::Read(text);
    // Read always returns all 29 inputs, whatever the text held.
    QCOMPARE(values.size(), 29);
    QCOMPARE(values.value(name), expected);
}

void TestFeedbackText::memoBreaks_data()
{
    // memo is what was typed, value is the line written for it, and readBack is what Read makes of
    // that line.
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readBack");
    // Each break, whatever its form, is written as four spaces so the memo stays on one line.
    QTest::newRow("LF") << "first\nsecond"
                        << "first    second"
                        << "first\nsecond";
    QTest::newRow("CR LF") << "first\r\nsecond"
                           << "first    second"
                           << "first\nsecond";
    QTest::newRow("CR") << "first\rsecond"
                        << "first    second"
                        << "first\nsecond";
    QTest::newRow("paragraph separator") << QString::fromUtf16(u"first\u2029second") << "first    second"
                                         << "first\nsecond";
    // Two breaks give eight spaces and read back as two line feeds.
    QTest::newRow("two breaks") << "a\n\nb"
                                << "a        b"
                                << "a\n\nb";
    // Reading turns each run of four spaces into a line feed, so four typed spaces come back as a
    // break. Five give a break and one space; three stay as they are.
    QTest::newRow("four spaces typed") << "a    b"
                                       << "a    b"
                                       << "a\nb";
    QTest::newRow("five spaces") << "a     b"
                                 << "a     b"
                                 << "a\n b";
    QTest::newRow("three spaces stay") << "a   b"
                                       << "a   b"
                                       << "a   b";
}

void TestFeedbackText::memoBreaks()
{
    QFETCH(QString, memo);
    QFETCH(QString, value);
    QFETCH(QString, readBack);
    const QString text = TFeedbackText::Write(QStringLiteral("1"), {{QStringLiteral("Field67"), memo}});
    QCOMPARE(Line(text, QStringLiteral("Field67")), value);
    // The text keeps its thirty lines: nothing after the memo is cut off.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 30);
    QCOMPARE(text.count(QLatin1Char('\n')), 30);
    const QHash<QString, QString> back = TFeedbackText::Read(text);
    QCOMPARE(back.value(QStringLiteral("Field67")), readBack);
    // Field68 follows Field67 in writing order and must still read as its own empty line.
    QCOMPARE(back.value(QStringLiteral("Field68")), QString());
}

void TestFeedbackText::documentOfTheFormText()
{
    QHash<QString, QString> values = SampleValues();
    // Field11 and Field66 get known values to look for in the document.
    values.insert(QStringLiteral("Field11"), QStringLiteral("4"));
    values.insert(QStringLiteral("Field66"), QStringLiteral("Größe & Tempo"));
    const QString document = TFeedbackDocument::Build(TFeedbackText::Write(QStringLiteral("4711"), values));
    // The document starts directly with the root element, with no XML declaration, and
    // EnrollmentId comes first.
    QVERIFY(document.startsWith(
        QStringLiteral("<QuenuFeedbackResource xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xmlns=\"http://schemas.datacontract.org/2004/07/"
                       "Quenu.Cloud.Web.Models.Resources.PublicApiResources\"><EnrollmentId>4711</EnrollmentId>"
                       "<Field11>4</Field11><Field12>")));
    // ö becomes oe and & is escaped.
    QVERIFY(document.contains(QStringLiteral("<Field66>Groesse &amp; Tempo</Field66>")));
    QVERIFY(document.endsWith(QStringLiteral("</QuenuFeedbackResource>")));
    // The whole document is one line.
    QVERIFY(!document.contains(QLatin1Char('\n')));

    QDomDocument dom;
    QVERIFY(dom.setContent(document, true));
    QStringList names;
    for (QDomElement e = dom.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.localName();
    QStringList expected{QStringLiteral("EnrollmentId")};
    // Numeric order, unlike the writing order checked in writeHasThirtyLinesInCreationOrder.
    for (const int n : {11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 31, 32, 33, 41,
                        42, 43, 44, 45, 51, 61, 62, 63, 64, 65, 66, 67, 68, 69})
        expected << QStringLiteral("Field%1").arg(n);
    QCOMPARE(names, expected);
}

void TestFeedbackText::documentValues_data()
{
    // sent is the value after parsing the XML; raw is how it stands in the document between the
    // tags.
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("raw");
    // Some characters are replaced or removed before escaping, as each row's values show.
    QTest::newRow("percent and slash") << "Kosten 50% / Tag"
                                       << "Kosten 50 , Tag"
                                       << "Kosten 50 , Tag";
    QTest::newRow("less-than") << "a<b"
                               << "a<b"
                               << "a&lt;b";
    QTest::newRow("greater-than and quote") << "\"x\" > y"
                                            << "\"x\" > y"
                                            << "&quot;x&quot; &gt; y";
    // The apostrophe is left unescaped, unlike <, > and ".
    QTest::newRow("apostrophe unescaped") << "it's"
                                          << "it's"
                                          << "it's";
    QTest::newRow("equals removed") << "x=y"
                                    << "xy"
                                    << "xy";
    QTest::newRow("sharp s") << "Straße"
                             << "Strasse"
                             << "Strasse";
    QTest::newRow("micro sign") << QString::fromUtf16(u"10 \u00b5m") << "10 um"
                                << "10 um";
    QTest::newRow("degree") << "20°"
                            << "200"
                            << "200";
    QTest::newRow("umlauts") << "ÄÖÜäöü"
                             << "AeOeUeaeoeue"
                             << "AeOeUeaeoeue";
    QTest::newRow("the remaining rows") << QString::fromUtf16(u"\\§~`\u00b4²³^") << "$-23"
                                        << "$-23";
    QTest::newRow("four spaces kept") << "one    two"
                                      << "one    two"
                                      << "one    two";
    QTest::newRow("other accents stay") << "café niño č"
                                        << "café niño č"
                                        << "café niño č";
    // U+0001, U+0008 and U+FFFF are not allowed in XML 1.0 and are dropped.
    QTest::newRow("forbidden controls dropped") << QString::fromUtf16(u"a\u0001b\u0008c\uffffd") << "abcd"
                                                << "abcd";
    // A character outside the basic plane, held as a surrogate pair, passes through unchanged.
    QTest::newRow("outside the basic plane kept")
        << QString::fromUtf16(u"ok \U0001F600") << QString::fromUtf16(u"ok \U0001F600")
        << QString::fromUtf16(u"ok \U0001F600");
}

void TestFeedbackText::documentValues()
{
    QFETCH(QString, comment);
    QFETCH(QString, sent);
    QFETCH(QString, raw);
    const QString text = TFeedbackText::Write(QStringLiteral("4711"), {{QStringLiteral("Field66"), comment}});
    const QString document = TFeedbackDocument::Build(text);
    // The raw check works on the string, while the second check parses it, so the escaping must
    // undo to the sent text.
    QVERIFY2(document.contains(QStringLiteral("<Field66>") + raw + QStringLiteral("</Field66>")), qPrintable(document));
    QCOMPARE(ElementText(document, QStringLiteral("Field66")), sent);
}

void TestFeedbackText::documentSortsAndDropsDuplicates()
{
    // Lines in any order and letter case; an identical line but for case is dropped, the last line needs no CR LF.
    const QString text = QStringLiteral("Field12=2\r\nEnrollmentId=9\r\nfield11=1\r\nFIELD12=2\r\nField61=1");
    // EnrollmentId lands first and sorting ignores case; of the Field12 pair, the spelling of the
    // earlier line survives.
    QCOMPARE(TFeedbackDocument::SortedLines(text),
             QStringList({QStringLiteral("EnrollmentId=9"), QStringLiteral("field11=1"), QStringLiteral("Field12=2"),
                          QStringLiteral("Field61=1")}));
    // The section after the first '>' skips the root start tag; element names keep the letter case
    // of their line.
    QCOMPARE(TFeedbackDocument::Build(text).section(QLatin1Char('>'), 1),
             QStringLiteral("<EnrollmentId>9</EnrollmentId><field11>1</field11><Field12>2</Field12>"
                            "<Field61>1</Field61></QuenuFeedbackResource>"));
}

void TestFeedbackText::documentLeavesOutLinesWithoutElementName()
{
    // Lines the form never writes must not break the document or put markup into it.
    const QString text =
        QStringLiteral("EnrollmentId=9\r\n\r\nno equals sign\r\n=x\r\na b=1\r\n<x>=2\r\nField11=3\r\n");
    const QString document = TFeedbackDocument::Build(text);
    QDomDocument dom;
    QVERIFY2(dom.setContent(document, true), qPrintable(document));
    // The empty line, the line without '=', the empty name, the name with a space and the one with
    // markup all produce no element.
    QCOMPARE(document.section(QLatin1Char('>'), 1),
             QStringLiteral("<EnrollmentId>9</EnrollmentId><Field11>3</Field11></QuenuFeedbackResource>"));
}

void TestFeedbackText::bodyIsUtf8()
{
    const QString text =
        TFeedbackText::Write(QStringLiteral("1"), {{QStringLiteral("Field69"), QStringLiteral("é č")}});
    const QByteArray body = TFeedbackDocument::Body(text);
    // é and č go out as their UTF-8 bytes C3 A9 and C4 8D.
    QVERIFY(body.contains("<Field69>\xc3\xa9 \xc4\x8d</Field69>"));
    // ASCII text gives the same bytes as any single-byte code page.
    const QString ascii = TFeedbackText::Write(QStringLiteral("1"), {});
    // For ASCII text, Body equals Build's Latin-1 bytes.
    QCOMPARE(TFeedbackDocument::Body(ascii), TFeedbackDocument::Build(ascii).toLatin1());
}

// No GUI application is needed for the text and document tests.
QTEST_GUILESS_MAIN(TestFeedbackText)
#include "tst_FeedbackText.moc"
