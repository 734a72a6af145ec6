// The main window's pages and state: SetPage, the state setters, the top-bar clicks, messages, trainer and test
// panels, log-off, exit and the log panel.
#include "TWindowFixture.h"
#include "TWindowTestSupport.h"

#include "app/TClassListWidget.h"
#include "app/TImage.h"
#include "app/TLogPanel.h"
#include "app/TMessagesPanel.h"
#include "app/TPanel.h"
#include "core/TEventLog.h"
#include "dialogs/TModalRunner.h"
#include "model/tQuenuClass.h"
#include "rdp/TFakeRemoteDesktopControl.h"
#include "rdp/TRemoteDesktopControlFactory.h"
#include "session/TSessionController.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace TWindowTestSupport;

// Each test builds its own window with NewWindow, passing the shared fLogins list, then finds
// components by object name and checks what is shown, the window's state and the lines in its
// event log.
class TestWindowPages : public QObject
{
    Q_OBJECT

private:
    // Guarded pointers are handed to NewWindow for each window; init empties the list before every
    // test, so no entry outlives the test that added it.
    QList<QPointer<QObject>> fLogins;

    // Searches all descendants of the window by object name. A missing name stops the whole run
    // with qFatal, so a renamed component fails loudly instead of giving a null pointer to the
    // next call.
    template<typename T>
    static T *Find(QWidget &window, const char *name)
    {
        T *child = window.findChild<T *>(QLatin1String(name));
        if (!child)
            qFatal("no component %s", name);
        return child;
    }
    // Uses isHidden rather than isVisible because isHidden reads only the widget's own hide flag.
    // isVisible would also need every ancestor shown, and would be false throughout a window that
    // is never shown.
    static bool Shown(QWidget &window, const char *name) { return !Find<QWidget>(window, name)->isHidden(); }

private Q_SLOTS:
    // QtTest runs init before every test function, so settings and the login list start fresh for
    // each.
    void init()
    {
        ResetSettings();
        fLogins.clear();
    }

    // Page 1 is the login page, 2 the class list and 3 the remote session, judging by the panels
    // each row expects. The last row checks that a connection keeps the RDP part of the top bar on
    // the login page.
    void setPageShowsPageAndTopBar_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("loggedOn");
        QTest::addColumn<bool>("connecting");
        QTest::addColumn<bool>("connected");
        QTest::newRow("login, fresh") << 1 << false << false << false;
        QTest::newRow("login, logged on") << 1 << true << false << false;
        QTest::newRow("classes, logged on") << 2 << true << false << false;
        QTest::newRow("classes, not logged on") << 2 << false << false << false;
        QTest::newRow("session, connecting") << 3 << true << true << false;
        QTest::newRow("session, connected") << 3 << true << false << true;
        QTest::newRow("login while connected") << 1 << true << false << true;
    }
    // The expected top Classes panel is hidden only on the login page without a logon. For
    // example, "login, fresh" (1, false) hides it, while "classes, not logged on" (2, false) shows
    // it because the page is not 1.
    void setPageShowsPageAndTopBar()
    {
        QFETCH(int, page);
        QFETCH(bool, loggedOn);
        QFETCH(bool, connecting);
        QFETCH(bool, connected);
        auto window = NewWindow(&fLogins);
        // The three setters run before SetPage, so SetPage is the last step, and the event log
        // check below relies on that order.
        window->SetLoggedOn(loggedOn);
        window->SetConnecting(connecting);
        window->SetConnected(connected);
        window->SetPage(page);

        QCOMPARE(Shown(*window, "PanelLogin"), page == 1);
        QCOMPARE(Shown(*window, "PanelClasses"), page == 2);
        QCOMPARE(Shown(*window, "PanelRDP"), page == 3);
        QCOMPARE(Shown(*window, "PanelTopLogin"), page == 1);
        QCOMPARE(Shown(*window, "PanelTopClasses"), page != 1 || loggedOn);
        QCOMPARE(Shown(*window, "PanelTopUserName"), loggedOn);
        QCOMPARE(Shown(*window, "PanelTopRDP"), connecting || connected);
        // The login part of the top bar shows a pointing hand only while logged on, and a plain
        // arrow otherwise.
        QCOMPARE(Find<QWidget>(*window, "PanelTopLogin")->cursor().shape(),
                 loggedOn ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QCOMPARE(Find<QAction>(*window, "PopupLogoff")->isEnabled(), loggedOn);
        QCOMPARE(Find<QAction>(*window, "PopupDisconnect")->isEnabled(), connected);
        // The remote logon has not completed, so full screen stays off even while connected.
        QVERIFY(!Find<QAction>(*window, "PopupFullScreen")->isEnabled());
        // SetPage must log as its final entry. With page 3, the last line ends in " SetPage 3".
        QVERIFY(window->EventLog().Lines().last().endsWith(QStringLiteral(" SetPage ") + QString::number(page)));
        // The list gets focus only after events are processed, so QTRY polls for it; only the
        // class page is expected to focus a control.
        if (page == 2)
            QTRY_VERIFY(Find<QWidget>(*window, "ListBoxClasses")->hasFocus());
    }

    void topBarUserNameAndLogoffHint()
    {
        auto window = NewWindow(&fLogins);
        // The spaces around the name are expected to be trimmed before the domain is appended.
        window->Components.LoginUser->setText(QStringLiteral("  jane  "));
        window->SetLoggedOn(true);
        window->SetPage(2);
        // Without a display name the top bar shows the login name with the service's domain.
        QCOMPARE(window->Components.LabelTopUserName->text(), QStringLiteral("jane@cloud.quenvar.example"));
        QCOMPARE(window->Components.ImageTopLogOut->toolTip(), QStringLiteral("Logoff jane@cloud.quenvar.example"));
        // The login field's tool tip acts as the display name. The second SetPage is what
        // refreshes the label with it.
        window->Components.LoginUser->setToolTip(QStringLiteral("Jane Doe"));
        window->SetPage(2);
        QCOMPARE(window->Components.LabelTopUserName->text(), QStringLiteral("Jane Doe"));
        // The user panel holds the name, its icon, the roles part and the menu icon's width, plus 20.
        const int name =
            window->Components.LabelTopUserName->fontMetrics().horizontalAdvance(QStringLiteral("Jane Doe"));
        const int menu = window->Components.ImageTopUserMenu->width();
        // With a menu icon 16 wide, the roles part is 36 and the name panel is name + icon + 16 +
        // 36 + 20.
        QCOMPARE(window->Components.PanelTopUserRoles->width(), menu + 20);
        QCOMPARE(window->Components.PanelTopUserName->width(),
                 name + window->Components.ImageTopUserName->width() + menu + (menu + 20) + 20);
    }

    void loginCompletedOnlyAfterTenSeconds()
    {
        auto window = NewWindow(&fLogins);
        TMainState &state = window->State;
        // TDateTime counts days, so one second is 1/86400 of a day.
        const TDateTime second = 1.0 / 86400.0;
        state.fLoginCompleted = true;
        state.fLoginCompletedTime = 45000.5;
        // At exactly ten seconds after completion the logon does not count yet; half a second
        // later it does. With the flag cleared, even sixty seconds later is never completed.
        QVERIFY(!state.LoginCompletedAt(45000.5 + 10 * second));
        QVERIFY(state.LoginCompletedAt(45000.5 + 10.5 * second));
        state.fLoginCompleted = false;
        QVERIFY(!state.LoginCompletedAt(45000.5 + 60 * second));
    }

    // Starting to connect runs Timer2 and clears the completed logon. Becoming connected keeps the
    // flag, dropping the connection clears it, and ending the connecting state stops the timer.
    void connectingSetterRunsProgressTimerAndClearsLogon()
    {
        auto window = NewWindow(&fLogins);
        window->State.fLoginCompleted = true;
        window->SetConnecting(true);
        QVERIFY(window->Components.Timer2->isActive());
        QVERIFY(!window->State.fLoginCompleted);
        window->State.fLoginCompleted = true;
        window->SetConnected(true);
        QVERIFY(window->State.fLoginCompleted);
        window->SetConnected(false);
        QVERIFY(!window->State.fLoginCompleted);
        window->SetConnecting(false);
        QVERIFY(!window->Components.Timer2->isActive());
    }

    void loggedOnSetterFreesRecordsOnlyWhenLoggingOff()
    {
        auto window = NewWindow(&fLogins);
        // The canned login answer is expected to give five classes and a logged-on window.
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        QListWidget *list = Find<QListWidget>(*window, "ListBoxClasses");
        QCOMPARE(list->count(), 5);
        QVERIFY(window->LoggedOn());
        // Setting it again selects the first class and keeps the list.
        list->setCurrentRow(3);
        window->SetLoggedOn(true);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(window->SelectedClass(), window->Components.ListBoxClasses->Object(0));
        // Logging off empties both the visible rows and the objects behind them, and leaves no
        // selected class.
        window->SetLoggedOn(false);
        QCOMPARE(list->count(), 0);
        QVERIFY(window->Components.ListBoxClasses->Objects().isEmpty());
        QCOMPARE(window->SelectedClass(), nullptr);
    }

    // The count of " SetPage " lines shows which clicks change the page. SetPage(2) gives 1, the
    // panel click 2, ActionShow on the login panel 3, and the class icon 4; the last three calls
    // together add one more.
    void topBarClicks()
    {
        auto window = NewWindow(&fLogins);
        window->SetLoggedOn(true);
        window->SetPage(2);
        QTest::mouseClick(Find<QWidget>(*window, "ImageTopClasses"), Qt::LeftButton);
        QVERIFY(Shown(*window, "PanelClasses")); // the icon of the page shown does nothing
        QCOMPARE(window->EventLog().Lines().filter(QStringLiteral(" SetPage ")).size(), 1);
        QTest::mouseClick(Find<QWidget>(*window, "PanelTopClasses"), Qt::LeftButton);
        QCOMPARE(window->EventLog().Lines().filter(QStringLiteral(" SetPage ")).size(), 2); // the panel always does
        window->ActionShow(window->Components.PanelTopLogin);
        QVERIFY(Shown(*window, "PanelLogin"));
        QTest::mouseClick(Find<QWidget>(*window, "ImageTopLogin"), Qt::LeftButton);
        QCOMPARE(window->EventLog().Lines().filter(QStringLiteral(" SetPage ")).size(), 3);
        QTest::mouseClick(Find<QWidget>(*window, "ImageTopClasses"), Qt::LeftButton);
        QVERIFY(Shown(*window, "PanelClasses"));
        window->Components.ActionShowLogin->trigger(); // the actions themselves do nothing
        window->ActionShow(window->Components.PanelTopUserName);
        QVERIFY(Shown(*window, "PanelClasses"));
        window->ActionShow(window->Components.PanelTopRDP);
        QVERIFY(Shown(*window, "PanelRDP"));
        window->ActionShow(window->Components.LabelTopRDPName);
        QCOMPARE(window->EventLog().Lines().filter(QStringLiteral(" SetPage ")).size(), 5);
    }

    void logoffReturnsToLogin()
    {
        auto window = NewWindow(&fLogins);
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        window->FillTrainerSystems(QStringLiteral("Trainer"));
        // The fake factory lets the connect action create a scriptable control, so no real remote
        // desktop is needed.
        TRemoteDesktopControlFactory::InstallFake();
        window->ActionRDPConnectExecute(window->Components.ActionRDPConnect);
        // The guarded pointer lets the test see the control being deleted after the log-off.
        QPointer<TFakeRemoteDesktopControl> control =
            qobject_cast<TFakeRemoteDesktopControl *>(window->Session().RDPControl());
        QVERIFY(control);
        control->ScriptConnected();
        // The connected state is polled for rather than checked at once.
        QTRY_VERIFY(window->Connected());
        QTest::mouseClick(Find<QWidget>(*window, "ImageTopLogOut"), Qt::LeftButton);
        QVERIFY(!window->LoggedOn());
        QVERIFY(!window->Connected());
        QCOMPARE(window->Components.ListBoxClasses->count(), 0);
        QVERIFY(Shown(*window, "PanelLogin"));
        QVERIFY(!Shown(*window, "PanelTrainer"));
        QVERIFY(!Shown(*window, "PanelMessages"));
        // 28 is the top panel's height with no messages, the same value messagesPanelHeight
        // expects.
        QCOMPARE(window->Components.PanelTop->height(), 28);
        // The session ends with the log-off, and its control goes.
        QVERIFY(!window->Session().RDPControl());
        // The log-off must disconnect exactly once. The test then waits for the control to go,
        // allowing the deletion to happen after the click returns.
        QCOMPARE(control->DisconnectCalls(), 1);
        QTRY_VERIFY(control.isNull());
        // Some event log line must end in " Logout".
        QVERIFY(window->EventLog().Lines().contains(QRegularExpression(QStringLiteral("^.* Logout$"))));
    }

    void exitFreesClassesAndCloses()
    {
        auto window = NewWindow(&fLogins);
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        // Exit empties the class list and hides the window.
        window->Components.ActionExit->trigger();
        QCOMPARE(window->Components.ListBoxClasses->count(), 0);
        QVERIFY(!window->isVisible());
    }

    void messagesPanelHeight_data()
    {
        // The four texts are, in order, for students, trainers, schedulers and admins, matching
        // the group rows expected. Empty texts add no row.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("groups");
        // The base height is 28; the first message adds 46 and each further one 28. So two give 28
        // + 46 + 28 = 28 + 74, and four give 28 + 46 + 3·28 = 28 + 130.
        QTest::newRow("none") << QStringList{"", "", "", ""} << 28 << QStringList{};
        QTest::newRow("one") << QStringList{"", "", "", "a"} << 28 + 46 << QStringList{"Message for Admins: "};
        QTest::newRow("two") << QStringList{"s", "", "x", ""} << 28 + 74
                             << QStringList{"Message for Students: ", "Message for Schedulers: "};
        QTest::newRow("four") << QStringList{"s", "t", "x", "a"} << 28 + 130
                              << QStringList{"Message for Students: ", "Message for Trainers: ",
                                             "Message for Schedulers: ", "Message for Admins: "};
    }
    void messagesPanelHeight()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, height);
        QFETCH(QStringList, groups);
        auto window = NewWindow(&fLogins);
        // Showing the same messages twice must give the same height, so the height is set rather
        // than added to.
        for (int round = 0; round < 2; ++round) {
            window->ShowMessages(texts[0], texts[1], texts[2], texts[3]);
            QCOMPARE(window->Components.PanelTop->height(), height);
        }
        QTreeWidget *rows = Find<QTreeWidget>(*window, "ListViewMessages");
        QStringList shown;
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            shown << rows->topLevelItem(i)->text(0);
        QCOMPARE(shown, groups);
        // Clearing the messages brings the top panel back to its bare 28.
        QTest::mouseClick(Find<QWidget>(*window, "SpeedButtonClearMessages"), Qt::LeftButton);
        QCOMPARE(window->Components.PanelTop->height(), 28);
    }

    void trainerSystemsAndTestPanel()
    {
        auto window = NewWindow(&fLogins);
        QComboBox *systems = Find<QComboBox>(*window, "ComboBoxTrainer");
        // The Trainer role gives five systems in a read-only box, with the current one carrying a
        // positive id.
        window->FillTrainerSystems(QStringLiteral("Trainer"));
        QVERIFY(Shown(*window, "PanelTrainer"));
        QCOMPARE(systems->count(), 5);
        QVERIFY(!systems->isEditable());
        QVERIFY(systems->currentData().toInt() > 0);
        // Each text must be strictly greater than the one before, so the list is sorted and has no
        // duplicates.
        for (int i = 1; i < systems->count(); ++i)
            QVERIFY(systems->itemText(i - 1) < systems->itemText(i));
        // Administrator and Student both get the full fifteen systems, and Administrator makes the
        // box editable.
        window->FillTrainerSystems(QStringLiteral("Administrator"));
        QCOMPARE(systems->count(), 15);
        QVERIFY(systems->isEditable());
        window->FillTrainerSystems(QStringLiteral("Student"));
        QCOMPARE(systems->count(), 15);
        // An empty role hides the panel, empties the box and makes it read-only again.
        window->FillTrainerSystems(QString());
        QVERIFY(!Shown(*window, "PanelTrainer"));
        QCOMPARE(systems->count(), 0);
        QVERIFY(!systems->isEditable());

        // The test panel shows when no class can be joined, or for trainers.
        window->UpdateTestPanel();
        QVERIFY(Shown(*window, "PanelTestMode"));
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        // No UpdateTestPanel call comes before this check, so applying the answer with joinable
        // classes is itself expected to hide the panel.
        QVERIFY(!Shown(*window, "PanelTestMode"));
        window->FillTrainerSystems(QStringLiteral("Trainer"));
        window->UpdateTestPanel();
        QVERIFY(Shown(*window, "PanelTestMode"));
    }

    void logPanelFollowsSettingAndSaves()
    {
        // The folder and the saved log are removed when the test function ends.
        QTemporaryDir folder;
        auto window = NewWindow(&fLogins);
        window->AddLogLine(QStringLiteral(" early line"));
        QVERIFY(!Shown(*window, "PanelLog"));
        // The LogFile setting takes effect at the next SetPage. The panel then holds every event
        // log line, including the one written while it was hidden.
        WriteSetting(QStringLiteral("LogFile"), QStringLiteral("1"));
        window->SetPage(1);
        QVERIFY(Shown(*window, "PanelLog"));
        QListWidget *lines = Find<QListWidget>(*window, "ListBoxLogFile");
        QCOMPARE(lines->count(), window->EventLog().Lines().size());
        QVERIFY(!lines->findItems(QStringLiteral(" early line"), Qt::MatchEndsWith).isEmpty());

        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        // The raw HTTP answer and its parsed tree both reach the log panel. The tree's last root
        // is the answer's top element.
        QVERIFY(Find<QPlainTextEdit>(*window, "MemohttpResponse")->toPlainText().contains(QStringLiteral("QCA-101")));
        QTreeWidget *tree = Find<QTreeWidget>(*window, "TreeViewLog");
        QVERIFY(tree->topLevelItemCount() >= 1);
        QCOMPARE(tree->topLevelItem(tree->topLevelItemCount() - 1)->text(0), QStringLiteral("CloudAppDto"));

        // Setting the file name beforehand makes the save action write straight to the temporary
        // folder.
        window->Components.PanelLog->SaveFileName = folder.filePath(QStringLiteral("app.log"));
        Find<QAction>(*window, "PopupSave")->trigger();
        QFile saved(folder.filePath(QStringLiteral("app.log")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString text = QString::fromLocal8Bit(saved.readAll());
        // The saved file uses CRLF line ends and has a Logfile section holding the event lines and
        // a Cloud section holding the raw answer.
        QVERIFY(text.contains(QStringLiteral("\r\n----------------- Logfile -----------------\r\n")));
        QVERIFY(text.contains(QStringLiteral(" early line\r\n")));
        QVERIFY(text.contains(QStringLiteral("------------------ Cloud ------------------\r\n")));
        QVERIFY(text.contains(QStringLiteral("<Code>QCA-101</Code>")));
    }

    void logPanelTreeStopsAtItsDepth()
    {
        // As deep as an answer may be and still be parsed; the tree shows the first levels and one summary.
        const int levels = 250;
        QDomDocument answer;
        // 250 nested <a> elements are parsed into a single chain.
        QVERIFY(answer.setContent(QStringLiteral("<a>").repeated(levels) + QStringLiteral("</a>").repeated(levels)));
        auto window = NewWindow(&fLogins);
        window->Components.PanelLog->ShowAnswerTree(answer);
        QTreeWidget *tree = Find<QTreeWidget>(*window, "TreeViewLog");
        QCOMPARE(tree->topLevelItemCount(), 1);
        int depth = 1;
        QTreeWidgetItem *item = tree->topLevelItem(0);
        // Follows the only child at each level, counting the levels.
        while (item->childCount() > 0) {
            QCOMPARE(item->childCount(), 1);
            item = item->child(0);
            ++depth;
        }
        // With a limit of N, the tree holds N element levels plus one summary node standing for
        // the remaining 250 − N.
        QCOMPARE(depth, TEventLog::MaxAnswerTreeDepth + 1);
        QCOMPARE(item->text(0), TEventLog::DeeperNodesLabel(levels - TEventLog::MaxAnswerTreeDepth));
    }

    void logSaveFailureIsShown()
    {
        auto window = NewWindow(&fLogins);
        // The folder does not exist, so the write fails and an error box is shown.
        window->Components.PanelLog->SaveFileName = QStringLiteral("/nonexistent-folder/app.log");
        QString shown;
        // The hook reads the message box label through Qt's internal object name and closes the
        // dialog with done(0), so the save action returns without waiting for a user.
        TModalRunner::SetHook([&](QDialog *dialog) {
            shown = dialog->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
            dialog->done(0);
        });
        Find<QAction>(*window, "PopupSave")->trigger();
        // The hook is reset so later tests do not have their dialogs intercepted.
        TModalRunner::SetHook(nullptr);
        // On failure, QVERIFY2 prints the actual message text.
        QVERIFY2(shown.startsWith(QStringLiteral("The log could not be saved to /nonexistent-folder/app.log")),
                 qPrintable(shown));
    }
};

// QTEST_MAIN creates a full GUI application and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestWindowPages)
#include "tst_WindowPages.moc"
