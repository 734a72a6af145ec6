#include "report/TReportColumns.h"

const QList<TReportColumns::TSection> &TReportColumns::Sections()
{
    static const QList<TSection> sections{
        {10,
         {"CourseContent_1", "CourseContent_2", "CourseContent_3", "CourseContent_4", "CourseContent_5",
          "CourseContent_6"}},
        {20, {"Trainer_1", "Trainer_2", "Trainer_3", "Trainer_4", "Trainer_5"}},
        {30, {"CourseDocumentation_1", "CourseDocumentation_2", "CourseDocumentation_3"}},
        {40, {"Organization_1", "Organization_2", "Organization_3", "Organization_4", "Organization_5"}},
        {50, {"Overallrating_1"}},
    };
    return sections;
}

const QList<const char *> &TReportColumns::CommentColumns()
{
    static const QList<const char *> columns{"FurtherComments_TextLiked", "FurtherComments_TextImprove",
                                             "FurtherComments_TextAddDelete", "FurtherComments_TextSuggestions"};
    return columns;
}

QList<const char *> TReportColumns::SearchColumns()
{
    QList<const char *> columns;
    for (const TSection &section : Sections())
        columns += section.Columns;
    columns += CommentColumns();
    return columns;
}

int TReportColumns::SearchColumnIndex(const char *name)
{
    const QList<const char *> columns = SearchColumns();
    for (int i = 0; i < columns.size(); ++i) {
        if (qstrcmp(columns.at(i), name) == 0)
            return i;
    }
    return -1;
}

int TReportColumns::RatingColumnCount()
{
    int count = 0;
    for (const TSection &section : Sections())
        count += int(section.Columns.size());
    return count;
}
