#include "TDemoFeedbackCheck.h"

#include "TDemoAnswerBuilder.h"

#include "core/XmlShape.h"

#include <QDomDocument>
#include <QStringDecoder>

namespace {

// Characters the client turns into plain ones before sending, and the line feed of an unconverted memo.
const QString ForbiddenInValues = QStringLiteral(u"äÄöÖüÜß%/=\\§~`´²³°^µ");

bool IsRating(const QString &name)
{
    const int number = name.mid(5).toInt();
    return number >= 11 && number <= 51;
}

bool IsCheckBox(const QString &name)
{
    const int number = name.mid(5).toInt();
    return number >= 61 && number <= 65;
}

QString CheckValue(const QString &name, const QString &value, const QStringList &enrollmentIds)
{
    if (name == QLatin1String("EnrollmentId")) {
        if (!enrollmentIds.contains(value))
            return QStringLiteral("EnrollmentId \"%1\" is not an enrolment of this user.").arg(value);
        return QString();
    }
    if (IsRating(name)) {
        if (value.size() != 1 || value.at(0) < QLatin1Char('0') || value.at(0) > QLatin1Char('5'))
            return QStringLiteral("%1 must be a rating from 0 to 5, not \"%2\".").arg(name, value);
        return QString();
    }
    if (IsCheckBox(name)) {
        if (value != QLatin1String("0") && value != QLatin1String("1"))
            return QStringLiteral("%1 must be 0 or 1, not \"%2\".").arg(name, value);
        return QString();
    }
    if (value.size() > 2000)
        return QStringLiteral("%1 is longer than 2000 characters.").arg(name);
    for (const QChar ch : value) {
        // A tab is plain text the client may send; other control characters are line breaks it must have replaced.
        if ((ch.unicode() < 32 && ch != u'\t') || ForbiddenInValues.contains(ch))
            return QStringLiteral("%1 holds the character U+%2, which the client must replace.")
                .arg(name)
                .arg(ch.unicode(), 4, 16, QLatin1Char('0'));
    }
    return QString();
}

} // namespace

QString TDemoFeedbackCheck::CheckContentType(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    const QByteArray mediaType = parts.constFirst().trimmed().toLower();
    if (mediaType != "application/xml" && mediaType != "text/xml")
        return QStringLiteral("The evaluation must be sent as application/xml.");
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts.at(i).trimmed();
        if (!parameter.toLower().startsWith("charset="))
            continue;
        const QByteArray charset = parameter.mid(8).replace('"', "").trimmed().toLower();
        if (charset != "utf-8" && charset != "utf8")
            return QStringLiteral("The evaluation must be sent in UTF-8, not in \"%1\".")
                .arg(QString::fromLatin1(charset));
    }
    return QString();
}

const QStringList &TDemoFeedbackCheck::MemberNames()
{
    static const QStringList names = [] {
        QStringList list{QStringLiteral("EnrollmentId")};
        for (const int section : {16, 25, 33, 45, 51, 69}) {
            for (int n = section / 10 * 10 + 1; n <= section; ++n)
                list << QStringLiteral("Field%1").arg(n);
        }
        return list;
    }();
    return names;
}

QString TDemoFeedbackCheck::Check(const QByteArray &body, const QStringList &enrollmentIds, QList<Field> *fields)
{
    fields->clear();
    // A document without a declaration is UTF-8; bytes that are not are refused, not guessed at.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return QStringLiteral("The body is not valid UTF-8.");
    // Refused before parsing, as the service does: a document type (whose entities could expand the body or
    // reach outside it) and a nesting no evaluation has, which would hold every other client up.
    switch (CheckXmlShape(text)) {
    case TXmlShape::HasDoctype:
        return QStringLiteral("The body declares a document type; evaluations have none.");
    case TXmlShape::TooDeep:
        return QStringLiteral("The body is nested deeper than %1 levels.").arg(MaxXmlDepth);
    case TXmlShape::Acceptable:
        break;
    }
    QDomDocument document;
    QString parseError;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, true, &parseError, &line, &column))
        return QStringLiteral("The body is not well-formed XML (line %1, column %2: %3).")
            .arg(line)
            .arg(column)
            .arg(parseError);

    const QDomElement root = document.documentElement();
    if (root.localName() != QLatin1String("QuenuFeedbackResource"))
        return QStringLiteral("The root element is \"%1\", not \"QuenuFeedbackResource\".").arg(root.localName());
    if (root.namespaceURI() != QLatin1String(TDemoAnswerBuilder::DataContractNamespace))
        return QStringLiteral("The root element is in the namespace \"%1\", not in \"%2\".")
            .arg(root.namespaceURI(), QLatin1String(TDemoAnswerBuilder::DataContractNamespace));

    const QStringList &names = MemberNames();
    qsizetype lastIndex = -1;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText() || node.isCDATASection()) {
            if (!node.nodeValue().trimmed().isEmpty())
                return QStringLiteral("The root element holds text outside its members.");
            continue;
        }
        if (node.isComment() || node.isProcessingInstruction())
            continue;
        const QDomElement element = node.toElement();
        if (element.isNull())
            return QStringLiteral("The root element holds an unexpected node.");
        const QString name = element.localName();
        if (element.namespaceURI() != root.namespaceURI())
            return QStringLiteral("The member \"%1\" is not in the namespace of the root element.").arg(name);
        const qsizetype index = names.indexOf(name);
        if (index < 0)
            return QStringLiteral("Unknown member \"%1\".").arg(name);
        if (index == lastIndex)
            return QStringLiteral("The member \"%1\" is repeated.").arg(name);
        if (index < lastIndex)
            return QStringLiteral("The member \"%1\" comes after \"%2\"; members must be in order.")
                .arg(name, names.at(lastIndex));
        lastIndex = index;
        if (element.attributes().count() > 0)
            return QStringLiteral("The member \"%1\" carries attributes.").arg(name);
        QString value;
        for (QDomNode inner = element.firstChild(); !inner.isNull(); inner = inner.nextSibling()) {
            if (!inner.isText() && !inner.isCDATASection())
                return QStringLiteral("The member \"%1\" holds more than text.").arg(name);
            value += inner.nodeValue();
        }
        const QString problem = CheckValue(name, value, enrollmentIds);
        if (!problem.isEmpty())
            return problem;
        fields->append({name, value});
    }
    if (fields->isEmpty() || fields->constFirst().first != QLatin1String("EnrollmentId"))
        return QStringLiteral("The member \"EnrollmentId\" is missing.");
    return QString();
}
