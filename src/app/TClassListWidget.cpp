#include "app/TClassListWidget.h"

#include "app/TClassCardDelegate.h"
#include "model/tQuenuClass.h"

#include <QCollator>
#include <QScrollBar>

namespace {
constexpr int RecordRole = Qt::UserRole + 1;
}

TClassListWidget::TClassListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("ListBoxClasses"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(new TClassCardDelegate(this));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::white);
    setPalette(palette);
    // A flat scroll bar: plain colours paint in one pass, where the style's gradients over the list's full
    // height would be spread over worker threads at every repaint.
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #f2f2f2; width: 14px; margin: 0; border: none; }"
        "QScrollBar::handle:vertical { background: #bdbdbd; min-height: 40px; margin: 2px 3px; border-radius: 4px; }"
        "QScrollBar::handle:vertical:hover { background: #9e9e9e; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

TCardListLook TClassListWidget::CardLook(const QWidget &list)
{
    return TCardListLook{list.palette().color(QPalette::Base), QColor(227, 227, 227), list.font()};
}

TClassListWidget::~TClassListWidget()
{
    // Entries refer to the records; remove them first.
    QListWidget::clear();
}

void TClassListWidget::AddObject(const QString &aText, tQuenuClass *aObject)
{
    std::unique_ptr<tQuenuClass> owned(aObject);
    // Sorted as a sorted list box sorts: letter case ignored, under the user's locale; equal texts keep the
    // order in which they came.
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    int row = count();
    for (int i = 0; i < count(); ++i) {
        if (collator.compare(aText, item(i)->text()) < 0) {
            row = i;
            break;
        }
    }
    auto *entry = new QListWidgetItem(aText);
    entry->setData(RecordRole, QVariant::fromValue(static_cast<void *>(aObject)));
    entry->setSizeHint(QSize(0, ItemHeight));
    // A screen reader announces the card, not its sort key.
    const TClassCardContent content = TClassCard::Content(*aObject);
    entry->setData(Qt::AccessibleTextRole, TClassCard::AccessibleName(content));
    entry->setData(Qt::AccessibleDescriptionRole, TClassCard::AccessibleDescription(content));
    insertItem(row, entry);
    fRecords.push_back(std::move(owned));
}

tQuenuClass *TClassListWidget::Object(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? static_cast<tQuenuClass *>(entry->data(RecordRole).value<void *>()) : nullptr;
}

QList<tQuenuClass *> TClassListWidget::Objects() const
{
    QList<tQuenuClass *> records;
    for (int i = 0; i < count(); ++i)
        records << Object(i);
    return records;
}

void TClassListWidget::Clear()
{
    QListWidget::clear();
    fRecords.clear();
}

tQuenuClass *TClassListWidget::SelectedObject() const
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->isSelected())
            return Object(i);
    }
    return nullptr;
}

void TClassListWidget::mousePressEvent(QMouseEvent *event)
{
    // A press selects the card without scrolling it into view (Qt would scroll half a second later): the class
    // menu opens under the button the user pressed and must stay there.
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    QListWidget::mousePressEvent(event);
    setAutoScroll(autoScroll);
}
