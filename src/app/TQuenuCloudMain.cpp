#include "app/TQuenuCloudMain.h"

#include "app/TClassListWidget.h"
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
#include "model/TClassImages.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"
#include "platform/TProgramFolder.h"
#include "platform/TShell.h"
#include "resources/TPictures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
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
    fLoginView = std::make_unique<TMainLoginView>(*this);
    fLoginClient = std::make_unique<TCloudLoginClient>(IniFile.get(), fLog, fStatus, fLoginView.get(), this);
    TMainHandlers::Connect(*this);
    TModalRunner::SetActivationHandler(this, [this] { FormActivate(); });
}

TQuenuCloudMain::~TQuenuCloudMain()
{
    TModalRunner::SetActivationHandler(nullptr, nullptr);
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
    Reconnecting = nullptr;
    ShowMessages(QString(), QString(), QString(), QString());
    ConnectErrorDisplayed = false;
    FeedBackData.reset();
    fLanguage->DecideLanguage();
}

void TQuenuCloudMain::FormActivate()
{
    fStatus->ClearGateway();
    SetPage(1);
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
    // The session stays a child of the hidden session page; the next connection makes a new control.
    if (Connected())
        RDPControl = nullptr;
    SetConnecting(false);
    SetConnected(false);
    fStatus->GatewayInternAvailable = false;
    AddLogLine(QStringLiteral(" Logout"));
    SetPage(1);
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
    if (!CloudAbout)
        CloudAbout = new TCloudAbout(QuenvarUniversityCloudLicenseDlg, TProgramFolder::ProgramFilePath(), this);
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

bool TQuenuCloudMain::eventFilter(QObject *watched, QEvent *event)
{
    TMainComponents &c = Components;
    if (event->type() == QEvent::Resize) {
        if (watched == c.PanelLogin)
            PanelLoginResize();
        else if (watched == c.PanelTestMode)
            PanelTestModeResize();
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == c.LabelTopRDPName)
            ActionShow(watched);
        else if (watched == c.LabelTop1 || watched == c.LabelTop3)
            ActionWebsiteExecute(watched);
    }
    return QWidget::eventFilter(watched, event);
}
