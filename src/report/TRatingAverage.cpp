#include "report/TRatingAverage.h"

#include <QLocale>
#include <cmath>

bool TRatingAverage::Add(QStringView text)
{
    bool ok = false;
    const int rating = text.trimmed().toInt(&ok);
    // Only 1 to 5 are ratings; a larger number would push the bar past its end and the average off the scale.
    if (!ok || rating < 1 || rating > 5)
        return false;
    Maximum += 50;
    Progress += 10 * rating;
    ++Count;
    return true;
}

double TRatingAverage::Value() const
{
    if (Count == 0)
        return 0.0;
    const double n = Count;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return std::nearbyint(((Progress - 10 * n) / (Maximum - 10 * n) * 4 + 1) * 10) / 10;
}

QString TRatingAverage::Hint(const QLocale &locale) const
{
    if (Count == 0)
        return QString();
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(Value(), 'f', QLocale::FloatingPointShortest);
}
