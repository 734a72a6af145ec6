// The other ways to join a class: the remote desktop app's argument list and its checks, the dialog that
// explains the two credential prompts (texts, password rules, Help, one start per showing), the video
// conference and the web join, which open web addresses only.
#include "TClassXml.h"

#include "core/TEventLog.h"
#include "core/TLanguage.h"
#include "dialogs/TModalRunner.h"
#include "model/tQuenuClass.h"
#include "platform/TShellRecorder.h"
#include "session/TConnectRDP.h"
#include "session/TOtherJoin.h"
#include "session/TRemoteDesktopAppCommand.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using TClassXml::TAccount;

namespace {

// Reads JOIN_TEST_EXPECT_GERMAN as an integer, so only the value 1 selects German; an unset, empty
// or non-numeric variable reads as 0 and the tests expect English texts.
bool ExpectGerman()
{
    return qEnvironmentVariableIntValue("JOIN_TEST_EXPECT_GERMAN") == 1;
}

QString Pick(const char *english, const char *german)
{
    return QString::fromUtf8(ExpectGerman() ? german : english);
}

// A class with two accounts and the given extra elements.
struct TJoinFixture
{
    // The default extra elements give the class host lab101.cloud.quenvar.example and port 3389.
    // Student01 has its own port 3391 and a password, while jane.doe has port 0 and no password,
    // so jane.doe falls back to the class's port. Document is declared before Record, so it is
    // built first and Record can take its root element.
    explicit TJoinFixture(const QString &extra = QStringLiteral("<Hostname>lab101.cloud.quenvar.example</Hostname>"
                                                                "<Port>3389</Port>"))
        : Document(TClassXml::Document(
              TClassXml::ClassText({{"Student01", "pw-1", "3391", ""}, {"jane.doe", "", "0", ""}}, extra)))
        , Record(Document.documentElement())
    {
        TOtherJoin::TContext context;
        // Every callback captures this and reads the field when the join calls it, so a test may
        // change Selected, LoginUser or WebUrl after construction and the join sees the new value;
        // webAddresses relies on this for WebUrl.
        context.SelectedClass = [this] { return Selected ? &Record : nullptr; };
        context.LoginUser = [this] { return LoginUser; };
        context.LoginPassword = [] { return QStringLiteral("Login#Secret"); };
        context.WebbrowserUrl = [this] { return WebUrl; };
        context.RemoteDesktopApp = [] { return QStringLiteral("/opt/quenvar/quenvar-rdp"); };
        // Records the object that asked for help, so helpClosesAndRunsHelp can check that the menu
        // entry itself was passed on.
        context.Help = [this](QObject *sender) { HelpSenders.append(sender); };
        context.Log = &Log;
        // Built last, once every callback of the context is set; the context is moved in, so the
        // fixture keeps no copy of it.
        Join = std::make_unique<TOtherJoin>(std::move(context));
    }

    // A menu entry of the remote desktop app submenu.
    std::unique_ptr<QAction> Entry(int tag, int image)
    {
        // Tag picks the account by its index in name order, and -1 reaches no account at all. Per
        // the rows of remoteDesktopApp_data, ImageIndex 23 adds /multimon and 22 does not.
        auto entry = std::make_unique<QAction>();
        entry->setProperty("Tag", tag);
        entry->setProperty("ImageIndex", image);
        return entry;
    }

    QDomDocument Document;
    tQuenuClass Record;
    TEventLog Log;
    // Set to false to make SelectedClass return nullptr, which nothingWithoutSelection uses to
    // check that no action does anything.
    bool Selected = true;
    QString LoginUser = QStringLiteral("jane.doe");
    QString WebUrl = QStringLiteral("https://web.cloud.quenvar.example/join");
    QList<QObject *> HelpSenders;
    std::unique_ptr<TOtherJoin> Join;
};

// Closes every dialog the runner shows with a result, after recording what it showed.
struct TDialogAnswer
{
    // Installs one global hook on the modal runner. A second TDialogAnswer replaces the hook of
    // the first while both live, and each destructor clears it. helpClosesAndRunsHelp depends on
    // this: its later answer with Close governs the second run.
    explicit TDialogAnswer(int result)
    {
        TModalRunner::SetHook([this, result](QDialog *dialog) {
            // Records object names such as ConnectRDP, InvalidHostMessage and StartFailedMessage,
            // in the order the dialogs are shown.
            Shown.append(dialog->objectName());
            // The fields are read before done() ends the dialog, so the test sees what the dialog
            // showed while it was open.
            if (auto *rdp = qobject_cast<TConnectRDP *>(dialog)) {
                Label1 = rdp->Label1->text();
                Label2 = rdp->Label2->text();
                Edit12 = rdp->Edit12->text();
                Edit22 = rdp->Edit22->text();
                Edit24 = rdp->Edit24->text();
                Edit24Enabled = rdp->Edit24->isEnabled();
                Command = rdp->Command;
                // Switching away and back must not start the app again.
                QEvent activate(QEvent::WindowActivate);
                // sendEvent delivers the event at once, before done(). This gives the dialog a
                // second activation, which remoteDesktopApp counts against the single start it
                // expects.
                QApplication::sendEvent(rdp, &activate);
            }
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                Messages.append(box->text());
            // Ends the modal run with the given result, such as TConnectRDP::ResultClose or
            // ResultHelp, and that result decides what the join does next.
            dialog->done(result);
        });
    }
    // Clearing the hook keeps later tests from having their dialogs closed by a captured this that
    // no longer exists.
    ~TDialogAnswer() { TModalRunner::SetHook(nullptr); }

    QStringList Shown;
    QStringList Messages;
    QString Label1, Label2, Edit12, Edit22, Edit24, Command;
    bool Edit24Enabled = true;
};

} // namespace

class TestOtherJoin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fails the whole run early if the installed language does not match JOIN_TEST_EXPECT_GERMAN,
    // because every Pick below assumes they agree.
    void initTestCase()
    {
        TLanguage::InstallTranslator();
        QCOMPARE(TLanguage::IsGerman(), ExpectGerman());
    }

    // Host and optional port. The rows "gw:0" and "gw:70000" are refused, as are "gw:1:2", blanks,
    // a leading slash and ';'. Any of these could add or split an argument of the app.
    void hostNames_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("valid");
        QTest::newRow("name") << "lab101.cloud.quenvar.example" << true;
        QTest::newRow("with port") << "gw.example:443" << true;
        QTest::newRow("address") << "127.0.0.1" << true;
        QTest::newRow("blank adds an argument") << "lab101 /p:x" << false;
        QTest::newRow("leading blank") << " lab101" << false;
        QTest::newRow("shell characters") << "lab;rm" << false;
        QTest::newRow("slash") << "/f" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("port 0") << "gw:0" << false;
        QTest::newRow("port too large") << "gw:70000" << false;
        QTest::newRow("two ports") << "gw:1:2" << false;
    }
    void hostNames()
    {
        QFETCH(QString, host);
        QTEST(TRemoteDesktopAppCommand::IsValidHost(host), "valid");
    }

    // Arguments come out in a fixed order: /multimon, then /v:host:port, then /g:gateway, then /f.
    // Text() is the same list joined by single blanks.
    void argumentsBothWays()
    {
        TRemoteDesktopAppCommand command{QStringLiteral("lab101.example"), 3391, QStringLiteral("gw.example"), true,
                                         true};
        QCOMPARE(command.Arguments(), QStringList({"/multimon", "/v:lab101.example:3391", "/g:gw.example", "/f"}));
        QCOMPARE(command.Text(), QStringLiteral("/multimon /v:lab101.example:3391 /g:gw.example /f"));
        TRemoteDesktopAppCommand parsed;
        QStringList others;
        QString error;
        // Parsing the built list plus an extra argument gives back the same command. Arguments
        // that do not start with a slash, such as --trust-once, land in others rather than
        // failing.
        QVERIFY(TRemoteDesktopAppCommand::Parse(command.Arguments() << QStringLiteral("--trust-once"), &parsed, &others,
                                                &error));
        QCOMPARE(parsed.Arguments(), command.Arguments());
        QCOMPARE(others, QStringList{"--trust-once"});
        // Refused arguments.
        for (const QStringList &bad : {QStringList{"/v:lab 1"}, QStringList{"/g:gw.example"},
                                       QStringList{"/v:lab", "/x"}, QStringList{"/v:lab", "/g:a&b"}}) {
            error.clear();
            // The list covers a blank in /v, /g without /v, an unknown /x and '&' in the gateway;
            // each one must fail, and others may be nullptr.
            QVERIFY2(!TRemoteDesktopAppCommand::Parse(bad, &parsed, nullptr, &error), qPrintable(bad.join(' ')));
            QVERIFY(!error.isEmpty());
        }
    }

    void remoteDesktopApp_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("image");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("remoteUser");
        QTest::addColumn<QString>("remotePassword");
        QTest::addColumn<bool>("passwordEnabled");
        // The fixture names no gateway element, yet every row expects this /g: argument.
        const QString gw = QStringLiteral("/g:cloud.quenvar.example");
        // Sorted by name: 0 is jane.doe (port 0, so the class's port), 1 is Student01 (port 3391).
        QTest::newRow("account 1, one screen")
            << 1 << 22 << QStringList{"/v:lab101.cloud.quenvar.example:3391", gw, "/f"} << "Student01"
            << "pw-1" << true;
        // Image 23 puts /multimon in front of the other arguments; the server and port are the
        // same as in the one-screen row.
        QTest::newRow("account 1, all monitors")
            << 1 << 23 << QStringList{"/multimon", "/v:lab101.cloud.quenvar.example:3391", gw, "/f"} << "Student01"
            << "pw-1" << true;
        // jane.doe is also the login user and has no password, so the field shows the hidden
        // placeholder and is disabled. Its port 0 gives the class's 3389.
        QTest::newRow("own account: password hidden")
            << 0 << 22 << QStringList{"/v:lab101.cloud.quenvar.example:3389", gw, "/f"} << "jane.doe"
            << Pick("<Your Password>", "<Ihr Kennwort>") << false;
        // Tag -1 passes no action at all. The class's port is used, and both remote fields show
        // the contact placeholder.
        QTest::newRow("no account") << -1 << 22 << QStringList{"/v:lab101.cloud.quenvar.example:3389", gw, "/f"}
                                    << "<Please contact your trainer>"
                                    << "<Please contact your trainer>" << true;
    }
    void remoteDesktopApp()
    {
        QFETCH(int, tag);
        QFETCH(int, image);
        QFETCH(QStringList, arguments);
        TJoinFixture f;
        TShellRecorder shell;
        TDialogAnswer answer(TConnectRDP::ResultClose);
        auto entry = f.Entry(tag, image);
        // A nullptr sender stands for a call without a menu entry, which is how the no-account row
        // is reached.
        f.Join->ActionConnectViaRDPExecute(tag >= 0 ? entry.get() : nullptr);
        QCOMPARE(answer.Shown, QStringList{"ConnectRDP"});
        // Started once, as a program with its argument list, although the dialog was activated twice.
        QCOMPARE(shell.Calls().size(), 1);
        QCOMPARE(shell.Calls().at(0).kind, TShellRecorder::TCall::ProgramCall);
        QCOMPARE(shell.Calls().at(0).target, QStringLiteral("/opt/quenvar/quenvar-rdp"));
        QCOMPARE(shell.Calls().at(0).arguments, arguments);
        // The dialog shows the command as the argument list joined by blanks, the same text that
        // Text() builds.
        QCOMPARE(answer.Command, arguments.join(' '));
        QCOMPARE(answer.Label1, Pick("1. Credentials to connect to the Quenvar University Cloud Gateway "
                                     "'cloud.quenvar.example':",
                                     "1. Benutzername und Kennwort zur Verbindung zum Quenvar University Cloud Gateway "
                                     "'cloud.quenvar.example':"));
        QCOMPARE(answer.Label2, Pick("2. Credentials to connect to the training system 'lab101.cloud.quenvar.example':",
                                     "2. Benutzername und Kennwort zur Verbindung zum Trainingssystem "
                                     "'lab101.cloud.quenvar.example':"));
        // The first user field takes the login user from the context, jane.doe, whatever account
        // was picked.
        QCOMPARE(answer.Edit12, QStringLiteral("jane.doe"));
        QTEST(answer.Edit22, "remoteUser");
        QTEST(answer.Edit24, "remotePassword");
        QTEST(answer.Edit24Enabled, "passwordEnabled");
        // Closing the dialog with ResultClose must not call Help.
        QVERIFY(f.HelpSenders.isEmpty());
        // A second use shows the dialog again and starts the app again.
        f.Join->ActionConnectViaRDPExecute(tag >= 0 ? entry.get() : nullptr);
        QCOMPARE(shell.Calls().size(), 2);
    }

    void templatesInAnyCase()
    {
        TConnectRDP dialog;
        QVERIFY(dialog.Label1Template().contains(QLatin1String("%Gateway%")));
        QVERIFY(dialog.Label2Template().contains(QLatin1String("%System%")));
        QCOMPARE(dialog.Label14->text(), Pick("<Your Password>", "<Ihr Kennwort>"));
        // Fill puts gw.example in the place of %Gateway% in Label1 and lab.example in the place of
        // %System% in Label2.
        dialog.Fill(QStringLiteral("gw.example"), QStringLiteral("lab.example"), QStringLiteral("me"),
                    QStringLiteral("pw"), QStringLiteral("x"), QStringLiteral("y"));
        QVERIFY(dialog.Label1->text().contains(QLatin1String("'gw.example'")));
        // The template written in other letter case is filled all the same.
        QString upper = dialog.Label1Template();
        upper.replace(QLatin1String("%Gateway%"), QLatin1String("%GATEWAY%"));
        QCOMPARE(QString(upper).replace(QLatin1String("%gateway%"), QLatin1String("gw.example"), Qt::CaseInsensitive),
                 dialog.Label1->text());
    }

    void captions()
    {
        // Each caption is compared with the language chosen in initTestCase; the English title is
        // expected with a trailing blank.
        TConnectRDP dialog;
        QCOMPARE(dialog.windowTitle(), Pick("Connect via Remote Desktop App ", "Verbindung via Remote Desktop App"));
        QCOMPARE(dialog.Label0->text(),
                 Pick("Connecting to the Cloud System requires to enter credentials in two different dialogs",
                      "Die Verbindung zum Cloud System erfordert zwei unterschiedliche Benutzereingaben."));
        QCOMPARE(dialog.Label11->text(), Pick("Username:", "Benutzername:"));
        QCOMPARE(dialog.Label21->text(), Pick("Username:", "Benutzername:"));
        QCOMPARE(dialog.Label13->text(), Pick("Password:", "Kennwort:"));
        QCOMPARE(dialog.Label23->text(), Pick("Password:", "Kennwort:"));
        QCOMPARE(dialog.SpeedPassword->toolTip(), Pick("Show Password", "Zeige Kennwort"));
        QCOMPARE(dialog.ButtonHelp->text(), Pick("Help", "Hilfe"));
        QCOMPARE(dialog.ButtonClose->text(), Pick("Close", "Schlie\u00dfen"));
    }

    void showPasswordKeepsItOutOfTooltips()
    {
        TConnectRDP dialog;
        dialog.Fill(QStringLiteral("gw"), QStringLiteral("lab"), QStringLiteral("me"), QStringLiteral("Login#Secret"),
                    QStringLiteral("x"), QStringLiteral("y"));
        dialog.show();
        const QString hidden = Pick("<Your Password>", "<Ihr Kennwort>");
        QCOMPARE(dialog.Label14->text(), hidden);
        // findChildren searches the whole widget tree, so no tooltip anywhere in the dialog may
        // carry the password, before or after it is shown.
        for (QWidget *widget : dialog.findChildren<QWidget *>())
            QVERIFY2(!widget->toolTip().contains(QLatin1String("Login#Secret")), qPrintable(widget->objectName()));
        // The password shows only while the button is held down. Releasing it restores the
        // placeholder.
        QTest::mousePress(dialog.SpeedPassword, Qt::LeftButton);
        QCOMPARE(dialog.Label14->text(), QStringLiteral("Login#Secret"));
        QTest::mouseRelease(dialog.SpeedPassword, Qt::LeftButton);
        QCOMPARE(dialog.Label14->text(), hidden);
        QTest::mousePress(dialog.SpeedPassword, Qt::LeftButton);
        // A Leave event while the button is still pressed must also hide the password, even though
        // no release follows.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(dialog.SpeedPassword, &leave);
        QCOMPARE(dialog.Label14->text(), hidden);
    }

    void helpClosesAndRunsHelp()
    {
        TJoinFixture f;
        TShellRecorder shell;
        // With ResultHelp the dialog closes and Help gets the entry that started the join.
        TDialogAnswer answer(TConnectRDP::ResultHelp);
        auto entry = f.Entry(0, 22);
        f.Join->ActionConnectViaRDPExecute(entry.get());
        QCOMPARE(f.HelpSenders, QList<QObject *>{entry.get()});
        // Closing (result 8) runs no help.
        TDialogAnswer close(TConnectRDP::ResultClose);
        f.Join->ActionConnectViaRDPExecute(entry.get());
        QCOMPARE(f.HelpSenders.size(), 1);
    }

    void invalidServerStartsNothing_data()
    {
        QTest::addColumn<QString>("extra");
        // Each row refuses one case: a blank in the server name, a blank in the gateway taken from
        // ClientSettings, or no Hostname element at all.
        QTest::newRow("server with a blank") << "<Hostname>lab101 /p:Secret</Hostname><Port>3389</Port>";
        QTest::newRow("gateway with a blank")
            << "<Hostname>lab101</Hostname><ClientSettings>\"RDGWHostName=gw /d:x\"</ClientSettings>";
        QTest::newRow("no server") << "<Port>3389</Port>";
    }
    void invalidServerStartsNothing()
    {
        QFETCH(QString, extra);
        TJoinFixture f(extra);
        TShellRecorder shell;
        TDialogAnswer answer(TConnectRDP::ResultClose);
        auto entry = f.Entry(0, 22);
        f.Join->ActionConnectViaRDPExecute(entry.get());
        // The host check comes before the credentials dialog, so only the invalid-host message
        // appears and nothing is started.
        QVERIFY(shell.Calls().isEmpty());
        QCOMPARE(answer.Shown, QStringList{"InvalidHostMessage"});
        QVERIFY(answer.Messages.at(0).contains(Pick("not a valid host name", "kein g\u00fcltiger Hostname")));
        QVERIFY(f.Log.Lines().last().contains(Pick("not a valid host name", "kein g\u00fcltiger Hostname")));
    }

    void appThatCannotStartIsReported()
    {
        TJoinFixture f;
        // Constructed with false; the test expects every start to fail, so the join shows
        // StartFailedMessage after the dialog.
        TShellRecorder shell(false);
        TDialogAnswer answer(TConnectRDP::ResultClose);
        auto entry = f.Entry(0, 22);
        f.Join->ActionConnectViaRDPExecute(entry.get());
        QCOMPARE(answer.Shown, QStringList({"ConnectRDP", "StartFailedMessage"}));
        const QString text = Pick("The remote desktop app \"/opt/quenvar/quenvar-rdp\" could not be started.",
                                  "Die Remote Desktop App \"/opt/quenvar/quenvar-rdp\" konnte nicht gestartet werden.");
        QCOMPARE(answer.Messages, QStringList{text});
        // The log line ends with the message text after one blank, so it carries a prefix in front
        // of the text.
        QVERIFY(f.Log.Lines().last().endsWith(QLatin1Char(' ') + text));
    }

    void webAddresses_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://meet.example/j/123?pwd=a%20b" << true;
        QTest::newRow("http in capitals") << "HTTP://meet.example/j/1" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("bare path") << "/usr/bin/xterm" << false;
        QTest::newRow("program name") << "calc.exe" << false;
        QTest::newRow("other scheme") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty") << "" << false;
    }
    void webAddresses()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        // The link is HTML-escaped so that characters such as '&' survive inside the MSTeams
        // element of the class XML.
        TJoinFixture f(QStringLiteral("<Hostname>lab</Hostname><MSTeams>") + link.toHtmlEscaped() +
                       QStringLiteral("</MSTeams>"));
        f.WebUrl = link;
        TShellRecorder shell;
        f.Join->ActionConnectMSTeamsExecute();
        f.Join->ActionConnectWebbrowserExecute();
        // Both joins open the same link when it is valid, once each. A refused link opens nothing
        // and writes one log line per join, so two in all.
        QCOMPARE(shell.OpenedTargets(), opened ? QStringList({link, link}) : QStringList());
        QCOMPARE(f.Log.Lines().size(), opened ? 0 : 2);
    }

    void nothingWithoutSelection()
    {
        TJoinFixture f;
        f.Selected = false;
        TShellRecorder shell;
        TDialogAnswer answer(TConnectRDP::ResultClose);
        auto entry = f.Entry(0, 22);
        // Without a selected class none of the three joins shows a dialog, starts anything or
        // writes to the log.
        f.Join->ActionConnectViaRDPExecute(entry.get());
        f.Join->ActionConnectMSTeamsExecute();
        f.Join->ActionConnectWebbrowserExecute();
        QVERIFY(shell.Calls().isEmpty());
        QVERIFY(answer.Shown.isEmpty());
        QVERIFY(f.Log.Lines().isEmpty());
    }
};

// Creates the application, runs every private slot of TestOtherJoin and returns the number of
// failures as the exit code.
QTEST_MAIN(TestOtherJoin)
#include "tst_OtherJoin.moc"
