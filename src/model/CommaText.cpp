#include "model/CommaText.h"

namespace {

bool IsBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// Reads a quoted item starting at the opening quote; at returns after the closing quote (or at the end
// when the quote is never closed, in which case the rest of the text is the item).
QString ReadQuoted(QStringView text, qsizetype &at)
{
    QString item;
    ++at;
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (c == QLatin1Char('"')) {
            if (at + 1 < text.size() && text.at(at + 1) == QLatin1Char('"')) {
                item += c;
                at += 2;
                continue;
            }
            ++at;
            return item;
        }
        item += c;
        ++at;
    }
    return item;
}

// The value of an item that has aName before its first "="; a null string when it has another name.
QString ValueIfNamed(QStringView item, QStringView aName)
{
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    if (eq < 0 || item.first(eq).compare(aName, Qt::CaseInsensitive) != 0)
        return QString();
    return item.sliced(eq + 1).isEmpty() ? QString(QLatin1String("")) : item.sliced(eq + 1).toString();
}

} // namespace

QString GetCommaTextValue(QStringView aName, QStringView aText)
{
    // A NUL ends the text, as it ends the character string the list is read from.
    const qsizetype nul = aText.indexOf(QChar(0));
    const QStringView text = nul >= 0 ? aText.first(nul) : aText;

    qsizetype at = 0;
    while (at < text.size() && IsBlank(text.at(at)))
        ++at;
    while (at < text.size()) {
        QString value;
        if (text.at(at) == QLatin1Char('"')) {
            value = ValueIfNamed(ReadQuoted(text, at), aName);
        } else {
            const qsizetype start = at;
            while (at < text.size() && !IsBlank(text.at(at)) && text.at(at) != QLatin1Char(','))
                ++at;
            value = ValueIfNamed(text.sliced(start, at - start), aName);
        }
        if (!value.isNull())
            return value;
        while (at < text.size() && IsBlank(text.at(at)))
            ++at;
        if (at < text.size() && text.at(at) == QLatin1Char(',')) {
            // A comma at the very end adds one empty item, which has no name to match.
            do
                ++at;
            while (at < text.size() && IsBlank(text.at(at)));
        }
    }
    return QString();
}
