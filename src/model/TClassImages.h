#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The pictures of the class cards: an ordered list of (name, picture); names compare without letter case.
// Entry 0 is the fallback for a name that is not in the table, so the table must hold at least one entry
// before a card is drawn.
class TClassImages
{
public:
    void Add(const QString &aName, const QImage &aPicture);
    int Count() const { return int(fEntries.size()); }
    const QString &Name(int aIndex) const { return fEntries.at(aIndex).name; }
    const QImage &Picture(int aIndex) const { return fEntries.at(aIndex).picture; }
    // Position of the entry with that name; -1 when there is none.
    int IndexOf(const QString &aName) const;
    // The picture of that name, or of entry 0 when there is none.
    const QImage &PictureOrFallback(const QString &aName) const;

private:
    struct TEntry
    {
        QString name;
        QImage picture;
    };
    QList<TEntry> fEntries;
};
