#pragma once

#include <QObject>

class TQuenuCloudMain;
struct TMainComponents;

// The login fields: arming of the login and trainer-connect buttons, completion of the service's user domain,
// saving the credentials, the first key press, the show-password button, and filling the fields from the
// command line or the saved credentials with the automatic login.
class TLoginFields : public QObject
{
    Q_OBJECT
public:
    explicit TLoginFields(TQuenuCloudMain &window);

    // 0 only before the first display of the login page: the automatic login runs at most once per run.
    int LoginPasswordTag = 0;

    bool LoginArmed() const;
    void ControlChange(QObject *sender);
    void ControlKeyPress(QObject *sender, QChar &key);
    void LoginSaveClick(QObject *sender);
    void SpeedPasswordMouseDown();
    void SpeedPasswordMouseUp();
    void SpeedPasswordMouseLeave();
    // The credentials step of showing the login page.
    void FillCredentials();
    // After a log-off: the password stays in the field only when the credentials are saved, so the next person
    // at a shared computer cannot log in as the last one.
    void ForgetUnsavedPassword();

    // The character a key press types: the event's text, Enter as character 13; none for keys that type none.
    static bool KeyChar(const class QKeyEvent *event, QChar *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TQuenuCloudMain &w;
    TMainComponents &c;
};
