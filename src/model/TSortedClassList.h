#pragma once

#include "model/TClassListBox.h"

#include <QList>

// Entries kept sorted by their texts (letter case ignored, under the user's locale), as a sorted list box keeps
// them; an entry with the same text as others goes after them. Does not own the records.
class TSortedClassList : public TClassListBox
{
public:
    void AddObject(const QString &aText, tQuenuClass *aObject) override;

    int Count() const { return int(fEntries.size()); }
    const QString &Text(int aIndex) const { return fEntries.at(aIndex).text; }
    tQuenuClass *Object(int aIndex) const { return fEntries.at(aIndex).object; }
    void Clear() { fEntries.clear(); }

private:
    struct TEntry
    {
        QString text;
        tQuenuClass *object = nullptr;
    };
    QList<TEntry> fEntries;
};
