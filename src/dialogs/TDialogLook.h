#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QMessageBox;
class QWidget;

// The look the program's dialogs share: white background and, for the message dialogs, 13-pixel Arial.
namespace TDialogLook {

void SetWhiteBackground(QDialog *dialog);
void SetMessageFont(QDialog *dialog);
// A fixed-size dialog: its client area keeps this size and its frame offers only the close button.
void SetFixedSize(QDialog *dialog, const QSize &clientSize);
// The frame of a fixed-size dialog: title and close button; no minimise or maximise button. The modal runner
// gives it to every fixed-size dialog and message box it shows.
void SetFixedFrame(QDialog *dialog);
// Whether the dialog has that frame.
bool HasFixedFrame(const QDialog *dialog);
// A message box at least as wide as its title needs beside the frame's buttons (a short message would otherwise
// leave the title cut). The modal runner does this for every message box it shows.
void KeepTitleWhole(QMessageBox *box);
// A label of the dialog's font family at a pixel size, named for tests.
QLabel *NewLabel(QWidget *parent, const char *name, int pixelSize, bool bold);

} // namespace TDialogLook
