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
class TCourseFeedback;
class TFeedbackSender;
class TDisconnectError;
class TEventLog;
class TLoginClient;
class TLoginError;
class TLoginFields;
class TMainLanguage;
class TMainLoginView;
class TClassMenu;
class TOtherJoin;
class TMainPages;
class TStatusMonitor;
class THelpDownload;
class TQuenvarUniversityCloudLicenseDlg;
class TTrainerFeedback;
class TMainSessionView;
class TSessionController;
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
    bool ConnectErrorDisplayed = false; // a connection ended with an error in this run
    std::optional<QByteArray> FeedBackData;
    QString ConnectViaWebbrowserUrl;

    // The other dialogs of the program, made by the program entry; the window shows them.
    TQuenvarUniversityCloudLicenseDlg *QuenvarUniversityCloudLicenseDlg = nullptr;
    TDisconnectError *DisconnectError = nullptr;
    TCourseFeedback *CourseFeedback = nullptr;
    TCloudAbout *CloudAbout = nullptr;
    TTrainerFeedback *TrainerFeedback = nullptr;
    TLoginError *LoginError = nullptr; // made by ShowError on first use
    // Makes the terms dialog, the disconnect error dialog, the course evaluation form, the about box and the
    // feedback report, hidden, in this order.
    void CreateDialogs();

    TEventLog &EventLog() { return *fLog; }
    TStatusMonitor &StatusMonitor() { return *fStatus; }
    TMainLoginView &LoginView() { return *fLoginView; }
    TLoginFields &LoginFields() { return *fLoginFields; }
    TMainPages &Pages() { return *fPages; }
    // The remote session: the control, its events and commands.
    TSessionController &Session() { return *fSession; }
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
    // Opens the feedback report on the organisation's computers with a screen larger than the report.
    void ActionTrainerFeedbackExecute();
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
    // By the session's clock, so its 10-second rule can be tested.
    bool LoginCompleted() const;
    // The page shown now: 1 login, 2 classes, 3 session.
    int ShownPage() const;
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

    // Course evaluation: opens the form for a class (its text, its language); OK stores the answers in the
    // class record and sends them, Cancel leaves the record as it was. Does nothing without a class.
    void OpenCourseEvaluation(tQuenuClass *aClass);
    // Sends an evaluation text to the service (asynchronously; the outcome is logged, a failure shown).
    void SendFeedback(const QString &text);
    TFeedbackSender &FeedbackSender() { return *fFeedbackSender; }

    // A connection was asked for: by the connect action or a menu item bound to it (its "Tag" picks the
    // account), the trainers' connect button, Enter in the trainers' system field, the test button or the
    // control itself (a repeat). The session controller answers it.
    void ActionRDPConnectExecute(QObject *sender);
    void ActionRDPDisconnectExecute();
    void ActionFullScreenExecute();
    void ActionRDPResizeExecute();

    // The class list and its menu (card buttons, account items), and the other ways to join a class.
    void ListBoxClassesMouseUp(Qt::MouseButton button, const QPoint &pos);
    bool ListBoxClassesContextPopup(const QPoint &pos, bool byMouse);
    void PopupMenuClassesPopup();
    void ActionConnectViaRDPExecute(QObject *sender);
    void ActionConnectMSTeamsExecute();
    void ActionConnectWebbrowserExecute();
    TClassMenu &ClassMenu() { return *fClassMenu; }
    TOtherJoin &OtherJoin() { return *fOtherJoin; }
    // The stand-alone remote desktop app: the setting "RemoteDesktopApp", else quenvar-rdp beside the program.
    QString RemoteDesktopApp() const;

    void AddLogLine(const QString &eventText);
    // Shows an information message with an OK button, modally.
    void ShowInformation(const QString &text);
    // Shows a warning with an OK button, modally; detail, when given, is a second paragraph the user can select.
    void ShowWarning(const QString &text, const QString &detail = QString());

Q_SIGNALS:
    void RDPConnectRequested(QObject *sender);
    // The evaluation button of a class whose evaluation is made in the program's own form.
    void CourseEvaluationRequested(tQuenuClass *record);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildComponents();
    void ShowLogPanelBySetting();

    QList<QIcon> fImageListActions;
    TEventLog *fLog;
    TStatusMonitor *fStatus = nullptr;
    THelpDownload *fHelp = nullptr;
    TFeedbackSender *fFeedbackSender = nullptr;
    std::unique_ptr<TMainPages> fPages;
    std::unique_ptr<TLoginFields> fLoginFields;
    std::unique_ptr<TMainLanguage> fLanguage;
    std::unique_ptr<TMainLoginView> fLoginView;
    std::unique_ptr<TLoginClient> fLoginClient;
    std::unique_ptr<TMainSessionView> fSessionView;
    TSessionController *fSession = nullptr;
    TClassMenu *fClassMenu = nullptr;
    TOtherJoin *fOtherJoin = nullptr;
    bool fBusy = false;
    friend class TMainLoginView;
    friend class TMainHandlers;
};
