#pragma once

#include <QColor>

class QKeyEvent;
class QPainter;
class QWidget;

// What makes a panel or picture of the window a button for keyboard and screen-reader users: it takes the focus
// with Tab, shows a focus frame, acts on Space and Enter, and is announced as a button with its accessible name
// and description. TPanel and TImage turn it on themselves as soon as something listens to their Clicked signal.
namespace TClickable {

// Makes the widget a tab stop and a button for the accessibility interface. Its signal Clicked() is what the
// button does; a screen reader's "press" emits it.
void Enable(QWidget *widget);
bool IsEnabled(const QWidget *widget);
// Space, Enter or Return pressed (not repeated) on an enabled clickable widget.
bool IsActivation(const QWidget *widget, const QKeyEvent *event);
// The focus frame inside the widget's rectangle, in a colour that stands out against the background it is on.
void PaintFocusFrame(QPainter &painter, const QWidget *widget);
// Black on light backgrounds, white on dark ones; the background is the nearest panel colour under the widget.
QColor FocusFrameColor(const QWidget *widget);

// The names announced: the accessible name when one is set, else a panel's caption or the widget's hint.
QString AccessibleName(const QWidget *widget);
// The accessible description when one is set, else the hint when it says more than the name.
QString AccessibleDescription(const QWidget *widget);

} // namespace TClickable
