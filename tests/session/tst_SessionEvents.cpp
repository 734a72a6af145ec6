// The session's events on the scripted control: the disconnected handling with its reason texts, the error
// dialog and its one-minute rule, reconnect, the watchdog, replayed requests, fatal errors, log-off, full screen,
// progress and resize, and the window's activation after a dialog.
#include "TSessionTestSupport.h"

#include "app/TApplication.h"
#include "app/TImage.h"
#include "app/TPanel.h"
#include "core/TLanguage.h"
#include "dialogs/TDisconnectError.h"
#include "dialogs/TModalRunner.h"
#include "platform/TShellRecorder.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

using namespace TSessionTestSupport;

class TestSessionEvents : public QObject
{
    Q_OBJECT

private:
    // Guarded pointers to login objects, handed to every LoggedOnWindow call; a QPointer turns
    // null once its object is destroyed. Unlike the other fields, init never clears this list, so
    // it builds up across test functions.
    QList<QPointer<QObject>> fLogins;
    // Object names of the dialogs the modal hook ran, in the order they appeared; init empties it
    // before each test.
    QStringList fDialogs;
    // Text of Message1Label2 for each TDisconnectError the hook closed; the disconnection test
    // expects this to be "#" followed by the reason number, for example "#2308".
    QStringList fReasons;
    // Result the hook gives a TDisconnectError; other dialogs always get 1. init sets it back to
    // ResultClose, so a test that does not choose an answer simply closes the error dialog.
    int fAnswer = TDisconnectError::ResultClose;

    // Connects the selected class and lets the control report the connection (and the logon) at the clock's now.
    TFakeRemoteDesktopControl *Join(TQuenuCloudMain &window, bool connected = true)
    {
        // Passes the window's own connect action as the sender, just as the window does for its
        // own connect command.
        window.ActionRDPConnectExecute(window.Components.ActionRDPConnect);
        TFakeRemoteDesktopControl *fake = Fake(window);
        // Fake may return null, and with connected false the control is left in its connecting
        // state. Either way the scripted events are skipped and the caller still gets the pointer
        // back.
        if (fake && connected) {
            fake->ScriptConnected();
            fake->ScriptLoginComplete();
        }
        // Lets the work queued by the scripted events take effect before the caller starts
        // checking.
        Settle();
        return fake;
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before every test function and every data row, so each one starts
        // with fresh settings and empty dialog records.
        ResetSettings();
        fDialogs.clear();
        fReasons.clear();
        fAnswer = TDisconnectError::ResultClose;
        // The hook stands in for running a modal dialog: it records the dialog and closes it at
        // once with done(), so no test ever blocks waiting for input.
        TModalRunner::SetHook([this](QDialog *dialog) {
            fDialogs << dialog->objectName();
            if (auto *error = qobject_cast<TDisconnectError *>(dialog)) {
                fReasons << error->Message1Label2->text();
                dialog->done(fAnswer);
            } else {
                dialog->done(1);
            }
        });
    }
    void cleanup()
    {
        // Removes the hook before the test object goes away, so a lambda holding this is never
        // called later. It also sets the language back to GermanGermany, undoing the change made
        // in germanTexts.
        TModalRunner::SetHook(nullptr);
        TLanguage::SetLanguageId(TLanguage::GermanGermany);
    }

    void connectedAndLoggedOn()
    {
        auto window = LoggedOnWindow(&fLogins);
        TFakeRemoteDesktopControl *fake = Join(*window);
        QVERIFY(!window->Connecting());
        QVERIFY(window->Connected());
        // Timer2 drives the progress dots (see progressDotsAndResize), and it stops once the
        // connection is up. Timer1 is the watchdog, and it runs while connected.
        QVERIFY(!window->Components.Timer2->isActive());
        QVERIFY(window->Components.Timer1->isActive());
        QCOMPARE(StatusLine(*window), QStringLiteral("Connected to lab900.cloud.quenvar.example"));
        QCOMPARE(CountLines(*window, QStringLiteral(" Connected to lab900.cloud.quenvar.example")), 1);
        QCOMPARE(CountLines(*window, QStringLiteral(" Login Completed")), 1);
        // The clock was not advanced, so both the connect time and the logon time equal Start.
        QCOMPARE(window->Session().ConnectedTime(), Start);
        QCOMPARE(window->Session().LoginCompletedTime(), Start);
        // The served screen is what the session page shows.
        QVERIFY(fake->isVisible());
        // Page 3 is the session page. Page 2 is the classes page and page 1 is the page shown when
        // logged off, as the data rows at the end of this file show.
        QCOMPARE(ShownPage(*window), 3);
    }

    void disconnection_data()
    {
        // Each row gives the reason code, whether the connection had come up, and the seconds
        // before the disconnect. It then expects whether the DisconnectError dialog appears and
        // whether the disconnect counts as an error.
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("seconds"); // after the connect request
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("error");

        // Reasons 1 and 2 and the "gateway ended the session" code end the session quietly. The
        // same error code 2308 brings up a dialog after 20 seconds but not after 120 seconds,
        // which is the one-minute rule.
        QTest::newRow("user disconnect") << 1 << true << 5 << false << false;
        QTest::newRow("ended by user remotely") << 2 << true << 5 << false << false;
        QTest::newRow("gateway ended the session") << 50331670 << true << 5 << false << false;
        QTest::newRow("error after 20 seconds") << 2308 << true << 20 << true << true;
        QTest::newRow("error after 2 minutes") << 2308 << true << 120 << false << true;
        QTest::newRow("ended by the server is an error") << 3 << true << 20 << true << true;
        // Before the connection was up, code 516 counts as an error but shows no dialog, while the
        // gateway failure code does show one.
        QTest::newRow("error before the connection was up") << 516 << false << 10 << false << true;
        QTest::newRow("gateway failure before the connection was up") << 50331656 << false << 10 << true << true;
    }

    void disconnection()
    {
        QFETCH(int, reason);
        QFETCH(bool, connected);
        QFETCH(int, seconds);
        QFETCH(bool, dialog);
        QFETCH(bool, error);

        auto window = LoggedOnWindow(&fLogins);
        TFakeRemoteDesktopControl *fake = Join(*window, connected);
        QPointer<TFakeRemoteDesktopControl> guard(fake);
        // Join acts at the clock's now, so the disconnect arrives exactly this many seconds after
        // the connect request.
        window->Session().Clock().AddSeconds(seconds);
        fake->ScriptDisconnected(reason);
        Settle();

        // For example, the row "error after 20 seconds" expects exactly one DisconnectError, with
        // fReasons equal to {"#2308"}.
        QCOMPARE(fDialogs.contains(QStringLiteral("DisconnectError")), dialog);
        if (dialog)
            QCOMPARE(fReasons, QStringList{QStringLiteral("#") + QString::number(reason)});
        QCOMPARE(window->ConnectErrorDisplayed, error);
        const QString server = QStringLiteral("lab900.cloud.quenvar.example");
        // For an error the log reads "server, Error: <code>, <description>"; otherwise it is just
        // the server name. The status line and the single log line both carry this same text after
        // "Disconnected from".
        const QString expected = error ? server + QStringLiteral(", Error: ") + QString::number(reason) +
                                             QStringLiteral(", ") + TRdpDisconnectReasons::Describe(reason, 0, false)
                                       : server;
        QCOMPARE(window->Session().LastLog(), expected);
        QCOMPARE(StatusLine(*window), QStringLiteral("Disconnected from ") + expected);
        QCOMPARE(CountLines(*window, QStringLiteral(" Disconnected from ") + expected), 1);
        // The restart panel stays hidden only for reasons 1 and 2; every other row shows it.
        QCOMPARE(window->Components.PanelBottomRestart->isHidden(), reason == 1 || reason == 2);
        QVERIFY(!window->Connected());
        QVERIFY(!window->Connecting());
        QVERIFY(!window->Components.Timer1->isActive());
        QCOMPARE(ShownPage(*window), 2);
        // The control is forgotten, and released once its event has returned.
        QVERIFY(!window->Session().RDPControl());
        // A deleteLater only takes effect when DeferredDelete events are processed. Forcing them
        // here lets the QPointer prove the control was destroyed and not just forgotten.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    void reconnect_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("card selected") << true;
        QTest::newRow("no card selected") << false;
    }

    void reconnect()
    {
        QFETCH(bool, selected);
        // The hook answers Reconnect, so the error dialog triggers a new connect on the same
        // control.
        fAnswer = TDisconnectError::ResultReconnect;
        auto window = LoggedOnWindow(&fLogins);
        TFakeRemoteDesktopControl *fake = Join(*window);
        // With no class selected, the reconnect can only use the values the control already holds.
        if (!selected)
            SelectClass(*window, -1);
        // Twenty seconds is inside the one-minute window, so the 2308 disconnect shows the dialog.
        window->Session().Clock().AddSeconds(20);
        fake->ScriptDisconnected(2308);
        Settle();

        QCOMPARE(fDialogs, QStringList{QStringLiteral("DisconnectError")});
        // The same control connects again with the values it holds.
        QCOMPARE(Fake(*window), fake);
        // There are two connect calls: Join's original one and the reconnect. The second must
        // repeat the server, port 3390, user and password of the first.
        QCOMPARE(fake->ConnectCalls().size(), 2);
        QCOMPARE(fake->ConnectCalls().at(1).Server, fake->ConnectCalls().at(0).Server);
        QCOMPARE(fake->ConnectCalls().at(1).Advanced.RDPPort, 3390);
        QCOMPARE(fake->ConnectCalls().at(1).UserName, QStringLiteral("Student01"));
        QCOMPARE(fake->ConnectCalls().at(1).Advanced.ClearTextPassword, QStringLiteral("Pw-01"));
        QVERIFY(window->Connecting());
        QCOMPARE(ShownPage(*window), 3);
        // The dialog's activation left the session page in place.
        fake->ScriptConnected();
        Settle();
        QVERIFY(window->Connected());
    }

    void restartFromTheDialog()
    {
        fAnswer = TDisconnectError::ResultRestart;
        // Records shell calls; the restart answer must launch exactly one program and never
        // connect again.
        TShellRecorder shell;
        auto window = LoggedOnWindow(&fLogins);
        TFakeRemoteDesktopControl *fake = Join(*window);
        // The restart closes the window, which may release the control: its connect calls are counted by a spy
        // that outlives it.
        QSignalSpy connects(fake, &TFakeRemoteDesktopControl::ConnectCalled);
        window->Session().Clock().AddSeconds(20);
        fake->ScriptDisconnected(2308);
        Settle();
        QCOMPARE(shell.Calls().size(), 1);
        QCOMPARE(shell.Calls().first().kind, TShellRecorder::TCall::ProgramCall);
        QCOMPARE(connects.size(), 0);
        QVERIFY(!window->isVisible());
    }

    void germanTexts()
    {
        // The interface is German when the user's language is the program's language id.
        TLanguage::SetLanguageId(0x0409);
        QVERIFY(TLanguage::IsGerman());
        auto window = LoggedOnWindow(&fLogins);
        // Clicking the test-connection panel starts the connection test to the rdtest server.
        QTest::mouseClick(window->Components.PanelTestConnection, Qt::LeftButton);
        QCOMPARE(window->Components.LabelTopRDPName->text(), QStringLiteral("Verbindungstest"));
        QCOMPARE(StatusLine(*window), QStringLiteral("Verbindungsaufbau zum Quenvar University Cloud System..."));
        TFakeRemoteDesktopControl *fake = Fake(*window);
        Settle();
        // Once the queued work has run, the long startup text is replaced by a shorter one.
        QCOMPARE(StatusLine(*window), QStringLiteral("Verbindungsaufbau..."));
        fake->ScriptConnected();
        Settle();
        QCOMPARE(StatusLine(*window), QStringLiteral("Verbunden mit rdtest.cloud.quenvar.example"));
        fake->ScriptDisconnected(2308);
        // The watchdog runs before any Settle, so it is the watchdog that produces the German
        // disconnect text.
        window->Session().Timer1Timer();
        QCOMPARE(StatusLine(*window), QStringLiteral("Getrennt von Verbindung getrennt: Grund unbekannt"));
    }

    void placeholderPasswordIsRepeated()
    {
        fAnswer = TDisconnectError::ResultReconnect;
        auto window = LoggedOnWindow(&fLogins);
        // AccountItem(2) is an account without a password. A placeholder starting with the shown
        // prefix is sent in its place, and the reconnect must send that same value again.
        std::unique_ptr<QAction> item = AccountItem(2); // "nopass"
        window->ActionRDPConnectExecute(item.get());
        TFakeRemoteDesktopControl *fake = Fake(*window);
        fake->ScriptConnected();
        Settle();
        // Thirty seconds is still inside one minute, so the dialog appears and its Reconnect
        // answer applies.
        window->Session().Clock().AddSeconds(30);
        fake->ScriptDisconnected(2308);
        Settle();
        QCOMPARE(fake->ConnectCalls().size(), 2);
        QCOMPARE(fake->ConnectCalls().at(1).Advanced.ClearTextPassword,
                 fake->ConnectCalls().at(0).Advanced.ClearTextPassword);
        QVERIFY(fake->ConnectCalls().at(1).Advanced.ClearTextPassword.startsWith(QStringLiteral("QvxDummyPw#1")));
    }

    void watchdogHandlesAConnectionOnce()
    {
        auto window = LoggedOnWindow(&fLogins);
        TFakeRemoteDesktopControl *fake = Join(*window);
        window->Session().Clock().AddSeconds(20);
        // The connection is gone; its event has not arrived yet when the watchdog looks.
        fake->ScriptDisconnected(2308);
        // The watchdog tick runs before the control's event is delivered. It tears the session
        // down and logs "Disconnect by Timer1", but it keeps the control.
        window->Session().Timer1Timer();
        QCOMPARE(StatusLine(*window), QStringLiteral("Disconnected from Disconnected: unknown reason"));
        QCOMPARE(CountLines(*window, QStringLiteral(" Disconnect by Timer1")), 1);
        QCOMPARE(Fake(*window), fake);
        QVERIFY(!window->Components.PopupDisconnect->isEnabled());
        // The control's own event follows: no second teardown, no dialog.
        Settle();
        QVERIFY(fDialogs.isEmpty());
        QCOMPARE(CountLines(*window, QStringLiteral(" Disconnected from ")), 1);
        QCOMPARE(Fake(*window), fake);
        // The next connect reuses the control, whose handlers run once per event.
        window->ActionRDPConnectExecute(window->Components.ActionRDPConnect);
        // The kept control is connected again, so there is exactly one new connect call.
        QCOMPARE(fake->ConnectCalls().size(), 2);
        fake->ScriptConnected();
        Settle();
        // Two "Connected to" lines, one per connection, show that no handler ran twice.
        QCOMPARE(CountLines(*window, QStringLiteral(" Connected to ")), 2);
    }

    void requestDuringAConnectionIsReplayed_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("while connected") << true;
        QTest::newRow("while connecting") << false;
    }

    void requestDuringAConnectionIsReplayed()
    {
        QFETCH(bool, connected);
        auto window = LoggedOnWindow(&fLogins);
        TFakeRemoteDesktopControl *first = Join(*window, connected);
        // Choosing another account while busy disconnects the first control without connecting it
        // again. The request is held in Reconnecting until the queued work runs.
        std::unique_ptr<QAction> item = AccountItem(3);
        window->ActionRDPConnectExecute(item.get());
        QCOMPARE(first->DisconnectCalls(), 1);
        QCOMPARE(first->ConnectCalls().size(), 1);
        QVERIFY(window->Session().Reconnecting().has_value());
        Settle();

        QVERIFY(!window->Session().Reconnecting().has_value());
        TFakeRemoteDesktopControl *second = Fake(*window);
        QVERIFY(second);
        QVERIFY(second != first);
        QCOMPARE(second->ConnectCalls().size(), 1);
        QCOMPARE(second->ConnectCalls().first().UserName, QStringLiteral("Student01"));
        // Once replayed, the request runs on a new control with the new account's port 3391, and
        // no dialog appears because the disconnect was asked for.
        QCOMPARE(second->ConnectCalls().first().Advanced.RDPPort, 3391);
        QVERIFY(window->Connecting());
        QCOMPARE(ShownPage(*window), 3);
        QVERIFY(fDialogs.isEmpty());
    }

    void disconnectCommand_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected") << true;
        QTest::newRow("still connecting") << false;
    }

    void disconnectCommand()
    {
        QFETCH(bool, connected);
        auto window = LoggedOnWindow(&fLogins);
        TFakeRemoteDesktopControl *fake = Join(*window, connected);
        // The top disconnect image disconnects both a connected session and one still connecting,
        // returning to the classes page without a dialog.
        QTest::mouseClick(window->Components.ImageTopRDPDisconnect, Qt::LeftButton);
        QCOMPARE(fake->DisconnectCalls(), 1);
        Settle();
        QCOMPARE(StatusLine(*window), QStringLiteral("Disconnected from lab900.cloud.quenvar.example"));
        QCOMPARE(ShownPage(*window), 2);
        QVERIFY(fDialogs.isEmpty());
    }

    void fatalErrorEndsConnecting()
    {
        auto window = LoggedOnWindow(&fLogins);
        TFakeRemoteDesktopControl *fake = Join(*window, false);
        // A fatal error while connecting stops the progress timer. The clock was not advanced, so
        // the error time equals Start.
        fake->ScriptFatalError(7);
        Settle();
        QVERIFY(!window->Connecting());
        QVERIFY(!window->Components.Timer2->isActive());
        QCOMPARE(StatusLine(*window), QStringLiteral("Fatal Error 7"));
        QCOMPARE(CountLines(*window, QStringLiteral(" Fatal Error 7")), 1);
        QCOMPARE(window->Session().FatalErrorTime(), Start);
        QCOMPARE(ShownPage(*window), 2);
        // The control can connect again.
        window->ActionRDPConnectExecute(window->Components.ActionRDPConnect);
        // The same control takes the next connect request, which makes two calls in total.
        QCOMPARE(fake->ConnectCalls().size(), 2);
    }

    void logOffEndsTheSession()
    {
        auto window = LoggedOnWindow(&fLogins);
        // Class 1 has a log-off time, so its connection starts TimerLogOff.
        SelectClass(*window, 1); // with a log-off time
        TFakeRemoteDesktopControl *fake = Join(*window);
        QPointer<TFakeRemoteDesktopControl> guard(fake);
        QVERIFY(window->Components.TimerLogOff->isActive());
        // Log-off disconnects and forgets the control right away, before any Settle, and stops
        // both TimerLogOff and the watchdog.
        window->ActionLogoffExecute();
        QCOMPARE(fake->DisconnectCalls(), 1);
        QVERIFY(!window->Session().RDPControl());
        QCOMPARE(StatusLine(*window), QStringLiteral("Disconnected from lab901.cloud.quenvar.example"));
        QVERIFY(!window->Components.TimerLogOff->isActive());
        QVERIFY(!window->Components.Timer1->isActive());
        Settle();
        QVERIFY(fDialogs.isEmpty());
        // After log-off the window shows page 1, the page shown when logged off.
        QCOMPARE(ShownPage(*window), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    void logOffTimerOfAnEndedSessionStops()
    {
        auto window = LoggedOnWindow(&fLogins);
        SelectClass(*window, 1);
        Join(*window);
        QVERIFY(window->Components.TimerLogOff->isActive());
        // Ending the session through disconnect must also stop the log-off timer. Connecting next
        // to class 0, which has no log-off time, must not start it again.
        window->ActionRDPDisconnectExecute();
        Settle();
        QVERIFY(!window->Components.TimerLogOff->isActive());
        SelectClass(*window, 0); // no log-off time
        Join(*window);
        QVERIFY(!window->Components.TimerLogOff->isActive());
    }

    void fullScreenWaitsTenSecondsAfterLogon()
    {
        auto window = LoggedOnWindow(&fLogins);
        TFakeRemoteDesktopControl *fake = Join(*window);
        // Exactly ten seconds after logon, full screen is refused and the watchdog tick disables
        // its popup item. At eleven seconds the request goes through.
        window->Session().Clock().AddSeconds(10);
        window->ActionFullScreenExecute();
        QVERIFY(!fake->FullScreen());
        window->Session().Timer1Timer();
        QVERIFY(!window->Components.PopupFullScreen->isEnabled());
        QVERIFY(window->Components.PopupDisconnect->isEnabled());

        window->Session().Clock().AddSeconds(1);
        window->ActionFullScreenExecute();
        QVERIFY(fake->FullScreen());
        // The full-screen title matches the selected class, and one "FullScreen" line is logged.
        QCOMPARE(fake->FullScreenTitle(), QStringLiteral("QCA-900"));
        QCOMPARE(CountLines(*window, QStringLiteral(" FullScreen")), 1);
        window->Session().Timer1Timer();
        QVERIFY(window->Components.PopupFullScreen->isEnabled());
        // The connection bar's minimize button brings the window back instead.
        window->Session().MsRdpClientRequestMinmize();
        QVERIFY(!fake->FullScreen());
        Settle();
        QCOMPARE(CountLines(*window, QStringLiteral(" Exit FullScreen")), 1);
        QVERIFY(window->Components.Timer3->isActive());
    }

    void progressDotsAndResize()
    {
        auto window = LoggedOnWindow(&fLogins);
        TFakeRemoteDesktopControl *fake = Join(*window, false);
        Settle();
        const QString before = StatusLine(*window);
        // Each Timer2 tick adds one dot to the status line, so two ticks add ".."; the control's
        // connecting text follows the status line.
        window->Session().Timer2Timer();
        window->Session().Timer2Timer();
        QCOMPARE(StatusLine(*window), before + QStringLiteral(".."));
        QCOMPARE(fake->ConnectingText(), StatusLine(*window));

        fake->ScriptConnected();
        Settle();
        // A single Timer3 tick resizes the control to PanelRDP's size, logs it once and stops the
        // timer.
        window->Session().Timer3Timer();
        QVERIFY(!window->Components.Timer3->isActive());
        QCOMPARE(fake->LastResize(), window->Components.PanelRDP->size());
        QCOMPARE(CountLines(*window, QStringLiteral(" Resize by Timer3")), 1);
        // With RDPResize set to "0", a further tick leaves the resize count unchanged.
        WriteSetting(QStringLiteral("RDPResize"), QStringLiteral("0"));
        const int calls = fake->ResizeCalls();
        window->Session().Timer3Timer();
        QCOMPARE(fake->ResizeCalls(), calls);
    }

    void resizeCommandFitsTheClassesHeader_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("narrow window") << 1200 << 80;
        QTest::newRow("wide window") << 1400 << 64;
    }

    void resizeCommandFitsTheClassesHeader()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        auto window = LoggedOnWindow(&fLogins);
        // Timer3 is stopped first so that its running state afterwards can only come from the
        // resize command.
        window->Components.Timer3->stop();
        window->resize(width, 700);
        // The header height depends on the width: 1200 gives 80 and 1400 gives 64.
        window->ActionRDPResizeExecute();
        QCOMPARE(window->Components.PanelClassesTopLabels->height(), height);
        QVERIFY(window->Components.Timer3->isActive());
    }

    void dialogKeepsThePageOfALoggedOnUser_data()
    {
        QTest::addColumn<bool>("loggedOn");
        QTest::addColumn<bool>("session");
        QTest::addColumn<int>("page");
        // Each row gives whether the user is logged on, whether a session is joined, and the page
        // expected to remain shown after the About dialog.
        QTest::newRow("classes page") << true << false << 2;
        QTest::newRow("session page") << true << true << 3;
        QTest::newRow("not logged on") << false << false << 1;
    }

    void dialogKeepsThePageOfALoggedOnUser()
    {
        QFETCH(bool, loggedOn);
        QFETCH(bool, session);
        QFETCH(int, page);
        auto window = LoggedOnWindow(&fLogins);
        if (session)
            Join(*window);
        // Logging off before the dialog is expected to leave page 1.
        if (!loggedOn)
            window->ActionLogoffExecute();
        window->ActionAboutExecute();
        QCOMPARE(fDialogs, QStringList{QStringLiteral("CloudAbout")});
        QCOMPARE(ShownPage(*window), page);
        // Closing the dialog must not disturb a live session.
        if (session)
            QVERIFY(window->Connected());
    }
};

int main(int argc, char *argv[])
{
    // TApplication is created before any widget. qExec then runs every private slot, wrapping each
    // test and each data row in init and cleanup.
    TApplication app(argc, argv);
    TestSessionEvents test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SessionEvents.moc"
