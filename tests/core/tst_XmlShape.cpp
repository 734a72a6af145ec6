// The look at a document before it is parsed: depth by tags, document types refused, the rest left to the
// parser.
#include "TTestSlack.h"
#include "core/XmlShape.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

QString Nested(int depth, const QString &inner = QString())
{
    QString text;
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("<a>");
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("</a>");
    return text;
}

} // namespace

Q_DECLARE_METATYPE(TXmlShape)

class TestXmlShape : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shape_data();
    void shape();
    void deepDocumentIsRefusedQuickly();
};

void TestXmlShape::shape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TXmlShape>("expected");
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    QTest::newRow("real answer") << declaration +
                                        QStringLiteral(
                                            "<CloudAppDto xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                                            "<UserDisplayName>Anna</UserDisplayName><Nil i:nil=\"true\"/>"
                                            "</CloudAppDto>")
                                 << TXmlShape::Acceptable;
    QTest::newRow("empty text") << QString() << TXmlShape::Acceptable;
    QTest::newRow("depth at the limit") << Nested(MaxXmlDepth) << TXmlShape::Acceptable;
    QTest::newRow("one level deeper") << Nested(MaxXmlDepth + 1) << TXmlShape::TooDeep;
    QTest::newRow("unclosed tags count too")
        << QString(QStringLiteral("<a>")).repeated(MaxXmlDepth + 1) << TXmlShape::TooDeep;
    QTest::newRow("empty elements are no level")
        << Nested(MaxXmlDepth, QStringLiteral("<b/><c x='1'/>")) << TXmlShape::Acceptable;
    QTest::newRow("'>' and '/>' inside attribute values")
        << Nested(MaxXmlDepth - 1, QStringLiteral("<b x=\"a/>\" y='>'>t</b>")) << TXmlShape::Acceptable;
    QTest::newRow("tags inside comments, CDATA and instructions are text")
        << Nested(MaxXmlDepth, QStringLiteral("<!-- <a><a> --><![CDATA[<a><a>]]><?pi <a>?>")) << TXmlShape::Acceptable;
    QTest::newRow("document type with entities")
        << declaration + QStringLiteral("<!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><r>&b;</r>")
        << TXmlShape::HasDoctype;
    QTest::newRow("document type in lower case")
        << QStringLiteral("<!doctype r SYSTEM \"file:///etc/passwd\"><r/>") << TXmlShape::HasDoctype;
    QTest::newRow("document type after a comment")
        << QStringLiteral("<!-- x --><!DOCTYPE r><r/>") << TXmlShape::HasDoctype;
    QTest::newRow("the word in a comment is no document type")
        << QStringLiteral("<r><!-- <!DOCTYPE r> --></r>") << TXmlShape::Acceptable;
}

void TestXmlShape::shape()
{
    QFETCH(QString, text);
    QFETCH(TXmlShape, expected);
    QCOMPARE(CheckXmlShape(text), expected);
}

void TestXmlShape::deepDocumentIsRefusedQuickly()
{
    // The reproducer of a frozen window: 50,000 levels, 350 KB.
    const QString text = Nested(50000, QStringLiteral("x"));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(CheckXmlShape(text), TXmlShape::TooDeep);
    QVERIFY2(timer.elapsed() < 500 * TestSlack(), qPrintable(QString::number(timer.elapsed())));
}

QTEST_GUILESS_MAIN(TestXmlShape)
#include "tst_XmlShape.moc"
