#include "model/CommaText.h"

#include <QTest>

class TestCommaText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void value_data();
    void value();
};

void TestCommaText::value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    const QString settings =
        QStringLiteral("Feedback=2,TrainerConnectBeforeStart=3,\"ClassType=Access to a Cloud System\"");
    QTest::newRow("first item") << settings << "Feedback"
                                << "2";
    QTest::newRow("second item") << settings << "TrainerConnectBeforeStart"
                                 << "3";
    QTest::newRow("quoted item keeps blanks") << settings << "ClassType"
                                              << "Access to a Cloud System";
    QTest::newRow("name without letter case") << settings << "FEEDBACK"
                                              << "2";
    QTest::newRow("missing name") << settings << "RDGWHostName"
                                  << "";
    QTest::newRow("empty text") << ""
                                << "Feedback"
                                << "";
    QTest::newRow("unquoted blank ends the item") << "ClassType=Access to a Cloud System"
                                                  << "ClassType"
                                                  << "Access";
    QTest::newRow("tab separates like a comma") << "A=1\tB=2"
                                                << "B"
                                                << "2";
    QTest::newRow("blanks around separators") << "  A=1 ,  B=2  "
                                              << "B"
                                              << "2";
    QTest::newRow("blanks around = split the item") << "A = 1"
                                                    << "A"
                                                    << "";
    QTest::newRow("doubled quote inside quotes") << "\"Msg=say \"\"hi\"\", then go\",X=1"
                                                 << "Msg"
                                                 << "say \"hi\", then go";
    QTest::newRow("comma inside quotes") << "\"A=1,B=2\",B=3"
                                         << "B"
                                         << "3";
    QTest::newRow("unclosed quote runs to the end") << "\"A=1,B=2"
                                                    << "A"
                                                    << "1,B=2";
    QTest::newRow("text right after a closing quote is a new item") << "\"A=1\"B=2"
                                                                    << "B"
                                                                    << "2";
    QTest::newRow("first of two items wins") << "A=1,A=2"
                                             << "A"
                                             << "1";
    QTest::newRow("empty first value wins") << "A=,A=2"
                                            << "A"
                                            << "";
    QTest::newRow("value holds =") << "Url=a=b"
                                   << "Url"
                                   << "a=b";
    QTest::newRow("item without = has no name") << "Feedback,Feedback=3"
                                                << "Feedback"
                                                << "3";
    QTest::newRow("empty items between commas") << "A=1,,B=2"
                                                << "B"
                                                << "2";
    QTest::newRow("comma at the end") << "A=1,"
                                      << "A"
                                      << "1";
    QTest::newRow("name is the part before the first =") << "A=B=C"
                                                         << "A=B"
                                                         << "";
    QTest::newRow("umlaut letter case") << "Größe=5"
                                        << "GRÖßE"
                                        << "5";
}

void TestCommaText::value()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString result = GetCommaTextValue(name, text);
    QCOMPARE(result, expected);
}

QTEST_APPLESS_MAIN(TestCommaText)
#include "tst_CommaText.moc"
