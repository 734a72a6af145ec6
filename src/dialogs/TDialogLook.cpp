#include "dialogs/TDialogLook.h"

#include <QDialog>
#include <QLabel>

namespace TDialogLook {

void SetWhiteBackground(QDialog *dialog)
{
    dialog->setAutoFillBackground(true);
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, Qt::white);
    dialog->setPalette(palette);
}

void SetMessageFont(QDialog *dialog)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    dialog->setFont(font);
}

QLabel *NewLabel(QWidget *parent, const char *name, int pixelSize, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = parent->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace TDialogLook
