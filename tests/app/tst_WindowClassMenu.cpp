// The class menu: the account items and the remote desktop app submenu rebuilt at each opening by the
// visibility rules, the fixed items around them, and what the items run.
#include "TClassXml.h"
#include "TWindowTestSupport.h"

#include "app/TClassListWidget.h"
#include "app/TClassMenu.h"
#include "app/TScreenCount.h"
#include "dialogs/TModalRunner.h"
#include "model/tQuenuClass.h"
#include "platform/TShellRecorder.h"
#include "session/TConnectRDP.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace TWindowTestSupport;
using TClassXml::TAccount;

namespace {

const QString Domain = QStringLiteral("@cloud.quenvar.example");

struct TMenuState
{
    QStringList VisibleAccounts;
    QStringList Entries; // caption and image index of each submenu entry
    bool Connect = false;
    bool ConnectEnabled = false;
    bool ConnectAs = false;
    bool N2 = false;
    bool Teams = false;
    bool ViaRdp = false;
};

TMenuState StateOf(TQuenuCloudMain &window)
{
    TMainComponents &c = window.Components;
    TMenuState state;
    for (QAction *item : window.ClassMenu().AccountItems()) {
        if (item->isVisible())
            state.VisibleAccounts << item->text();
    }
    for (QAction *entry : c.PopupConnectViaRDP->actions()) {
        if (entry->isVisible())
            state.Entries << entry->text() + QLatin1Char('/') + entry->property("ImageIndex").toString();
    }
    state.Connect = c.PopupConnect->isVisible();
    state.ConnectEnabled = c.PopupConnect->isEnabled();
    state.ConnectAs = c.PopupConnectAs->isVisible();
    state.N2 = c.PopupMenuN2->isVisible();
    state.Teams = c.PopupConnectMSTeams->isVisible();
    state.ViaRdp = c.PopupConnectViaRDP->menuAction()->isVisible();
    return state;
}

// "connect,enabled,as,n2,teams,app" as flags.
QString Flags(const TMenuState &s)
{
    QStringList on;
    const std::pair<bool, const char *> flags[] = {{s.Connect, "connect"}, {s.ConnectEnabled, "enabled"},
                                                   {s.ConnectAs, "as"},    {s.N2, "n2"},
                                                   {s.Teams, "teams"},     {s.ViaRdp, "app"}};
    for (const auto &[value, name] : flags) {
        if (value)
            on << QLatin1String(name);
    }
    return on.join(QLatin1Char(','));
}

} // namespace

Q_DECLARE_METATYPE(QList<TAccount>)

class TestWindowClassMenu : public QObject
{
    Q_OBJECT

private:
    QList<QPointer<QObject>> fLogins;

private Q_SLOTS:
    void init()
    {
        ResetSettings();
        TScreenCount::SetOverride(1);
    }
    void cleanup()
    {
        TScreenCount::SetOverride(0);
        TModalRunner::SetHook(nullptr);
    }

    void visibilityRules_data()
    {
        QTest::addColumn<QList<TAccount>>("accounts");
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("loginUser");
        QTest::addColumn<int>("screens");
        QTest::addColumn<bool>("connectError");
        QTest::addColumn<bool>("alwaysConnect");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("flags");

        const QString lab = QStringLiteral("<Hostname>lab101.cloud.quenvar.example</Hostname>");
        const QList<TAccount> byLogon{{"a-free", "p", "0", ""},
                                      {"b-mine", "p", "0", "JANE.DOE" + Domain},
                                      {"c-other", "p", "0", "max" + Domain},
                                      {"d-shown-name", "p", "0", "jane doe"}};
        QTest::newRow("logon name: empty, login field, top bar name")
            << byLogon << lab << "jane.doe" + Domain << 1 << false << false
            << QStringList{"a-free", "b-mine", "d-shown-name"} << 3 << "connect,enabled,as";
        QTest::newRow("logon name against a login typed with blanks")
            << byLogon << lab << "  jane.doe" + Domain + " " << 1 << false << false
            << QStringList{"a-free", "b-mine", "d-shown-name"} << 3 << "connect,enabled,as";

        const QList<TAccount> service{{"JANE.DOE" + Domain, "", "0", "someone"},
                                      {"max" + Domain, "", "0", ""},
                                      {"cloud\\jane.doe", "", "0", ""},
                                      {Domain, "", "0", ""}};
        QTest::newRow("service accounts: the login user's in other case only")
            << service << lab << "Jane.Doe" + Domain << 1 << false << false << QStringList{Domain, "JANE.DOE" + Domain}
            << 2 << "connect,enabled,as";
        QTest::newRow("service account in domain-label form")
            << service << lab << "cloud\\Jane.Doe" << 1 << false << false << QStringList{Domain, "cloud\\jane.doe"} << 2
            << "connect,enabled,as";
        QTest::newRow("no system in any letter case")
            << service << "<Hostname>NoSystem</Hostname><RdpDownloadAllowed>true</RdpDownloadAllowed>"
            << "jane.doe" + Domain << 1 << false << false << QStringList{Domain} << 0 << "";

        const QList<TAccount> strangers{{"s1", "p", "3391", "x"}, {"s2", "p", "3392", "y"}};
        QTest::newRow("accounts with ports: connect without account disabled")
            << strangers << lab << "me" << 1 << false << false << QStringList{} << 0 << "connect,as";
        QTest::newRow("... unless the trainers' panel shows")
            << strangers << lab << "me" << 1 << false << true << QStringList{} << 0 << "connect,enabled,as";
        QTest::newRow("enable all logins")
            << strangers << lab + "<ClientSettings>ClassEnableAllLogins=1</ClientSettings>"
            << "me" << 1 << false << false << QStringList{"s1", "s2"} << 2 << "connect,as";
        QTest::newRow("disable all logins wins")
            << byLogon << lab + "<ClientSettings>ClassEnableAllLogins=1,ClassDisableAllLogins=true</ClientSettings>"
            << "jane.doe" + Domain << 2 << true << false << QStringList{} << 0 << "connect,enabled,as";
        QTest::newRow("disable all, app download allowed")
            << byLogon
            << lab + "<ClientSettings>ClassDisableAllLogins=1</ClientSettings><RdpDownloadAllowed>true"
                     "</RdpDownloadAllowed>"
            << "jane.doe" + Domain << 1 << false << false << QStringList{} << 0 << "connect,enabled,as,n2,app";
        QTest::newRow("two screens: two app entries per account")
            << byLogon << lab << "jane.doe" + Domain << 2 << false << false
            << QStringList{"a-free", "b-mine", "d-shown-name"} << 6 << "connect,enabled,as";
        QTest::newRow("after a connection error the app is offered")
            << byLogon << lab << "jane.doe" + Domain << 1 << true << false
            << QStringList{"a-free", "b-mine", "d-shown-name"} << 3 << "connect,enabled,as,n2,app";
        QTest::newRow("video conference")
            << byLogon << lab + "<MSTeams>https://meet.example/j/1</MSTeams>"
            << "jane.doe" + Domain << 1 << false << false << QStringList{"a-free", "b-mine", "d-shown-name"} << 3
            << "connect,enabled,as,n2,teams";
        QTest::newRow("no accounts")
            << QList<TAccount>{}
            << lab + "<RdpDownloadAllowed>true</RdpDownloadAllowed><MSTeams>https://meet.example/j/1</MSTeams>"
            << "me" << 2 << true << false << QStringList{} << 0 << "connect,enabled,teams";
    }
    void visibilityRules()
    {
        QFETCH(QList<TAccount>, accounts);
        QFETCH(QString, elements);
        QFETCH(QString, loginUser);
        QFETCH(int, screens);
        QFETCH(bool, connectError);
        QFETCH(bool, alwaysConnect);
        QFETCH(int, entries);
        TScreenCount::SetOverride(screens);
        const QDomDocument doc = TClassXml::Document(TClassXml::ClassText(accounts, elements));
        auto window = NewWindow(&fLogins);
        window->Components.LoginUser->setText(loginUser);
        window->Components.LabelTopUserName->setText(QStringLiteral(" Jane Doe "));
        window->ConnectErrorDisplayed = connectError;
        auto *record = new tQuenuClass(doc.documentElement());
        record->SetAlwaysConnect(alwaysConnect);
        window->Components.ListBoxClasses->AddObject(QStringLiteral("k"), record);
        window->Components.ListBoxClasses->setCurrentRow(0);

        // Opened twice: each account is listed once.
        for (int opening = 0; opening < 2; ++opening) {
            window->PopupMenuClassesPopup();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const TMenuState state = StateOf(*window);
            QTEST(state.VisibleAccounts, "visible");
            QCOMPARE(state.Entries.size(), entries);
            QTEST(Flags(state), "flags");
            QCOMPARE(window->ClassMenu().AccountItems().size(), accounts.size());
        }
        // The account items follow "Connect as..." and come before the second separator, in account order.
        const QList<QAction *> actions = window->Components.PopupMenuClasses->actions();
        QCOMPARE(actions.at(2), window->Components.PopupConnectAs);
        QCOMPARE(actions.at(3 + accounts.size()), window->Components.PopupMenuN2);
        for (int i = 0; i < accounts.size(); ++i)
            QCOMPARE(actions.at(3 + i)->property("Tag").toInt(), i);
        if (screens > 1 && entries > 0) {
            const QList<QAction *> submenu = window->Components.PopupConnectViaRDP->actions();
            QCOMPARE(submenu.at(0)->property("ImageIndex").toInt(), 22);
            QCOMPARE(submenu.at(1)->property("ImageIndex").toInt(), 23);
            QCOMPARE(submenu.at(0)->property("Tag"), submenu.at(1)->property("Tag"));
        }
    }

    void accountNamesShownAsTheyAre()
    {
        const QString longName = QStringLiteral("R&D ") + QString(150, QLatin1Char('x')) + QStringLiteral("&&end");
        const QDomDocument doc = TClassXml::Document(
            TClassXml::ClassText({{longName, "p", "0", ""}}, QStringLiteral("<Hostname>lab</Hostname>")));
        auto window = NewWindow(&fLogins);
        window->Components.ListBoxClasses->AddObject(QStringLiteral("k"), new tQuenuClass(doc.documentElement()));
        window->Components.ListBoxClasses->setCurrentRow(0);
        window->PopupMenuClassesPopup();
        QAction *item = window->ClassMenu().AccountItems().value(0);
        QVERIFY(item);
        // Every "&" doubled for Qt, so the menu shows (and the painter draws) the name itself, uncut.
        QCOMPARE(item->text(), QString(longName).replace(QLatin1String("&"), QLatin1String("&&")));
        QCOMPARE(window->Components.PopupConnectViaRDP->actions().value(0)->text(), item->text());
    }

    void itemsRunTheirCommands()
    {
        const QDomDocument doc = TClassXml::Document(
            TClassXml::ClassText({{"b-second", "p2", "3392", ""}, {"a-first", "p1", "3391", ""}},
                                 QStringLiteral("<Hostname>lab101.cloud.quenvar.example</Hostname><Port>3389</Port>")));
        TScreenCount::SetOverride(2);
        auto window = NewWindow(&fLogins);
        window->Components.ListBoxClasses->AddObject(QStringLiteral("k"), new tQuenuClass(doc.documentElement()));
        window->Components.ListBoxClasses->setCurrentRow(0);
        window->PopupMenuClassesPopup();

        // An account item runs the connect operation with itself as the sender; its tag picks the account.
        QSignalSpy connects(window.get(), &TQuenuCloudMain::RDPConnectRequested);
        QAction *second = window->ClassMenu().AccountItems().at(1);
        second->trigger();
        QCOMPARE(connects.size(), 1);
        QCOMPARE(connects.at(0).at(0).value<QObject *>(), second);
        QCOMPARE(second->property("Tag").toInt(), 1);
        QCOMPARE(second->text(), QStringLiteral("b-second"));

        // The app entry for all monitors opens the dialog, which starts the app on all monitors.
        TShellRecorder shell;
        QStringList shown;
        TModalRunner::SetHook([&shown](QDialog *dialog) {
            shown << dialog->objectName();
            dialog->done(TConnectRDP::ResultClose);
        });
        WriteSetting(QStringLiteral("RemoteDesktopApp"), QStringLiteral("/usr/local/bin/other-rdp"));
        QAction *allMonitors = window->Components.PopupConnectViaRDP->actions().at(1);
        QCOMPARE(allMonitors->property("ImageIndex").toInt(), 23);
        allMonitors->trigger();
        QCOMPARE(shown, QStringList{"ConnectRDP"});
        QCOMPARE(shell.Calls().size(), 1);
        QCOMPARE(shell.Calls().at(0).target, QStringLiteral("/usr/local/bin/other-rdp"));
        QCOMPARE(shell.Calls().at(0).arguments,
                 QStringList({"/multimon", "/v:lab101.cloud.quenvar.example:3391", "/g:cloud.quenvar.example", "/f"}));
    }

    void defaultAppBesideTheProgram()
    {
        auto window = NewWindow(&fLogins);
        QCOMPARE(window->RemoteDesktopApp(), QCoreApplication::applicationDirPath() + QStringLiteral("/quenvar-rdp"));
    }

    void noSelectionKeepsFixedItems()
    {
        auto window = NewWindow(&fLogins);
        window->Components.PopupConnect->setVisible(false);
        window->PopupMenuClassesPopup();
        QVERIFY(window->ClassMenu().AccountItems().isEmpty());
        QVERIFY(!window->Components.PopupConnect->isVisible());
    }
};

QTEST_MAIN(TestWindowClassMenu)
#include "tst_WindowClassMenu.moc"
