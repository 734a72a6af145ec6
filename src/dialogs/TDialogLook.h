#pragma once

#include <QString>

class QDialog;
class QLabel;
class QWidget;

// The look the program's dialogs share: white background and, for the message dialogs, 13-pixel Arial.
namespace TDialogLook {

void SetWhiteBackground(QDialog *dialog);
void SetMessageFont(QDialog *dialog);
// A label of the dialog's font family at a pixel size, named for tests.
QLabel *NewLabel(QWidget *parent, const char *name, int pixelSize, bool bold);

} // namespace TDialogLook
