#pragma once

class QObject;
class QString;
class QWidget;
struct TMainComponents;

// Makes the window's actions with their images, the main menu and the class menu (items named after the
// menu items, each bound to its action).
class TMainActions
{
public:
    // c.ImageListActions must point at the list that receives the images.
    static void Build(TMainComponents &c, QWidget *window);
    // Owner-drawn menus with the class list's font family; the style belongs to owner.
    static void SetMenuLook(TMainComponents &c, const QString &fontFamily, QObject *owner);

    // The image of the action list with that index; an empty icon for indexes without one.
    static const char *ImageName(int index);
};
