#include "app/TClassCardDelegate.h"

#include "app/TClassListWidget.h"
#include "model/TClassCard.h"
#include "model/tQuenuClass.h"

#include <QLoggingCategory>
#include <QPainter>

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

QSize TClassCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), TClassListWidget::ItemHeight);
}
