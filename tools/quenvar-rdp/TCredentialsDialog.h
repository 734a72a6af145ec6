#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for one set of credentials: the gateway's or the training system's.
class TCredentialsDialog : public QDialog
{
    Q_OBJECT
public:
    // heading: which credentials and for which host.
    TCredentialsDialog(const QString &title, const QString &heading, QWidget *parent = nullptr);

    QString UserName() const;
    QString Password() const;

    QLabel *Heading;
    QLineEdit *EditUser;
    QLineEdit *EditPassword;
    QPushButton *ButtonOK;
    QPushButton *ButtonCancel;
};
