#pragma once

#include <QString>

class QLocale;

// What a rating bar adds up: maximum and progress in steps of 50 and 10 per rating, and the count of ratings.
// The fill is Progress ÷ Maximum, which is the average rating ÷ 5.
class TRatingAverage
{
public:
    int Maximum = 0;
    int Progress = 0;
    int Count = 0;

    void Reset() { Maximum = Progress = Count = 0; }
    // Adds a rating given as text: 1 to 5 count; 0, other numbers and non-numeric texts mean not rated.
    // True when the rating counted.
    bool Add(QStringView text);
    // The average rounded to one decimal, ties to the even neighbour; 0 without ratings.
    double Value() const;
    // The value in its shortest decimal form with the locale's decimal separator ("4", "4.2", "4,2");
    // empty without ratings.
    QString Hint(const QLocale &locale) const;
    double Fill() const { return Maximum > 0 ? double(Progress) / double(Maximum) : 0.0; }
};
