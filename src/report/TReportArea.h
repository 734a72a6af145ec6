#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QScrollArea;
class TRatingGauge;
class TReportRow;

// The report area of the feedback report: sections 1 to 5 with their section and item bars and the caption
// panels of the sections (PanelLeft), section 6 with the four comment memos (PanelRight), in a scroll box.
class TReportArea : public QWidget
{
    Q_OBJECT
public:
    explicit TReportArea(QWidget *parent = nullptr);

    // Empties every bar, caption panel and memo.
    void Clear();
    // Adds one row of a search: each section's ratings to its section bar and item bars, the comments to
    // their memos.
    void AddRow(const TReportRow &row);
    // Shows what was added so far: hints, section captions and the comments not yet shown.
    void Publish();

    // The steps of a search for one bar or memo: without a value they empty it.
    static void AddRatingToGauge(TRatingGauge *bar, QLabel *panel);
    static void AddRatingToGauge(TRatingGauge *bar, QLabel *panel, QStringView value);
    void AddCommentToMemo(int memo);
    void AddCommentToMemo(int memo, const QString &value);

    // The line written after every comment.
    static QString CommentSeparator() { return QString(38, QLatin1Char('-')); }

private:
    struct TSectionWidgets
    {
        TRatingGauge *Bar = nullptr;
        QLabel *Panel = nullptr;
        QList<TRatingGauge *> Items;
        int FirstColumn = 0;
    };
    QWidget *BuildLeft();
    QWidget *BuildRight();

    QScrollArea *fScrollBox = nullptr;
    QList<TSectionWidgets> fSections;
    QList<QPlainTextEdit *> fMemos;
    QList<QString> fPendingComments;
    int fFirstCommentColumn = 0;
};
