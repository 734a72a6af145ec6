/*
 * Two character-by-character text rules that ignore locale and Unicode classes.
 */
#include "core/TextRules.h"

QString TrimText(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    // Returns the text itself when nothing is cut; tab, blank, "ab", code 1 gives "ab".
    return (begin == 0 && end == text.size()) ? text : text.mid(begin, end - begin);
}

QString LowerAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return result;
}
