#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TQuenvarUniversityCloudLicenseDlg;

// The about box: product, version and build, author and contact, copyright; opens the terms of use.
class TCloudAbout : public QDialog
{
    Q_OBJECT
public:
    // programFile: the executable whose version record gives the build text.
    TCloudAbout(TQuenvarUniversityCloudLicenseDlg *license, const QString &programFile, QWidget *parent = nullptr);

    QLabel *ProgramIcon;
    QLabel *ProduktName;
    QLabel *Version;
    QLabel *LabelBuild;
    QLabel *LabelAutor;
    QLabel *LabelAutorName;
    QLabel *LabelOrganisation;
    QLabel *LabelMail;
    QLabel *LabelMailAddress;
    QLabel *LabelInternet;
    QLabel *LabelInternetAddress;
    QLabel *LabelCopyright;
    QLabel *Logo;
    QPushButton *ButtonOK;
    QPushButton *ButtonLicense;

    void ButtonLicenseClick();

private:
    TQuenvarUniversityCloudLicenseDlg *fLicense;
};
