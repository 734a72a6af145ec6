#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Shown when a remote connection breaks off with an error: the reason, what to check, what to try, and the
// choice of the next step, returned as the dialog's result.
class TDisconnectError : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ResultClose = 1;
    static constexpr int ResultRestart = 4;
    static constexpr int ResultReconnect = 10;

    explicit TDisconnectError(QWidget *parent = nullptr);

    QLabel *Message1;
    QLabel *Message1Label1;
    QLabel *Message1Label2; // "#" and the reason code, set by the caller
    QLabel *Message1Text1;  // the error description, set by the caller
    QLabel *Message2;
    QLabel *Message2Text1;
    QLabel *Message2Text2;
    QLabel *Message3;
    QLabel *Message3Label1;
    QLabel *Message3Label2;
    QLabel *Message3Label3;
    QLabel *Message3Label4;
    QLabel *Message3Label5;
    QPushButton *ButtonReconnect;
    QPushButton *ButtonRestart;
    QPushButton *ButtonOK;

    // Puts "#" and the reason code and the description into their fields.
    void SetReason(int reasonCode, const QString &description);

public Q_SLOTS:
    // The close box and Escape close the dialog like its Close button.
    void reject() override;
};
