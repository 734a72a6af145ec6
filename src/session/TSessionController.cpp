/*
 * Drives the embedded remote desktop session: it turns a connect request into settings on a
 * TRemoteDesktopControl, reacts to the control's events and runs the window's four timers. The
 * control is made on the first connect and reused until ForgetControl drops it after an ended
 * session or a logoff. A connect while a session is active or still being set up disconnects first
 * and stores the request in fReconnecting, and AfterSession replays it once the end has been
 * handled. fSessionActive marks the open connection, and HandleDisconnected or
 * MsRdpClientFatalError ends it only once, whether the control's event or the Timer1 watchdog sees
 * the end first. The clock's time stamps decide whether an error dialog is shown.
 */
#include "session/TSessionController.h"

#include "cloud/TStatusMonitor.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "core/TLanguage.h"
#include "core/TextRules.h"
#include "core/UserNames.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"
#include "rdp/TRdpDisconnectReasons.h"
#include "rdp/TRemoteDesktopControl.h"
#include "rdp/TRemoteDesktopControlFactory.h"
#include "session/TSessionConnection.h"
#include "session/TSessionSettings.h"
#include "session/TSessionView.h"

#include <QLayout>
#include <QLoggingCategory>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcSession, "quenvar.session")

namespace {

// The settings section that every ReadInteger and ReadBool call here reads from.
const QString Key = QLatin1String(QuenvarConstants::SettingsKey);
// A disconnect within this many seconds of the connect can show the error dialog. A later one
// never does.
constexpr double DialogWindowSeconds = 60.0;

// Raised for a step that cannot give a reason text (the watchdog has no event source).
struct TNoReason : std::runtime_error
{
    TNoReason()
        : std::runtime_error("no event source")
    {}
};

} // namespace

TSessionController::TSessionController(TSessionView &view, SettingsStore *settings, TEventLog *log,
                                       TStatusMonitor *status, TTimers timers, TSessionRequest::TSenders senders,
                                       QObject *parent)
    : QObject(parent)
    , fView(view)
    , fSettings(settings)
    , fLog(log)
    , fStatus(status)
    , fTimers(timers)
    , fSenders(senders)
{
    // Timer1 watches the connection and the menu state, Timer2 adds dots to the status line,
    // Timer3 resizes once, and TimerLogOff counts down the class's log-off minutes.
    connect(fTimers.Timer1, &QTimer::timeout, this, &TSessionController::Timer1Timer);
    connect(fTimers.Timer2, &QTimer::timeout, this, &TSessionController::Timer2Timer);
    connect(fTimers.Timer3, &QTimer::timeout, this, &TSessionController::Timer3Timer);
    connect(fTimers.TimerLogOff, &QTimer::timeout, this, &TSessionController::TimerLogOffTimer);
}

TSessionController::~TSessionController()
{
    // Dropping the event connections stops a control that outlives the controller from calling
    // back into it.
    if (fControl)
        disconnect(fControl, nullptr, this, nullptr);
}

QString TSessionController::Pick(const char *english, const char *german) const
{
    return TLanguage::Pick(QString::fromUtf8(english), QString::fromUtf8(german));
}

void TSessionController::AddLogLine(const QString &text)
{
    if (fLog)
        fLog->AddLogLine(text);
}

// ---- Connect ----

void TSessionController::ActionRDPConnectExecute(QObject *sender)
{
    // FromSender receives the current control along with the window's senders, while fSenders
    // itself stays unchanged.
    TSessionRequest::TSenders senders = fSenders;
    senders.Control = fControl;
    Connect(TSessionRequest::FromSender(sender, senders));
}

void TSessionController::Connect(const TSessionRequest &request)
{
    // A trainer request with blank text, a class request without a selected class and a repeat
    // without a control all end here, with no change to the view.
    if (request.Kind() == TSessionRequest::TKind::Trainer && TrimText(fView.TrainerChoice().Text).isEmpty())
        return;
    if (request.IsClassConnection() && !fView.SelectedClass())
        return;
    // A repeat takes every value from the control; without one there is nothing to repeat.
    if (request.Kind() == TSessionRequest::TKind::Repeat && !fControl)
        return;
    // Any exception while connecting, including one from Resolve or from a settings read, goes to
    // ConnectFailed, which puts the view back.
    try {
        RunConnect(request);
    } catch (const std::exception &error) {
        ConnectFailed(QString::fromLocal8Bit(error.what()));
    }
}

void TSessionController::RunConnect(const TSessionRequest &request)
{
    using K = TSessionRequest::TKind;
    tQuenuClass *record = fView.SelectedClass();
    const TSessionSettings settings(record, fSettings);

    TSessionConnection connection;
    // These are the defaults for the connection. Resolve overrides them where the request kind has
    // its own values.
    connection.AuthenticationLevel = fSettings->ReadInteger(Key, QStringLiteral("RDPAuthenticationLevel"), 0);
    connection.UsageMethod = fSettings->ReadInteger(Key, QStringLiteral("RDGWUsageMethod"), 1);

    // Connecting is set before Resolve, so a throw from Resolve reaches ConnectFailed, which
    // clears it again.
    fView.SetConnecting(true);
    // Resolve keeps the current title unless the kind names one (the class code or the test
    // title).
    QString title = fView.SessionTitle();
    QString note;
    TSessionConnection::Resolve(request, record, fView, fControl, fSystemUser, fSystemPassword, connection, title,
                                &note);
    if (!note.isEmpty())
        AddLogLine(QStringLiteral(" ") + note);
    fView.SetSessionTitle(title);
    // Page 3 is the page that ConnectFailed leaves (for page 1 or 2) and that AfterSession returns
    // to after a repeat.
    fView.SetPage(3);

    // The first connect builds the control. An idle existing control is reused together with its
    // handlers.
    if (!fControl) {
        CreateControl(title);
    } else if (fControl->Connected() == 1 || fSessionActive) {
        // The current connection (up or still being set up) ends first; its disconnected event replays this.
        fReconnecting = request;
        fControl->Disconnect();
        return;
    }
    TRemoteDesktopControl &control = *fControl;

    fView.SetBusy(true);
    const QString loginUser = AddUserDomain(TrimText(fView.LoginUserText()));
    const QString loginPassword = TrimText(fView.LoginPasswordText());
    // The gateway always gets the typed login with the domain added, whatever remote account the
    // request kind chose.
    TRdpTransportSettings &transport = control.TransportSettings2();
    transport.GatewayDomain.clear();
    transport.GatewayUsername = loginUser;
    transport.GatewayPassword = loginPassword;
    transport.GatewayUsageMethod = connection.UsageMethod;
    control.AdvancedSettings2().RDPPort = connection.Port;
    control.AdvancedSettings9().AuthenticationLevel = connection.AuthenticationLevel;

    // The test uses the service domain as its gateway. A repeat keeps the gateway name and session
    // settings from the last connection.
    if (request.Kind() == K::Test) {
        transport.GatewayHostname = QString::fromLatin1(QuenvarConstants::ServiceDomain);
        TSessionSettings::ApplyTest(control);
    } else if (request.Kind() != K::Repeat) {
        // The status monitor's internal gateway and its availability are passed on. Without a
        // monitor, these are an empty name and false.
        transport.GatewayHostname =
            settings.Gateway(fStatus ? fStatus->GatewayIntern : QString(), fStatus && fStatus->GatewayInternAvailable);
        settings.Apply(control, request.Kind() == K::Trainer);
    }

    control.SetServer(connection.Server);
    control.SetDomain(QString());
    // A reused control still holds the last connection's account; it must not reach another server.
    if (request.Kind() != K::Repeat) {
        control.SetUserName(QString());
        control.AdvancedSettings9().ClearTextPassword.clear();
    }
    // A remark such as " (Trainer)" is dropped before the name reaches the control.
    QString user = TSessionConnection::WithoutRemark(connection.User);
    if (!user.isEmpty()) {
        QString password = connection.Password;
        // An account without a password gets a generated one: a fixed text followed by the rounded
        // day count times 3600, a suffix that steps once every 24 seconds.
        if (password.isEmpty())
            password = QStringLiteral("QvxDummyPw#1NeverUse0") + QString::number(std::llround(fClock.Now() * 3600.0));
        control.SetUserName(user);
        control.AdvancedSettings9().ClearTextPassword = password;
        // These are remembered for a later repeat, which Resolve hands back as the account.
        fSystemPassword = password;
        fSystemUser = user;
    }

    const QString connectingText = Pick("Connecting to the Quenvar University Cloud System...",
                                        "Verbindungsaufbau zum Quenvar University Cloud System...");
    fView.SetStatusLine(connectingText);
    control.SetConnectingText(connectingText);

    // The time stamps start fresh. Zero means a step has not happened for this connection, which
    // ErrorReasonText relies on.
    fConnectingTime = fClock.Now();
    fConnectedTime = 0;
    fLoginCompletedTime = 0;
    fFatalErrorTime = 0;
    fDisconnectedTime = 0;
    AddLogLine(QStringLiteral(" Connect to System ") + control.Server() + QStringLiteral(" via ") +
               transport.GatewayHostname);
    // Read before Connect, so a setting that cannot be read stops the connect before it starts.
    const int logOffMinutes = settings.Integer(QStringLiteral("ClassLogOffTime"), 0);
    // fSessionActive is set only after Connect returns, so a throw from Connect leaves no active
    // session.
    control.Connect();
    fSessionActive = true;
    // The log-off countdown starts with the class's minutes, and 0 stops it.
    StartLogOffTimer(logOffMinutes);
    fView.SetBusy(false);
}

TRemoteDesktopControl *TSessionController::CreateControl(const QString &title)
{
    // The control fills the session panel. A layout with zero margins is made only if the panel
    // has no layout yet.
    QWidget *panel = fView.SessionPanel();
    TRemoteDesktopControl *control = TRemoteDesktopControlFactory::Create(panel);
    if (!panel->layout()) {
        auto *layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    panel->layout()->addWidget(control);
    // The desktop takes the panel's size at creation. Later size changes go through Timer3.
    control->SetDesktopWidth(panel->width());
    control->SetDesktopHeight(panel->height());
    control->SetFullScreenTitle(title);
    control->show();
    fControl = control;
    AttachHandlers(control);
    Q_EMIT ControlCreated(control);
    return control;
}

void TSessionController::AttachHandlers(TRemoteDesktopControl *control)
{
    // Once per control: a reused control keeps these, so a handler never runs twice for one event.
    using C = TRemoteDesktopControl;
    connect(control, &C::OnConnecting, this, &TSessionController::MsRdpClientConnecting);
    connect(control, &C::OnConnected, this, &TSessionController::MsRdpClientConnected);
    connect(control, &C::OnLoginComplete, this, &TSessionController::MsRdpClientLoginComplete);
    connect(control, &C::OnDisconnected, this, &TSessionController::MsRdpClientDisconnected);
    connect(control, &C::OnLeaveFullScreenMode, this, &TSessionController::MsRdpClientLeaveFullScreen);
    connect(control, &C::OnRequestContainerMinimize, this, &TSessionController::MsRdpClientRequestMinmize);
    connect(control, &C::OnFatalError, this, &TSessionController::MsRdpClientFatalError);
}

void TSessionController::ConnectFailed(const QString &error)
{
    // Nothing of the started connect stays behind: not connecting, normal cursor, the page before.
    qCWarning(lcSession) << "connect failed:" << error;
    fView.SetConnecting(false);
    fView.SetBusy(false);
    AddLogLine(QStringLiteral(" Connect failed: ") + error);
    fView.SetPage(fView.LoggedOn() ? 2 : 1);
    fView.ShowException(error);
}

void TSessionController::StartLogOffTimer(int minutes)
{
    // The minutes left are kept in the timer's "Tag" property. With Tag 2 the ticks go 2 to 1, 1
    // to 0, and the third tick disconnects.
    fTimers.TimerLogOff->setProperty("Tag", minutes);
    if (minutes > 0)
        fTimers.TimerLogOff->start();
    else
        fTimers.TimerLogOff->stop();
}

// ---- Commands ----

void TSessionController::ActionRDPDisconnectExecute()
{
    // Also while the connection is still being set up, so a silent host can be given up.
    if (fControl && (fControl->Connected() == 1 || fSessionActive)) {
        AddLogLine(QStringLiteral(" Disconnect"));
        fControl->Disconnect();
    }
}

void TSessionController::ActionFullScreenExecute()
{
    // Does nothing until the login has completed.
    if (!fControl || !fView.LoginCompleted())
        return;
    fControl->SetFullScreenTitle(fView.SessionTitle());
    fControl->SetFullScreen(!fControl->FullScreen());
    fControl->SyncSessionDisplaySettings();
    fControl->SetFullScreenTitle(fView.SessionTitle());
    AddLogLine(QStringLiteral(" FullScreen"));
}

void TSessionController::ActionRDPResizeExecute()
{
    // A running Timer3 is not restarted, so a burst of resize events gives one resize, one
    // interval after the first event.
    if (!fTimers.Timer3->isActive())
        fTimers.Timer3->start();
    fView.FitClassesHeader();
}

void TSessionController::LogOff()
{
    // The watchdog and the countdown stop, and any pending replay is dropped, before the control
    // goes.
    fTimers.TimerLogOff->stop();
    fTimers.Timer1->stop();
    fReconnecting.reset();
    fSessionActive = false;
    if (!fControl)
        return;
    AddLogLine(QStringLiteral(" Disconnect by Logoff"));
    TRemoteDesktopControl *control = fControl;
    fView.SetStatusLine(Pick("Disconnected from ", "Getrennt von ") + control->Server());
    // The handlers go first: the ending session shows no dialog and replays nothing.
    disconnect(control, nullptr, this, nullptr);
    // A throw from Disconnect is only logged. The control is forgotten either way.
    try {
        control->Disconnect();
    } catch (const std::exception &error) {
        AddLogLine(QStringLiteral(" ") + QString::fromLocal8Bit(error.what()));
    }
    ForgetControl();
}

void TSessionController::ForgetControl()
{
    if (!fControl)
        return;
    TRemoteDesktopControl *control = fControl;
    // Disconnecting here makes ForgetControl complete on its own, even when LogOff has already
    // done it.
    disconnect(control, nullptr, this, nullptr);
    fControl = nullptr;
    control->hide();
    // Not inside its own event: it goes once the event has returned to the event loop.
    control->deleteLater();
}

// ---- Events ----

void TSessionController::MsRdpClientConnecting()
{
    fView.SetStatusLine(Pick("Connecting...", "Verbindungsaufbau..."));
    fLastLog.clear();
    AddLogLine(QStringLiteral(" RDPClientConnecting to ") + fLastLog);
}

void TSessionController::MsRdpClientConnected()
{
    fView.SetConnecting(false);
    fView.SetConnected(true);
    fConnectedTime = fClock.Now();
    const QString status = Pick("Connected to ", "Verbunden mit ") + (fControl ? fControl->Server() : QString());
    fView.SetStatusLine(status);
    AddLogLine(QStringLiteral(" ") + status);
    // Timer1 starts watching once the connection is up, and it is started again when the login
    // completes.
    fTimers.Timer1->start();
}

void TSessionController::MsRdpClientLoginComplete()
{
    fLoginCompletedTime = fClock.Now();
    fView.SetLoginCompleted(fLoginCompletedTime);
    fTimers.Timer1->start();
    AddLogLine(QStringLiteral(" Login Completed"));
}

void TSessionController::MsRdpClientDisconnected(int discReason)
{
    // The control's own event passes the control as the source, unlike the Timer1 watchdog, which
    // passes null.
    HandleDisconnected(discReason, fControl);
}

void TSessionController::MsRdpClientLeaveFullScreen()
{
    AddLogLine(QStringLiteral(" Exit FullScreen"));
    fTimers.Timer3->start();
}

void TSessionController::MsRdpClientRequestMinmize()
{
    AddLogLine(QStringLiteral(" Request Mimize"));
    if (fControl)
        fControl->SetFullScreen(false);
}

void TSessionController::MsRdpClientFatalError(int errorCode)
{
    // A fatal error after the session has already ended changes nothing.
    if (!fSessionActive)
        return;
    fSessionActive = false;
    fView.SetConnecting(false);
    fView.SetConnected(false);
    fFatalErrorTime = fClock.Now();
    fTimers.Timer1->stop();
    fTimers.TimerLogOff->stop();
    fView.SetBusy(false);
    fLastLog = QStringLiteral("Fatal Error ") + QString::number(errorCode);
    fView.SetStatusLine(fLastLog);
    AddLogLine(QStringLiteral(" ") + fLastLog);
    // The status monitor is called the same way ErrorReasonText calls it for an error disconnect.
    if (fStatus)
        fStatus->TimerStatusTimer(false);
    // There is no repeat here: the view goes back to page 2 or 1, unless a stored request is
    // replayed.
    AfterSession(false);
}

QString TSessionController::ErrorReasonText(int reason, bool *showDialog)
{
    // This needs fControl. HandleDisconnected calls it only when both fControl and the source are
    // set.
    const QString description = fControl->GetErrorDescription(reason, fControl->ExtendedDisconnectReason());
    const QString text =
        fControl->Server() + QStringLiteral(", Error: ") + QString::number(reason) + QStringLiteral(", ") + description;
    if (fStatus)
        fStatus->TimerStatusTimer(false);
    // Only a connection that broke off soon after it was asked for is worth the dialog.
    const bool soon = TSessionClock::SecondsBetween(fConnectingTime, fDisconnectedTime) < DialogWindowSeconds;
    *showDialog = soon && (fConnectedTime > 0 || reason == TRdpDisconnectReasons::GatewayFailed);
    // For example, a disconnect 30 seconds after connecting gives 30 < 60, so the dialog shows if
    // Connected was reached or the reason is a gateway failure. At 90 seconds no dialog shows.
    return text;
}

void TSessionController::HandleDisconnected(int reason, TRemoteDesktopControl *source)
{
    // One end per connection: after the watchdog handled it, the control's own event changes nothing.
    if (!fSessionActive) {
        AddLogLine(QStringLiteral(" Disconnected event of an ended connection ignored (") + QString::number(reason) +
                   QStringLiteral(")"));
        return;
    }
    // fSessionActive is cleared first, so any later end event for this connection is ignored.
    fSessionActive = false;
    fView.SetConnecting(false);
    fView.SetConnected(false);
    fDisconnectedTime = fClock.Now();
    fTimers.Timer1->stop();
    fTimers.TimerLogOff->stop();
    fView.SetBusy(false);
    int result = 0;

    try {
        // Without a control there is no server to name. A null source (the watchdog) throws so
        // that it falls into the unknown-reason text below.
        if (!fControl) {
            fLastLog = QStringLiteral("???");
        } else if (!source) {
            throw TNoReason();
        } else if (TRdpDisconnectReasons::IsNotError(reason)) {
            fLastLog = source->Server();
        } else {
            bool showDialog = false;
            fLastLog = ErrorReasonText(reason, &showDialog);
            fView.SetConnectErrorDisplayed();
            if (showDialog) {
                result = fView.ShowDisconnectError(
                    reason, source->GetErrorDescription(reason, source->ExtendedDisconnectReason()));
                // Result 4 restarts the view and 10 repeats the connection. The session is no
                // longer active at this point, so the repeat connects at once on the same control.
                if (result == 4)
                    fView.Restart();
                else if (result == 10)
                    Connect(TSessionRequest(TSessionRequest::TKind::Repeat));
            }
        }
    } catch (const std::exception &error) {
        qCDebug(lcSession) << "no reason text:" << error.what();
        fLastLog = Pick("Disconnected: unknown reason", "Verbindung getrennt: Grund unbekannt");
    }

    AddLogLine(QStringLiteral(" Disconnected from ") + fLastLog);
    // The restart option stays hidden for reasons 1 and 2, and the watchdog passes 2.
    fView.SetRestartVisible(reason != 1 && reason != 2);
    // After a repeat the control is kept, because the new connection runs on it.
    if (result != 10) {
        fView.SetStatusLine(Pick("Disconnected from ", "Getrennt von ") + fLastLog);
        if (source)
            ForgetControl();
    }
    // Only a repeat counts as reconnected, and AfterSession uses that to choose the page.
    AfterSession(result == 10);
}

void TSessionController::AfterSession(bool reconnected)
{
    try {
        if (fReconnecting) {
            // The event loop handles pending events before the stored request is replayed.
            fView.ProcessPendingEvents();
            const TSessionRequest request = *fReconnecting;
            // The request is reset before Connect, so a new request stored during the replay is
            // not lost and the old one is not replayed twice.
            fReconnecting.reset();
            Connect(request);
            if (fSessionActive || fView.Connecting())
                return;
            // The replay stopped at once (its class is gone): the page must not stay empty.
        }
        // Page 3 is used only when a dialog repeat left a session running. Otherwise, page 2 is
        // shown when logged on and page 1 when not.
        if (!fView.LoggedOn())
            fView.SetPage(1);
        else
            fView.SetPage(reconnected && fSessionActive ? 3 : 2);
    } catch (const std::exception &error) {
        AddLogLine(QStringLiteral(" ") + QString::fromLocal8Bit(error.what()));
    }
}

// ---- Timers ----

void TSessionController::Timer1Timer()
{
    try {
        if (fControl && fControl->FullScreen())
            fControl->SetFullScreenTitle(fView.SessionTitle());
        // A control reporting Connected() 0 is handled as a disconnect with reason 2 and no
        // source. HandleDisconnected stops Timer1, so this happens only once per connection.
        if (fControl && fControl->Connected() == 0) {
            AddLogLine(QStringLiteral(" Disconnect by Timer1"));
            HandleDisconnected(2, nullptr);
        }
    } catch (const std::exception &error) {
        AddLogLine(QStringLiteral(" ") + QString::fromLocal8Bit(error.what()));
    }
    // The menu state follows the view on every tick, even after an exception.
    fView.SetSessionMenuState(fView.Connected(), fView.Connected() && fView.LoginCompleted());
}

void TSessionController::Timer2Timer()
{
    // Each tick adds one dot to the status line and to the control's connecting text, so
    // "Connecting..." becomes "Connecting....".
    const QString status = fView.StatusLine() + QLatin1Char('.');
    fView.SetStatusLine(status);
    if (fControl)
        fControl->SetConnectingText(status);
}

void TSessionController::Timer3Timer()
{
    // Stopping the timer first makes it fire only once, even when the resize throws.
    fTimers.Timer3->stop();
    try {
        // RDPResize defaults to on. The remote desktop is then set to the panel's current size.
        if (fSettings->ReadBool(Key, QStringLiteral("RDPResize"), true) && fControl) {
            AddLogLine(QStringLiteral(" Resize by Timer3"));
            fControl->SyncSessionDisplaySettings();
            const QSize size = fView.SessionPanel()->size();
            fControl->UpdateSessionDisplaySettings(size.width(), size.height(), size.width(), size.height(), 0, 1, 1);
        }
    } catch (const std::exception &error) {
        qCDebug(lcSession) << "resize failed:" << error.what();
    }
}

void TSessionController::TimerLogOffTimer()
{
    // While minutes are left, a tick only counts down. At 0 the disconnect action runs, and it
    // acts only on a connection that is up or being set up.
    const int minutesLeft = fTimers.TimerLogOff->property("Tag").toInt();
    if (minutesLeft > 0) {
        fTimers.TimerLogOff->setProperty("Tag", minutesLeft - 1);
        return;
    }
    fTimers.TimerLogOff->stop();
    AddLogLine(QStringLiteral(" Disconnect by LogOffTimer"));
    ActionRDPDisconnectExecute();
}
