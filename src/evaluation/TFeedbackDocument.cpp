#include "evaluation/TFeedbackDocument.h"

#include <QCollator>
#include <QHash>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcFeedbackDocument, "quenvar.evaluation.document")

namespace {

struct TReplacement
{
    const char16_t *from;
    const char16_t *to;
};

// Applied in this order, each to the result of the one before.
constexpr TReplacement Replacements[] = {
    {u"ä", u"ae"}, {u"Ä", u"Ae"}, {u"ö", u"oe"}, {u"Ö", u"Oe"}, {u"ü", u"ue"}, {u"Ü", u"Ue"}, {u"ß", u"ss"},
    {u"%", u""},   {u"/", u","},  {u"=", u""},   {u"\\", u""},  {u"§", u"$"},  {u"~", u"-"},  {u"`", u""},
    {u"´", u""},   {u"²", u"2"},  {u"³", u"3"},  {u"°", u"0"},  {u"^", u""},   {u"µ", u"u"},  {u"\r", u" "},
};

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QStringList TFeedbackDocument::SortedLines(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    // Made once: opening the locale's collation is the costly part of a comparison.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    QStringList sorted;
    for (const QString &line : std::as_const(lines)) {
        if (sorted.isEmpty() || sorted.constLast().compare(line, Qt::CaseInsensitive) != 0)
            sorted.append(line);
    }
    return sorted;
}

QString TFeedbackDocument::ReplaceSpecialCharacters(const QString &text)
{
    // No row's replacement holds a character a later row replaces, so one pass over the text gives the same
    // result as the rows applied one after the other.
    QString result;
    result.reserve(text.size() + 8);
    for (const QChar ch : text) {
        const TReplacement *row = nullptr;
        if (ch.unicode() >= 0x80 || ch == u'%' || ch == u'/' || ch == u'=' || ch == u'\\' || ch == u'~' || ch == u'`' ||
            ch == u'^' || ch == u'\r') {
            for (const TReplacement &candidate : Replacements) {
                if (candidate.from[0] == ch.unicode()) {
                    row = &candidate;
                    break;
                }
            }
        }
        if (row)
            result += QStringView(row->to);
        else
            result += ch;
    }
    return result;
}

QString TFeedbackDocument::EscapeValue(const QString &text)
{
    QString result;
    result.reserve(text.size() + 16);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        switch (ch.unicode()) {
        case u'&':
            result += QLatin1String("&amp;");
            continue;
        case u'<':
            result += QLatin1String("&lt;");
            continue;
        case u'>':
            result += QLatin1String("&gt;");
            continue;
        case u'"':
            result += QLatin1String("&quot;");
            continue;
        default:
            break;
        }
        // A pair of surrogates stands for a character outside the basic plane, which XML allows; control
        // characters, lone surrogates and the two non-characters cannot stand in an XML 1.0 document.
        if (ch.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            result += ch;
            result += text.at(++i);
        } else if (IsXmlChar(ch.unicode()) && !ch.isSurrogate()) {
            result += ch;
        }
    }
    return result;
}

bool TFeedbackDocument::IsElementName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar ch = name.at(i);
        const bool start = (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ||
                           (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || ch == QLatin1Char('_');
        const bool inner = start || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('-') ||
                           ch == QLatin1Char('.');
        if (i == 0 ? !start : !inner)
            return false;
    }
    return true;
}

QString TFeedbackDocument::Build(const QString &evaluationText)
{
    const QStringList lines = SortedLines(evaluationText);
    // The value of a name is the one of the first line of that name in the sorted list (letter case ignored).
    QHash<QString, QString> values;
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = (equals < 0 ? line : line.left(equals)).toLower();
        if (!values.contains(key))
            values.insert(key, equals < 0 ? QString() : line.mid(equals + 1));
    }
    QString body = QStringLiteral("<QuenuFeedbackResource xmlns:i=\"") + QLatin1String(SchemaInstanceNamespace) +
                   QStringLiteral("\" xmlns=\"") + QLatin1String(DataContractNamespace) + QStringLiteral("\">");
    body.reserve(evaluationText.size() * 2 + 256);
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString name = line.left(equals);
        // A line without a usable name would break the document (or put markup into it).
        if (equals < 0 || !IsElementName(name)) {
            qCWarning(lcFeedbackDocument) << "evaluation line left out, no element name:" << line.left(40);
            continue;
        }
        body += QLatin1Char('<') + name + QLatin1Char('>') +
                EscapeValue(ReplaceSpecialCharacters(values.value(name.toLower()))) + QStringLiteral("</") + name +
                QLatin1Char('>');
    }
    body += QStringLiteral("</QuenuFeedbackResource>");
    return body;
}

QByteArray TFeedbackDocument::Body(const QString &evaluationText)
{
    return Build(evaluationText).toUtf8();
}
