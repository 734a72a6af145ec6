#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The program's built-in pictures (":/pictures/..."), drawn by our own generator at build time.
namespace TPictures {

enum class TIconColor { White, Dark };

// A picture by file name, such as "login_background.png"; a null image when there is none.
QImage Image(const QString &fileName);
// A line icon ("home", "login", ...) at a size in pixels; white for the black bars, dark elsewhere.
QPixmap IconPixmap(const QString &name, int size, TIconColor color = TIconColor::White);
// A line icon for menus and buttons, dark lines.
QIcon Icon(const QString &name, TIconColor color = TIconColor::Dark);

} // namespace TPictures
