#include "model/TSortedClassList.h"

#include <QCollator>

#include <algorithm>

void TSortedClassList::AddObject(const QString &aText, tQuenuClass *aObject)
{
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto at =
        std::upper_bound(fEntries.begin(), fEntries.end(), aText,
                         [&](const QString &text, const TEntry &e) { return collator.compare(text, e.text) < 0; });
    fEntries.insert(at, TEntry{aText, aObject});
}
