// The FreeRDP control against a real RDP server (Xvfb + FreeRDP's shadow server on 127.0.0.1, TLS).
#include "TRdpEventRecorder.h"
#include "TRdpTestServer.h"

#include "rdp/TFreeRdpControl.h"
#include "rdp/TRdpCertificatePrompt.h"
#include "rdp/TRdpDesktopView.h"
#include "rdp/TRdpDisconnectReasons.h"

#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWheelEvent>

using namespace TRdpDisconnectReasons;

class tst_RdpSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void connectShowsServedScreenAndFollowsIt();
    void pointerMovesOnServer();
    void keyPressArrivesOnServer();
    void buttonsAndWheelArriveOnServer();
    void smallerViewScalesDesktopAndMapsPointer();
    void serverDesktopResizeIsFollowed();
    void disconnectGivesReasonOneExactlyOnce();
    void refusedCertificateDoesNotConnect();
    void certificatePolicyRefusesWithoutAsking();
    void alwaysTrustedCertificateIsNotAskedAgain();
    void changedCertificateIsAskedForEveryTime();
    void refusedPortGivesSocketConnectFailed();
    void silentHostEndsWithTimeoutAndWindowStaysResponsive();
    void disconnectWhileConnectingTakesEffectWithinASecond();
    void disconnectRightAfterConnectLeavesNothingBehind();
    void serverKilledMidSessionGivesSocketClosed();
    void autoReconnectRidesOutAServerRestart();

private:
    TFreeRdpControl *NewControl(int port);
    bool ConnectAndWaitForFrame(TFreeRdpControl *control, TRdpEventRecorder &events);
    QColor ViewPixel(TFreeRdpControl *control, QPoint at);
    // Paints the server's screen in a colour it did not have before; the codec may shift it a little.
    QColor PaintServer();
    static bool Near(QColor a, QColor b);

    QTemporaryDir fClientConfig;
    std::unique_ptr<TRdpTestServer> fServer;
    std::unique_ptr<QWidget> fHost;
    QList<TRdpCertificateInfo> fPrompts;
    TRdpCertificateAnswer fAnswer = TRdpCertificateAnswer::AcceptOnce;
    int fColourIndex = 0;
};

void tst_RdpSession::initTestCase()
{
    // FreeRDP's known hosts of this run only, so every run starts with an unknown server certificate.
    QVERIFY(fClientConfig.isValid());
    qputenv("XDG_CONFIG_HOME", fClientConfig.path().toLocal8Bit());
    fServer = std::make_unique<TRdpTestServer>();
    QString error;
    QVERIFY2(fServer->Start(&error), qPrintable(error));
    TRdpCertificatePrompt::SetHook([this](const TRdpCertificateInfo &info) {
        fPrompts << info;
        return fAnswer;
    });
    TFreeRdpControl::WarmUp();
}

void tst_RdpSession::init()
{
    QString error;
    QVERIFY2(fServer->EnsureRunning(&error), qPrintable(error));
    fPrompts.clear();
    fAnswer = TRdpCertificateAnswer::AcceptOnce;
    fHost = std::make_unique<QWidget>();
    fHost->resize(1280, 800);
    fHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(fHost.get()));
}

void tst_RdpSession::cleanup()
{
    fHost.reset();
}

void tst_RdpSession::cleanupTestCase()
{
    TRdpCertificatePrompt::SetHook({});
    fServer.reset();
}

TFreeRdpControl *tst_RdpSession::NewControl(int port)
{
    auto *control = new TFreeRdpControl(fHost.get());
    control->setGeometry(0, 0, 1280, 800);
    control->show();
    control->SetServer(QStringLiteral("127.0.0.1"));
    control->SetUserName(QStringLiteral("student"));
    control->SetDesktopWidth(1280);
    control->SetDesktopHeight(800);
    control->SetConnectingText(QStringLiteral("Connecting..."));
    TRdpAdvancedSettings &a = control->AdvancedSettings();
    a.RDPPort = port;
    a.ClearTextPassword = QStringLiteral("anything");
    a.EnableCredSspSupport = false;
    a.EnableAutoReconnect = false;
    a.RedirectClipboard = false;
    a.AudioRedirectionMode = 2;
    a.overallConnectionTimeout = 30;
    return control;
}

bool tst_RdpSession::ConnectAndWaitForFrame(TFreeRdpControl *control, TRdpEventRecorder &events)
{
    QSignalSpy frame(control, &TFreeRdpControl::FirstFrame);
    control->Connect();
    if (!frame.wait(30000))
        return false;
    return QTest::qWaitFor([&] { return events.Has(QStringLiteral("login")); }, 10000);
}

QColor tst_RdpSession::ViewPixel(TFreeRdpControl *control, QPoint at)
{
    return control->View()->grab().toImage().pixelColor(at);
}

QColor tst_RdpSession::PaintServer()
{
    static const char *const colours[] = {"#cc3300", "#33cc66", "#3366cc", "#ffcc00"};
    const QString colour = QString::fromLatin1(colours[fColourIndex++ % 4]);
    return fServer->SetColour(colour) ? QColor(colour) : QColor();
}

bool tst_RdpSession::Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
           std::abs(a.blue() - b.blue()) <= 12;
}

void tst_RdpSession::connectShowsServedScreenAndFollowsIt()
{
    TFreeRdpControl *control = NewControl(fServer->Port());
    TRdpEventRecorder events(control);
    QVERIFY(ConnectAndWaitForFrame(control, events));
    QCOMPARE(events.Events(), QStringList({"connecting", "connected", "login"}));
    QCOMPARE(control->Connected(), 1);
    QCOMPARE(control->RemoteDesktopSize(), QSize(1280, 800));
    // This server sends what changes; each change must reach the view through the damaged rectangles.
    for (int round = 0; round < 2; ++round) {
        const QColor colour = PaintServer();
        QVERIFY(colour.isValid());
        QTRY_VERIFY_WITH_TIMEOUT(Near(ViewPixel(control, QPoint(640, 400)), colour), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(Near(ViewPixel(control, QPoint(2, 2)), colour), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(Near(ViewPixel(control, QPoint(1277, 797)), colour), 5000);
    }
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
}

void tst_RdpSession::pointerMovesOnServer()
{
    TFreeRdpControl *control = NewControl(fServer->Port());
    TRdpEventRecorder events(control);
    QVERIFY(ConnectAndWaitForFrame(control, events));
    for (const QPoint target : {QPoint(200, 150), QPoint(1111, 666)}) {
        QMouseEvent move(QEvent::MouseMove, target, control->View()->mapToGlobal(target), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(control->View(), &move);
        QTRY_COMPARE_WITH_TIMEOUT(fServer->PointerPosition(), target, 10000);
    }
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
}

void tst_RdpSession::keyPressArrivesOnServer()
{
    // xev on the server's root window sees the keys the server receives.
    QProcess *xev = fServer->Spawn(QStringLiteral("xev"),
                                   {QStringLiteral("-root"), QStringLiteral("-event"), QStringLiteral("keyboard")});
    QByteArray seen;
    const auto saw = [&](const QByteArray &what) {
        return QTest::qWaitFor(
            [&] {
                seen += xev->readAll();
                return seen.contains(what);
            },
            10000);
    };
    // xev is listening once it reports a key typed on the server itself.
    QTRY_VERIFY_WITH_TIMEOUT((fServer->Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("z")}),
                              seen += xev->readAll(), seen.contains("keysym 0x7a, z")),
                             10000);
    TFreeRdpControl *control = NewControl(fServer->Port());
    TRdpEventRecorder events(control);
    QVERIFY(ConnectAndWaitForFrame(control, events));
    control->View()->setFocus();
    QTest::keyClick(control->View(), Qt::Key_A);
    QVERIFY2(saw("keysym 0x61, a"), seen.constData());
    QTest::keyClick(control->View(), Qt::Key_Return);
    QVERIFY2(saw("keysym 0xff0d, Return"), seen.constData());
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
}

void tst_RdpSession::buttonsAndWheelArriveOnServer()
{
    QProcess *xev = fServer->Spawn(QStringLiteral("xev"),
                                   {QStringLiteral("-root"), QStringLiteral("-event"), QStringLiteral("button")});
    QByteArray seen;
    // xev is listening once it reports a click made on the server itself.
    QTRY_VERIFY_WITH_TIMEOUT((fServer->Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("2")}),
                              seen += xev->readAll(), seen.contains("button 2,")),
                             10000);
    TFreeRdpControl *control = NewControl(fServer->Port());
    TRdpEventRecorder events(control);
    QVERIFY(ConnectAndWaitForFrame(control, events));
    const QPoint at(321, 234);
    // xev writes three lines per event: its kind, the position, the button.
    const auto event = [](const char *kind, const char *button) {
        return QRegularExpression(QStringLiteral("%1 event[^\\n]*\\n[^\\n]*\\(32[12],234\\)[^\\n]*\\n[^\\n]*button %2,")
                                      .arg(QLatin1String(kind), QLatin1String(button)));
    };
    const auto sawEvent = [&](const QRegularExpression &pattern) {
        return QTest::qWaitFor(
            [&] {
                seen += xev->readAll();
                return pattern.match(QString::fromLatin1(seen)).hasMatch();
            },
            10000);
    };
    const QPointF global = control->View()->mapToGlobal(QPointF(at));
    // As with a real pointer, the pointer gets there first and moves a little after each button event: this
    // server hands buttons to its display only along with pointer motion.
    int wiggle = 0;
    const auto nudge = [&] {
        const QPointF to(at.x() + (++wiggle % 2), at.y());
        QMouseEvent move(QEvent::MouseMove, to, control->View()->mapToGlobal(to), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(control->View(), &move);
    };
    QMouseEvent arrive(QEvent::MouseMove, QPointF(at), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control->View(), &arrive);
    QTRY_COMPARE_WITH_TIMEOUT(fServer->PointerPosition(), at, 10000);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(control->View(), &press);
    nudge();
    QVERIFY2(sawEvent(event("ButtonPress", "3")), seen.right(400).constData());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control->View(), &release);
    nudge();
    QVERIFY2(sawEvent(event("ButtonRelease", "3")), seen.constData());
    // One notch down is button 5 on X11, one notch up button 4.
    QWheelEvent down(QPointF(at), control->View()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control->View(), &down);
    nudge();
    QVERIFY2(sawEvent(event("ButtonPress", "5")), seen.constData());
    QWheelEvent up(QPointF(at), control->View()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control->View(), &up);
    nudge();
    QVERIFY2(sawEvent(event("ButtonPress", "4")), seen.constData());
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
}

void tst_RdpSession::smallerViewScalesDesktopAndMapsPointer()
{
    TFreeRdpControl *control = NewControl(fServer->Port());
    TRdpEventRecorder events(control);
    QVERIFY(ConnectAndWaitForFrame(control, events));
    control->resize(640, 400);
    control->UpdateSessionDisplaySettings(640, 400, 640, 400, 0, 1, 1);
    if (control->HasDisplayControl()) {
        QTRY_COMPARE_WITH_TIMEOUT(control->RemoteDesktopSize(), QSize(640, 400), 10000);
    } else {
        // This server cannot change its desktop size: the whole desktop is shown scaled to the view.
        QTest::qWait(400); // past the resize debounce, to show the request changed nothing on the server
        QCOMPARE(control->RemoteDesktopSize(), QSize(1280, 800));
        QCOMPARE(control->View()->DesktopRect(), QRect(0, 0, 640, 400));
        const QColor colour = PaintServer();
        QTRY_VERIFY_WITH_TIMEOUT(Near(ViewPixel(control, QPoint(630, 390)), colour), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(Near(ViewPixel(control, QPoint(3, 3)), colour), 5000);
        const QPoint viewPoint(320, 100);
        QMouseEvent move(QEvent::MouseMove, viewPoint, control->View()->mapToGlobal(viewPoint), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control->View(), &move);
        QTRY_COMPARE_WITH_TIMEOUT(fServer->PointerPosition(), QPoint(640, 200), 10000);
    }
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
}

void tst_RdpSession::serverDesktopResizeIsFollowed()
{
    TFreeRdpControl *control = NewControl(fServer->Port());
    TRdpEventRecorder events(control);
    QVERIFY(ConnectAndWaitForFrame(control, events));
    QSignalSpy resized(control, &TFreeRdpControl::RemoteDesktopResized);
    // The server's screen shrinks (xrandr complains about the output but the screen changes); this server
    // notices the new size with the next change on its screen.
    fServer->Run(QStringLiteral("xrandr"), {QStringLiteral("--fb"), QStringLiteral("1024x768")});
    const QColor colour = PaintServer();
    QTRY_VERIFY_WITH_TIMEOUT(!resized.isEmpty(), 10000);
    QCOMPARE(control->RemoteDesktopSize(), QSize(1024, 768));
    QCOMPARE(resized.last().first().toSize(), QSize(1024, 768));
    // The smaller desktop fills the view's height, centred, and its pixels arrive.
    QCOMPARE(control->View()->DesktopRect(), QRect(107, 0, 1066, 800));
    PaintServer();
    const QColor next = PaintServer();
    QTRY_VERIFY_WITH_TIMEOUT(Near(ViewPixel(control, QPoint(640, 400)), next), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(Near(ViewPixel(control, QPoint(1165, 790)), next), 5000);
    QVERIFY(colour.isValid());
    fServer->Run(QStringLiteral("xrandr"), {QStringLiteral("--fb"), QStringLiteral("1280x800")});
    PaintServer();
    QTRY_COMPARE_WITH_TIMEOUT(control->RemoteDesktopSize(), QSize(1280, 800), 10000);
    QCOMPARE(control->Connected(), 1);
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
}

void tst_RdpSession::disconnectGivesReasonOneExactlyOnce()
{
    TFreeRdpControl *control = NewControl(fServer->Port());
    TRdpEventRecorder events(control);
    QVERIFY(ConnectAndWaitForFrame(control, events));
    events.RestartClock();
    control->Disconnect();
    control->Disconnect(); // a second call while the first is under way changes nothing
    QCOMPARE(control->Connected(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
    QVERIFY2(events.DisconnectedAtMs() < 1000, qPrintable(QString::number(events.DisconnectedAtMs())));
    QCOMPARE(events.Reason(), int(LocalNotError));
    QCOMPARE(control->Connected(), 0);
    QCOMPARE(control->ExtendedDisconnectReason(), 0);
    control->Disconnect();
    QTest::qWait(200); // no late second event
    QCOMPARE(events.Disconnects(), 1);
    // The control can connect again afterwards.
    QVERIFY(ConnectAndWaitForFrame(control, events));
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 2, 5000);
}

void tst_RdpSession::refusedCertificateDoesNotConnect()
{
    fAnswer = TRdpCertificateAnswer::Refuse;
    TFreeRdpControl *control = NewControl(fServer->Port());
    TRdpEventRecorder events(control);
    control->Connect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 30000);
    QCOMPARE(fPrompts.size(), 1);
    QCOMPARE(fPrompts.first().Fingerprint.toLower(), fServer->CertificateFingerprint());
    QCOMPARE(fPrompts.first().Port, fServer->Port());
    QVERIFY(!fPrompts.first().Gateway);
    // The test server's certificate names the machine, not 127.0.0.1.
    QVERIFY(fPrompts.first().NameMismatch);
    QVERIFY(!events.Has(QStringLiteral("connected")));
    QCOMPARE(events.Reason(), int(LocalNotError));
}

void tst_RdpSession::certificatePolicyRefusesWithoutAsking()
{
    TFreeRdpControl *control = NewControl(fServer->Port());
    control->AdvancedSettings().AuthenticationLevel = 1;
    TRdpEventRecorder events(control);
    control->Connect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 30000);
    QVERIFY(fPrompts.isEmpty());
    QVERIFY(!events.Has(QStringLiteral("connected")));
    QCOMPARE(events.Reason(), int(InternalSecurityError));
}

void tst_RdpSession::alwaysTrustedCertificateIsNotAskedAgain()
{
    fAnswer = TRdpCertificateAnswer::AcceptAlways;
    TFreeRdpControl *control = NewControl(fServer->Port());
    TRdpEventRecorder events(control);
    QVERIFY(ConnectAndWaitForFrame(control, events));
    QCOMPARE(fPrompts.size(), 1);
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
    // Now in FreeRDP's known hosts: the next connection goes through without a question; public mode does not
    // use the store.
    QVERIFY(ConnectAndWaitForFrame(control, events));
    QCOMPARE(fPrompts.size(), 1);
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 2, 5000);
    control->AdvancedSettings().PublicMode = true;
    QVERIFY(ConnectAndWaitForFrame(control, events));
    QCOMPARE(fPrompts.size(), 2);
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 3, 5000);
}

void tst_RdpSession::changedCertificateIsAskedForEveryTime()
{
    // The server's certificate is trusted for good first.
    fAnswer = TRdpCertificateAnswer::AcceptAlways;
    TFreeRdpControl *control = NewControl(fServer->Port());
    TRdpEventRecorder events(control);
    QVERIFY(ConnectAndWaitForFrame(control, events));
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
    const QString oldFingerprint = fServer->CertificateFingerprint();
    // Same host and port, another certificate: the user is asked, with both fingerprints, every time it is
    // only accepted once, and a refusal keeps the connection from coming up.
    QString error;
    QVERIFY2(fServer->RenewCertificate(&error), qPrintable(error));
    QVERIFY(fServer->CertificateFingerprint() != oldFingerprint);
    fPrompts.clear();
    fAnswer = TRdpCertificateAnswer::AcceptOnce;
    for (int round = 0; round < 2; ++round) {
        QVERIFY(ConnectAndWaitForFrame(control, events));
        QCOMPARE(fPrompts.size(), round + 1);
        const TRdpCertificateInfo &asked = fPrompts.last();
        QVERIFY(asked.Changed);
        QCOMPARE(asked.Fingerprint.toLower(), fServer->CertificateFingerprint());
        QCOMPARE(asked.OldFingerprint.toLower(), oldFingerprint);
        control->Disconnect();
        QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 2 + round, 5000);
    }
    fAnswer = TRdpCertificateAnswer::Refuse;
    control->Connect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 4, 30000);
    QCOMPARE(fPrompts.size(), 3);
    QCOMPARE(events.Events().count(QStringLiteral("connected")), 3);
}

void tst_RdpSession::refusedPortGivesSocketConnectFailed()
{
    TFreeRdpControl *control = NewControl(TRdpTestServer::FreePort());
    TRdpEventRecorder events(control);
    control->Connect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 15000);
    QCOMPARE(events.Events(), QStringList({"connecting", "disconnected:516"}));
    QVERIFY(control->GetErrorDescription(516, 0).contains(QStringLiteral("could not be reached")));
}

void tst_RdpSession::silentHostEndsWithTimeoutAndWindowStaysResponsive()
{
    QTcpServer silent; // accepts TCP (the kernel does) and never says a word
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    TFreeRdpControl *control = NewControl(silent.serverPort());
    control->AdvancedSettings().overallConnectionTimeout = 3;
    TRdpEventRecorder events(control);
    // The UI thread must keep running: a timer's ticks may not stall while FreeRDP waits.
    QElapsedTimer tick;
    qint64 longestGap = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { longestGap = std::max(longestGap, tick.restart()); });
    tick.start();
    ticker.start(20);
    control->Connect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 10000);
    ticker.stop();
    QCOMPARE(events.Reason(), int(ConnectionTimedOut));
    QVERIFY2(events.DisconnectedAtMs() >= 2800 && events.DisconnectedAtMs() < 5000,
             qPrintable(QString::number(events.DisconnectedAtMs())));
    QVERIFY2(longestGap < 1500, qPrintable(QString::number(longestGap)));
}

void tst_RdpSession::disconnectRightAfterConnectLeavesNothingBehind()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    TFreeRdpControl *control = NewControl(silent.serverPort());
    TRdpEventRecorder events(control);
    for (int round = 1; round <= 3; ++round) {
        control->Connect();
        control->Disconnect();
        QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), round, 3000);
        QCOMPARE(events.Reason(), int(LocalNotError));
    }
    // Any connection FreeRDP made in the meantime was given up, none is left hanging on the silent host.
    QTest::qWait(300);
    while (QTcpSocket *accepted = silent.nextPendingConnection()) {
        QTRY_VERIFY_WITH_TIMEOUT(
            accepted->state() == QAbstractSocket::UnconnectedState ||
                (accepted->waitForReadyRead(50), accepted->state() == QAbstractSocket::UnconnectedState),
            5000);
    }
}

void tst_RdpSession::disconnectWhileConnectingTakesEffectWithinASecond()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    TFreeRdpControl *control = NewControl(silent.serverPort());
    TRdpEventRecorder events(control);
    control->Connect();
    // FreeRDP is now blocked waiting for the silent host's answer.
    QVERIFY(silent.waitForNewConnection(10000));
    QTcpSocket *accepted = silent.nextPendingConnection();
    QVERIFY(accepted);
    QTRY_VERIFY_WITH_TIMEOUT(accepted->bytesAvailable() > 0 || accepted->waitForReadyRead(50), 5000);
    events.RestartClock();
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 3000);
    QVERIFY2(events.DisconnectedAtMs() < 1000, qPrintable(QString::number(events.DisconnectedAtMs())));
    QCOMPARE(events.Reason(), int(LocalNotError));
    QVERIFY(!events.Has(QStringLiteral("connected")));
    // FreeRDP really gave up (its socket was shut), it was not just left behind.
    QTRY_VERIFY_WITH_TIMEOUT(
        accepted->state() == QAbstractSocket::UnconnectedState ||
            (accepted->waitForReadyRead(50), accepted->state() == QAbstractSocket::UnconnectedState),
        5000);
}

void tst_RdpSession::serverKilledMidSessionGivesSocketClosed()
{
    TFreeRdpControl *control = NewControl(fServer->Port());
    TRdpEventRecorder events(control);
    QVERIFY(ConnectAndWaitForFrame(control, events));
    fServer->KillServer();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 15000);
    QCOMPARE(events.Reason(), int(SocketClosed));
    QCOMPARE(control->Connected(), 0);
    QString error;
    QVERIFY2(fServer->StartServer(&error), qPrintable(error));
}

void tst_RdpSession::autoReconnectRidesOutAServerRestart()
{
    TFreeRdpControl *control = NewControl(fServer->Port());
    control->AdvancedSettings().EnableAutoReconnect = true;
    TRdpEventRecorder events(control);
    QVERIFY(ConnectAndWaitForFrame(control, events));
    fServer->KillServer();
    QString error;
    QVERIFY2(fServer->StartServer(&error), qPrintable(error));
    // FreeRDP tries again every few seconds; the session goes on without a disconnection and shows new pixels.
    const QColor colour = PaintServer();
    QTRY_VERIFY_WITH_TIMEOUT(Near(ViewPixel(control, QPoint(640, 400)), colour) || (PaintServer(), false), 30000);
    QCOMPARE(events.Disconnects(), 0);
    QCOMPARE(control->Connected(), 1);
    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
    QCOMPARE(events.Reason(), int(LocalNotError));
}

QTEST_MAIN(tst_RdpSession)
#include "tst_RdpSession.moc"
