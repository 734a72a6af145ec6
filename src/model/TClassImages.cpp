#include "model/TClassImages.h"

#include <stdexcept>

void TClassImages::Add(const QString &aName, const QImage &aPicture)
{
    fEntries.append(TEntry{aName, aPicture});
}

int TClassImages::IndexOf(const QString &aName) const
{
    for (qsizetype i = 0; i < fEntries.size(); ++i) {
        if (fEntries.at(i).name.compare(aName, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

const QImage &TClassImages::PictureOrFallback(const QString &aName) const
{
    if (fEntries.isEmpty())
        throw std::logic_error("The picture table of the class cards is empty.");
    const int index = IndexOf(aName);
    return fEntries.at(index < 0 ? 0 : index).picture;
}
