// The interface language of the window and its dialogs: built three times, for a German (Germany) locale, an
// Austrian German locale and an English locale with the setting "Language" 2 (see window.cmake).
#include "TWindowFixture.h"
#include "TWindowTestSupport.h"

#include "app/TClassListWidget.h"
#include "app/TImage.h"
#include "app/TPanel.h"
#include "app/TToggleSwitch.h"
#include "core/TLanguage.h"
#include "dialogs/TCloudAbout.h"
#include "dialogs/TDisconnectError.h"
#include "dialogs/TLoginError.h"
#include "dialogs/TModalRunner.h"
#include "dialogs/TQuenvarUniversityCloudLicenseDlg.h"
#include "model/TClassCard.h"
#include "model/tQuenuClass.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace TWindowTestSupport;

namespace {

// Whether this run expects German texts (set per run in window.cmake).
const bool EXPECT_GERMAN = qEnvironmentVariable("WINDOW_TEST_EXPECT_GERMAN") == QLatin1String("1");

// The text of a component: a panel's caption, a label's text, an action's caption, a menu's title; "hint" is
// the tool tip.
QString TextOf(QObject *component, const QString &property)
{
    if (property == QLatin1String("hint"))
        return component->property("toolTip").toString();
    if (auto *panel = qobject_cast<TPanel *>(component))
        return panel->Caption();
    if (auto *label = qobject_cast<QLabel *>(component))
        return label->text();
    if (auto *action = qobject_cast<QAction *>(component))
        return action->text();
    if (auto *menu = qobject_cast<QMenu *>(component))
        return menu->title();
    return QStringLiteral("<unknown component>");
}

} // namespace

class TestWindowLanguage : public QObject
{
    Q_OBJECT

private:
    QList<QPointer<QObject>> fLogins;
    std::unique_ptr<TQuenuCloudMain> fWindow;

private Q_SLOTS:
    void initTestCase()
    {
        ResetSettings();
        if (qEnvironmentVariableIsSet("WINDOW_TEST_LANGUAGE_SETTING"))
            WriteSetting(QStringLiteral("Language"), qEnvironmentVariable("WINDOW_TEST_LANGUAGE_SETTING"));
        fWindow = NewWindow(&fLogins);
        fWindow->CreateDialogs();
    }
    void cleanupTestCase() { fWindow.reset(); }

    void languageDecision()
    {
        QCOMPARE(TLanguage::IsGerman(), EXPECT_GERMAN);
        QCOMPARE(fWindow->Components.ActionLanguageGerman->isChecked(), EXPECT_GERMAN);
        QCOMPARE(fWindow->Components.ActionLanguageEnglish->isChecked(), !EXPECT_GERMAN);
    }

    void windowTexts_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        auto row = [](const char *component, const char *property, const char *english, const char *german) {
            QTest::addRow("%s %s", component, property)
                << QString::fromLatin1(component) << QString::fromLatin1(property) << QString::fromUtf8(english)
                << QString::fromUtf8(german);
        };
        row("PanelTopLogin", "caption", "Login    ", "Start      ");
        row("PanelTopClasses", "caption", "Home    ", "Start      ");
        row("PanelTopClasses", "hint", "Upcoming Classes", "Ihre Seminare");
        row("LabelTopUserName", "hint", "Current User", "Angemeldeter Benutzer");
        row("ImageTopRDPFullScreen", "hint", "Full Screen", "Vollbild");
        row("ImageTopRDPDisconnect", "hint", "Disconnect from Cloud System", "Verbindung Trennen");
        row("LabelTop3", "caption", "Course Catalogue and More ", "Kurskatalog und mehr");
        row("LabelLogin2", "caption", "To Continue, please login with your provided credentials.",
            "Bitte geben Sie Ihre Benutzerdaten ein, die Sie per E-Mail erhalten haben.");
        row("LabelLoginUser", "caption", "Username:", "Benutzname:");
        row("LabelLoginPassword", "caption", "Password:", "Kennwort:");
        row("LabelLogin5", "caption", "Save Credentials and Autologin", "Einstellungen speichern");
        row("PanelLoginContinue", "caption", "Login   ", "Anmelden");
        row("ActionRDPDisconnect", "caption", "Disconnect", "Trennen");
        row("ActionRDPResize", "caption", "Resize", "Größe anpassen");
        row("ActionRDPConnect", "caption", "Connect", "Verbinden");
        row("ActionAbout", "caption", "About", "Über...");
        row("ActionExit", "caption", "&Exit", "Schließen");
        row("ActionFullScreen", "caption", "Full Screen", "Vollbild");
        row("ActionLogin", "caption", "Continue", "Anmelden");
        row("ActionLogoff", "caption", "Logoff", "Abmelden");
        row("ActionShowClasses", "caption", "Home", "Start");
        row("ActionShowLogin", "caption", "Login", "Anmelden");
        row("ActionHelp", "caption", "Help", "Hilfe");
        row("PopupLanguages", "caption", "Language", "Sprache");
        row("PopupLanguageEnglisch", "caption", "English", "Englisch");
        row("ActionLanguageEnglish", "caption", "English", "English");
        row("ActionRestart", "caption", "Restart", "Neustart");
        row("ActionConnectViaRDP", "caption", "Connect via Remote Desktop", "Via Remote Desktop verbinden");
        row("ActionConnectMSTeams", "caption", "Connect to Video Conference", "Mit der Videokonferenz verbinden");
        row("ActionConnectWebbrowser", "caption", "Connect via Webbrowser", "via Webbrowser verbinden");
        row("PanelBottomRestart", "caption", "Restart", "Neustart");
        row("PanelBottomRestart", "hint", "Restart Quenvar University Cloud App",
            "Neustart der Quenvar University Cloud App");
        row("LabelClassesTop", "caption", "Upcoming Classes", "Seminare");
        row("LabelClassesTopHint", "caption",
            "To connect to your Quenvar University Cloud System click on \"Connect\" and select a User below \"Connect "
            "as...\" or select \"Connect\" to enter other credentials during login. Connection is only available "
            "between class start and end time.",
            "Um sich mit Ihrem Quenvar Universtiy Cloud System zu verbinden, betätigen Sie die Schaltfläche "
            "\"Verbinden\" und wählen Sie einen Benutzer unterhalb von \"Verbinden als...\" aus. Eine Verbindung ist "
            "nur zwischen Start- und Endezeit des Seminars möglich.");
        row("LabelTestText", "caption",
            "To test the connection to the Quenvar University Cloud, please press the button \"Test Connection\". If "
            "the connection fails, please check your internet connection and firewall rules (Remote desktop protocol "
            "must not be blocked by your company).",
            "Zum Testen der Verbindung betätigen Sie die Schaltfläche \"Verbindung testen\". Wenn das fehlschlägt, "
            "prüfen Sie Ihre Internetverbindung und Firewallregeln (Das Remote Desktop Protokoll darf nicht geblockt "
            "werden).");
        row("PanelTestConnection", "caption", "Test Connection", "Verbindung testen");
        row("LabelTrainer", "caption", "For Trainers and Administrators:", "Für Trainer und Administratoren");
        row("PanelTrainerConnect", "caption", "Connect to", "Verbinden mit");
        row("PanelTrainerFeedback", "caption", "Course Evaluation", "Kursevaluation");
        row("PopupConnectAs", "caption", "&Connect as...", "Verbinden als...");
        row("PopupConnectViaRDP", "caption", "Connect via Remote Desktop App", "Verbinden über RemotedesktopApp");
        // Texts outside the table stay English.
        row("LabelTopQuenvarCloud", "caption", "Quenvar University Cloud", "Quenvar University Cloud");
        row("LabelLogin1", "caption", "Cloud App", "Cloud App");
        row("ActionTrainerFeedback", "caption", "Course Evaluation", "Course Evaluation");
        row("ActionQuenuCloud", "caption", "Quenvar University Cloud Web", "Quenvar University Cloud Web");
        row("PopupWebSites", "caption", "WWW", "WWW");
        row("PanelTrainerAuth", "caption", "Network Level Authentication", "Network Level Authentication");
        row("LabelBottomQuenvar", "caption", "Quenvar University Control Germany",
            "Quenvar University Control Germany");
    }
    void windowTexts()
    {
        QFETCH(QString, component);
        QFETCH(QString, property);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QObject *found = fWindow->findChild<QObject *>(component);
        QVERIFY2(found, qPrintable(component));
        QCOMPARE(TextOf(found, property), EXPECT_GERMAN ? german : english);
    }

    void saveSwitchAndLogoffHint()
    {
        TToggleSwitch *save = fWindow->Components.LoginSave;
        QCOMPARE(save->CaptionOn(), EXPECT_GERMAN ? QStringLiteral("Ja") : QStringLiteral("Yes"));
        QCOMPARE(save->CaptionOff(), EXPECT_GERMAN ? QStringLiteral("Nein") : QStringLiteral("No"));
        fWindow->Components.LoginUser->setText(QStringLiteral("jane"));
        fWindow->SetPage(1);
        QCOMPARE(fWindow->Components.ImageTopLogOut->property("toolTip").toString(),
                 EXPECT_GERMAN ? QStringLiteral("jane@cloud.quenvar.example abmelden")
                               : QStringLiteral("Logoff jane@cloud.quenvar.example"));
    }

    void dialogTexts()
    {
        TDisconnectError *disconnect = fWindow->DisconnectError;
        QCOMPARE(disconnect->windowTitle(), EXPECT_GERMAN ? QStringLiteral("Fehler") : QString());
        QCOMPARE(disconnect->Message1->text(),
                 EXPECT_GERMAN ? QStringLiteral("Die Verbindung zum System wurde unerwartet beendet.")
                               : QStringLiteral("You have been unexpectedly disconnected from your system"));
        QCOMPARE(disconnect->Message2->text(),
                 EXPECT_GERMAN ? QStringLiteral("Bitte überpüfen:") : QStringLiteral("Please verify"));
        QCOMPARE(disconnect->ButtonReconnect->text(),
                 EXPECT_GERMAN ? QStringLiteral("Erneut verbinden") : QStringLiteral("Reconnect"));
        QCOMPARE(disconnect->ButtonOK->text(), EXPECT_GERMAN ? QStringLiteral("Schließen") : QStringLiteral("Close"));

        TModalRunner::SetHook([](QDialog *dialog) { dialog->done(1); });
        fWindow->ShowError(QStringLiteral("404=Not Found"));
        TModalRunner::SetHook(nullptr);
        TLoginError *login = fWindow->LoginError;
        QCOMPARE(login->windowTitle(), EXPECT_GERMAN ? QStringLiteral("Fehler") : QStringLiteral("Error"));
        QCOMPARE(login->Message1->text(), EXPECT_GERMAN ? QStringLiteral("Anmeldung fehlgeschlagen")
                                                        : QStringLiteral("Ooops...    Login failed"));
        QCOMPARE(login->Message3->text(), EXPECT_GERMAN ? QStringLiteral("- Benutzername und Kennwort")
                                                        : QStringLiteral("- Username and Password"));
        QCOMPARE(login->Message5->text(), EXPECT_GERMAN ? QStringLiteral("Fehler:") : QStringLiteral("Errorcode:"));

        QCOMPARE(fWindow->CloudAbout->LabelAutor->text(),
                 EXPECT_GERMAN ? QStringLiteral("Autor:") : QStringLiteral("Author:"));
        QCOMPARE(fWindow->CloudAbout->ButtonLicense->text(),
                 EXPECT_GERMAN ? QStringLiteral("Lizenzinformation") : QStringLiteral("License Agreement"));
        QCOMPARE(fWindow->QuenvarUniversityCloudLicenseDlg->windowTitle(),
                 EXPECT_GERMAN ? QStringLiteral("Lizenzbestimmungen zur Benutzung dieser Software")
                               : QStringLiteral("License Terms for the Use of this Computer Software"));
        // The terms are English in both languages.
        QVERIFY(
            TQuenvarUniversityCloudLicenseDlg::LicenseText().contains(QStringLiteral("1.\tFormation of Agreement")));
    }

    void cardTypeTexts()
    {
        TWindowFixture::ApplyAnswer(*fWindow, TWindowFixture::LoginAnswer());
        QStringList types;
        for (tQuenuClass *record : fWindow->Components.ListBoxClasses->Objects())
            types << TClassCard::Content(*record).TypeText;
        QCOMPARE(types, EXPECT_GERMAN
                            ? (QStringList{"Access to a Cloud System", "Klassenraumtraining", "Klassenraumtraining",
                                           "Online", "Online"})
                            : (QStringList{"Access to a Cloud System", "Instructor Led Training",
                                           "Instructor Led Training", "Virtual Classroom", "Virtual Classroom"}));
    }
};

QTEST_MAIN(TestWindowLanguage)
#include "tst_WindowLanguage.moc"
