#pragma once

#include <QDialog>

class QPlainTextEdit;

// The terms of use of the software, read-only.
class TQuenvarUniversityCloudLicenseDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TQuenvarUniversityCloudLicenseDlg(QWidget *parent = nullptr);

    QPlainTextEdit *RichText;

    // The terms: numbered sections, each paragraph line starting with its number and a tab, continuation
    // lines with a tab. English in every interface language.
    static QString LicenseText();
};
