#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Shown while the stand-alone remote desktop app starts: which credentials the app will ask for, in two
// blocks (gateway, then training system). The app is started once per showing of the dialog.
class TConnectRDP : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ResultClose = 8;
    static constexpr int ResultHelp = 9;

    explicit TConnectRDP(QWidget *parent = nullptr);

    // The app's program and arguments, and the same as one text for the log.
    QString Program;
    QStringList Arguments;
    QString Command;

    QLabel *Image;
    QLabel *Label0;
    QLabel *Label1;
    QLabel *Label11;
    QLineEdit *Edit12;
    QLabel *Label13;
    QLabel *Label14;
    QToolButton *SpeedPassword;
    QLabel *Label2;
    QLabel *Label21;
    QLineEdit *Edit22;
    QLabel *Label23;
    QLineEdit *Edit24;
    QPushButton *ButtonHelp;
    QPushButton *ButtonClose;

    // Fills the two blocks: the templates with the gateway and the server, the login user name as typed, and
    // the remote account. The login password is kept for the show-password button only.
    void Fill(const QString &gateway, const QString &server, const QString &loginUser, const QString &loginPassword,
              const QString &remoteUser, const QString &remotePassword);
    // Shows the dialog modally and returns its result; the app starts once while it shows.
    int Execute();

    // Where the dialog reports what went wrong (the event log).
    std::function<void(const QString &)> Log;

    void FormCreate();
    void FormActivate();
    void SpeedPasswordMouseDown();
    void SpeedPasswordMouseUp();
    void SpeedPasswordMouseLeave();

    // The templates of the two block headings.
    QString Label1Template() const { return fLabel1Template; }
    QString Label2Template() const { return fLabel2Template; }
    // True once the app was asked to start in this showing.
    bool AppStarted() const { return fStarted; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void HidePassword();

    QString fLabel1Template;
    QString fLabel2Template;
    QString fLoginPassword; // never in a tooltip
    bool fStarted = true;   // nothing to start until Execute
};
