#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Shown when a login fails: what to check, and the error text of the failure.
class TLoginError : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ResultOk = 1;

    explicit TLoginError(QWidget *parent = nullptr);

    QLabel *Image;
    QLabel *Message1;
    QLabel *Message2;
    QLabel *Message3;
    QLabel *Message4;
    QLabel *Message5;
    QLabel *Message6; // the error text, set by the caller
    QPushButton *ButtonOK;

    void SetErrorText(const QString &text);
};
