#pragma once

#include "model/TOwnerDrawState.h"

#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

// ListBoxClassesDrawItem: each entry of the class list is painted by its class record as a card.
class TClassCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The hint over a text of the card that was cut to fit: the whole text.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The owner-draw flags of an entry in the given view state.
    static TOwnerDrawState DrawState(QStyle::State state);
};
