#include "core/XmlShape.h"

namespace {

// The position just after `terminator` at or after `from`, or the end of the text when it does not occur.
qsizetype After(QStringView text, qsizetype from, QStringView terminator)
{
    const qsizetype at = text.indexOf(terminator, from);
    return at < 0 ? text.size() : at + terminator.size();
}

bool StartsAt(QStringView text, qsizetype at, QStringView prefix, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return text.sliced(at).startsWith(prefix, cs);
}

} // namespace

TXmlShape CheckXmlShape(QStringView text, int maxDepth)
{
    int depth = 0;
    qsizetype at = text.indexOf(QLatin1Char('<'));
    while (at >= 0 && at < text.size()) {
        if (StartsAt(text, at, u"<!--")) {
            at = After(text, at + 4, u"-->");
        } else if (StartsAt(text, at, u"<![CDATA[")) {
            at = After(text, at + 9, u"]]>");
        } else if (StartsAt(text, at, u"<!DOCTYPE", Qt::CaseInsensitive)) {
            return TXmlShape::HasDoctype;
        } else if (StartsAt(text, at, u"<?")) {
            at = After(text, at + 2, u"?>");
        } else {
            const bool closing = StartsAt(text, at, u"</");
            // The end of the tag: the first '>' outside a quoted attribute value.
            qsizetype i = at + 1;
            QChar quote;
            for (; i < text.size(); ++i) {
                const QChar c = text.at(i);
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('>')) {
                    break;
                }
            }
            const bool empty = i < text.size() && i > at + 1 && text.at(i - 1) == QLatin1Char('/');
            if (closing) {
                if (depth > 0)
                    --depth;
            } else if (!empty && ++depth > maxDepth) {
                return TXmlShape::TooDeep;
            }
            at = i + 1;
        }
        if (at < text.size())
            at = text.indexOf(QLatin1Char('<'), at);
    }
    return TXmlShape::Acceptable;
}
