#include "dialogs/TDialogLook.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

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

void SetFixedSize(QDialog *dialog, const QSize &clientSize)
{
    dialog->setFixedSize(clientSize);
    SetFixedFrame(dialog);
}

namespace {
// Customised, so the window manager is not left to add its default buttons.
constexpr Qt::WindowFlags FixedFrameHints =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
} // namespace

void SetFixedFrame(QDialog *dialog)
{
    if (HasFixedFrame(dialog))
        return;
    Qt::WindowFlags flags = dialog->windowFlags();
    flags &= ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint | Qt::WindowFullscreenButtonHint);
    flags |= FixedFrameHints | Qt::MSWindowsFixedSizeDialogHint;
    dialog->setWindowFlags(flags);
}

bool HasFixedFrame(const QDialog *dialog)
{
    const Qt::WindowFlags flags = dialog->windowFlags();
    return (flags & FixedFrameHints) == FixedFrameHints && !(flags & Qt::WindowMinMaxButtonsHint);
}

void KeepTitleWhole(QMessageBox *box)
{
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!grid || box->property("TitleKeptWhole").toBool())
        return;
    box->setProperty("TitleKeptWhole", true);
    // Title bars often use a larger or bolder font than the box; the frame's buttons and icon need about 120 px.
    const int width = box->fontMetrics().horizontalAdvance(box->windowTitle()) * 5 / 4 + 120;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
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
