// The remote desktop control without a server: reason texts, the FreeRDP error table, the key table, the
// scripted fake with its event order, full screen with the connection bar, the certificate question and the
// socket breaker.
#include "TRdpEventRecorder.h"

#include "core/TLanguage.h"
#include "platform/TUserLanguage.h"
#include "rdp/TFakeRemoteDesktopControl.h"
#include "rdp/TFreeRdpControl.h"
#include "rdp/TFreeRdpErrorMap.h"
#include "rdp/TFreeRdpKeyboard.h"
#include "rdp/TRdpCertificatePrompt.h"
#include "rdp/TRdpConnectionBar.h"
#include "rdp/TRdpControlError.h"
#include "rdp/TRdpDesktopView.h"
#include "rdp/TRdpDisconnectReasons.h"
#include "rdp/TRdpFullScreenWindow.h"
#include "rdp/TRdpSocketBreaker.h"
#include "rdp/TRemoteDesktopControlFactory.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>

#include <freerdp/error.h>

using namespace TRdpDisconnectReasons;

class tst_RdpControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void descriptions_data();
    void descriptions();
    void freeRdpErrorsMapToReasons_data();
    void freeRdpErrorsMapToReasons();
    void keysMapToScanCodes_data();
    void keysMapToScanCodes();

    void fakeRunsAConnectionInTheControlsOrder();
    void fakeReportsEachEndOnceAndRefusesOutOfOrderCalls();
    void fakeFatalErrorEndsWithoutDisconnectEvent();
    void factoryMakesFakeOrFreeRdpControl();

    void fullScreenBarMinimizeRestoreAndClose();
    void fullScreenLeftWhenDisconnected();
    void unpinnedBarHidesAndComesBackAtTopEdge();

    void certificateQuestionShowsFingerprintAndTakesAnswer_data();
    void certificateQuestionShowsFingerprintAndTakesAnswer();
    void socketBreakerShutsOnlyNewSocketsToItsPorts();

private:
    static void SetGerman(bool german)
    {
        // The interface is German exactly when the user's language identifier equals LanguageId.
        const int user = TUserLanguage::GetUserDefaultLangID();
        TLanguage::SetLanguageId(german ? user : (user == 1031 ? 1033 : 1031));
    }
    static TFakeRemoteDesktopControl *Fake(QWidget *host)
    {
        auto *fake = new TFakeRemoteDesktopControl(host);
        fake->SetServer(QStringLiteral("rdtest.cloud.quenvar.example"));
        fake->resize(800, 600);
        return fake;
    }
};

void tst_RdpControl::cleanup()
{
    SetGerman(false);
    TRemoteDesktopControlFactory::SetCreator({});
    TRdpCertificatePrompt::SetHook({});
}

void tst_RdpControl::descriptions_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("extended");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::addColumn<bool>("notError");

    QTest::newRow("local") << 1 << 0 << "ended on this computer"
                           << "auf diesem Computer beendet" << true;
    QTest::newRow("by user") << 2 << 0 << "ended by the user"
                             << "vom Benutzer beendet" << true;
    QTest::newRow("by server, logged off") << 3 << 12 << "The user logged off."
                                           << "hat sich abgemeldet" << false;
    QTest::newRow("time-out") << 264 << 0 << "timed out"
                              << "Zeitüberschreitung" << false;
    QTest::newRow("refused") << 516 << 0 << "could not be reached"
                             << "nicht erreichbar" << false;
    QTest::newRow("host not found") << 520 << 0 << "not found"
                                    << "nicht gefunden" << false;
    QTest::newRow("socket closed") << 2308 << 0 << "connection to the remote computer was lost"
                                   << "unterbrochen" << false;
    QTest::newRow("logon failed") << 2055 << 0 << "user name or password"
                                  << "Benutzername oder Kennwort" << false;
    QTest::newRow("locked out") << 3335 << 0 << "locked"
                                << "gesperrt" << false;
    QTest::newRow("gateway") << 50331656 << 0 << "Remote Desktop Gateway"
                             << "Remotedesktopgateway" << false;
    QTest::newRow("protocol error") << 3 << 0x10C9 << "Protocol error 4297"
                                    << "Protokollfehler 4297" << false;
    QTest::newRow("gateway session ended") << 50331670 << 0 << "Gateway ended the connection"
                                           << "Remotedesktopgateway hat die Verbindung beendet" << true;
    QTest::newRow("unknown") << 12345 << 0 << "Unknown error 12345."
                             << "Unbekannter Fehler 12345." << false;
}

void tst_RdpControl::descriptions()
{
    QFETCH(int, reason);
    QFETCH(int, extended);
    QFETCH(QString, english);
    QFETCH(QString, german);
    QFETCH(bool, notError);

    QVERIFY2(Describe(reason, extended, false).contains(english), qPrintable(Describe(reason, extended, false)));
    QVERIFY2(Describe(reason, extended, true).contains(german), qPrintable(Describe(reason, extended, true)));
    QCOMPARE(IsNotError(reason), notError);
    // The control's member follows the interface language.
    QWidget host;
    TFakeRemoteDesktopControl *control = Fake(&host);
    SetGerman(true);
    QCOMPARE(control->GetErrorDescription(reason, extended), Describe(reason, extended, true));
    SetGerman(false);
    QCOMPARE(control->GetErrorDescription(reason, extended), Describe(reason, extended, false));
}

void tst_RdpControl::freeRdpErrorsMapToReasons_data()
{
    QTest::addColumn<quint32>("lastError");
    QTest::addColumn<quint32>("errorInfo");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("extended");

    const quint32 none = ERRINFO_NONE;
    QTest::newRow("our Disconnect") << quint32(FREERDP_ERROR_CONNECT_CANCELLED) << none << true << "abort1" << 1 << 0;
    QTest::newRow("our time-out") << quint32(FREERDP_ERROR_CONNECT_CANCELLED) << none << false << "abort264" << 264
                                  << 0;
    QTest::newRow("user refused certificate")
        << quint32(FREERDP_ERROR_TLS_CONNECT_FAILED) << none << false << "refusedByUser" << 1 << 0;
    QTest::newRow("certificate policy") << quint32(FREERDP_ERROR_TLS_CONNECT_FAILED) << none << false
                                        << "refusedByPolicy" << 2310 << 0;
    QTest::newRow("dns") << quint32(FREERDP_ERROR_DNS_NAME_NOT_FOUND) << none << false << "" << 520 << 0;
    QTest::newRow("tcp connect") << quint32(FREERDP_ERROR_CONNECT_FAILED) << none << false << "" << 516 << 0;
    QTest::newRow("refused port") << quint32(FREERDP_ERROR_CONNECT_TRANSPORT_FAILED) << none << false << "refused"
                                  << 516 << 0;
    QTest::newRow("dropped while setting up")
        << quint32(FREERDP_ERROR_CONNECT_TRANSPORT_FAILED) << none << false << "" << 2308 << 0;
    QTest::newRow("hang-up during NLA") << quint32(FREERDP_ERROR_CONNECT_TRANSPORT_FAILED) << none << false << "nla"
                                        << 2055 << 0;
    QTest::newRow("logon failure") << quint32(FREERDP_ERROR_CONNECT_LOGON_FAILURE) << none << false << "" << 2055 << 0;
    QTest::newRow("wrong password") << quint32(FREERDP_ERROR_CONNECT_WRONG_PASSWORD) << none << false << "" << 2055
                                    << 0;
    QTest::newRow("locked out") << quint32(FREERDP_ERROR_CONNECT_ACCOUNT_LOCKED_OUT) << none << false << "" << 3335
                                << 0;
    QTest::newRow("password expired") << quint32(FREERDP_ERROR_CONNECT_PASSWORD_EXPIRED) << none << false << "" << 3847
                                      << 0;
    QTest::newRow("missing credentials") << quint32(FREERDP_ERROR_CONNECT_CANCELLED) << none << false << "nocreds"
                                         << 2055 << 0;
    QTest::newRow("gateway refused") << quint32(FREERDP_ERROR_SECURITY_NEGO_CONNECT_FAILED) << none << false
                                     << "gateway" << 50331656 << 0;
    QTest::newRow("nego without gateway")
        << quint32(FREERDP_ERROR_SECURITY_NEGO_CONNECT_FAILED) << none << false << "" << 2310 << 0;
    QTest::newRow("server ended session")
        << quint32(FREERDP_ERROR_RPC_INITIATED_DISCONNECT) << quint32(1) << true << "" << 3 << 1;
    QTest::newRow("user logged off") << quint32(0) << quint32(ERRINFO_LOGOFF_BY_USER) << true << "" << 2 << 12;
    QTest::newRow("idle time-out") << quint32(0) << quint32(ERRINFO_IDLE_TIMEOUT) << true << "" << 3 << 3;
    QTest::newRow("licensing") << quint32(0) << quint32(ERRINFO_LICENSE_NO_LICENSE) << false << "" << 2056 << 258;
    QTest::newRow("server gone") << quint32(FREERDP_ERROR_CONNECT_TRANSPORT_FAILED) << none << true << "" << 2308 << 0;
    QTest::newRow("nothing known") << quint32(0) << none << false << "" << 1032 << 0;
}

void tst_RdpControl::freeRdpErrorsMapToReasons()
{
    QFETCH(quint32, lastError);
    QFETCH(quint32, errorInfo);
    QFETCH(bool, connected);
    QFETCH(QString, flags);
    QFETCH(int, reason);
    QFETCH(int, extended);

    TFreeRdpOutcome outcome;
    outcome.LastError = lastError;
    outcome.ErrorInfo = errorInfo;
    outcome.WasConnected = connected;
    outcome.AbortReason = flags.startsWith(QLatin1String("abort")) ? flags.mid(5).toInt() : 0;
    outcome.CertificateRefusedByUser = flags == QLatin1String("refusedByUser");
    outcome.CertificateRefusedByPolicy = flags == QLatin1String("refusedByPolicy");
    outcome.PortRefused = flags == QLatin1String("refused");
    outcome.NlaNegotiated = flags == QLatin1String("nla");
    outcome.CredentialsMissing = flags == QLatin1String("nocreds");
    outcome.GatewayUsed = flags == QLatin1String("gateway");
    QCOMPARE(TFreeRdpErrorMap::Reason(outcome), reason);
    QCOMPARE(TFreeRdpErrorMap::ExtendedReason(outcome), extended);
}

void tst_RdpControl::keysMapToScanCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<quint32>("scanCode");

    QTest::newRow("A") << int(Qt::Key_A) << false << 0x1Eu;
    QTest::newRow("Z") << int(Qt::Key_Z) << false << 0x2Cu;
    QTest::newRow("1") << int(Qt::Key_1) << false << 0x02u;
    QTest::newRow("keypad 1") << int(Qt::Key_1) << true << 0x4Fu;
    QTest::newRow("Return") << int(Qt::Key_Return) << false << 0x1Cu;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false << 0x01u;
    QTest::newRow("F5") << int(Qt::Key_F5) << false << 0x3Fu;
    QTest::newRow("left arrow (extended)") << int(Qt::Key_Left) << false << 0x14Bu;
    QTest::newRow("delete (extended)") << int(Qt::Key_Delete) << false << 0x153u;
    QTest::newRow("no such key") << int(Qt::Key_MediaTogglePlayPause + 5000) << false << 0u;
}

void tst_RdpControl::keysMapToScanCodes()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(quint32, scanCode);
    // Offscreen there is no native key code: the Qt key decides.
    QCOMPARE(TFreeRdpKeyboard::ScanCode(0, key, keypad), scanCode);
}

void tst_RdpControl::fakeRunsAConnectionInTheControlsOrder()
{
    QWidget host;
    TFakeRemoteDesktopControl *control = Fake(&host);
    TRdpEventRecorder events(control);
    control->SetUserName(QStringLiteral("student1"));
    control->AdvancedSettings().RDPPort = 30001;
    control->TransportSettings().GatewayHostname = QStringLiteral("cloud.quenvar.example");
    control->Connect();
    QCOMPARE(control->Connected(), 0);
    QCOMPARE(control->ConnectCalls().size(), 1);
    QCOMPARE(control->ConnectCalls().first().UserName, QStringLiteral("student1"));
    QCOMPARE(control->ConnectCalls().first().Advanced.RDPPort, 30001);
    QCOMPARE(control->ConnectCalls().first().Transport.GatewayHostname, QStringLiteral("cloud.quenvar.example"));
    // Events are queued: none has arrived while Connect runs.
    QVERIFY(events.Events().isEmpty());
    QTRY_COMPARE(events.Events(), QStringList({"connecting"}));
    control->ScriptLoginComplete(); // not yet connected: out of order, ignored
    control->ScriptConnected();
    QCOMPARE(control->Connected(), 1);
    control->ScriptLoginComplete();
    control->ScriptLoginComplete();
    QTRY_COMPARE(events.Events(), QStringList({"connecting", "connected", "login"}));
    control->Disconnect();
    QCOMPARE(control->DisconnectCalls(), 1);
    QTRY_COMPARE(events.Events(), QStringList({"connecting", "connected", "login", "disconnected:1"}));
    QCOMPARE(control->Connected(), 0);

    // Automatic script: the same order without help.
    control->SetAutoConnect(true);
    control->Connect();
    QTRY_COMPARE(events.Events().mid(4), QStringList({"connecting", "connected", "login"}));
}

void tst_RdpControl::fakeReportsEachEndOnceAndRefusesOutOfOrderCalls()
{
    QWidget host;
    TFakeRemoteDesktopControl *control = Fake(&host);
    TRdpEventRecorder events(control);
    control->SetDisconnectReason(0);
    control->Connect();
    QVERIFY_THROWS_EXCEPTION(TRdpControlError, control->Connect()); // already under way
    control->ScriptConnected();
    control->ScriptDisconnected(2308, 0);
    control->ScriptDisconnected(3, 1); // the connection has ended already
    control->Disconnect();             // nothing to end
    QCOMPARE(control->DisconnectCalls(), 0);
    QTRY_COMPARE(events.Disconnects(), 1);
    QTest::qWait(50);
    QCOMPARE(events.Disconnects(), 1);
    QCOMPARE(events.Reason(), 2308);

    control->ScriptConnected(); // no connection: ignored
    QCOMPARE(control->Connected(), 0);
    control->Connect();
    control->ScriptDisconnected(50331656, 7); // ends before it was ever up
    QTRY_COMPARE(events.Events().last(), QStringLiteral("disconnected:50331656"));
    QCOMPARE(control->ExtendedDisconnectReason(), 7);

    control->SetServer(QString());
    QVERIFY_THROWS_EXCEPTION(TRdpControlError, control->Connect());
    control->SetServer(QStringLiteral("host"));
    control->SetConnectThrows(true);
    QVERIFY_THROWS_EXCEPTION(TRdpControlError, control->Connect());
    QCOMPARE(control->Connected(), 0);
    control->SetConnectThrows(false);
    control->Connect(); // a failed Connect left no half-made connection behind
    QTRY_COMPARE(events.Events().last(), QStringLiteral("connecting"));
}

void tst_RdpControl::fakeFatalErrorEndsWithoutDisconnectEvent()
{
    QWidget host;
    TFakeRemoteDesktopControl *control = Fake(&host);
    TRdpEventRecorder events(control);
    control->Connect();
    control->ScriptConnected();
    control->ScriptFatalError(7);
    QTRY_COMPARE(events.Events(), QStringList({"connecting", "connected", "fatal:7"}));
    QCOMPARE(control->Connected(), 0);
    QTest::qWait(50);
    QCOMPARE(events.Disconnects(), 0);
}

void tst_RdpControl::factoryMakesFakeOrFreeRdpControl()
{
    QWidget host;
    TRemoteDesktopControlFactory::InstallFake();
    std::unique_ptr<TRemoteDesktopControl> fake(TRemoteDesktopControlFactory::Create(&host));
    QVERIFY(qobject_cast<TFakeRemoteDesktopControl *>(fake.get()));
    QCOMPARE(fake->parentWidget(), &host);
    TRemoteDesktopControlFactory::SetCreator({});
    std::unique_ptr<TRemoteDesktopControl> real(TRemoteDesktopControlFactory::Create(&host));
    QVERIFY(qobject_cast<TFreeRdpControl *>(real.get()));
    QCOMPARE(real->objectName(), QStringLiteral("RDPControl"));
}

void tst_RdpControl::fullScreenBarMinimizeRestoreAndClose()
{
    QWidget host;
    host.resize(800, 600);
    TFakeRemoteDesktopControl *control = Fake(&host);
    host.show();
    TRdpEventRecorder events(control);
    control->Connect();
    control->ScriptConnected();
    control->SetFullScreenTitle(QStringLiteral("Class 101"));
    control->AdvancedSettings().ConnectionBarShowMinimizeButton = true;
    control->AdvancedSettings().PinConnectionBar = true;
    control->SetFullScreen(true);
    QVERIFY(control->FullScreen());
    auto *window = control->View()->window();
    QCOMPARE(window->objectName(), QStringLiteral("RdpFullScreenWindow"));
    QVERIFY(window->isFullScreen());
    auto *bar = window->findChild<TRdpConnectionBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->Title(), QStringLiteral("Class 101"));
    control->SetFullScreenTitle(QStringLiteral("Class 102")); // the watchdog keeps the title current
    QCOMPARE(bar->Title(), QStringLiteral("Class 102"));
    QTRY_VERIFY(bar->isVisible());
    auto *minimize = bar->findChild<QToolButton *>(QStringLiteral("RdpBarMinimize"));
    QVERIFY(minimize && minimize->isVisible());
    QTest::mouseClick(minimize, Qt::LeftButton);
    QTRY_VERIFY(events.Has(QStringLiteral("minimize")));
    QVERIFY(control->FullScreen()); // the container decides what a minimise means

    QTest::mouseClick(bar->findChild<QToolButton *>(QStringLiteral("RdpBarRestore")), Qt::LeftButton);
    QVERIFY(!control->FullScreen());
    QCOMPARE(control->View()->parentWidget(), control);
    QCOMPARE(control->View()->geometry(), control->rect());
    QTRY_VERIFY(events.Has(QStringLiteral("leave-full-screen")));

    // Without the minimise button; the close button ends the connection.
    control->AdvancedSettings().ConnectionBarShowMinimizeButton = false;
    control->SetFullScreen(true);
    bar = control->View()->window()->findChild<TRdpConnectionBar *>();
    QVERIFY(!bar->findChild<QToolButton *>(QStringLiteral("RdpBarMinimize"))->isVisible());
    QTest::mouseClick(bar->findChild<QToolButton *>(QStringLiteral("RdpBarClose")), Qt::LeftButton);
    QCOMPARE(control->DisconnectCalls(), 1);
    QTRY_COMPARE(events.Disconnects(), 1);
    QVERIFY(!control->FullScreen());
}

void tst_RdpControl::fullScreenLeftWhenDisconnected()
{
    QWidget host;
    TFakeRemoteDesktopControl *control = Fake(&host);
    host.show();
    TRdpEventRecorder events(control);
    control->Connect();
    control->ScriptConnected();
    control->SetFullScreen(true);
    control->ScriptDisconnected(2308);
    QVERIFY(!control->FullScreen());
    QTRY_COMPARE(events.Disconnects(), 1);
    const QStringList all = events.Events();
    QVERIFY(all.indexOf(QStringLiteral("leave-full-screen")) >= 0);
    QVERIFY(all.indexOf(QStringLiteral("leave-full-screen")) < all.indexOf(QStringLiteral("disconnected:2308")));
}

void tst_RdpControl::unpinnedBarHidesAndComesBackAtTopEdge()
{
    QWidget host;
    TFakeRemoteDesktopControl *control = Fake(&host);
    host.show();
    control->Connect();
    control->ScriptConnected();
    control->AdvancedSettings().PinConnectionBar = false;
    control->SetFullScreen(true);
    auto *bar = control->View()->window()->findChild<TRdpConnectionBar *>();
    QVERIFY(!bar->Pinned());
    QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 5000);
    QTest::mouseMove(control->View(), QPoint(100, 0));
    QMouseEvent atTop(QEvent::MouseMove, QPointF(100, 0), control->View()->mapToGlobal(QPointF(100, 0)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control->View(), &atTop);
    QVERIFY(bar->isVisible());
    // Pinned, it stays.
    bar->SetPinned(true);
    QTest::qWait(2000);
    QVERIFY(bar->isVisible());
    control->SetFullScreen(false);
}

void tst_RdpControl::certificateQuestionShowsFingerprintAndTakesAnswer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("german");

    QTest::newRow("once") << "Connect once" << int(TRdpCertificateAnswer::AcceptOnce) << false;
    QTest::newRow("always") << "Always trust" << int(TRdpCertificateAnswer::AcceptAlways) << false;
    QTest::newRow("refuse") << "Do not connect" << int(TRdpCertificateAnswer::Refuse) << false;
    QTest::newRow("closed") << "" << int(TRdpCertificateAnswer::Refuse) << false;
    QTest::newRow("German, always") << "Immer vertrauen" << int(TRdpCertificateAnswer::AcceptAlways) << true;
}

void tst_RdpControl::certificateQuestionShowsFingerprintAndTakesAnswer()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    QFETCH(bool, german);
    SetGerman(german);

    TRdpCertificateInfo info;
    info.Host = QStringLiteral("training-07.cloud.quenvar.example");
    info.Port = 3389;
    info.Subject = QStringLiteral("CN = training-07");
    info.Issuer = QStringLiteral("CN = training-07");
    info.Fingerprint = QStringLiteral("ab:cd:ef:01");
    info.Changed = true;
    info.OldFingerprint = QStringLiteral("12:34:56:78");
    info.NameMismatch = true;
    info.CommonName = QStringLiteral("old-name.example");
    int given = -1;
    int calls = 0;
    QWidget parent;
    QPointer<QMessageBox> box = TRdpCertificatePrompt::Ask(&parent, info, [&](TRdpCertificateAnswer a) {
        given = int(a);
        ++calls;
    });
    QVERIFY(box);
    QVERIFY(box->text().contains(QStringLiteral("ab:cd:ef:01")));
    QVERIFY(box->text().contains(QStringLiteral("12:34:56:78")));
    QVERIFY(box->text().contains(german ? QStringLiteral("GEÄNDERT") : QStringLiteral("CHANGED")));
    QVERIFY(box->text().contains(info.Host));
    QVERIFY(box->text().contains(QStringLiteral("\"old-name.example\"")));
    if (button.isEmpty()) {
        box->reject();
    } else {
        QAbstractButton *clicked = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == button)
                clicked = b;
        }
        QVERIFY(clicked);
        QTest::mouseClick(clicked, Qt::LeftButton);
    }
    QTRY_COMPARE(calls, 1);
    QCOMPARE(given, answer);
}

void tst_RdpControl::socketBreakerShutsOnlyNewSocketsToItsPorts()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, 0));
    QTcpSocket before;
    before.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(before.waitForConnected(5000));
    TRdpSocketBreaker breaker;
    breaker.Arm({server.serverPort()});
    QTcpSocket after;
    after.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(after.waitForConnected(5000));
    QTcpSocket elsewhere;
    elsewhere.connectToHost(QHostAddress::LocalHost, other.serverPort());
    QVERIFY(elsewhere.waitForConnected(5000));

    QCOMPARE(breaker.Break(), 1);
    QTRY_COMPARE(after.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(before.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(elsewhere.state(), QAbstractSocket::ConnectedState);
}

QTEST_MAIN(tst_RdpControl)
#include "tst_RdpControl.moc"
