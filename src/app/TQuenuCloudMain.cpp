#include "app/TQuenuCloudMain.h"

#include "app/TApplication.h"
#include "app/TClassListWidget.h"
#include "app/TClassMenu.h"
#include "app/TClassesPage.h"
#include "app/TCloudLoginClient.h"
#include "app/TImage.h"
#include "app/TLogPanel.h"
#include "app/TLoginFields.h"
#include "app/TLoginPage.h"
#include "app/TMainActions.h"
#include "app/TMainBottomBar.h"
#include "app/TMainHandlers.h"
#include "app/TMainLanguage.h"
#include "app/TMainLoginView.h"
#include "app/TMainPages.h"
#include "app/TMainSessionView.h"
#include "app/TMainTopBar.h"
#include "app/TMessagesPanel.h"
#include "app/TPanel.h"
#include "app/TToggleSwitch.h"
#include "app/TWindowFonts.h"
#include "cloud/THelpDownload.h"
#include "cloud/TStatusMonitor.h"
#include "cloud/TTrainerSystems.h"
#include "core/Credentials.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "dialogs/TCloudAbout.h"
#include "dialogs/TDisconnectError.h"
#include "dialogs/TLoginError.h"
#include "dialogs/TModalRunner.h"
#include "dialogs/TQuenvarUniversityCloudLicenseDlg.h"
#include "evaluation/TCourseFeedback.h"
#include "evaluation/TFeedbackSender.h"
#include "model/TClassImages.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"
#include "platform/TProgramFolder.h"
#include "platform/TShell.h"
#include "report/TReportOpening.h"
#include "report/TTrainerFeedback.h"
#include "resources/TPictures.h"
#include "session/TOtherJoin.h"
#include "session/TSessionController.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcMainWindow, "quenvar.app.window")

namespace {

const QString Key = QLatin1String(QuenvarConstants::SettingsKey);

QTimer *NewTimer(QObject *owner, const char *name, int interval)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    return timer;
}

} // namespace

TQuenuCloudMain::TQuenuCloudMain(QWidget *parent)
    : QWidget(parent)
    , State(Components)
    , CommandLine(QCoreApplication::arguments())
    , RestartCredentials(TakeRestartCredentials())
    , fLog(new TEventLog(this))
{
    setObjectName(QStringLiteral("QuenuCloudMain"));
    setWindowTitle(QStringLiteral("Quenvar University Cloud App"));
    setFont(ArialPixels(13));
    // Designed as a client area of 1180 x 661; the smallest frame of 1000 x 700 leaves this client area.
    resize(1180, 661);
    setMinimumSize(984, 661);

    Components.ImageListActions = &fImageListActions;
    BuildComponents();
    fPages = std::make_unique<TMainPages>(*this);
    fLoginFields = std::make_unique<TLoginFields>(*this);
    fLanguage = std::make_unique<TMainLanguage>(*this);
    FormCreate();

    fStatus = new TStatusMonitor(IniFile.get(), fLog, this);
    fStatus->TimerStatus.setObjectName(QStringLiteral("TimerStatus"));
    fHelp = new THelpDownload(IniFile.get(), fLog, fStatus, this);
    fFeedbackSender = new TFeedbackSender(IniFile.get(), fLog, this);
    fLoginView = std::make_unique<TMainLoginView>(*this);
    fLoginClient = std::make_unique<TCloudLoginClient>(IniFile.get(), fLog, fStatus, fLoginView.get(), this);
    fSessionView = std::make_unique<TMainSessionView>(*this);
    TMainComponents &c = Components;
    fSession = new TSessionController(*fSessionView, IniFile.get(), fLog, fStatus,
                                      {c.Timer1, c.Timer2, c.Timer3, c.TimerLogOff},
                                      {c.PanelTrainerConnect, c.ComboBoxTrainer, c.PanelTestConnection, nullptr}, this);
    fClassMenu = new TClassMenu(*this);
    TOtherJoin::TContext join;
    join.SelectedClass = [this] { return SelectedClass(); };
    join.LoginUser = [this] { return Components.LoginUser->text(); };
    join.LoginPassword = [this] { return Components.LoginPassword->text(); };
    join.WebbrowserUrl = [this] { return ConnectViaWebbrowserUrl; };
    join.RemoteDesktopApp = [this] { return RemoteDesktopApp(); };
    join.Help = [this](QObject *) { ActionHelpExecute(); };
    join.Log = fLog;
    join.DialogParent = this;
    fOtherJoin = new TOtherJoin(std::move(join), this);
    TMainHandlers::Connect(*this);
    TModalRunner::SetActivationHandler(this, [this] { FormActivate(); });
}

TQuenuCloudMain::~TQuenuCloudMain()
{
    TModalRunner::SetActivationHandler(nullptr, nullptr);
    // The session goes first: its control must not report to a window that is half gone.
    delete fSession;
    fSession = nullptr;
    FormDestroy();
}

void TQuenuCloudMain::BuildComponents()
{
    TMainComponents &c = Components;
    TMainActions::Build(c, this);
    TMainTopBar::Build(c, this);

    c.PageArea = new QWidget(this);
    c.PageArea->setObjectName(QStringLiteral("PageArea"));
    TLoginPage::Build(c, c.PageArea);
    TClassesPage::Build(c, c.PageArea);
    TMainActions::SetMenuLook(c, c.ListBoxClasses->font().family(), this);
    c.PanelRDP = new TPanel(QStringLiteral("PanelRDP"), c.PageArea);
    c.PanelRDP->SetColor(Qt::white);
    c.PanelRDP->hide();
    // The pages share the area; the one shown fills it.
    auto *pages = new QGridLayout(c.PageArea);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(c.PanelLogin, 0, 0);
    pages->addWidget(c.PanelClasses, 0, 0);
    pages->addWidget(c.PanelRDP, 0, 0);
    c.PanelClasses->hide();

    TMainBottomBar::Build(c, this);
    c.PanelLog = new TLogPanel(fLog, this);
    c.PanelLog->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(c.PanelTop);
    layout->addWidget(c.PageArea, 1);
    layout->addWidget(c.PanelLog);
    layout->addWidget(c.PanelBottom);

    c.Timer1 = NewTimer(this, "Timer1", 2500);
    c.Timer2 = NewTimer(this, "Timer2", 1000);
    c.Timer3 = NewTimer(this, "Timer3", 1000);
    c.TimerLogOff = NewTimer(this, "TimerLogOff", 60000);
    c.TimerClose = NewTimer(this, "TimerClose", 2000);
    c.TimerAutoLogin = NewTimer(this, "TimerAutoLogin", 500);
    c.Timer3->start();

    c.PanelLogin->installEventFilter(this);
    c.PanelTestMode->installEventFilter(this);
    for (QWidget *panel : {static_cast<QWidget *>(c.PanelRDP), static_cast<QWidget *>(c.PanelLogin2),
                           static_cast<QWidget *>(c.PanelClassesTop)})
        panel->installEventFilter(this);
    for (QLabel *label : {c.LabelTopRDPName, c.LabelTop1, c.LabelTop3})
        label->installEventFilter(this);
}

void TQuenuCloudMain::SetLoginClient(std::unique_ptr<TLoginClient> client)
{
    fLoginClient = std::move(client);
}

// ---- Lifecycle ----

void TQuenuCloudMain::FormCreate()
{
    TMainComponents &c = Components;
    IniFile = std::make_unique<SettingsStore>();
    ClassImages = std::make_unique<TClassImages>();
    ClassImages->Add(QString(), c.ImageLogin->Picture());
    ClassImages->Add(QStringLiteral("Connect"), c.ImageTopRDP->Picture());
    ClassImages->Add(QStringLiteral("Kelbrix.jpg"), c.ImageClassKelbrix->Picture());
    ClassImages->Add(QStringLiteral("Tovan.jpg"), c.ImageClassTovan->Picture());
    ClassImages->Add(QStringLiteral("Morlet.jpg"), c.ImageClassMorlet->Picture());
    ClassImages->Add(QStringLiteral("Pelmira_Plus.jpg"), c.ImageClassPelmiraPlus->Picture());
    ClassImages->Add(QStringLiteral("Drovix.jpg"), c.ImageClassVesk->Picture());
    ClassImages->Add(QStringLiteral("Zentil.jpg"), c.ImageClassZentil->Picture());
    c.ListBoxClasses->SetImages(ClassImages.get());
    ShowLogPanelBySetting();
    SetConnecting(false);
    SetConnected(false);
    State.fLoginCompleted = false;
    ShowMessages(QString(), QString(), QString(), QString());
    ConnectErrorDisplayed = false;
    FeedBackData.reset();
    fLanguage->DecideLanguage();
}

void TQuenuCloudMain::FormActivate()
{
    fStatus->ClearGateway();
    // Closing a dialog activates the window too: a logged-on user stays on the page shown (a running session,
    // the classes); the login page only at start and when not logged on.
    SetPage(LoggedOn() ? ShownPage() : 1);
    ControlChange(this);
    ShowLogPanelBySetting();
    fStatus->ApplySettings();
    fStatus->TimerStatusTimer(true);
    const int level = IniFile->ReadInteger(Key, QStringLiteral("RDPAuthenticationLevel"), 0);
    Components.ComboBoxTrainerAuth->setCurrentIndex(
        level >= 0 && level < Components.ComboBoxTrainerAuth->count() ? level : -1);
    Components.ToggleSwitchRDGW->SetOn(IniFile->ReadInteger(Key, QStringLiteral("RDGWUsageMethod"), 1) == 1);
}

void TQuenuCloudMain::FormDestroy()
{
    FeedBackData.reset();
    // The login and the help download read the settings store until they go.
    fLoginClient.reset();
    Components.ListBoxClasses->SetImages(nullptr);
    ClassImages.reset();
}

void TQuenuCloudMain::ShowLogPanelBySetting()
{
    Components.PanelLog->setVisible(IniFile->ReadBool(Key, QStringLiteral("LogFile"), false));
}

void TQuenuCloudMain::TimerAutoLoginTimer()
{
    Components.TimerAutoLogin->stop();
    ActionLoginExecute(Components.PanelLoginContinue);
}

void TQuenuCloudMain::TimerCloseTimer()
{
    close();
}

void TQuenuCloudMain::ActionExitExecute()
{
    SetLoggedOn(false);
    close();
}

void TQuenuCloudMain::ActionLogoffExecute()
{
    SetLoggedOn(false);
    // The session ends with the log-off: nothing of it, nor its credentials, stays behind the login page.
    fSession->LogOff();
    SetConnecting(false);
    SetConnected(false);
    fStatus->GatewayInternAvailable = false;
    AddLogLine(QStringLiteral(" Logout"));
    SetPage(1);
    fLoginFields->ForgetUnsavedPassword();
    ShowMessages(QString(), QString(), QString(), QString());
    Components.PanelTrainer->hide();
}

QString TQuenuCloudMain::RestartEnvironment() const
{
    return QLatin1String(RestartCredentialsVariable) + QLatin1Char('=') +
           EncodeCredentials(Components.LoginUser->text(), Components.LoginPassword->text());
}

void TQuenuCloudMain::ActionRestartExecute()
{
    // Whether the new instance starts or not, this one closes.
    // The credentials go through the environment: a command line is readable by every local user.
    if (!TShell::Instance().StartProgram(TProgramFolder::ProgramFilePath(), {}, {RestartEnvironment()}))
        qCWarning(lcMainWindow) << "the new instance could not be started";
    close();
}

void TQuenuCloudMain::CreateDialogs()
{
    if (!QuenvarUniversityCloudLicenseDlg)
        QuenvarUniversityCloudLicenseDlg = new TQuenvarUniversityCloudLicenseDlg(this);
    if (!DisconnectError)
        DisconnectError = new TDisconnectError(this);
    if (!CourseFeedback)
        CourseFeedback = new TCourseFeedback(this);
    if (!CloudAbout)
        CloudAbout = new TCloudAbout(QuenvarUniversityCloudLicenseDlg, TProgramFolder::ProgramFilePath(), this);
    if (!TrainerFeedback) {
        TrainerFeedback = new TTrainerFeedback(this);
        TrainerFeedback->ShowError = [](const QString &text) { TApplication::ShowException(text); };
    }
}

void TQuenuCloudMain::ActionTrainerFeedbackExecute()
{
    CreateDialogs();
    const QString name = QSysInfo::machineHostName().toLower();
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize size = display ? display->size() : QSize();
    if (!TReportOpening::MayOpen(name, size, TrainerFeedback->OuterSize(),
                                 TReportOpening::ComputerPrefixes(*IniFile))) {
        ShowInformation(TReportOpening::RefusalText(name, size));
        return;
    }
    TrainerFeedback->TrainerName = Components.LabelTopUserName->text();
    TModalRunner::Exec(TrainerFeedback);
}

void TQuenuCloudMain::OpenCourseEvaluation(tQuenuClass *aClass)
{
    if (aClass == nullptr)
        return;
    CreateDialogs();
    CourseFeedback->QuenuClass = aClass;
    const int result = TModalRunner::Exec(CourseFeedback);
    CourseFeedback->QuenuClass = nullptr;
    if (result == QDialog::Accepted)
        SendFeedback(aClass->FeedbackData());
}

void TQuenuCloudMain::SendFeedback(const QString &text)
{
    fFeedbackSender->SendFeedback(text);
    if (!fFeedbackSender->FeedBackData().isEmpty())
        FeedBackData = fFeedbackSender->FeedBackData();
}

void TQuenuCloudMain::ActionAboutExecute()
{
    CreateDialogs();
    TModalRunner::Exec(CloudAbout);
}

// ---- Pages and state ----

void TQuenuCloudMain::SetPage(int page)
{
    fPages->SetPage(page);
}

bool TQuenuCloudMain::LoginCompleted() const
{
    return State.LoginCompletedAt(fSession ? fSession->Clock().Now() : DateTimeValue::Now());
}

int TQuenuCloudMain::ShownPage() const
{
    if (!Components.PanelRDP->isHidden())
        return 3;
    if (!Components.PanelClasses->isHidden())
        return 2;
    return 1;
}

void TQuenuCloudMain::ActionShow(QObject *sender)
{
    fPages->ActionShow(sender);
}

void TQuenuCloudMain::ControlChange(QObject *sender)
{
    fLoginFields->ControlChange(sender);
}

void TQuenuCloudMain::ControlKeyPress(QObject *sender, QChar &key)
{
    fLoginFields->ControlKeyPress(sender, key);
}

void TQuenuCloudMain::LoginSaveClick(QObject *sender)
{
    fLoginFields->LoginSaveClick(sender);
}

void TQuenuCloudMain::PanelLoginResize()
{
    TLoginPage::PanelLoginResize(Components);
}

void TQuenuCloudMain::PanelTestModeResize()
{
    TClassesPage::PanelTestModeResize(Components);
}

tQuenuClass *TQuenuCloudMain::SelectedClass() const
{
    return Components.ListBoxClasses->SelectedObject();
}

void TQuenuCloudMain::ActionLanguageExecute(QObject *sender)
{
    fLanguage->ActionLanguageExecute(sender);
}

void TQuenuCloudMain::ActionWebsiteExecute(QObject *sender)
{
    fLanguage->ActionWebsiteExecute(sender);
}

// ---- Login and what its answer fills ----

void TQuenuCloudMain::ActionLoginExecute(QObject *sender)
{
    if (fLoginClient)
        fLoginClient->ActionLoginExecute(sender);
}

void TQuenuCloudMain::ShowError(const QString &text)
{
    AddLogLine(QStringLiteral(" ShowError: ") + text);
    if (!LoginError)
        LoginError = new TLoginError(this);
    LoginError->SetErrorText(text);
    TModalRunner::Exec(LoginError);
}

void TQuenuCloudMain::ShowMessages(const QString &students, const QString &trainers, const QString &schedulers,
                                   const QString &admins)
{
    const int rows = Components.PanelMessages->SetMessages(students, trainers, schedulers, admins);
    Components.PanelMessages->setVisible(rows > 0);
    Components.PanelTop->setFixedHeight(TMainTopBar::MenuHeight + TMessagesPanel::HeightFor(rows));
}

void TQuenuCloudMain::SpeedButtonClearMessagesClick()
{
    ShowMessages(QString(), QString(), QString(), QString());
}

void TQuenuCloudMain::FillTrainerSystems(const QString &role)
{
    QComboBox *combo = Components.ComboBoxTrainer;
    if (role.isEmpty()) {
        Components.PanelTrainer->hide();
        combo->clear();
        combo->setEditable(false);
        return;
    }
    const QList<TTrainerSystem> systems = TTrainerSystems::ForRole(role);
    if (systems.isEmpty())
        return;
    Components.PanelTrainer->show();
    for (const TTrainerSystem &system : systems)
        combo->addItem(system.Host, system.Port);
    combo->model()->sort(0);
    if (role == QLatin1String("Trainer")) {
        for (const TTrainerSystem &system : systems) {
            if (system.Port > 0) {
                combo->setCurrentIndex(combo->findText(system.Host));
                break;
            }
        }
    } else {
        combo->setEditable(true);
    }
}

void TQuenuCloudMain::UpdateTestPanel()
{
    bool anyJoinable = false;
    for (tQuenuClass *record : Components.ListBoxClasses->Objects())
        anyJoinable = anyJoinable || record->CanConnect();
    Components.PanelTestMode->setVisible(!anyJoinable || !Components.PanelTrainer->isHidden());
}

void TQuenuCloudMain::ActionHelpExecute()
{
    fHelp->ActionHelpExecute();
}

void TQuenuCloudMain::ActionRDPConnectExecute(QObject *sender)
{
    Q_EMIT RDPConnectRequested(sender);
    fSession->ActionRDPConnectExecute(sender);
}

void TQuenuCloudMain::ActionRDPDisconnectExecute()
{
    fSession->ActionRDPDisconnectExecute();
}

void TQuenuCloudMain::ActionFullScreenExecute()
{
    fSession->ActionFullScreenExecute();
}

void TQuenuCloudMain::ActionRDPResizeExecute()
{
    if (fSession)
        fSession->ActionRDPResizeExecute();
}

void TQuenuCloudMain::ListBoxClassesMouseUp(Qt::MouseButton button, const QPoint &pos)
{
    fClassMenu->ListBoxClassesMouseUp(button, pos);
}

bool TQuenuCloudMain::ListBoxClassesContextPopup(const QPoint &pos, bool byMouse)
{
    return fClassMenu->ListBoxClassesContextPopup(pos, byMouse);
}

void TQuenuCloudMain::PopupMenuClassesPopup()
{
    fClassMenu->PopupMenuClassesPopup();
}

void TQuenuCloudMain::ActionConnectViaRDPExecute(QObject *sender)
{
    fOtherJoin->ActionConnectViaRDPExecute(sender);
}

void TQuenuCloudMain::ActionConnectMSTeamsExecute()
{
    fOtherJoin->ActionConnectMSTeamsExecute();
}

void TQuenuCloudMain::ActionConnectWebbrowserExecute()
{
    fOtherJoin->ActionConnectWebbrowserExecute();
}

QString TQuenuCloudMain::RemoteDesktopApp() const
{
    const QString beside = QFileInfo(TProgramFolder::ProgramFilePath()).absolutePath() + QLatin1String("/quenvar-rdp");
    return IniFile->ReadString(Key, QStringLiteral("RemoteDesktopApp"), beside);
}

void TQuenuCloudMain::AddLogLine(const QString &eventText)
{
    fLog->AddLogLine(eventText);
}

void TQuenuCloudMain::ShowInformation(const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quenvar University Cloud"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("InformationMessage"));
    TModalRunner::Exec(&box);
}

void TQuenuCloudMain::ShowWarning(const QString &text, const QString &detail)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quenvar University Cloud"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("WarningMessage"));
    box.setInformativeText(detail);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    TModalRunner::Exec(&box);
}

bool TQuenuCloudMain::eventFilter(QObject *watched, QEvent *event)
{
    TMainComponents &c = Components;
    if (event->type() == QEvent::Resize) {
        if (watched == c.PanelLogin)
            PanelLoginResize();
        else if (watched == c.PanelTestMode)
            PanelTestModeResize();
        if (watched == c.PanelRDP || watched == c.PanelLogin2 || watched == c.PanelClassesTop)
            ActionRDPResizeExecute();
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == c.LabelTopRDPName)
            ActionShow(watched);
        else if (watched == c.LabelTop1 || watched == c.LabelTop3)
            ActionWebsiteExecute(watched);
    }
    return QWidget::eventFilter(watched, event);
}
