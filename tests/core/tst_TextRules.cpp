/*
 * Checks the text helpers and the conversion between date-times and a day count. Trimming drops
 * blanks and control characters only at the ends, and lowering touches ASCII letters only. The day
 * count is whole days since its zero point plus the time as a fraction of a day, tested both ways.
 */
#include "core/TextRules.h"
#include "platform/TDateTimeValue.h"

#include <QTest>

class TestTextRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void trim_data();
    void trim();
    void lowerAsciiOnly();
    void dayCounts_data();
    void dayCounts();
};

void TestTextRules::trim_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blanks") << "  anna  "
                            << "anna";
    // The literal is split so \x01 is not read together with the following a as one hex escape.
    QTest::newRow("control characters") << QString("\t\r\n\x01"
                                                   "anna\x1f")
                                        << "anna";
    QTest::newRow("inner blanks kept") << " a b "
                                       << "a b";
    // U+00A0 is left alone, unlike the blanks and control characters above.
    QTest::newRow("no-break space is not trimmed") << QString(QChar(0xA0)) + "a" << QString(QChar(0xA0)) + "a";
    QTest::newRow("all blank") << " \t "
                               << "";
}

void TestTextRules::trim()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TrimText(text), expected);
}

void TestTextRules::lowerAsciiOnly()
{
    // Only A to Z are lowered; the umlauts pass through unchanged.
    QCOMPARE(LowerAscii(QString::fromUtf8("AnNa ÄÖÜ")), QString::fromUtf8("anna ÄÖÜ"));
}

void TestTextRules::dayCounts_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<double>("days");
    QTest::newRow("epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
    // Two whole days after the zero point plus half a day for noon gives 2.5.
    QTest::newRow("1900-01-01 noon") << QDateTime(QDate(1900, 1, 1), QTime(12, 0)) << 2.5;
    // 8:30 adds 8.5 hours, or 8.5/24 ≈ 0.354 of a day, to the whole-day count.
    QTest::newRow("2024-03-05 08:30") << QDateTime(QDate(2024, 3, 5), QTime(8, 30)) << 45356.0 + 8.5 / 24;
}

void TestTextRules::dayCounts()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(double, days);
    // QCOMPARE on doubles uses a fuzzy compare, so rounding in the fraction does not fail the row.
    QCOMPARE(DateTimeValue::FromDateTime(dateTime), days);
    QCOMPARE(DateTimeValue::ToDateTime(days), dateTime);
}

QTEST_APPLESS_MAIN(TestTextRules)
#include "tst_TextRules.moc"
