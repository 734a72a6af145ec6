#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// What one owner-drawn menu item looks like at a moment.
struct TMenuItemLook
{
    QString Caption; // with Qt's "&" mnemonics
    bool Enabled = true;
    bool Highlighted = false;
    bool Header = false; // an item with a hint: text at the left edge, black even when disabled
    bool Separator = false;
    bool SubMenu = false;
    QPixmap Bitmap; // drawn at 16 x 16 when not null
    QString FontFamily;
};

// The painting of the items of the class menu and the main menu: white items, the system's light 3-D colour
// under the pointer, grey text when disabled, grey separator lines.
namespace TMenuItemPainter {

inline const QColor Gray{128, 128, 128};
inline const QColor Light3D{227, 227, 227};
inline constexpr int FontPointSize = 12;

// The caption as shown: "&&" is one "&", a single "&" marks a mnemonic and is dropped. Nothing is cut.
QString DisplayText(const QString &caption);
// Paints the item into rect (the whole item area).
void PopupConnectDrawItem(QPainter &painter, const QRect &rect, const TMenuItemLook &look);
// A class menu item: 260 x 25, a separator 260 x 5. (A longer caption widens its menu; the style sees to it.)
QSize PopupConnectMeasureItem(bool separator);
// A main menu item is 150 wide, an item of its web-site submenu 260; the height is the menu's own.
QSize PopupMenuMainMeasureItem(int height);
QSize PopupMenuMainWebMeasureItem(int height);
// Where the text of an item starts: 30 pixels in, 5 for a header.
int TextLeft(const QRect &rect, bool header);

} // namespace TMenuItemPainter
