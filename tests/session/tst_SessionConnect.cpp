// The connect command of the window, on the scripted control: what each kind of request hands to the control,
// the session settings, the trainers' box, the connection test, and what must not happen.
#include "TSessionTestSupport.h"

#include "app/TApplication.h"
#include "app/TPanel.h"
#include "app/TToggleSwitch.h"
#include "cloud/TStatusMonitor.h"
#include "dialogs/TModalRunner.h"
#include "platform/QuenvarConstants.h"

#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

using namespace TSessionTestSupport;

namespace {

// The seventeen session settings as the control holds them, in their table order.
QList<int> SessionSettings(const TFakeRemoteDesktopControl::TConnectCall &call)
{
    // The order of this list must match SettingNames, index by index. sessionSettings writes
    // settings[i] under SettingNames[i] and compares the result at position i.
    const TRdpTransportSettings &t = call.Transport;
    const TRdpAdvancedSettings &a = call.Advanced;
    return {t.GatewayCredsSource,
            t.GatewayProfileUsageMethod,
            t.GatewayUserSelectedCredsSource,
            a.BitmapPeristence,
            a.Compress,
            a.ConnectionBarShowMinimizeButton,
            a.PinConnectionBar,
            a.EnableCredSspSupport,
            a.EncryptionEnabled,
            a.RedirectClipboard,
            a.RedirectDrives,
            a.RedirectPorts,
            a.RedirectDevices,
            a.RedirectPrinters,
            a.EnableAutoReconnect,
            a.AudioRedirectionMode,
            a.PublicMode};
}

// Index 9, RDPRedirectClipBoard, pairs with a.RedirectClipboard, and index 15,
// RDPAudioRedirectionMode, pairs with a.AudioRedirectionMode.
const QStringList SettingNames = {QStringLiteral("RDGWCredsSource"),
                                  QStringLiteral("RDGWProfileUsageMethod"),
                                  QStringLiteral("RDGWSelectedCredsSource"),
                                  QStringLiteral("RDPBitmapPeristence"),
                                  QStringLiteral("RDPCompress"),
                                  QStringLiteral("RDPShowMinimizeButton"),
                                  QStringLiteral("RDPPinConnectionBar"),
                                  QStringLiteral("RDPEnableCredSSpSupport"),
                                  QStringLiteral("RDPEncryptionEnabled"),
                                  QStringLiteral("RDPRedirectClipBoard"),
                                  QStringLiteral("RDPRedirectDrives"),
                                  QStringLiteral("RDPRedirectPorts"),
                                  QStringLiteral("RDPRedirectDevices"),
                                  QStringLiteral("RDPRedirectPrinters"),
                                  QStringLiteral("RDPEnableAutoReconnect"),
                                  QStringLiteral("RDPAudioRedirectionMode"),
                                  QStringLiteral("RDPPublicMode")};

} // namespace

class TestSessionConnect : public QObject
{
    Q_OBJECT

private:
    // Passed to every window this test creates and never cleared in init, so it collects across
    // all test functions.
    QList<QPointer<QObject>> fLogins;
    // Holds each dialog's object name and, for a message box, its text right after it; init
    // empties it.
    QStringList fDialogs;

    // Returns a default call when there is no control or no connect call yet. The comparisons
    // after it then fail on their values instead of dereferencing nothing.
    TFakeRemoteDesktopControl::TConnectCall LastCall(TQuenuCloudMain &window)
    {
        TFakeRemoteDesktopControl *fake = Fake(window);
        if (!fake || fake->ConnectCalls().isEmpty())
            return {};
        return fake->ConnectCalls().last();
    }

    // Item 0 carries -30021 and item 1 carries 3389. In trainerRequests the negative number gives
    // port 30021 and no credentials, while 3389 brings the login credentials. The box is made
    // editable before setEditText, because setEditText has no effect on a box that cannot be
    // edited.
    void SetTrainerBox(TQuenuCloudMain &window, const QString &typed, int item)
    {
        QComboBox *box = window.Components.ComboBoxTrainer;
        box->clear();
        box->setEditable(true);
        box->addItem(QStringLiteral("trainer-a.example"), -30021);
        box->addItem(QStringLiteral("trainer-b.example"), 3389);
        if (item >= 0)
            box->setCurrentIndex(item);
        else
            box->setEditText(typed);
    }

private Q_SLOTS:
    // Resets the stored settings so that values written by one test function do not reach the next
    // one.
    void init()
    {
        ResetSettings();
        fDialogs.clear();
        TModalRunner::SetHook([this](QDialog *dialog) {
            fDialogs << dialog->objectName();
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                fDialogs << box->text();
            // Every dialog is closed at once with result 1, so no test waits on a modal dialog.
            dialog->done(1);
        });
    }
    void cleanup() { TModalRunner::SetHook(nullptr); }

    void classRequests_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("tag"); // -1 the connect action, -5 a menu item with a negative tag
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("title");

        const QString lab900 = QStringLiteral("lab900.cloud.quenvar.example");
        // Tags -1 and -5 both fall back to the class's default account, Student01, on the class
        // port 3390.
        QTest::newRow("connect action: default account") << 0 << -1 << lab900 << 3390 << 0 << "Student01"
                                                         << "Pw-01"
                                                         << "QCA-900";
        QTest::newRow("negative tag: default account") << 0 << -5 << lab900 << 3390 << 0 << "Student01"
                                                       << "Pw-01"
                                                       << "QCA-900";
        // Tag 3 is an account of Student01 that has its own port, 3391, in place of the class's
        // 3390.
        QTest::newRow("account with its own port") << 0 << 3 << lab900 << 3391 << 0 << "Student01"
                                                   << "Pw-01"
                                                   << "QCA-900";
        QTest::newRow("remark in parentheses dropped") << 0 << 0 << lab900 << 3390 << 0 << "anna.student"
                                                       << "Pw-02"
                                                       << "QCA-900";
        // The account user jane matches the login " JANE " after trimming and ignoring case, so
        // the trimmed login password "secret" is sent.
        QTest::newRow("no password, login user in other case: login password")
            << 0 << 1 << lab900 << 3390 << 0 << "jane"
            << "secret"
            << "QCA-900";
        // 46000.5 days x 3600 = 165601800.
        QTest::newRow("no password: placeholder") << 0 << 2 << lab900 << 3390 << 0 << "nopass"
                                                  << "QvxDummyPw#1NeverUse0165601800"
                                                  << "QCA-900";
        // Row 1 sets authentication level 1 and has no default account, so user and password stay
        // empty.
        QTest::newRow("class settings: level, no default account")
            << 1 << -1 << "lab901.cloud.quenvar.example" << 3389 << 1 << ""
            << ""
            << "QCA-901";
    }

    void classRequests()
    {
        QFETCH(int, row);
        QFETCH(int, tag);
        QFETCH(QString, server);
        QFETCH(int, port);
        QFETCH(int, level);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, title);

        auto window = LoggedOnWindow(&fLogins);
        SelectClass(*window, row);
        std::unique_ptr<QAction> item = AccountItem(tag);
        // Tag -1 passes the window's own connect action as the sender. The other tags pass a menu
        // item that carries the tag.
        window->ActionRDPConnectExecute(tag == -1 ? window->Components.ActionRDPConnect : item.get());

        TFakeRemoteDesktopControl *fake = Fake(*window);
        QVERIFY(fake);
        QCOMPARE(fake->ConnectCalls().size(), 1);
        const TFakeRemoteDesktopControl::TConnectCall call = fake->ConnectCalls().first();
        QCOMPARE(call.Server, server);
        QCOMPARE(call.Domain, QString());
        QCOMPARE(call.Advanced.RDPPort, port);
        QCOMPARE(call.Advanced.AuthenticationLevel, level);
        QCOMPARE(call.UserName, user);
        // With an empty user no password is expected either.
        QCOMPARE(call.Advanced.ClearTextPassword, user.isEmpty() ? QString() : password);
        QCOMPARE(call.Transport.GatewayUsageMethod, 1);
        // The gateway user is the login " JANE " trimmed, with case kept, and joined to
        // @cloud.quenvar.example. The gateway password is the trimmed login password.
        QCOMPARE(call.Transport.GatewayUsername, QStringLiteral("JANE@cloud.quenvar.example"));
        QCOMPARE(call.Transport.GatewayPassword, QStringLiteral("secret"));
        QCOMPARE(call.Transport.GatewayDomain, QString());
        if (!user.isEmpty()) {
            QCOMPARE(window->Session().SystemUser(), user);
            QCOMPARE(window->Session().SystemPassword(), password);
        }
        // The window waits for the control on the session page.
        QVERIFY(window->Connecting());
        QVERIFY(window->Components.Timer2->isActive());
        QCOMPARE(ShownPage(*window), 3);
        QCOMPARE(window->Components.LabelTopRDPName->text(), title);
        QVERIFY(!window->Components.PanelTopRDP->isHidden());
        QCOMPARE(StatusLine(*window), QStringLiteral("Connecting to the Quenvar University Cloud System..."));
        // The control shows the same text as the status line while it connects.
        QCOMPARE(fake->ConnectingText(), StatusLine(*window));
        // The control is placed into the session panel of the window.
        QCOMPARE(fake->parentWidget(), window->Components.PanelRDP);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // Exactly one log line names the server, so a request is logged once.
        QCOMPARE(CountLines(*window, QStringLiteral(" Connect to System ") + server + QStringLiteral(" via ")), 1);
        QVERIFY(fDialogs.isEmpty());
    }

    void sessionSettings_data()
    {
        QTest::addColumn<bool>("trainer");
        QTest::addColumn<int>("row"); // -1: no class selected
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QList<int>>("expected");

        // The values for a class with nothing in the settings store; the clipboard is on and every
        // other redirection is off.
        const QList<int> classDefaults = {0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("class, defaults") << false << 0 << QStringList() << classDefaults;
        // Without a class the trainer connection turns on the redirections of drives, ports,
        // devices and printers, indices 10 to 13.
        QTest::newRow("trainer without class: redirections on")
            << true << -1 << QStringList() << QList<int>{0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0};
        const QStringList all = {"2", "0", "3", "0", "0", "1", "1", "1", "0", "0", "1", "1", "1", "1", "1", "1", "1"};
        QTest::newRow("class, every value set")
            << false << 0 << all << QList<int>{2, 0, 3, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("trainer without class, every value set")
            << true << -1 << all << QList<int>{2, 0, 3, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
        // The class's own settings win over the settings store.
        QTest::newRow("class settings item wins")
            << false << 1 << QStringList{"", "", "", "", "", "", "", "", "", "1", "", "", "", "", "", "1", ""}
            << QList<int>{0, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 0};
    }

    void sessionSettings()
    {
        QFETCH(bool, trainer);
        QFETCH(int, row);
        QFETCH(QStringList, settings);
        QFETCH(QList<int>, expected);

        // Empty entries stay unset. The values are written before the window exists so that its
        // connect reads them.
        for (int i = 0; i < settings.size(); ++i) {
            if (!settings.at(i).isEmpty())
                WriteSetting(SettingNames.at(i), settings.at(i));
        }
        auto window = LoggedOnWindow(&fLogins);
        SelectClass(*window, row);
        if (trainer) {
            SetTrainerBox(*window, QStringLiteral("host.example"), -1);
            QTest::mouseClick(window->Components.PanelTrainerConnect, Qt::LeftButton);
        } else {
            window->ActionRDPConnectExecute(window->Components.ActionRDPConnect);
        }
        QVERIFY(Fake(*window));
        QCOMPARE(SessionSettings(LastCall(*window)), expected);
    }

    void graphicsH264_data()
    {
        QTest::addColumn<QString>("setting"); // empty: not set
        QTest::addColumn<bool>("expected");
        // An unset RDPGraphicsH264 behaves like 1; only "0" turns H.264 off.
        QTest::newRow("not set: offered") << QString() << true;
        QTest::newRow("off") << QStringLiteral("0") << false;
        QTest::newRow("on") << QStringLiteral("1") << true;
    }

    void graphicsH264()
    {
        QFETCH(QString, setting);
        QFETCH(bool, expected);
        if (!setting.isEmpty())
            WriteSetting(QStringLiteral("RDPGraphicsH264"), setting);
        auto window = LoggedOnWindow(&fLogins);
        SelectClass(*window, 0);
        window->ActionRDPConnectExecute(window->Components.ActionRDPConnect);
        QVERIFY(Fake(*window));
        QCOMPARE(Fake(*window)->GraphicsH264(), expected);
    }

    void trainerRequests_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("auth");
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("portLogged");

        // "host.example:3390" splits into host and port. Letters, 0 and 70000 fall back to 3389
        // and log that; a host alone takes 3389 without a log line.
        QTest::newRow("typed host and port")
            << "host.example:3390" << -1 << 0 << true << "host.example" << 3390 << "" << false;
        QTest::newRow("typed host and letters")
            << "host.example:abc" << -1 << 1 << true << "host.example" << 3389 << "" << true;
        QTest::newRow("typed host alone")
            << "host.example" << -1 << 2 << false << "host.example" << 3389 << "" << false;
        QTest::newRow("typed port above 65535")
            << "host.example:70000" << -1 << 0 << true << "host.example" << 3389 << "" << true;
        QTest::newRow("typed port 0") << "host.example:0" << -1 << 0 << true << "host.example" << 3389 << "" << true;
        QTest::newRow("item with negative number: no credentials")
            << "" << 0 << 0 << true << "trainer-a.example" << 30021 << "" << false;
        QTest::newRow("item with port: login credentials")
            << "" << 1 << 2 << true << "trainer-b.example" << 3389 << "JANE@cloud.quenvar.example" << false;
    }

    void trainerRequests()
    {
        QFETCH(QString, typed);
        QFETCH(int, item);
        QFETCH(int, auth);
        QFETCH(bool, gateway);
        QFETCH(QString, server);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(bool, portLogged);

        auto window = LoggedOnWindow(&fLogins);
        SetTrainerBox(*window, typed, item);
        // The index of the auth box becomes the authentication level that the call carries.
        window->Components.ComboBoxTrainerAuth->setCurrentIndex(auth);
        // The switch sets GatewayUsageMethod to 1 when it is on and to 0 when it is off.
        window->Components.ToggleSwitchRDGW->SetOn(gateway);
        QTest::mouseClick(window->Components.PanelTrainerConnect, Qt::LeftButton);

        const TFakeRemoteDesktopControl::TConnectCall call = LastCall(*window);
        QCOMPARE(call.Server, server);
        QCOMPARE(call.Advanced.RDPPort, port);
        QCOMPARE(call.Advanced.AuthenticationLevel, auth);
        QCOMPARE(call.Transport.GatewayUsageMethod, gateway ? 1 : 0);
        QCOMPARE(call.UserName, user);
        QCOMPARE(call.Advanced.ClearTextPassword, user.isEmpty() ? QString() : QStringLiteral("secret"));
        QCOMPARE(CountLines(*window, QStringLiteral("is no port number, using 3389")), portLogged ? 1 : 0);
        // A trainer connection keeps the title of the last one.
        QCOMPARE(window->Components.LabelTopRDPName->text(), QStringLiteral("System"));
    }

    void enterInTrainerBoxConnectsLikeItsButton()
    {
        auto window = LoggedOnWindow(&fLogins);
        SetTrainerBox(*window, QStringLiteral("host.example:3392"), -1);
        // Passing the trainer box as the sender makes the connect action use the typed
        // "host.example:3392", as the trainer button does.
        window->ActionRDPConnectExecute(window->Components.ComboBoxTrainer);
        QCOMPARE(LastCall(*window).Server, QStringLiteral("host.example"));
        QCOMPARE(LastCall(*window).Advanced.RDPPort, 3392);
    }

    void connectionTest()
    {
        // Nothing of the settings reaches the test connection.
        WriteSetting(QStringLiteral("RDPRedirectClipBoard"), QStringLiteral("1"));
        WriteSetting(QStringLiteral("RDGWCredsSource"), QStringLiteral("4"));
        WriteSetting(QStringLiteral("RDGWHostName"), QStringLiteral("gw.other.example"));
        auto window = LoggedOnWindow(&fLogins);
        // The test connection needs no class, so none is selected.
        SelectClass(*window, -1);
        QTest::mouseClick(window->Components.PanelTestConnection, Qt::LeftButton);

        const TFakeRemoteDesktopControl::TConnectCall call = LastCall(*window);
        QCOMPARE(call.Server, QString::fromLatin1(QuenvarConstants::ConnectionTestHost));
        QCOMPARE(call.Advanced.RDPPort, 30001);
        QCOMPARE(call.Advanced.AuthenticationLevel, 2);
        QCOMPARE(call.Transport.GatewayHostname, QString::fromLatin1(QuenvarConstants::ServiceDomain));
        QCOMPARE(call.UserName, QStringLiteral("CloudTestUser"));
        QCOMPARE(call.Advanced.ClearTextPassword, QStringLiteral("SampleDesk.Probe@QVXZ1"));
        // The password's length is checked on its own, so a change to the expected text alone
        // cannot pass by accident.
        QCOMPARE(call.Advanced.ClearTextPassword.size(), 22);
        // These equal the class defaults except the clipboard at index 9, which is 0 here even
        // though the store says 1.
        QCOMPARE(SessionSettings(call), (QList<int>{0, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(window->Components.LabelTopRDPName->text(), QStringLiteral("Test Connection"));
    }

    void gateway_data()
    {
        QTest::addColumn<bool>("internalFound");
        QTest::addColumn<QString>("gateway");
        QTest::newRow("internal gateway found") << true << "gw-intern.cloud.quenvar.example";
        // Without the internal gateway the class's own gateway is used as written, in capitals.
        QTest::newRow("internal gateway not found") << false << "CLOUD.QUENVAR.EXAMPLE";
    }

    void gateway()
    {
        QFETCH(bool, internalFound);
        QFETCH(QString, gateway);
        auto window = LoggedOnWindow(&fLogins);
        // The status monitor's fields are set directly, before the connect reads them.
        window->StatusMonitor().GatewayIntern = QStringLiteral("gw-intern.cloud.quenvar.example");
        window->StatusMonitor().GatewayInternAvailable = internalFound;
        SelectClass(*window, 1); // its gateway is the service's domain in capitals
        window->ActionRDPConnectExecute(window->Components.ActionRDPConnect);
        QCOMPARE(LastCall(*window).Transport.GatewayHostname, gateway);
        QCOMPARE(CountLines(*window, QStringLiteral(" Connect to System lab901.cloud.quenvar.example via ") + gateway),
                 1);
    }

    void missingInputDoesNothing_data()
    {
        QTest::addColumn<int>("kind"); // 0 empty trainer box, 1 connect without class, 2 repeat without control
        QTest::newRow("empty trainer box") << 0;
        QTest::newRow("connect without a selected class") << 1;
        QTest::newRow("repeat without a control") << 2;
    }

    void missingInputDoesNothing()
    {
        QFETCH(int, kind);
        auto window = LoggedOnWindow(&fLogins);
        // The SetPage lines are counted before the attempt, so the check below can show that no
        // page change was logged.
        const int pages = CountLines(*window, QStringLiteral(" SetPage "));
        if (kind == 0) {
            SetTrainerBox(*window, QString(), -1);
            QTest::mouseClick(window->Components.PanelTrainerConnect, Qt::LeftButton);
        } else if (kind == 1) {
            SelectClass(*window, -1);
            window->ActionRDPConnectExecute(window->Components.ActionRDPConnect);
        } else {
            // A repeat request made before any control exists must create none.
            window->Session().Connect(TSessionRequest(TSessionRequest::TKind::Repeat));
        }
        QVERIFY(!window->Connecting());
        QVERIFY(!window->Components.Timer2->isActive());
        QVERIFY(!window->Session().RDPControl());
        QCOMPARE(CountLines(*window, QStringLiteral(" SetPage ")), pages);
        // The window stays on page 2, the page it showed after logging on.
        QCOMPARE(ShownPage(*window), 2);
    }

    void logOffTimerByClassSetting_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("runs");
        QTest::newRow("no log-off time") << 0 << false;
        QTest::newRow("one minute") << 1 << true;
    }

    void logOffTimerByClassSetting()
    {
        QFETCH(int, row);
        QFETCH(bool, runs);
        auto window = LoggedOnWindow(&fLogins);
        QTimer *timer = window->Components.TimerLogOff;
        SelectClass(*window, row);
        window->ActionRDPConnectExecute(window->Components.ActionRDPConnect);
        // Row 0 has no log-off time, so the timer stays stopped; row 1 starts it.
        QCOMPARE(timer->isActive(), runs);
        if (!runs)
            return;
        // The timer's Tag holds the class's log-off time, here 1.
        QCOMPARE(timer->property("Tag").toInt(), 1);
        Fake(*window)->ScriptConnected();
        // The fake posts its events, so they are processed before the timer ticks.
        Settle();
        // A log-off time of 1 ends the connection at the second tick.
        window->Session().TimerLogOffTimer();
        // The first tick only counts down; the connection ends and the timer stops at the second
        // tick.
        QCOMPARE(Fake(*window)->DisconnectCalls(), 0);
        QVERIFY(timer->isActive());
        window->Session().TimerLogOffTimer();
        QCOMPARE(Fake(*window)->DisconnectCalls(), 1);
        QVERIFY(!timer->isActive());
        QCOMPARE(CountLines(*window, QStringLiteral(" Disconnect by LogOffTimer")), 1);
    }

    void failedConnectLeavesNothingBehind()
    {
        // Every control made from now on throws when Connect is called. InstallFake at the end
        // puts the plain fake back for the tests after this one.
        TRemoteDesktopControlFactory::SetCreator([](QWidget *parent) {
            auto *fake = new TFakeRemoteDesktopControl(parent);
            fake->SetConnectThrows(true);
            return fake;
        });
        // Uses NewWindow rather than LoggedOnWindow, because LoggedOnWindow calls InstallFake and
        // would replace the throwing creator.
        QList<QPointer<QObject>> logins;
        auto window = NewWindow(&logins);
        TWindowFixture::ApplyAnswer(
            *window, TWindowFixture::LoginAnswer(QStringLiteral("../../session/fixtures/session_answer.xml")));
        window->ActionRDPConnectExecute(window->Components.ActionRDPConnect);

        QVERIFY(!window->Connecting());
        QVERIFY(!window->Components.Timer2->isActive());
        QVERIFY(!window->Components.TimerLogOff->isActive());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(ShownPage(*window), 2);
        // The hook records the dialog's name, ExceptionMessage, and then, because it is a message
        // box, its text.
        QCOMPARE(fDialogs.size(), 2);
        QCOMPARE(fDialogs.at(0), QStringLiteral("ExceptionMessage"));
        QVERIFY2(fDialogs.at(1).contains(QStringLiteral("told to fail")), qPrintable(fDialogs.at(1)));
        // A failed connect writes exactly one log line, and it leaves no timer, cursor or session
        // page behind.
        QCOMPARE(CountLines(*window, QStringLiteral(" Connect failed: ")), 1);
        TRemoteDesktopControlFactory::InstallFake();
    }

    void reusedControlForgetsTheLastAccount()
    {
        auto window = LoggedOnWindow(&fLogins);
        window->ActionRDPConnectExecute(window->Components.ActionRDPConnect);
        TFakeRemoteDesktopControl *fake = Fake(*window);
        fake->ScriptConnected();
        Settle();
        // The watchdog finds the connection gone without an event and keeps the control.
        fake->ScriptDisconnected(2308);
        window->Session().Timer1Timer();
        QCOMPARE(Fake(*window), fake);
        SetTrainerBox(*window, QStringLiteral("host.example"), -1);
        QTest::mouseClick(window->Components.PanelTrainerConnect, Qt::LeftButton);
        QCOMPARE(fake->ConnectCalls().size(), 2);
        QCOMPARE(fake->ConnectCalls().last().Server, QStringLiteral("host.example"));
        // The reused control must not send Student01 or its password from the last class
        // connection to the trainer host.
        QCOMPARE(fake->ConnectCalls().last().UserName, QString());
        QCOMPARE(fake->ConnectCalls().last().Advanced.ClearTextPassword, QString());
    }
};

int main(int argc, char *argv[])
{
    // Builds the program's own TApplication instead of a plain test application, then runs every
    // private slot with the command-line arguments.
    TApplication app(argc, argv);
    TestSessionConnect test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SessionConnect.moc"
