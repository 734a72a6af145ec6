#include "dialogs/TQuenvarUniversityCloudLicenseDlg.h"

#include "dialogs/TDialogLook.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TQuenvarUniversityCloudLicenseDlg::TQuenvarUniversityCloudLicenseDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QuenvarUniversityCloudLicenseDlg"));
    setWindowTitle(tr("License Terms for the Use of this Computer Software"));
    TDialogLook::SetWhiteBackground(this);

    RichText = new QPlainTextEdit(this);
    RichText->setObjectName(QStringLiteral("RichText"));
    RichText->setReadOnly(true);
    RichText->setFrameShape(QFrame::NoFrame);
    RichText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichText->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    RichText->setFocusPolicy(Qt::ClickFocus); // not a stop of the tab key
    QFont textFont(QStringLiteral("Tahoma"));
    textFont.setPixelSize(11);
    RichText->setFont(textFont);
    RichText->setTabStopDistance(QFontMetricsF(textFont).horizontalAdvance(QLatin1Char('x')) * 8);
    RichText->setPlainText(LicenseText());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(RichText);
    TDialogLook::SetFixedSize(this, QSize(1056, 491));
}
