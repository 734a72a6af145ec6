#include "app/TClassCardDelegate.h"

#include "app/TClassListWidget.h"
#include "model/TClassCard.h"
#include "model/tQuenuClass.h"

#include <QHelpEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QToolTip>

Q_LOGGING_CATEGORY(lcClassList, "quenvar.app.classlist")

TOwnerDrawState TClassCardDelegate::DrawState(QStyle::State state)
{
    TOwnerDrawState flags;
    if (state & QStyle::State_Selected)
        flags |= TOwnerDrawFlag::odSelected;
    if (state & QStyle::State_HasFocus)
        flags |= TOwnerDrawFlag::odFocused;
    if (!(state & QStyle::State_Enabled))
        flags |= TOwnerDrawFlag::odDisabled;
    return flags;
}

void TClassCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    auto *list = qobject_cast<TClassListWidget *>(parent());
    tQuenuClass *record = list ? list->Object(index.row()) : nullptr;
    if (!record || !list->Images() || list->Images()->Count() == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The focus flag counts only while the list itself has the focus.
    QStyle::State state = option.state;
    if (!list->hasFocus())
        state &= ~QStyle::State_HasFocus;
    painter->save();
    painter->setClipRect(option.rect);
    record->DrawLandscape(*painter, TClassListWidget::CardLook(*list), option.rect, DrawState(state), *list->Images());
    painter->restore();
}

QSize TClassCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // No width of its own: the list lays its entries across its viewport, so a card never reaches under the
    // scroll bar (a width taken from the first layout kept the cards as wide as the list without it).
    return QSize(0, TClassListWidget::ItemHeight);
}

bool TClassCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    auto *list = qobject_cast<TClassListWidget *>(parent());
    tQuenuClass *record = list && index.isValid() ? list->Object(index.row()) : nullptr;
    if (event->type() != QEvent::ToolTip || !record)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    for (const TCardText &text : TClassCard::Texts(*record, TClassListWidget::CardLook(*list), option.rect)) {
        if (text.Elided && text.Place.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), text.Text, view->viewport(), text.Place);
            return true;
        }
    }
    QToolTip::hideText();
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
