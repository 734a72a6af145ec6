#include "app/TMenuStyle.h"

#include "app/TMenuItemPainter.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

TMenuStyle::TMenuStyle(const QString &fontFamily, QObject *parent)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , fFontFamily(fontFamily)
{
    setParent(parent);
}

void TMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    const auto *menu = qobject_cast<const QMenu *>(widget);
    if (element != CE_MenuItem || !item || !menu) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Only menu items are painted here; the option does not carry the action, its place does.
    const QAction *action = menu->actionAt(option->rect.center());
    TMenuItemLook look;
    look.Caption = action ? action->text() : item->text;
    look.Enabled = option->state & State_Enabled;
    look.Highlighted = option->state & State_Selected;
    look.Header = action && !action->property("Hint").toString().isEmpty();
    look.Separator = item->menuItemType == QStyleOptionMenuItem::Separator;
    look.SubMenu = item->menuItemType == QStyleOptionMenuItem::SubMenu;
    if (action && !action->icon().isNull())
        look.Bitmap = action->icon().pixmap(16, 16);
    look.FontFamily = fFontFamily;
    TMenuItemPainter::PopupConnectDrawItem(*painter, option->rect, look);
}

void TMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element == PE_PanelMenu || element == PE_FrameMenu) {
        painter->save();
        if (element == PE_PanelMenu)
            painter->fillRect(option->rect, Qt::white);
        painter->setPen(QColor(180, 180, 180));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QSize TMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type != CT_MenuItem || !item || !widget)
        return base;
    const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
    const QString name = widget->objectName();
    QSize measured;
    if (name == QLatin1String("PopupMenuClasses") || name == QLatin1String("PopupConnectViaRDP"))
        measured = TMenuItemPainter::PopupConnectMeasureItem(separator);
    else if (name == QLatin1String("PopupWebSites"))
        measured = TMenuItemPainter::PopupMenuMainWebMeasureItem(base.height());
    else
        measured = TMenuItemPainter::PopupMenuMainMeasureItem(base.height());
    if (separator)
        return measured;
    // A caption longer than the item is not cut: the item grows to hold it (and the arrow of a submenu).
    QFont font(fFontFamily);
    font.setPointSize(TMenuItemPainter::FontPointSize);
    const int needed = TMenuItemPainter::TextLeft(QRect(), false) +
                       QFontMetrics(font).horizontalAdvance(TMenuItemPainter::DisplayText(item->text)) +
                       (item->menuItemType == QStyleOptionMenuItem::SubMenu ? 24 : 10);
    return QSize(std::max(measured.width(), needed), measured.height());
}

int TMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuDesktopFrameWidth:
        return 0;
    case PM_MenuPanelWidth:
        return 1;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}
