#pragma once

#include <QList>

// The columns of the table ReportFeedback that the report reads, and where each one is shown.
namespace TReportColumns {

inline constexpr char Table[] = "ReportFeedback";
inline constexpr char ClassTrainer[] = "ClassTrainer";
inline constexpr char ClassCode[] = "ClassCode";
inline constexpr char ClassType[] = "ClassType";
inline constexpr char ClassName[] = "ClassName";
inline constexpr char ClassStartDateTime[] = "ClassStartDateTime";
inline constexpr char ClassEndDateTime[] = "ClassEndDateTime";

// One rating section: its two digits (10 for section 1) and its rating columns; item n of the section has the
// digits Digits + n.
struct TSection
{
    int Digits;
    QList<const char *> Columns;
};
const QList<TSection> &Sections();

// The comment columns in the order of the memos Field66 to Field69.
const QList<const char *> &CommentColumns();

// The columns a search reads, in this order: the rating columns of every section in order, then the comments.
QList<const char *> SearchColumns();
// The position of a column among SearchColumns(), found by its name (not by the address of its text); -1 if none.
int SearchColumnIndex(const char *name);
int RatingColumnCount();

} // namespace TReportColumns
