// What keyboard and screen-reader users and small screens meet: the tab order and Space/Enter on the window's
// clickable panels and pictures, their focus frame, accessible names in the interface language, the frames of
// the fixed-size dialogs, texts cut to fit at the smallest window width, and the password after log-off. Run
// once in English and once in German (see CMakeLists.txt).
#include "TWindowFixture.h"
#include "TWindowTestSupport.h"

#include "app/TClassListWidget.h"
#include "app/TElidedLabel.h"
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

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

using namespace TWindowTestSupport;

namespace {

const bool EXPECT_GERMAN = qEnvironmentVariable("WINDOW_TEST_EXPECT_GERMAN") == QLatin1String("1");

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestWindowAccess : public QObject
{
    Q_OBJECT

private:
    QList<QPointer<QObject>> fLogins;

    // A shown, active window; the keyboard goes to the focused widget.
    std::unique_ptr<TQuenuCloudMain> ActiveWindow()
    {
        auto window = NewWindow(&fLogins);
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
        return window;
    }

    static QString FocusName(const TQuenuCloudMain &window)
    {
        const QWidget *focus = window.focusWidget();
        return focus ? focus->objectName() : QStringLiteral("<none>");
    }

private Q_SLOTS:
    void init()
    {
        ResetSettings();
        fLogins.clear();
        QVERIFY(TLanguage::IsGerman() == EXPECT_GERMAN);
    }
    void cleanup() { TModalRunner::SetHook(nullptr); }

    void tabOrderThroughLoginPageAndTopBar()
    {
        auto window = ActiveWindow();
        window->SetLoggedOn(true); // the top bar then offers "Home" as well
        window->SetPage(1);
        QTRY_COMPARE(FocusName(*window), QStringLiteral("LoginUser"));
        const QStringList expected{"LoginPassword",    "LoginSave",       "PanelLoginContinue", "ImageCloudStatus",
                                   "PanelTopLogin",    "PanelTopClasses", "ImageTopLogOut",     "ImageTopUserMenu",
                                   "ImageWebSiteLink", "LoginUser"};
        QStringList forward;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            forward << FocusName(*window);
        }
        QCOMPARE(forward, expected);
        // Shift+Tab goes the same way back.
        QStringList backward;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << FocusName(*window);
        }
        QStringList reversed;
        for (int i = expected.size() - 2; i >= 0; --i)
            reversed << expected.at(i);
        QCOMPARE(backward, reversed << "LoginUser");
    }

    void spaceAndEnterActivate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effect");
        QTest::newRow("login button, Space") << "PanelLoginContinue" << int(Qt::Key_Space) << "login";
        QTest::newRow("login button, Return") << "PanelLoginContinue" << int(Qt::Key_Return) << "login";
        QTest::newRow("login button, keypad Enter") << "PanelLoginContinue" << int(Qt::Key_Enter) << "login";
        QTest::newRow("login button, other key") << "PanelLoginContinue" << int(Qt::Key_A) << "nothing";
        QTest::newRow("Home, Enter") << "PanelTopClasses" << int(Qt::Key_Return) << "classes page";
        QTest::newRow("menu icon, Space") << "ImageTopUserMenu" << int(Qt::Key_Space) << "menu";
        QTest::newRow("log-off icon, Return") << "ImageTopLogOut" << int(Qt::Key_Return) << "logged off";
        QTest::newRow("test connection, Space") << "PanelTestConnection" << int(Qt::Key_Space) << "connect";
        QTest::newRow("trainers' connect, Return") << "PanelTrainerConnect" << int(Qt::Key_Return) << "connect";
    }
    void spaceAndEnterActivate()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(QString, effect);
        auto window = ActiveWindow();
        TMainComponents &c = window->Components;
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        window->FillTrainerSystems(QStringLiteral("Administrator"));
        c.PanelTestMode->show();
        window->SetPage(name.startsWith(QLatin1String("PanelT")) && name != QLatin1String("PanelTopClasses") ? 2 : 1);
        QList<QObject *> connects;
        connect(window.get(), &TQuenuCloudMain::RDPConnectRequested, this,
                [&](QObject *sender) { connects << sender; });

        auto *target = window->findChild<QWidget *>(name);
        QVERIFY(target);
        QVERIFY(target->isVisible());
        QVERIFY(target->focusPolicy() & Qt::TabFocus);
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key(key));

        const bool login = fLogins.size() == 1 && fLogins.first() == target;
        const bool classes = c.PanelClasses->isVisible() && !c.PanelLogin->isVisible();
        const bool menu = c.PopupMenuMain->isVisible();
        const bool loggedOff = !window->LoggedOn();
        const bool connected = connects == QList<QObject *>{target};
        c.PopupMenuMain->hide();
        QCOMPARE(login, effect == QLatin1String("login"));
        QCOMPARE(menu, effect == QLatin1String("menu"));
        QCOMPARE(loggedOff, effect == QLatin1String("logged off"));
        QCOMPARE(connected, effect == QLatin1String("connect"));
        if (effect == QLatin1String("classes page"))
            QVERIFY(classes);
    }

    void focusFrameIsVisible_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("frame");
        QTest::newRow("black login button: white frame") << "PanelLoginContinue" << QColor(Qt::white);
        QTest::newRow("menu icon on the black bar: white frame") << "ImageTopUserMenu" << QColor(Qt::white);
        QTest::newRow("link icon on the white page: black frame") << "ImageWebSiteLink" << QColor(Qt::black);
    }
    void focusFrameIsVisible()
    {
        QFETCH(QString, name);
        QFETCH(QColor, frame);
        auto window = ActiveWindow();
        auto *target = window->findChild<QWidget *>(name);
        QVERIFY(target);
        window->Components.LoginUser->setFocus();
        QTRY_VERIFY(!target->hasFocus());
        const QImage without = target->grab().toImage();
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        const QImage with = target->grab().toImage();
        QVERIFY(with != without);
        // The frame runs two pixels inside the edge, in a colour that stands out from the background.
        int framePixels = 0;
        for (int x = 2; x < with.width() - 2; ++x)
            framePixels += with.pixelColor(x, 2) == frame ? 1 : 0;
        QVERIFY2(framePixels >= (with.width() - 4) / 3, qPrintable(QString::number(framePixels)));
    }

    void notEveryPanelIsATabStop_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("icon of the login button") << "ImageLoginContinue";
        QTest::newRow("icon of the Home panel") << "ImageTopClasses";
        QTest::newRow("user panel, whose click does nothing") << "PanelTopUserName";
        QTest::newRow("login background") << "ImageLogin";
        QTest::newRow("a plain panel") << "PanelLogin2";
    }
    void notEveryPanelIsATabStop()
    {
        QFETCH(QString, name);
        auto window = NewWindow(&fLogins);
        auto *widget = window->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->focusPolicy() & Qt::TabFocus, 0);
        QVERIFY(Accessible(widget)->role() != QAccessible::Button);
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("englishDescription");
        QTest::addColumn<QString>("germanDescription");
        QTest::newRow("login button") << "PanelLoginContinue"
                                      << "Login"
                                      << "Anmelden" << QString() << QString();
        QTest::newRow("menu icon") << "ImageTopUserMenu"
                                   << "Show Menu"
                                   << "Menü anzeigen"
                                   << "Show Menu" << QString();
        QTest::newRow("disconnect icon") << "ImageTopRDPDisconnect"
                                         << "Disconnect from Cloud System"
                                         << "Verbindung Trennen" << QString() << QString();
        QTest::newRow("full-screen icon") << "ImageTopRDPFullScreen"
                                          << "Full Screen"
                                          << "Vollbild" << QString() << QString();
        QTest::newRow("Home") << "PanelTopClasses"
                              << "Home"
                              << "Start"
                              << "Upcoming Classes"
                              << "Ihre Seminare";
        QTest::newRow("test connection") << "PanelTestConnection"
                                         << "Test Connection"
                                         << "Verbindung testen"
                                         << "Tests the connection to the Quenvar University Cloud"
                                         << "Testet die Verbindung zur Quenvar University Cloud";
        QTest::newRow("trainers' connect") << "PanelTrainerConnect"
                                           << "Connect to"
                                           << "Verbinden mit"
                                           << "Connects to the system chosen in the list"
                                           << "Verbindet mit dem in der Liste gewählten System";
        QTest::newRow("course evaluation") << "PanelTrainerFeedback"
                                           << "Course Evaluation"
                                           << "Kursevaluation"
                                           << "Shows the course evaluations"
                                           << "Zeigt die Kursevaluationen";
        QTest::newRow("restart link") << "PanelBottomRestart"
                                      << "Restart"
                                      << "Neustart"
                                      << "Restart Quenvar University Cloud App"
                                      << "Neustart der Quenvar University Cloud App";
        QTest::newRow("web-site link") << "ImageWebSiteLink"
                                       << "Course Catalogue and More"
                                       << "Kurskatalog und mehr"
                                       << "Opens the course catalogue in the web browser"
                                       << "Öffnet den Kurskatalog im Webbrowser";
    }
    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(QString, englishDescription);
        QFETCH(QString, germanDescription);
        auto window = NewWindow(&fLogins);
        auto *widget = window->findChild<QWidget *>(name);
        QVERIFY(widget);
        QAccessibleInterface *accessible = Accessible(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), EXPECT_GERMAN ? german : english);
        QString description = EXPECT_GERMAN ? germanDescription : englishDescription;
        if (description == accessible->text(QAccessible::Name))
            description.clear(); // a hint that only repeats the name is not announced twice
        if (EXPECT_GERMAN && name == QLatin1String("ImageTopUserMenu"))
            description = QStringLiteral("Show Menu"); // the design hint, English in both languages
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    void screenReaderPressActsLikeAClick()
    {
        auto window = NewWindow(&fLogins);
        QAccessibleActionInterface *actions = Accessible(window->Components.PanelLoginContinue)->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fLogins.size(), 1);
        QCOMPARE(fLogins.first().data(), window->Components.PanelLoginContinue);
    }

    void classCardsAnnounceCodeTitleAndTimes()
    {
        auto window = NewWindow(&fLogins);
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        TClassListWidget *list = window->Components.ListBoxClasses;
        QVERIFY(list->count() > 0);
        QAccessibleInterface *accessible = Accessible(list);
        QVERIFY(accessible);
        bool found = false;
        for (int row = 0; row < list->count(); ++row) {
            tQuenuClass *record = list->Object(row);
            if (record->GetXMLValueAsString(QStringLiteral("Code")) != QLatin1String("QCA-101"))
                continue;
            found = true;
            const TClassCardContent content = TClassCard::Content(*record);
            QAccessibleInterface *card = accessible->child(row);
            QVERIFY(card);
            QCOMPARE(card->text(QAccessible::Name),
                     QStringLiteral("QCA-101: Kelbrix Administration Fundamentals: install, configure and monitor a "
                                    "Kelbrix cluster"));
            QVERIFY(!content.StartText.isEmpty());
            QCOMPARE(card->text(QAccessible::Description),
                     (EXPECT_GERMAN ? QStringLiteral("Beginn: %1, Ende: %2") : QStringLiteral("Start: %1, End: %2"))
                         .arg(content.StartText, content.EndText));
        }
        QVERIFY(found);
    }

    void fixedSizeDialogsHaveOnlyACloseButton_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("about box") << "CloudAbout";
        QTest::newRow("terms") << "QuenvarUniversityCloudLicenseDlg";
        QTest::newRow("disconnect error") << "DisconnectError";
        QTest::newRow("login error") << "LoginError";
        QTest::newRow("information message") << "InformationMessage";
        QTest::newRow("warning message") << "WarningMessage";
    }
    void fixedSizeDialogsHaveOnlyACloseButton()
    {
        QFETCH(QString, dialog);
        auto window = NewWindow(&fLogins);
        window->CreateDialogs();
        Qt::WindowFlags flags;
        QSize minimum, maximum;
        TModalRunner::SetHook([&](QDialog *shown) {
            flags = shown->windowFlags();
            minimum = shown->minimumSize();
            maximum = shown->maximumSize();
            shown->reject();
        });
        if (dialog == QLatin1String("CloudAbout"))
            window->ActionAboutExecute();
        else if (dialog == QLatin1String("QuenvarUniversityCloudLicenseDlg"))
            TModalRunner::Exec(window->QuenvarUniversityCloudLicenseDlg);
        else if (dialog == QLatin1String("DisconnectError"))
            TModalRunner::Exec(window->DisconnectError);
        else if (dialog == QLatin1String("LoginError"))
            window->ShowError(QStringLiteral("401"));
        else if (dialog == QLatin1String("InformationMessage"))
            window->ShowInformation(QStringLiteral("Text"));
        else
            window->ShowWarning(QStringLiteral("Text"), QStringLiteral("/some/file.pdf"));
        QVERIFY2(flags != Qt::WindowFlags(), "the dialog was not shown");
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Customised, so the window manager does not put its default buttons back.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QCOMPARE(minimum, maximum);
    }

    void helpWarningShowsTheWholeTitleAndThePath()
    {
        auto window = NewWindow(&fLogins);
        QString title, text, detail;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int width = 0, titleWidth = 0;
        TModalRunner::SetHook([&](QDialog *shown) {
            auto *box = qobject_cast<QMessageBox *>(shown);
            if (box) {
                title = box->windowTitle();
                text = box->text();
                detail = box->informativeText();
                icon = box->icon();
                width = box->width();
                titleWidth = box->fontMetrics().horizontalAdvance(title);
            }
            shown->accept();
        });
        window->ShowWarning(QStringLiteral("Could not open help file."), QStringLiteral("/opt/x/App.pdf"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(title, QStringLiteral("Quenvar University Cloud"));
        QCOMPARE(text, QStringLiteral("Could not open help file."));
        QCOMPARE(detail, QStringLiteral("/opt/x/App.pdf"));
        // Wide enough for its title beside the frame's close button.
        QVERIFY2(width >= titleWidth + 100, qPrintable(QStringLiteral("%1 / %2").arg(width).arg(titleWidth)));
    }

    void textsCutToFitAtTheSmallestWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cut");
        QTest::newRow("smallest window") << 984 << true;
        QTest::newRow("full HD") << 1920 << false;
    }
    void textsCutToFitAtTheSmallestWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, cut);
        auto window = NewWindow(&fLogins);
        window->resize(width, 661);
        QCOMPARE(window->width(), width);
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        window->FillTrainerSystems(QStringLiteral("Trainer"));
        window->SetPage(2);
        QTRY_VERIFY(window->Components.ListBoxClasses->isVisible());
        QCoreApplication::processEvents();
        TClassListWidget *list = window->Components.ListBoxClasses;
        int row = -1;
        for (int i = 0; i < list->count(); ++i) {
            if (list->Object(i)->GetXMLValueAsString(QStringLiteral("Company")) == QLatin1String("QU Hamburg"))
                row = i;
        }
        QVERIFY(row >= 0);
        list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
        const QRect card = list->visualItemRect(list->item(row));
        QVERIFY(card.right() < list->viewport()->width()); // not under the scroll bar

        // The company in the card's right-hand column.
        const QList<TCardText> texts = TClassCard::Texts(*list->Object(row), TClassListWidget::CardLook(*list), card);
        auto company = std::find_if(texts.begin(), texts.end(),
                                    [](const TCardText &t) { return t.Text == QLatin1String("QU Hamburg"); });
        QVERIFY(company != texts.end());
        QCOMPARE(company->Elided, cut);
        QVERIFY(company->Place.right() < card.right());
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, company->Place.center(),
                        list->viewport()->mapToGlobal(company->Place.center()));
        QCoreApplication::sendEvent(list->viewport(), &help);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), cut ? QStringLiteral("QU Hamburg") : QString());
        QToolTip::hideText();

        // The trainers' bar.
        auto *label = qobject_cast<TElidedLabel *>(window->Components.LabelTrainer);
        QVERIFY(label);
        QTRY_VERIFY(label->isVisible());
        QCOMPARE(label->IsElided(), cut);
        QHelpEvent labelHelp(QEvent::ToolTip, label->rect().center(), label->mapToGlobal(label->rect().center()));
        QCoreApplication::sendEvent(label, &labelHelp);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), cut ? label->text() : QString());
        QToolTip::hideText();
    }

    void passwordAfterLogoff_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("credentials saved") << true;
        QTest::newRow("credentials not saved") << false;
    }
    void passwordAfterLogoff()
    {
        QFETCH(bool, save);
        auto window = NewWindow(&fLogins);
        TMainComponents &c = window->Components;
        c.LoginSave->SetOn(save);
        c.LoginUser->setText(QStringLiteral("jane"));
        c.LoginPassword->setText(QStringLiteral("secret"));
        TWindowFixture::ApplyAnswer(*window, TWindowFixture::LoginAnswer());
        QVERIFY(window->LoggedOn());
        window->ActionLogoffExecute();
        QVERIFY(!window->LoggedOn());
        QVERIFY(c.PanelLogin->isVisible());
        QCOMPARE(c.LoginUser->text(), QStringLiteral("jane"));
        QCOMPARE(c.LoginPassword->text(), save ? QStringLiteral("secret") : QString());
        QCOMPARE(c.LoginSave->IsOn(), save);
    }
};

QTEST_MAIN(TestWindowAccess)
#include "tst_WindowAccess.moc"
