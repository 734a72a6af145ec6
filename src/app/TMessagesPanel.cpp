#include "app/TMessagesPanel.h"

#include "app/TWindowFonts.h"
#include "resources/TPictures.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
#include <QTreeWidget>

TMessagesPanel::TMessagesPanel(QWidget *parent)
    : TPanel(QStringLiteral("PanelMessages"), parent)
{
    SetColor(palette().color(QPalette::ToolTipBase));

    ListViewMessages = new QTreeWidget(this);
    ListViewMessages->setObjectName(QStringLiteral("ListViewMessages"));
    ListViewMessages->setColumnCount(2);
    ListViewMessages->setHeaderLabels({QStringLiteral("Group"), QStringLiteral("Message")});
    ListViewMessages->setHeaderHidden(true);
    ListViewMessages->setRootIsDecorated(false);
    ListViewMessages->setUniformRowHeights(true);
    ListViewMessages->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewMessages->setSelectionMode(QAbstractItemView::NoSelection);
    ListViewMessages->setFocusPolicy(Qt::NoFocus);
    ListViewMessages->setFrameShape(QFrame::NoFrame);
    ListViewMessages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListViewMessages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListViewMessages->setTextElideMode(Qt::ElideRight);
    ListViewMessages->setFont(ArialPixels(21));
    QPalette palette = ListViewMessages->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    ListViewMessages->setPalette(palette);
    ListViewMessages->setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; }").arg(RowHeight));
    ListViewMessages->header()->setStretchLastSection(false);

    SpeedButtonClearMessages = new QToolButton(this);
    SpeedButtonClearMessages->setObjectName(QStringLiteral("SpeedButtonClearMessages"));
    SpeedButtonClearMessages->setToolTip(QStringLiteral("Clear and hide Messages"));
    SpeedButtonClearMessages->setIcon(TPictures::Icon(QStringLiteral("clear")));
    SpeedButtonClearMessages->setAutoRaise(true);
    SpeedButtonClearMessages->setCursor(Qt::PointingHandCursor);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(0);
    layout->addWidget(ListViewMessages, 1);
    layout->addWidget(SpeedButtonClearMessages, 0, Qt::AlignTop);
}

int TMessagesPanel::SetMessages(const QString &students, const QString &trainers, const QString &schedulers,
                                const QString &admins)
{
    ListViewMessages->clear();
    const QString groups[] = {QStringLiteral("Message for Students: "), QStringLiteral("Message for Trainers: "),
                              QStringLiteral("Message for Schedulers: "), QStringLiteral("Message for Admins: ")};
    const QString texts[] = {students, trainers, schedulers, admins};
    for (int i = 0; i < 4; ++i) {
        if (texts[i].isEmpty())
            continue;
        auto *row = new QTreeWidgetItem(ListViewMessages, {groups[i], texts[i]});
        row->setToolTip(1, texts[i]);
    }
    FitColumns();
    return RowCount();
}

int TMessagesPanel::RowCount() const
{
    return ListViewMessages->topLevelItemCount();
}

int TMessagesPanel::HeightFor(int rows)
{
    return rows == 0 ? 0 : RowHeight * rows + 2 * Margin + 8;
}

void TMessagesPanel::resizeEvent(QResizeEvent *event)
{
    TPanel::resizeEvent(event);
    FitColumns();
}

void TMessagesPanel::FitColumns()
{
    ListViewMessages->setColumnWidth(0, 250);
    ListViewMessages->setColumnWidth(1, std::max(0, ListViewMessages->viewport()->width() - 250 - 2 * Margin));
}
