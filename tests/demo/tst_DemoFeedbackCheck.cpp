// What the demo service accepts as a "QuenuFeedbackResource" evaluation and what it refuses.
#include "TDemoAnswerBuilder.h"
#include "TDemoFeedbackCheck.h"

#include <QTest>

namespace {

// Builds XML evaluation bodies and runs them through TDemoFeedbackCheck. The checker either
// returns an empty string and fills a list of name/value fields, or returns refusal text. The
// data-driven check case pairs each body with a fragment of the expected refusal, and contentType
// does the same for the Content-Type header. completeEvaluationKeepsValues follows one full body
// through to its decoded values. Start and End wrap the members in the root element with the two
// namespaces taken from TDemoAnswerBuilder, so a body passes only when those constants match what
// the checker expects.
const QString Start =
    QStringLiteral("<QuenuFeedbackResource xmlns:i=\"%1\" xmlns=\"%2\">")
        .arg(QLatin1String(TDemoAnswerBuilder::XsiNamespace), QLatin1String(TDemoAnswerBuilder::DataContractNamespace));
const QString End = QStringLiteral("</QuenuFeedbackResource>");

// Wraps a value that is already escaped in an element of the given name. Nothing is escaped here,
// so entities in the test values must be written out by the caller.
QString Member(const QString &name, const QString &escapedValue)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, escapedValue);
}

// The body of a complete evaluation as the client writes it: members in order, no white space.
QString CompleteMembers()
{
    QString members;
    for (const QString &name : TDemoFeedbackCheck::MemberNames()) {
        // For "Field11", mid(5) gives "11", so number is 11. For EnrollmentId it gives 0, which is
        // why that name is tested first.
        const int number = name.mid(5).toInt();
        QString value;
        // Ratings up to Field51 get number modulo 6, so Field11 becomes 5 and Field12 becomes 0,
        // always within 0 to 5. Check boxes up to Field65 get 0 or 1. The rest are comments whose
        // entities, apostrophe included, the checker must decode.
        if (name == QLatin1String("EnrollmentId"))
            value = QStringLiteral("47103");
        else if (number <= 51)
            value = QString::number(number % 6);
        else if (number <= 65)
            value = QString::number(number % 2);
        else
            value = QStringLiteral("Kosten 50 , Tag: a&lt;b, it&apos;s &amp; &quot;fine&quot;");
        // Members follow MemberNames order with no white space between them, because the checker
        // refuses members out of order.
        members += Member(name, value);
    }
    return members;
}

} // namespace

class TestDemoFeedbackCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
    void contentType_data();
    void contentType();
    void completeEvaluationKeepsValues();
};

void TestDemoFeedbackCheck::check_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("problem"); // a part of the refusal text; empty when the body is accepted
    // Every row not written by hand goes through this wrapper, so only the member list varies
    // between rows.
    auto utf8 = [](const QString &members) { return (Start + members + End).toUtf8(); };
    const QString id = Member(QStringLiteral("EnrollmentId"), QStringLiteral("47101"));

    QTest::newRow("complete evaluation") << utf8(CompleteMembers()) << QString();
    // A body with only EnrollmentId is accepted, so every other member is optional.
    QTest::newRow("enrolment alone") << utf8(id) << QString();
    QTest::newRow("accented letters") << utf8(id + Member("Field69", QStringLiteral(u"Café crème, très bien")))
                                      << QString();
    // A tab inside a comment passes, while a line feed or a carriage return is refused with its
    // code point in the text.
    QTest::newRow("tab in comment") << utf8(id + Member("Field66", "a\tb")) << QString();
    QTest::newRow("line feed in comment") << utf8(id + Member("Field66", "a&#10;b")) << "U+000a";
    // Both an empty element and a self-closing one count as an empty comment.
    QTest::newRow("empty comment") << utf8(id + "<Field66></Field66><Field67/>") << QString();

    // toLatin1 writes é as a single byte that is not valid UTF-8, and the refusal names the
    // encoding.
    QTest::newRow("single-byte code page")
        << (Start + id + Member("Field69", QStringLiteral(u"Café")) + End).toLatin1() << "not valid UTF-8";
    QTest::newRow("not XML") << QByteArray("<QuenuFeedbackResource><EnrollmentId>1") << "not well-formed";
    QTest::newRow("other root") << QStringLiteral("<Feedback xmlns=\"%1\">%2</Feedback>")
                                       .arg(QLatin1String(TDemoAnswerBuilder::DataContractNamespace), id)
                                       .toLatin1()
                                << "not \"QuenuFeedbackResource\"";
    QTest::newRow("no namespace") << ("<QuenuFeedbackResource>" + id + End).toLatin1() << "namespace";
    QTest::newRow("other namespace")
        << ("<QuenuFeedbackResource xmlns=\"http://schemas.datacontract.org/2004/07/Quenu.Other\">" + id + End)
               .toLatin1()
        << "namespace";
    // Field70 is not among MemberNames, and the refusal quotes the name it did not know.
    QTest::newRow("unknown member") << utf8(id + Member("Field70", "1")) << "Unknown member \"Field70\"";
    // Member names are matched case-sensitively.
    QTest::newRow("member name in other case") << utf8(id + Member("field11", "1")) << "Unknown member";
    QTest::newRow("repeated member") << utf8(id + Member("Field11", "1") + Member("Field11", "2")) << "repeated";
    // Field21 before Field11 is refused even though both names are known.
    QTest::newRow("out of order") << utf8(id + Member("Field21", "1") + Member("Field11", "2")) << "must be in order";
    QTest::newRow("enrolment missing") << utf8(Member("Field11", "1")) << "\"EnrollmentId\" is missing";
    // 47201 is not among the allowed enrolments that check() passes to Check.
    QTest::newRow("enrolment of someone else") << utf8(Member("EnrollmentId", "47201")) << "not an enrolment";
    QTest::newRow("rating above five") << utf8(id + Member("Field11", "6")) << "rating from 0 to 5";
    // An empty rating is refused although an empty comment passes, and a leading blank is not
    // trimmed either.
    QTest::newRow("rating empty") << utf8(id + Member("Field51", "")) << "rating from 0 to 5";
    QTest::newRow("rating with blank") << utf8(id + Member("Field12", " 3")) << "rating from 0 to 5";
    QTest::newRow("check box two") << utf8(id + Member("Field61", "2")) << "must be 0 or 1";
    // Percent, ö, slash and carriage return are refused in comments, while é, tab, apostrophe and
    // the escaped XML characters pass.
    QTest::newRow("percent left in comment") << utf8(id + Member("Field66", "50%")) << "U+0025";
    QTest::newRow("umlaut left in comment") << utf8(id + Member("Field67", QStringLiteral(u"Größe"))) << "U+00f6";
    QTest::newRow("slash left in comment") << utf8(id + Member("Field68", "a/b")) << "U+002f";
    QTest::newRow("carriage return in comment") << utf8(id + Member("Field69", "a&#13;b")) << "U+000d";
    // An xsi nil attribute is refused, so a member must either carry text or be left out.
    QTest::newRow("attribute on member") << utf8(id + "<Field11 i:nil=\"true\"/>") << "carries attributes";
    QTest::newRow("element inside member") << utf8(id + "<Field66><b>x</b></Field66>") << "more than text";
    // Text directly inside the root, outside any member, is refused.
    QTest::newRow("text in root") << utf8("loose" + id) << "text outside";
}

void TestDemoFeedbackCheck::contentType_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("application/xml") << QByteArray("application/xml") << true;
    QTest::newRow("with UTF-8") << QByteArray("application/xml; charset=utf-8") << true;
    // Media type and parameter names match regardless of case, and a quoted charset value is
    // accepted.
    QTest::newRow("upper case, quoted") << QByteArray("Application/XML; Charset=\"UTF-8\"") << true;
    QTest::newRow("text/xml") << QByteArray("text/xml") << true;
    // A declared single-byte charset is refused, even on an XML media type.
    QTest::newRow("single-byte code page") << QByteArray("application/xml; charset=windows-1252") << false;
    QTest::newRow("form") << QByteArray("application/x-www-form-urlencoded") << false;
    // A missing header is refused, so a client must always send the type.
    QTest::newRow("none") << QByteArray() << false;
}

void TestDemoFeedbackCheck::contentType()
{
    QFETCH(QByteArray, contentType);
    QFETCH(bool, accepted);
    // An empty result means accepted; anything else is refusal text.
    QCOMPARE(TDemoFeedbackCheck::CheckContentType(contentType).isEmpty(), accepted);
}

void TestDemoFeedbackCheck::check()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, problem);
    QList<TDemoFeedbackCheck::Field> fields;
    // Only 47101 and 47103 are passed as the allowed enrolments, matching the ids used in the data
    // rows.
    const QString result = TDemoFeedbackCheck::Check(body, {QStringLiteral("47101"), QStringLiteral("47103")}, &fields);
    if (problem.isEmpty()) {
        QVERIFY2(result.isEmpty(), qPrintable(result));
        // Even the bare enrolment body yields at least one field, and EnrollmentId comes first.
        QVERIFY(!fields.isEmpty());
        QCOMPARE(fields.constFirst().first, QStringLiteral("EnrollmentId"));
    } else {
        // contains lets each data row give only a telling part of the refusal, so the wording
        // around it can change.
        QVERIFY2(result.contains(problem), qPrintable(result));
    }
}

void TestDemoFeedbackCheck::completeEvaluationKeepsValues()
{
    QList<TDemoFeedbackCheck::Field> fields;
    // Field70 after the complete set makes the body invalid. The values are plain ASCII, so
    // toLatin1 gives the same bytes as UTF-8.
    const QByteArray body = (Start + CompleteMembers() + Member("Field70", "") + End).toLatin1();
    QVERIFY(!TDemoFeedbackCheck::Check(body, {QStringLiteral("47103")}, &fields).isEmpty());
    // A refused body must not hand back the full list with the unknown member added, which would
    // be 31 fields.
    QVERIFY(fields.isEmpty() || fields.size() < 31);

    const QString problem =
        TDemoFeedbackCheck::Check((Start + CompleteMembers() + End).toLatin1(), {QStringLiteral("47103")}, &fields);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(fields.size(), 30);
    QStringList names;
    for (const auto &field : fields)
        names << field.first;
    QCOMPARE(names, TDemoFeedbackCheck::MemberNames());
    QCOMPARE(fields.at(0).second, QStringLiteral("47103"));
    // 11 modulo 6 is 5, which is the value CompleteMembers gave Field11.
    QCOMPARE(fields.at(1), (TDemoFeedbackCheck::Field{QStringLiteral("Field11"), QStringLiteral("5")}));
    // Escapes come back as the characters the student typed; the apostrophe is allowed.
    QCOMPARE(fields.last().second, QStringLiteral("Kosten 50 , Tag: a<b, it's & \"fine\""));
}

QTEST_GUILESS_MAIN(TestDemoFeedbackCheck)
#include "tst_DemoFeedbackCheck.moc"
