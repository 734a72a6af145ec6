#include "model/ServiceDateTime.h"

#include <QTest>

#include <memory>

// Runs with TZ=Europe/Berlin and the en_GB locale.
namespace {

// A day count as "yyyy-MM-dd HH:mm:ss" (its wall-clock reading), or "0" for the value 0.
QString Show(TDateTime aValue)
{
    if (aValue == 0)
        return QStringLiteral("0");
    return DateTimeValue::ToDateTime(aValue, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

TDateTime Value(const QString &aWallClock)
{
    return DateTimeValue::FromDateTime(QDateTime::fromString(aWallClock, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

} // namespace

class TestServiceDateTime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void serviceForm_data();
    void serviceForm();
    void fractionRunningToTheEndReadsNothingBeyond_data();
    void fractionRunningToTheEndReadsNothingBeyond();
    void fixedConventions_data();
    void fixedConventions();
    void utcToLocal_data();
    void utcToLocal();
    void utcToLocalLeavesUnconvertibleValues();
    void localTexts();
};

void TestServiceDateTime::serviceForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("offset east") << "2024-03-05T09:30:00+01:00"
                                 << "2024-03-05 08:30:00";
    QTest::newRow("offset west with minutes") << "2024-03-05T09:30:00-05:30"
                                              << "2024-03-05 15:00:00";
    QTest::newRow("offset crosses midnight forward") << "2024-03-05T23:30:00-01:00"
                                                     << "2024-03-06 00:30:00";
    QTest::newRow("offset crosses into a leap day") << "2024-03-01T00:30:00+01:00"
                                                    << "2024-02-29 23:30:00";
    QTest::newRow("seconds kept") << "2024-03-05T09:30:59+00:00"
                                  << "2024-03-05 09:30:59";
    QTest::newRow("separators are not checked") << "2024/03/05 09.30.00+01x00"
                                                << "2024-03-05 08:30:00";
    QTest::newRow("text after the offset ignored") << "2024-03-05T09:30:00+01:00 CET"
                                                   << "2024-03-05 08:30:00";
    // Fractional seconds before the offset: the offset still applies.
    QTest::newRow("seven fraction digits and offset") << "2024-03-05T09:30:00.0000000+01:00"
                                                      << "2024-03-05 08:30:00";
    QTest::newRow("one fraction digit and offset") << "2024-03-05T09:30:00.5-02:00"
                                                   << "2024-03-05 11:30:00";
    QTest::newRow("fraction without offset") << "2024-03-05T09:30:00.1234567"
                                             << "2024-03-05 09:30:00";
    // A final Z marks UTC, also in texts too short for an offset.
    QTest::newRow("Z") << "2024-03-05T09:30:00Z"
                       << "2024-03-05 09:30:00";
    QTest::newRow("fraction and Z") << "2024-03-05T09:30:00.123Z"
                                    << "2024-03-05 09:30:00";
    QTest::newRow("long fraction and Z") << "2024-03-05T09:30:00.0000000Z"
                                         << "2024-03-05 09:30:00";

    QTest::newRow("no offset: too short") << "2024-03-05T09:30:00"
                                          << "0";
    QTest::newRow("24 characters") << "2024-03-05T09:30:00+0100"
                                   << "0";
    QTest::newRow("Z not at the end") << "2024-03-05T09:30:00Zabc"
                                      << "0";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("year before 2000") << "1999-12-31T10:00:00+01:00"
                                      << "0";
    QTest::newRow("month 13") << "2024-13-05T09:30:00+01:00"
                              << "0";
    QTest::newRow("month 0") << "2024-00-05T09:30:00+01:00"
                             << "0";
    QTest::newRow("30 February") << "2024-02-30T09:30:00+01:00"
                                 << "0";
    QTest::newRow("29 February of a common year") << "2023-02-29T09:30:00+01:00"
                                                  << "0";
    QTest::newRow("hour 24") << "2024-03-05T24:00:00+01:00"
                             << "0";
    QTest::newRow("minute 60") << "2024-03-05T09:60:00+01:00"
                               << "0";
    QTest::newRow("letters in the year") << "2O24-03-05T09:30:00+01:00"
                                         << "0";
    QTest::newRow("letters in the offset") << "2024-03-05T09:30:00+0x:00"
                                           << "0";
    QTest::newRow("offset cut short after a fraction") << "2024-03-05T09:30:00.00000+01"
                                                       << "0";
}

void TestServiceDateTime::serviceForm()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Show(ParseServiceDateTime(text)), expected);
}

void TestServiceDateTime::fractionRunningToTheEndReadsNothingBeyond_data()
{
    QTest::addColumn<QString>("beyond");
    // What follows the value in memory: nothing, or what would read as an offset if it were looked at.
    QTest::newRow("nothing") << "";
    QTest::newRow("an offset") << "+02:00";
    QTest::newRow("a zone mark") << "Z";
}

void TestServiceDateTime::fractionRunningToTheEndReadsNothingBeyond()
{
    QFETCH(QString, beyond);
    // The value ends with its fraction; the view ends there even though more text follows in memory.
    const QString value = QStringLiteral("2024-06-01T12:00:00.0000000");
    const QString memory = value + beyond;
    const QStringView view = QStringView(memory).first(value.size());
    QCOMPARE(Show(ParseServiceDateTime(view)), QStringLiteral("2024-06-01 12:00:00"));
    // Held in a buffer of exactly its own length, so a read past the end is a fault for the address sanitizer.
    const std::unique_ptr<QChar[]> exact(new QChar[value.size()]);
    std::copy(value.cbegin(), value.cend(), exact.get());
    QCOMPARE(Show(ParseServiceDateTime(QStringView(exact.get(), value.size()))), QStringLiteral("2024-06-01 12:00:00"));
}

void TestServiceDateTime::fixedConventions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");

    QTest::newRow("date") << "2024-03-05" << true << "2024-03-05 00:00:00";
    QTest::newRow("single digits") << "2024-3-5" << true << "2024-03-05 00:00:00";
    QTest::newRow("date and time") << "2024-03-05 09:30" << true << "2024-03-05 09:30:00";
    QTest::newRow("with seconds") << "2024-03-05 09:30:15" << true << "2024-03-05 09:30:15";
    QTest::newRow("T between date and time") << "2024-03-05T09:30:00" << true << "2024-03-05 09:30:00";
    QTest::newRow("fractional seconds") << "2024-03-05 09:30:15.250" << true << "2024-03-05 09:30:15";
    QTest::newRow("PM") << "2024-03-05 9:30 PM" << true << "2024-03-05 21:30:00";
    QTest::newRow("pm without blank") << "2024-03-05 12:15pm" << true << "2024-03-05 12:15:00";
    QTest::newRow("12 AM is midnight") << "2024-03-05 12:00 AM" << true << "2024-03-05 00:00:00";
    QTest::newRow("surrounding blanks") << "  2024-03-05 09:30  " << true << "2024-03-05 09:30:00";
    // Longer than 24 characters: the last six are the offset.
    QTest::newRow("year 1999 with offset") << "1999-12-31T10:00:00+01:00" << true << "1999-12-31 09:00:00";
    QTest::newRow("west offset after a blank") << "1999-12-31 23:00:00 -02:00" << true << "2000-01-01 01:00:00";

    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("day first") << "05.03.2024" << false << "";
    QTest::newRow("no day") << "2024-03" << false << "";
    QTest::newRow("30 February") << "2024-02-30" << false << "";
    QTest::newRow("hour 25") << "2024-03-05 25:00" << false << "";
    QTest::newRow("13 PM") << "2024-03-05 13:00 PM" << false << "";
    QTest::newRow("unknown designator") << "2024-03-05 09:30 XM" << false << "";
    QTest::newRow("time without minutes") << "2024-03-05 09" << false << "";
    QTest::newRow("letter glued to the date") << "2024-03-05X09:30" << false << "";
    QTest::newRow("offset that is no time") << "1999-12-31T10:00:00+01-00" << false << "";
}

void TestServiceDateTime::fixedConventions()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    TDateTime value = -1;
    QCOMPARE(ParseFixedDateTime(text, &value), ok);
    if (ok)
        QCOMPARE(Show(value), expected);
    else
        QCOMPARE(value, TDateTime(-1));
}

void TestServiceDateTime::utcToLocal_data()
{
    QTest::addColumn<QString>("utc");
    QTest::addColumn<QString>("expected");

    QTest::newRow("winter") << "2024-03-05 08:30:00"
                            << "2024-03-05 09:30:00";
    QTest::newRow("summer") << "2024-07-01 08:30:00"
                            << "2024-07-01 10:30:00";
    // 31 March 2024: clocks go from 02:00 to 03:00. The offset is the one that applies at the value read as
    // a local time.
    QTest::newRow("before the change to summer time") << "2024-03-31 01:59:00"
                                                      << "2024-03-31 02:59:00";
    QTest::newRow("first summer minute") << "2024-03-31 03:00:00"
                                         << "2024-03-31 05:00:00";
    QTest::newRow("in the skipped hour: unchanged") << "2024-03-31 02:30:00"
                                                    << "2024-03-31 02:30:00";
    // 27 October 2024: clocks go from 03:00 back to 02:00; the repeated hour counts as standard time.
    QTest::newRow("last summer hour") << "2024-10-27 01:30:00"
                                      << "2024-10-27 03:30:00";
    QTest::newRow("repeated hour") << "2024-10-27 02:30:00"
                                   << "2024-10-27 03:30:00";
    QTest::newRow("after the change back") << "2024-10-27 03:30:00"
                                           << "2024-10-27 04:30:00";
    QTest::newRow("crosses midnight") << "2024-12-31 23:30:00"
                                      << "2025-01-01 00:30:00";
}

void TestServiceDateTime::utcToLocal()
{
    QFETCH(QString, utc);
    QFETCH(QString, expected);
    QCOMPARE(Show(UTCToLocal(Value(utc))), expected);
}

void TestServiceDateTime::utcToLocalLeavesUnconvertibleValues()
{
    for (const TDateTime value : {TDateTime(1e9), TDateTime(-1e9), TDateTime(std::numeric_limits<double>::infinity())})
        QCOMPARE(UTCToLocal(value), value);
    QVERIFY(std::isnan(UTCToLocal(std::numeric_limits<double>::quiet_NaN())));
}

void TestServiceDateTime::localTexts()
{
    const TDateTime value = ParseServiceDateTime(QStringLiteral("2024-07-01T06:05:00+00:00"));
    QCOMPARE(FormatLocalDateTime(value), QStringLiteral("01/07/2024 08:05"));
    QCOMPARE(FormatLocalDate(value), QStringLiteral("01/07/2024"));
    // Late in the evening UTC is already the next day here.
    const TDateTime late = ParseServiceDateTime(QStringLiteral("2024-07-01T22:30:00Z"));
    QCOMPARE(FormatLocalDate(late), QStringLiteral("02/07/2024"));
    QCOMPARE(FormatLocalDateTime(1e9), QString());
}

QTEST_APPLESS_MAIN(TestServiceDateTime)
#include "tst_ServiceDateTime.moc"
