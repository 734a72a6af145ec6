#include "app/TClickable.h"

#include "app/TPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr char ClickableProperty[] = "QuenvarClickable";

// A clickable panel or picture as the accessibility interface sees it: a push button with one press action.
class TClickableAccessible : public QAccessibleWidget
{
public:
    explicit TClickableAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return TClickable::AccessibleName(widget());
        case QAccessible::Description:
            return TClickable::AccessibleDescription(widget());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), "Clicked");
    }
};

QAccessibleInterface *ClickableFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // One that is no tab stop belongs to the button it sits on (an icon of a panel that does the same).
    if (widget && TClickable::IsEnabled(widget) && (widget->focusPolicy() & Qt::TabFocus))
        return new TClickableAccessible(widget);
    return nullptr;
}

} // namespace

void TClickable::Enable(QWidget *widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(ClickableFactory);
        return true;
    }();
    Q_UNUSED(installed);
    if (IsEnabled(widget))
        return;
    widget->setProperty(ClickableProperty, true);
    widget->setFocusPolicy(Qt::TabFocus);
}

bool TClickable::IsEnabled(const QWidget *widget)
{
    return widget->property(ClickableProperty).toBool();
}

bool TClickable::IsActivation(const QWidget *widget, const QKeyEvent *event)
{
    if (!IsEnabled(widget) || !widget->isEnabled() || event->isAutoRepeat() || event->modifiers() != Qt::NoModifier)
        return false;
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QColor TClickable::FocusFrameColor(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const auto *panel = qobject_cast<const TPanel *>(w); panel && panel->Color().isValid())
            return panel->Color().lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    }
    return widget->palette().color(QPalette::WindowText);
}

void TClickable::PaintFocusFrame(QPainter &painter, const QWidget *widget)
{
    if (!widget->hasFocus() || !IsEnabled(widget))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(FocusFrameColor(widget), 2, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(widget->rect()).adjusted(2, 2, -2, -2));
    painter.restore();
}

QString TClickable::AccessibleName(const QWidget *widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (const auto *panel = qobject_cast<const TPanel *>(widget); panel && !panel->Caption().trimmed().isEmpty())
        return panel->Caption().trimmed();
    return widget->toolTip();
}

QString TClickable::AccessibleDescription(const QWidget *widget)
{
    if (!widget->accessibleDescription().isEmpty())
        return widget->accessibleDescription();
    return widget->toolTip() == AccessibleName(widget) ? QString() : widget->toolTip();
}
