#include "report/TReportArea.h"

#include "report/TRatingGauge.h"
#include "report/TReportColumns.h"
#include "report/TReportDataSource.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

struct TText
{
    int Digits;
    const char *English;
};

// Section titles (digits 10, 20, ...) and item texts (11, 12, ...) of the evaluation; the German texts are in
// the translation, told apart by the label's name because items 2.1 to 2.3 and 3.1 to 3.3 read alike in English.
const TText RatingTexts[] = {
    {10, QT_TRANSLATE_NOOP("TReportArea", "  1. Course contents")},
    {11, QT_TRANSLATE_NOOP("TReportArea", "- Relevancy of the course to your personal expectations")},
    {12, QT_TRANSLATE_NOOP("TReportArea", "- Adequacy of your basic knowledge for course attendance")},
    {13, QT_TRANSLATE_NOOP("TReportArea", "- Usefulness to your job")},
    {14, QT_TRANSLATE_NOOP("TReportArea", "- Completeness and logical structure of the course")},
    {15, QT_TRANSLATE_NOOP("TReportArea", "- The fit of course duration to course contents")},
    {16, QT_TRANSLATE_NOOP("TReportArea", "- Time split between theory and practice")},
    {20, QT_TRANSLATE_NOOP("TReportArea", "  2. Trainer(s)")},
    {21, QT_TRANSLATE_NOOP("TReportArea", "- Presentation of course contents and course goals")},
    {22, QT_TRANSLATE_NOOP("TReportArea", "- Ability to resolve your questions of difficulties")},
    {23, QT_TRANSLATE_NOOP("TReportArea", "- Explanations (clear, based on examples)")},
    {24, QT_TRANSLATE_NOOP("TReportArea", "- Technical knowledge, competence and credibility")},
    {25, QT_TRANSLATE_NOOP("TReportArea", "- Teaching skills")},
    {30, QT_TRANSLATE_NOOP("TReportArea", "  3. Course documentation")},
    {31, QT_TRANSLATE_NOOP("TReportArea", "- Presentation of course contents and course goals")},
    {32, QT_TRANSLATE_NOOP("TReportArea", "- Ability to resolve your questions of difficulties")},
    {33, QT_TRANSLATE_NOOP("TReportArea", "- Explanations (clear, based on examples)")},
    {40, QT_TRANSLATE_NOOP("TReportArea", "  4. Infrastructure and organization")},
    {41, QT_TRANSLATE_NOOP("TReportArea", "- Classroom and training equipment")},
    {42, QT_TRANSLATE_NOOP("TReportArea", "- Course administration (enrollment etc.)")},
    {43, QT_TRANSLATE_NOOP("TReportArea", "- Helpfulness of our staff")},
    {44, QT_TRANSLATE_NOOP("TReportArea", "- Catering and meals")},
    {45, QT_TRANSLATE_NOOP("TReportArea", "- Hotel accommodation")},
    {50, QT_TRANSLATE_NOOP("TReportArea", "  5. Overall rating")},
    {51, QT_TRANSLATE_NOOP("TReportArea", "- Course")},
    {60, QT_TRANSLATE_NOOP("TReportArea", "  6. Further comments")},
    {62, QT_TRANSLATE_NOOP("TReportArea", "Was there anything in the course that you particulary liked?")},
    {63, QT_TRANSLATE_NOOP("TReportArea", "Was there anything in the course that we need to improve?")},
    {64, QT_TRANSLATE_NOOP("TReportArea",
                           "Which topics would you like to add or delete from this course (Please give reasons)?")},
    {65, QT_TRANSLATE_NOOP("TReportArea", "Do you have any further comments/suggestions?")},
};

QString Text(int digits)
{
    for (const TText &text : RatingTexts) {
        if (text.Digits == digits) {
            const QByteArray label = "Label" + QByteArray::number(digits);
            return QCoreApplication::translate("TReportArea", text.English, label.constData());
        }
    }
    return QString();
}

QString Name(const char *prefix, int digits)
{
    return QLatin1String(prefix) + QString::number(digits);
}

QFrame *Header(int digits, QWidget *parent)
{
    auto *header = new QFrame(parent);
    header->setObjectName(Name("Field", digits));
    header->setAutoFillBackground(true);
    QPalette silver = header->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    header->setPalette(silver);
    header->setFixedHeight(30);
    auto *title = new QLabel(Text(digits), header);
    title->setObjectName(Name("Label", digits));
    QFont font = title->font();
    font.setPixelSize(19);
    font.setBold(true);
    title->setFont(font);
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->addWidget(title, 1);
    return header;
}

} // namespace

TReportArea::TReportArea(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelReport"));
    fScrollBox = new QScrollArea(this);
    fScrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    fScrollBox->setWidgetResizable(true);
    fScrollBox->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *columns = new QHBoxLayout(content);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->setSpacing(16);
    columns->addWidget(BuildLeft(), 3);
    columns->addWidget(BuildRight(), 2);
    fScrollBox->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fScrollBox);
}

QWidget *TReportArea::BuildLeft()
{
    auto *left = new QWidget;
    left->setObjectName(QStringLiteral("PanelLeft"));
    auto *layout = new QVBoxLayout(left);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    int column = 0;
    for (const TReportColumns::TSection &section : TReportColumns::Sections()) {
        TSectionWidgets widgets;
        widgets.FirstColumn = column;
        QFrame *header = Header(section.Digits, left);
        widgets.Bar = new TRatingGauge(Name("Gauge", section.Digits), header);
        widgets.Bar->setFixedSize(300, 16);
        widgets.Panel = new QLabel(header);
        widgets.Panel->setObjectName(Name("Panel", section.Digits));
        widgets.Panel->setFixedWidth(30);
        widgets.Panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *headerLayout = static_cast<QHBoxLayout *>(header->layout());
        headerLayout->addWidget(widgets.Bar);
        headerLayout->addWidget(widgets.Panel);
        layout->addSpacing(section.Digits == 10 ? 0 : 6);
        layout->addWidget(header);
        for (int item = 1; item <= int(section.Columns.size()); ++item) {
            const int digits = section.Digits + item;
            auto *row = new QWidget(left);
            auto *label = new QLabel(Text(digits), row);
            label->setObjectName(Name("Label", digits));
            auto *field = new QFrame(row);
            field->setObjectName(Name("Field", digits));
            field->setFixedSize(310, 22);
            auto *bar = new TRatingGauge(Name("Gauge", digits), field);
            bar->setGeometry(0, 4, 300, 14);
            widgets.Items.append(bar);
            auto *rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(8, 0, 34, 0);
            rowLayout->addWidget(label, 1);
            rowLayout->addWidget(field);
            layout->addWidget(row);
        }
        column += int(section.Columns.size());
        fSections.append(widgets);
    }
    fFirstCommentColumn = column;
    layout->addStretch(1);
    return left;
}

QWidget *TReportArea::BuildRight()
{
    auto *right = new QWidget;
    right->setObjectName(QStringLiteral("PanelRight"));
    auto *layout = new QVBoxLayout(right);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(Header(60, right));
    for (int question = 62; question <= 65; ++question) {
        auto *label = new QLabel(Text(question), right);
        label->setObjectName(Name("Label", question));
        label->setWordWrap(true);
        auto *memo = new QPlainTextEdit(right);
        memo->setObjectName(Name("Field", question + 4));
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setFixedHeight(160);
        layout->addSpacing(4);
        layout->addWidget(label);
        layout->addWidget(memo);
        fMemos.append(memo);
        fPendingComments.append(QString());
    }
    layout->addStretch(1);
    return right;
}

void TReportArea::AddRatingToGauge(TRatingGauge *bar, QLabel *panel)
{
    bar->Reset(panel);
}

void TReportArea::AddRatingToGauge(TRatingGauge *bar, QLabel *panel, QStringView value)
{
    bar->AddRating(value);
    bar->Publish(panel);
}

void TReportArea::AddCommentToMemo(int memo)
{
    fMemos[memo]->clear();
    fPendingComments[memo].clear();
}

void TReportArea::AddCommentToMemo(int memo, const QString &value)
{
    if (value.isEmpty())
        return;
    QString &pending = fPendingComments[memo];
    if (!pending.isEmpty())
        pending += QLatin1Char('\n');
    pending += value + QLatin1Char('\n') + CommentSeparator();
}

void TReportArea::Clear()
{
    for (const TSectionWidgets &section : std::as_const(fSections)) {
        AddRatingToGauge(section.Bar, section.Panel);
        for (TRatingGauge *item : section.Items)
            AddRatingToGauge(item, nullptr);
    }
    for (int memo = 0; memo < fMemos.size(); ++memo)
        AddCommentToMemo(memo);
}

void TReportArea::AddRow(const TReportRow &row)
{
    // Hints and captions are written by Publish, once per repaint, not once per row.
    for (const TSectionWidgets &section : std::as_const(fSections)) {
        for (int item = 0; item < section.Items.size(); ++item) {
            const QString value = row.Text(section.FirstColumn + item);
            section.Bar->AddRating(value);
            section.Items[item]->AddRating(value);
        }
    }
    for (int memo = 0; memo < fMemos.size(); ++memo)
        AddCommentToMemo(memo, row.Text(fFirstCommentColumn + memo));
}

void TReportArea::Publish()
{
    for (const TSectionWidgets &section : std::as_const(fSections)) {
        section.Bar->Publish(section.Panel);
        for (TRatingGauge *item : section.Items)
            item->Publish();
    }
    for (int memo = 0; memo < fMemos.size(); ++memo) {
        if (!fPendingComments[memo].isEmpty()) {
            fMemos[memo]->appendPlainText(fPendingComments[memo]);
            fPendingComments[memo].clear();
        }
    }
}
