#include "evaluation/TFeedbackDocument.h"

#include <QCollator>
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
    QString result = text;
    for (const TReplacement &row : Replacements)
        result.replace(QString::fromUtf16(row.from), QString::fromUtf16(row.to));
    return result;
}

QString TFeedbackDocument::EscapeValue(const QString &text)
{
    QString result;
    result.reserve(text.size() + 16);
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'&':
            result += QLatin1String("&amp;");
            break;
        case U'<':
            result += QLatin1String("&lt;");
            break;
        case U'>':
            result += QLatin1String("&gt;");
            break;
        case U'"':
            result += QLatin1String("&quot;");
            break;
        default:
            // Control characters, lone surrogates and the two non-characters cannot stand in an XML 1.0 document.
            if (IsXmlChar(c))
                result += QString::fromUcs4(&c, 1);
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
    QString body = QStringLiteral("<QuenuFeedbackResource xmlns:i=\"") + QLatin1String(SchemaInstanceNamespace) +
                   QStringLiteral("\" xmlns=\"") + QLatin1String(DataContractNamespace) + QStringLiteral("\">");
    for (const QString &line : lines) {
        const QString name = line.section(QLatin1Char('='), 0, 0);
        // A line without a usable name would break the document (or inject markup into it).
        if (!line.contains(QLatin1Char('=')) || !IsElementName(name)) {
            qCWarning(lcFeedbackDocument) << "evaluation line left out, no element name:" << line.left(40);
            continue;
        }
        // The value of the first line of this name counts.
        QString value;
        for (const QString &candidate : lines) {
            if (candidate.section(QLatin1Char('='), 0, 0).compare(name, Qt::CaseInsensitive) == 0) {
                value = candidate.mid(candidate.indexOf(QLatin1Char('=')) + 1);
                break;
            }
        }
        body += QLatin1Char('<') + name + QLatin1Char('>') + EscapeValue(ReplaceSpecialCharacters(value)) +
                QStringLiteral("</") + name + QLatin1Char('>');
    }
    body += QStringLiteral("</QuenuFeedbackResource>");
    return body;
}

QByteArray TFeedbackDocument::Body(const QString &evaluationText)
{
    return Build(evaluationText).toUtf8();
}
