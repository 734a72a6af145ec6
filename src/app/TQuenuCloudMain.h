#pragma once

#include "app/TMainComponents.h"
#include "app/TMainState.h"

#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

class SettingsStore;
class TClassImages;
class TCloudAbout;
class TDisconnectError;
class TEventLog;
class TLoginClient;
class TLoginError;
class TLoginFields;
class TMainLanguage;
class TMainLoginView;
class TMainPages;
class TStatusMonitor;
class THelpDownload;
class TQuenvarUniversityCloudLicenseDlg;
class tQuenuClass;

// The main window: builds its components, composes the parts that carry its handlers (pages and state,
// login fields, language and web sites, log panel, class list, service client) and runs the lifecycle.
class TQuenuCloudMain : public QWidget
{
    Q_OBJECT
public:
    explicit TQuenuCloudMain(QWidget *parent = nullptr);
    ~TQuenuCloudMain() override;

    TMainComponents Components;
    TMainState State;

    // Fields of the window.
    std::unique_ptr<SettingsStore> IniFile;
    std::unique_ptr<TClassImages> ClassImages;
    QPointer<QWidget> RDPControl;   // the remote desktop control, none until the first connection
    QPointer<QObject> Reconnecting; // the control that asked for a connection while another was up
    bool ConnectErrorDisplayed = false;
    std::optional<QByteArray> FeedBackData;
    QString ConnectViaWebbrowserUrl;

    // The other dialogs of the program, made by the program entry; the window shows them.
    TQuenvarUniversityCloudLicenseDlg *QuenvarUniversityCloudLicenseDlg = nullptr;
    TDisconnectError *DisconnectError = nullptr;
    TCloudAbout *CloudAbout = nullptr;
    TLoginError *LoginError = nullptr; // made by ShowError on first use
    // Makes the terms dialog, the disconnect error dialog and the about box, hidden, in this order.
    void CreateDialogs();

    TEventLog &EventLog() { return *fLog; }
    TStatusMonitor &StatusMonitor() { return *fStatus; }
    TMainLoginView &LoginView() { return *fLoginView; }
    TLoginFields &LoginFields() { return *fLoginFields; }
    TMainPages &Pages() { return *fPages; }
    // The login client that ActionLoginExecute hands the login to (the service login unless replaced).
    void SetLoginClient(std::unique_ptr<TLoginClient> client);
    // The program's command line; its first argument may carry "-U" and encoded credentials.
    QStringList CommandLine;
    // The encoded credentials a restart handed over through the environment (taken out of it at start).
    QString RestartCredentials;

    // Lifecycle.
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void TimerAutoLoginTimer();
    void TimerCloseTimer();
    void ActionExitExecute();
    void ActionLogoffExecute();
    void ActionRestartExecute();
    void ActionAboutExecute();
    // The restart's command-line argument: "-U" and the encoded credentials of the login fields.
    // The environment entry that hands the typed credentials to the new instance of a restart.
    QString RestartEnvironment() const;

    // Pages and state.
    void SetPage(int page);
    bool LoggedOn() const { return State.LoggedOn(); }
    void SetLoggedOn(bool value) { State.SetLoggedOn(value); }
    bool Connecting() const { return State.Connecting(); }
    void SetConnecting(bool value) { State.SetConnecting(value); }
    bool Connected() const { return State.Connected(); }
    void SetConnected(bool value) { State.SetConnected(value); }
    bool LoginCompleted() const { return State.LoginCompleted(); }
    void ActionShow(QObject *sender);
    void ControlChange(QObject *sender);
    void ControlKeyPress(QObject *sender, QChar &key);
    void LoginSaveClick(QObject *sender);
    void PanelLoginResize();
    void PanelTestModeResize();
    void ImageLoginClick() {}
    tQuenuClass *SelectedClass() const;

    // Language and web sites.
    void ActionLanguageExecute(QObject *sender);
    void ActionWebsiteExecute(QObject *sender);

    // Login: hands over to the login client.
    void ActionLoginExecute(QObject *sender);
    // What the login answer fills.
    void ShowError(const QString &text);
    void ShowMessages(const QString &students, const QString &trainers, const QString &schedulers,
                      const QString &admins);
    void SpeedButtonClearMessagesClick();
    void FillTrainerSystems(const QString &role);
    void UpdateTestPanel();
    void ActionHelpExecute();

    // A connection was asked for: by the connect action or a menu item bound to it, the trainers' connect
    // button, Enter in the trainers' system field or the test button. The session controller answers it.
    void ActionRDPConnectExecute(QObject *sender);

    void AddLogLine(const QString &eventText);
    // Shows an information message with an OK button, modally.
    void ShowInformation(const QString &text);

Q_SIGNALS:
    void RDPConnectRequested(QObject *sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildComponents();
    void ShowLogPanelBySetting();

    QList<QIcon> fImageListActions;
    TEventLog *fLog;
    TStatusMonitor *fStatus = nullptr;
    THelpDownload *fHelp = nullptr;
    std::unique_ptr<TMainPages> fPages;
    std::unique_ptr<TLoginFields> fLoginFields;
    std::unique_ptr<TMainLanguage> fLanguage;
    std::unique_ptr<TMainLoginView> fLoginView;
    std::unique_ptr<TLoginClient> fLoginClient;
    bool fBusy = false;
    friend class TMainLoginView;
    friend class TMainHandlers;
};
