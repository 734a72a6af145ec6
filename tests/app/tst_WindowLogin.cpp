// The login fields and the lifecycle around them: arming, domain completion, saving credentials, the first key
// press, the show-password button, credentials from "-U" or "Settings", the automatic login, activation after
// modal dialogs, restart, the language menu and the web sites.
#include "TWindowTestSupport.h"

#include "app/TImage.h"
#include "app/TLoginFields.h"
#include "app/TPanel.h"
#include "app/TToggleSwitch.h"
#include "core/Credentials.h"
#include "core/TEventLog.h"
#include "dialogs/TCloudAbout.h"
#include "dialogs/TModalRunner.h"
#include "platform/TProgramFolder.h"
#include "platform/TShellRecorder.h"
#include "rdp/TRemoteDesktopControlFactory.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace TWindowTestSupport;

class TestWindowLogin : public QObject
{
    Q_OBJECT

private:
    QList<QPointer<QObject>> fLogins;

    static int SetPageCount(TQuenuCloudMain &window, int page)
    {
        return window.EventLog().Lines().filter(QStringLiteral(" SetPage %1").arg(page)).size();
    }

private Q_SLOTS:
    void init()
    {
        ResetSettings();
        fLogins.clear();
    }
    void cleanup() { TModalRunner::SetHook(nullptr); }

    void loginButtonArmedByBothFields_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("armed");
        QTest::newRow("both") << "jane"
                              << "secret" << true;
        QTest::newRow("no password") << "jane"
                                     << "" << false;
        QTest::newRow("blank password") << "jane"
                                        << " \t " << false;
        QTest::newRow("no user") << ""
                                 << "secret" << false;
        QTest::newRow("control characters only") << "\x01\x1f"
                                                 << "secret" << false;
    }
    void loginButtonArmedByBothFields()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, armed);
        auto window = NewWindow(&fLogins);
        window->Components.LoginUser->setText(user);
        window->Components.LoginPassword->setText(password);
        QCOMPARE(window->Components.PanelLoginContinue->cursor().shape(),
                 armed ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QCOMPARE(window->LoginFields().LoginArmed(), armed);
    }

    void domainCompletion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("passwordFocus");
        QTest::newRow("at and first letter") << "jane@c"
                                             << "jane@cloud.quenvar.example" << true;
        QTest::newRow("capital letter") << "jane@C"
                                        << "jane@Cloud.quenvar.example" << true;
        QTest::newRow("another domain letter") << "jane@x"
                                               << "jane@x" << false;
        QTest::newRow("a domain that starts alike") << "jane@co"
                                                    << "jane@cloud.quenvar.exampleo" << true;
    }
    void domainCompletion()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(bool, passwordFocus);
        auto window = NewWindow(&fLogins);
        window->activateWindow();
        window->Components.LoginUser->setFocus();
        QTest::keyClicks(window->Components.LoginUser, typed);
        QCOMPARE(window->Components.LoginUser->text(), result);
        if (passwordFocus)
            QTRY_VERIFY(window->Components.LoginPassword->hasFocus());
    }

    void trainerConnectArmedByText()
    {
        auto window = NewWindow(&fLogins);
        window->FillTrainerSystems(QStringLiteral("Administrator"));
        QCOMPARE(window->Components.PanelTrainerConnect->cursor().shape(), Qt::PointingHandCursor);
        window->Components.ComboBoxTrainer->setEditText(QString());
        QCOMPARE(window->Components.PanelTrainerConnect->cursor().shape(), Qt::ArrowCursor);
        window->Components.ComboBoxTrainer->setEditText(QStringLiteral("host.example:3390"));
        QCOMPARE(window->Components.PanelTrainerConnect->cursor().shape(), Qt::PointingHandCursor);
    }

    void connectRequestsNameTheirSender()
    {
        // The requests connect for real; a scripted control keeps them off the network.
        TRemoteDesktopControlFactory::InstallFake();
        auto window = NewWindow(&fLogins);
        TMainComponents &c = window->Components;
        QList<QObject *> senders;
        connect(window.get(), &TQuenuCloudMain::RDPConnectRequested, this, [&](QObject *sender) { senders << sender; });
        window->FillTrainerSystems(QStringLiteral("Administrator"));
        window->UpdateTestPanel();
        window->SetPage(2);
        QTest::keyClick(c.ComboBoxTrainer, 'x'); // the first key press only enables the password button
        QTest::keyClick(c.ComboBoxTrainer, Qt::Key_Return);
        QTest::mouseClick(c.PanelTrainerConnect, Qt::LeftButton);
        QTest::mouseClick(c.PanelTestConnection, Qt::LeftButton);
        c.PopupConnect->trigger();
        QCOMPARE(senders, (QList<QObject *>{c.ComboBoxTrainer, c.PanelTrainerConnect, c.PanelTestConnection,
                                            c.ActionRDPConnect}));
    }

    void credentialsSavedWhileSwitchIsOn()
    {
        auto window = NewWindow(&fLogins);
        window->Components.LoginSave->SetOn(true);
        window->Components.LoginUser->setText(QStringLiteral(" jane "));
        window->Components.LoginPassword->setText(QStringLiteral("pw "));
        QCOMPARE(ReadSetting(QStringLiteral("Settings")),
                 EncodeCredentials(QStringLiteral("jane"), QStringLiteral("pw")));
        QTest::mouseClick(window->Components.LoginSave, Qt::LeftButton);
        QVERIFY(!window->Components.LoginSave->IsOn());
        bool exists = true;
        ReadSetting(QStringLiteral("Settings"), &exists);
        QVERIFY(!exists);
        QTest::mouseClick(window->Components.LoginSave, Qt::LeftButton);
        QCOMPARE(ReadSetting(QStringLiteral("Settings")),
                 EncodeCredentials(QStringLiteral("jane"), QStringLiteral("pw")));
    }

    void credentialSources_data()
    {
        QTest::addColumn<QStringList>("commandLine");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("save");
        const QString savedText = EncodeCredentials(QStringLiteral("saved"), QStringLiteral("savedpw"));
        const QString passed = EncodeCredentials(QStringLiteral(" cmd "), QStringLiteral("cmdpw"));
        QTest::newRow("saved only") << QStringList{"app"} << savedText << "saved"
                                    << "savedpw" << true;
        QTest::newRow("-U wins over saved") << QStringList{"app", "-U" + passed} << savedText << "cmd"
                                            << "cmdpw" << true;
        QTest::newRow("-u, nothing saved") << QStringList{"app", "-u" + passed} << QString() << "cmd"
                                           << "cmdpw" << false;
        QTest::newRow("other argument ignored") << QStringList{"app", "-x" + passed} << savedText << "saved"
                                                << "savedpw" << true;
        QTest::newRow("nothing") << QStringList{"app"} << QString() << ""
                                 << "" << false;
    }
    void credentialSources()
    {
        QFETCH(QStringList, commandLine);
        QFETCH(QString, saved);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, save);
        if (!saved.isEmpty())
            WriteSetting(QStringLiteral("Settings"), saved);
        auto window = NewWindow(&fLogins, commandLine);
        window->SetPage(1);
        QCOMPARE(window->Components.LoginUser->text(), user);
        QCOMPARE(window->Components.LoginPassword->text(), password);
        // With credentials the switch follows "Settings"; without, the key exists here, so it starts off.
        QCOMPARE(window->Components.LoginSave->IsOn(), save);
        QCOMPARE(window->Components.TimerAutoLogin->isActive(), !user.isEmpty());
    }

    void firstStartWithoutKey()
    {
        ResetSettings(false);
        auto window = NewWindow(&fLogins);
        window->SetPage(1);
        QVERIFY(window->Components.LoginSave->IsOn());
        QVERIFY(window->Components.LoginUser->text().isEmpty());
        QVERIFY(!window->LoginFields().LoginArmed());
        QVERIFY(!window->Components.TimerAutoLogin->isActive());
        QTRY_VERIFY(window->Components.LoginUser->hasFocus());
    }

    void automaticLoginOnceAfterFill()
    {
        WriteSetting(QStringLiteral("Settings"), EncodeCredentials(QStringLiteral("jane"), QStringLiteral("pw")));
        auto window = NewWindow(&fLogins);
        window->FormActivate();
        QTRY_COMPARE_WITH_TIMEOUT(fLogins.size(), 1, 10000);
        QCOMPARE(fLogins.first().data(), window->Components.PanelLoginContinue);
        QVERIFY(!window->Components.TimerAutoLogin->isActive());
        // A later display of the login page fills the fields again but does not log in by itself.
        window->FormActivate();
        QCOMPARE(window->Components.LoginUser->text(), QStringLiteral("jane"));
        QVERIFY(!window->Components.TimerAutoLogin->isActive());
        QTRY_VERIFY(window->Components.LoginPassword->hasFocus());
        QCOMPARE(fLogins.size(), 1);
    }

    void noAutomaticLoginWithoutCredentials()
    {
        auto window = NewWindow(&fLogins);
        window->FormActivate();
        QVERIFY(!window->Components.TimerAutoLogin->isActive());
        // A later fill from credentials does not arm it either: the first display has passed.
        WriteSetting(QStringLiteral("Settings"), EncodeCredentials(QStringLiteral("jane"), QStringLiteral("pw")));
        window->SetPage(1);
        QCOMPARE(window->Components.LoginUser->text(), QStringLiteral("jane"));
        QVERIFY(!window->Components.TimerAutoLogin->isActive());
        QVERIFY(fLogins.isEmpty());
    }

    void firstKeyPressEmptiesFilledPassword()
    {
        WriteSetting(QStringLiteral("Settings"), EncodeCredentials(QStringLiteral("jane"), QStringLiteral("pw")));
        auto window = NewWindow(&fLogins);
        window->SetPage(1);
        window->Components.TimerAutoLogin->stop();
        QVERIFY(!window->Components.SpeedPassword->isEnabled());
        // Keys that type no character are no key press.
        QTest::keyClick(window->Components.LoginPassword, Qt::Key_End);
        QTest::keyClick(window->Components.LoginPassword, Qt::Key_Tab);
        QTest::keyClick(window->Components.LoginPassword, Qt::Key_Shift);
        QCOMPARE(window->Components.LoginPassword->text(), QStringLiteral("pw"));
        QTest::keyClick(window->Components.LoginPassword, 'x');
        QCOMPARE(window->Components.LoginPassword->text(), QStringLiteral("x"));
        QVERIFY(window->Components.SpeedPassword->isEnabled());
        QTest::keyClick(window->Components.LoginPassword, 'y');
        QCOMPARE(window->Components.LoginPassword->text(), QStringLiteral("xy"));
    }

    void enterKeys()
    {
        WriteSetting(QStringLiteral("Settings"), EncodeCredentials(QStringLiteral("jane"), QStringLiteral("pw")));
        auto window = NewWindow(&fLogins);
        window->SetPage(1);
        window->Components.TimerAutoLogin->stop();
        // Enter as the very first key only empties the password.
        QTest::keyClick(window->Components.LoginPassword, Qt::Key_Return);
        QVERIFY(window->Components.LoginPassword->text().isEmpty());
        QVERIFY(fLogins.isEmpty());
        QTest::keyClicks(window->Components.LoginPassword, QStringLiteral("pw2"));
        window->activateWindow();
        window->Components.LoginUser->setFocus();
        QTest::keyClick(window->Components.LoginUser, Qt::Key_Return);
        QTRY_VERIFY(window->Components.LoginPassword->hasFocus());
        QTest::keyClick(window->Components.LoginPassword, Qt::Key_Return);
        QCOMPARE(fLogins.size(), 1);
        QCOMPARE(fLogins.first().data(), window->Components.LoginPassword);
    }

    void showPasswordButton()
    {
        auto window = NewWindow(&fLogins);
        QToolButton *button = window->Components.SpeedPassword;
        QLineEdit *password = window->Components.LoginPassword;
        QTest::keyClick(password, 'a');
        QVERIFY(button->isEnabled());
        QTest::mousePress(button, Qt::LeftButton);
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QTest::mousePress(button, Qt::LeftButton);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
    }

    void activationAfterModalDialogKeepsThePage()
    {
        auto window = NewWindow(&fLogins);
        window->CreateDialogs();
        window->SetLoggedOn(true);
        window->SetPage(2);
        window->Components.ComboBoxTrainerAuth->setCurrentIndex(2);
        WriteSetting(QStringLiteral("RDPAuthenticationLevel"), QStringLiteral("1"));
        WriteSetting(QStringLiteral("RDGWUsageMethod"), QStringLiteral("2"));
        const int before = SetPageCount(*window, 2);
        QStringList opened;
        TModalRunner::SetHook([&](QDialog *dialog) {
            opened << dialog->objectName();
            if (dialog == window->CloudAbout && opened.size() == 1) {
                dialog->findChild<QPushButton *>(QStringLiteral("ButtonLicense"))->click();
                // Back in the about box: the window was not activated by the terms dialog closing.
                QCOMPARE(SetPageCount(*window, 2), before);
                dialog->findChild<QPushButton *>(QStringLiteral("ButtonOK"))->click();
            } else {
                dialog->done(1);
            }
        });
        QTest::mouseClick(window->Components.ImageCloudStatus, Qt::LeftButton);
        QCOMPARE(opened, (QStringList{"CloudAbout", "QuenvarUniversityCloudLicenseDlg"}));
        QCOMPARE(SetPageCount(*window, 2), before + 1);
        // A logged-on user stays on the page shown; the settings are read again.
        QVERIFY(!window->Components.PanelClasses->isHidden());
        QVERIFY(window->LoggedOn());
        QCOMPARE(window->Components.ComboBoxTrainerAuth->currentIndex(), 1);
        QVERIFY(!window->Components.ToggleSwitchRDGW->IsOn());
        window->ShowError(QStringLiteral("x"));
        QCOMPARE(SetPageCount(*window, 2), before + 2);
    }

    void firstActivationCreatesTheKey()
    {
        // The steps of the first activation that touch the credentials, on a machine without the key.
        ResetSettings(false);
        auto window = NewWindow(&fLogins);
        window->SetPage(1);
        window->ControlChange(window.get());
        QCOMPARE(ReadSetting(QStringLiteral("Settings")), QStringLiteral("4B4C"));
        // At the next start this counts as saved credentials: empty fields, switch on, an automatic login that
        // finds nothing to do because the button is not armed.
        auto next = NewWindow(&fLogins);
        next->SetPage(1);
        QVERIFY(next->Components.LoginSave->IsOn());
        QVERIFY(next->Components.TimerAutoLogin->isActive());
        QVERIFY(!next->LoginFields().LoginArmed());
    }

    void restartCommandLine_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("filled, untrimmed") << " jane@cloud.quenvar.example"
                                           << "pw ";
        QTest::newRow("empty") << ""
                               << "";
    }
    void restartCommandLine()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        TShellRecorder shell;
        auto window = NewWindow(&fLogins);
        window->Components.LoginUser->setText(user);
        window->Components.LoginPassword->setText(password);
        window->Components.ActionRestart->trigger();
        QCOMPARE(shell.Calls().size(), 1);
        QCOMPARE(shell.Calls().first().kind, TShellRecorder::TCall::ProgramCall);
        QCOMPARE(shell.Calls().first().target, TProgramFolder::ProgramFilePath());
        // Nothing on the command line, which every local user can read; the credentials go through the
        // environment of the new instance.
        QCOMPARE(shell.Calls().first().arguments, QStringList());
        const QString variable = QLatin1String(RestartCredentialsVariable);
        QCOMPARE(shell.Calls().first().environment, QStringList{variable + "=" + EncodeCredentials(user, password)});
        if (user.isEmpty())
            QCOMPARE(shell.Calls().first().environment, QStringList{variable + "=4B4C"});
        QVERIFY(!window->isVisible());
        // The new instance reads the same credentials back, trimmed, and takes them out of its environment so
        // that nothing it starts inherits them.
        const QString entry = shell.Calls().first().environment.first();
        qputenv(RestartCredentialsVariable, entry.section('=', 1).toUtf8());
        auto next = NewWindow(&fLogins, {QStringLiteral("app")});
        QVERIFY(!qEnvironmentVariableIsSet(RestartCredentialsVariable));
        next->SetPage(1);
        QCOMPARE(next->Components.LoginUser->text(), user.trimmed());
        QCOMPARE(next->Components.LoginPassword->text(), password.trimmed());
    }

    void languageChoiceIsSavedAndAnnounced()
    {
        auto window = NewWindow(&fLogins);
        QString message;
        TModalRunner::SetHook([&](QDialog *dialog) {
            message = static_cast<QMessageBox *>(dialog)->text();
            dialog->done(QMessageBox::Ok);
        });
        window->Components.PopupLanguageDeutsch->trigger();
        QCOMPARE(ReadSetting(QStringLiteral("Language")), QStringLiteral("2"));
        QVERIFY(window->Components.ActionLanguageGerman->isChecked());
        QVERIFY(!window->Components.ActionLanguageEnglish->isChecked());
        QCOMPARE(message, QStringLiteral("Please restart the app to change the language.\r\n"
                                         "Bitte starten Sie die App neu, um die Sprache umzustellen."));
        // The window keeps its language until the next start.
        QCOMPARE(window->Components.LabelLoginUser->text(), QStringLiteral("Username:"));
        window->Components.PopupLanguageEnglisch->trigger();
        QCOMPARE(ReadSetting(QStringLiteral("Language")), QStringLiteral("1"));
        QVERIFY(window->Components.ActionLanguageEnglish->isChecked());
        QVERIFY(!window->Components.ActionLanguageGerman->isChecked());
    }

    void websites()
    {
        TShellRecorder shell;
        auto window = NewWindow(&fLogins);
        TMainComponents &c = window->Components;
        QTest::mouseClick(c.LabelTop3, Qt::LeftButton);
        QTest::mouseClick(c.ImageWebSiteLink, Qt::LeftButton);
        QTest::mouseClick(c.LabelTop1, Qt::LeftButton);
        c.PopupLearnova->trigger();
        c.PopupQuenvarUniversity->trigger();
        c.PopupQuenuyCloudWeb->trigger();
        c.PopupQuenuGermany->trigger();
        c.ActionWebsite->trigger();
        const QStringList expected{QuenvarConstants::TrainingCentrePageEN,  QuenvarConstants::TrainingCentrePageEN,
                                   QuenvarConstants::ServiceBaseAddress,    QuenvarConstants::LearningPortalPage,
                                   QuenvarConstants::QuenvarUniversityPage, QuenvarConstants::CloudWebSite,
                                   QuenvarConstants::TrainingCentrePageEN2};
        QCOMPARE(shell.OpenedTargets(), expected);
        QVERIFY(window->EventLog().Lines().last().endsWith(QStringLiteral(" Open ") + expected.last()));
    }
};

QTEST_MAIN(TestWindowLogin)
#include "tst_WindowLogin.moc"
