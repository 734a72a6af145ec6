#include "model/CommaText.h"

namespace {

bool IsBlank(char16_t c)
{
    return c >= 1 && c <= 32;
}

// The value of an item if its name (the part before its first "=") is aName; a null string otherwise.
QString ValueIfNamed(QStringView aItem, QStringView aName)
{
    // Letter case aside, equal names have equal lengths: one code unit folds to one code unit.
    if (aItem.size() <= aName.size() || aItem.at(aName.size()) != QLatin1Char('='))
        return QString();
    const QStringView name = aItem.first(aName.size());
    if (name.contains(QLatin1Char('=')) || name.compare(aName, Qt::CaseInsensitive) != 0)
        return QString();
    const QStringView value = aItem.sliced(aName.size() + 1);
    return value.isEmpty() ? QString(QLatin1String("")) : value.toString();
}

} // namespace

QString GetCommaTextValue(QStringView aName, QStringView aText)
{
    const char16_t *const begin = aText.utf16();
    const char16_t *const end = begin + aText.size();

    const char16_t *p = begin;
    while (p != end && IsBlank(*p))
        ++p;
    while (p != end) {
        QString value;
        if (*p == u'"') {
            // Runs to the closing quote (or the end when it is never closed); a doubled quote stands for one.
            const char16_t *const start = ++p;
            bool doubled = false;
            const char16_t *close = end;
            while (p != end) {
                if (*p == u'"') {
                    if (p + 1 != end && p[1] == u'"') {
                        doubled = true;
                        p += 2;
                        continue;
                    }
                    close = p++;
                    break;
                }
                ++p;
            }
            const QStringView item(start, close - start);
            if (doubled) {
                QString unquoted = item.toString();
                unquoted.replace(QLatin1String("\"\""), QLatin1String("\""));
                value = ValueIfNamed(unquoted, aName);
            } else {
                value = ValueIfNamed(item, aName);
            }
        } else {
            // Outside quotes, blanks and control characters end an item as a comma does.
            const char16_t *const start = p;
            while (p != end && !IsBlank(*p) && *p != u',')
                ++p;
            value = ValueIfNamed(QStringView(start, p - start), aName);
        }
        if (!value.isNull())
            return value;
        while (p != end && IsBlank(*p))
            ++p;
        if (p != end && *p == u',') {
            // A comma at the very end adds one empty item, which has no name to match.
            do
                ++p;
            while (p != end && IsBlank(*p));
        }
    }
    return QString();
}
