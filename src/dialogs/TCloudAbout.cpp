#include "dialogs/TCloudAbout.h"

#include "core/VersionInfo.h"
#include "dialogs/TDialogLook.h"
#include "dialogs/TModalRunner.h"
#include "dialogs/TQuenvarUniversityCloudLicenseDlg.h"
#include "resources/TPictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// A label at its place; sized to its text, at least as large as designed, so no text is cut.
QLabel *PlaceLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width = 0,
                   int height = 13)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    const QSize hint = label->sizeHint();
    label->resize(std::max(width, hint.width()), std::max(height, hint.height()));
    return label;
}

void Rule(QWidget *parent, int left, int top, int width)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(left, top, width, 2);
}

} // namespace

TCloudAbout::TCloudAbout(TQuenvarUniversityCloudLicenseDlg *license, const QString &programFile, QWidget *parent)
    : QDialog(parent)
    , fLicense(license)
{
    setObjectName(QStringLiteral("CloudAbout"));
    setWindowTitle(QStringLiteral("Information"));
    // The box's design font; its metrics match those of the common sans-serif faces of the same height.
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    TDialogLook::SetFixedSize(this, QSize(593, 277));

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(11, 9, 120, 260);
    ProgramIcon->setPixmap(QPixmap::fromImage(TPictures::Image(QStringLiteral("about_program.png"))));
    ProgramIcon->setScaledContents(true);

    ProduktName = PlaceLabel(this, "ProduktName", QStringLiteral("Quenvar University Cloud App"), 151, 16, 314, 22);
    QFont titleFont = font();
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    ProduktName->setFont(titleFont);
    ProduktName->resize(std::max(314, ProduktName->sizeHint().width()), 22);

    Version = PlaceLabel(this, "Version", QStringLiteral("Version 2.4.1"), 148, 44, 66);
    LabelBuild = PlaceLabel(this, "LabelBuild", QStringLiteral("Build ") + GetFileVersionString(programFile), 220, 42);
    LabelAutor = PlaceLabel(this, "LabelAutor", tr("Author:"), 151, 74, 66);
    LabelAutorName = PlaceLabel(this, "LabelAutorName", QStringLiteral("Learnova Software Development"), 220, 74);
    LabelOrganisation =
        PlaceLabel(this, "LabelOrganisation", QStringLiteral("Quenvar University, Cloud Services"), 220, 89);
    LabelMail = PlaceLabel(this, "LabelMail", QStringLiteral("E-Mail:"), 151, 117, 66);
    LabelMailAddress = PlaceLabel(this, "LabelMailAddress", QStringLiteral("cloudapp@learnova.example"), 220, 116);
    LabelInternet = PlaceLabel(this, "LabelInternet", QStringLiteral("Internet:"), 151, 136, 66);
    LabelInternetAddress =
        PlaceLabel(this, "LabelInternetAddress", QStringLiteral("https://www.learnova.example"), 220, 136);
    Rule(this, 151, 161, 425);

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(151, 172, 137, 27);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    ButtonLicense = new QPushButton(tr("License Agreement"), this);
    ButtonLicense->setObjectName(QStringLiteral("ButtonLicense"));
    ButtonLicense->setGeometry(310, 172, 137, 27);
    ButtonLicense->setAutoDefault(false);
    connect(ButtonLicense, &QPushButton::clicked, this, &TCloudAbout::ButtonLicenseClick);
    Rule(this, 151, 209, 425);

    LabelCopyright =
        PlaceLabel(this, "LabelCopyright", tr("Copyright (C) 2024 Learnova. All rights reserved."), 151, 233, 314);
    Logo = new QLabel(this);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setGeometry(488, 224, 88, 32);
    Logo->setPixmap(QPixmap::fromImage(TPictures::Image(QStringLiteral("maker_logo.png"))));
}

void TCloudAbout::ButtonLicenseClick()
{
    if (fLicense)
        TModalRunner::Exec(fLicense);
}
