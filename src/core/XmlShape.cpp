#include "core/XmlShape.h"

namespace {

// The position just after `terminator` at or after `from`, or the end of the text when it does not occur.
qsizetype After(QStringView text, qsizetype from, QStringView terminator)
{
    const qsizetype at = text.indexOf(terminator, from);
    return at < 0 ? text.size() : at + terminator.size();
}

// The position of the '>' that ends the tag whose name starts at `from`: the first one outside a quoted
// attribute value, or the end of the text. Tags are short: one plain pass is quicker than searching.
qsizetype TagEnd(QStringView text, qsizetype from)
{
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    char16_t quote = 0;
    for (const char16_t *p = begin + from; p != end; ++p) {
        const char16_t c = *p;
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == u'>') {
            return p - begin;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        }
    }
    return text.size();
}

} // namespace

TXmlShape CheckXmlShape(QStringView text, int maxDepth)
{
    const qsizetype n = text.size();
    int depth = 0;
    qsizetype at = text.indexOf(QLatin1Char('<'));
    while (at >= 0 && at + 1 < n) {
        // `at` is the '<'; what follows it says what the markup is.
        const QStringView rest = text.sliced(at + 1);
        const char16_t next = rest.front().unicode();
        if (next == u'!') {
            if (rest.startsWith(u"!--"))
                at = After(text, at + 4, u"-->");
            else if (rest.startsWith(u"![CDATA["))
                at = After(text, at + 9, u"]]>");
            else if (rest.startsWith(u"!DOCTYPE", Qt::CaseInsensitive))
                return TXmlShape::HasDoctype;
            else
                at = TagEnd(text, at + 1) + 1;
        } else if (next == u'?') {
            at = After(text, at + 2, u"?>");
        } else if (next == u'/') {
            if (depth > 0)
                --depth;
            at = TagEnd(text, at + 1) + 1;
        } else {
            const qsizetype end = TagEnd(text, at + 1);
            const bool empty = end < n && end > at + 1 && text.at(end - 1) == QLatin1Char('/');
            if (!empty && ++depth > maxDepth)
                return TXmlShape::TooDeep;
            at = end + 1;
        }
        if (at >= n)
            break;
        at = text.indexOf(QLatin1Char('<'), at);
    }
    return TXmlShape::Acceptable;
}
