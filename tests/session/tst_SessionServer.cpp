// A class joined from the window against a real RDP server on 127.0.0.1 (its own Xvfb display and FreeRDP's
// shadow server): the served screen in the session page, the disconnect command, a server that goes away in the
// middle of a session, and the log-off.
#include "TRdpTestServer.h"
#include "TSessionTestSupport.h"

#include "app/TApplication.h"
#include "app/TPanel.h"
#include "dialogs/TDisconnectError.h"
#include "dialogs/TModalRunner.h"
#include "rdp/TFreeRdpControl.h"
#include "rdp/TRdpCertificatePrompt.h"
#include "rdp/TRdpDesktopView.h"

#include <QDialog>
#include <QFile>
#include <QSignalSpy>

using namespace TSessionTestSupport;

namespace {

bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
           std::abs(a.blue() - b.blue()) <= 12;
}

// Established TCP connections on 127.0.0.1 that have the port at either end.
int EstablishedConnections(int port)
{
    QFile file(QStringLiteral("/proc/net/tcp"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int n = 0;
    const QString hexPort = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && fields.at(3) == "01" &&
            (QString::fromLatin1(fields.at(1)).endsWith(hexPort) ||
             QString::fromLatin1(fields.at(2)).endsWith(hexPort)))
            ++n;
    }
    return n;
}

} // namespace

class TestSessionServer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TRdpTestServer> fServer;
    QList<QPointer<QObject>> fLogins;
    QStringList fDialogs;
    std::function<int(QDialog *)> fAnswer;

    std::unique_ptr<TQuenuCloudMain> Window()
    {
        auto window = NewWindow(&fLogins);
        window->Components.LoginUser->setText(QStringLiteral("jane"));
        window->Components.LoginPassword->setText(QStringLiteral("secret"));
        QString answer = TWindowFixture::LoginAnswer(QStringLiteral("../../session/fixtures/session_answer.xml"));
        answer.replace(QStringLiteral("lab900.cloud.quenvar.example"), QStringLiteral("127.0.0.1"));
        answer.replace(QStringLiteral("<Port>3390</Port>"), QStringLiteral("<Port>%1</Port>").arg(fServer->Port()));
        TWindowFixture::ApplyAnswer(*window, answer);
        return window;
    }

    // Connects the selected class from the window and waits until the served screen is painted in it.
    TFreeRdpControl *Join(TQuenuCloudMain &window)
    {
        window.ActionRDPConnectExecute(window.Components.ActionRDPConnect);
        auto *control = qobject_cast<TFreeRdpControl *>(window.Session().RDPControl());
        if (!control)
            return nullptr;
        QSignalSpy frame(control, &TFreeRdpControl::FirstFrame);
        if (!frame.wait(30000) || !QTest::qWaitFor([&] { return window.Connected(); }, 10000))
            return nullptr;
        return control;
    }

    QColor SessionPixel(TQuenuCloudMain &window)
    {
        QWidget *panel = window.Components.PanelRDP;
        return panel->grab().toImage().pixelColor(panel->width() / 2, panel->height() / 2);
    }

private Q_SLOTS:
    void initTestCase()
    {
        fServer = std::make_unique<TRdpTestServer>();
        QString error;
        QVERIFY2(fServer->Start(&error), qPrintable(error));
        TRdpCertificatePrompt::SetHook([](const TRdpCertificateInfo &) { return TRdpCertificateAnswer::AcceptOnce; });
        TRemoteDesktopControlFactory::SetCreator({});
        TFreeRdpControl::WarmUp();
    }

    void init()
    {
        QString error;
        QVERIFY2(fServer->EnsureRunning(&error), qPrintable(error));
        ResetSettings();
        // Straight to the server: there is no gateway on loopback.
        WriteSetting(QStringLiteral("RDGWUsageMethod"), QStringLiteral("0"));
        fDialogs.clear();
        fAnswer = [](QDialog *) { return 1; };
        TModalRunner::SetHook([this](QDialog *dialog) {
            fDialogs << dialog->objectName();
            dialog->done(fAnswer(dialog));
        });
    }

    void cleanup() { TModalRunner::SetHook(nullptr); }

    void cleanupTestCase()
    {
        TRdpCertificatePrompt::SetHook({});
        fServer.reset();
    }

    void classConnectShowsServedScreenAndDisconnects()
    {
        QVERIFY(fServer->SetColour(QStringLiteral("#33cc66")));
        auto window = Window();
        TFreeRdpControl *control = Join(*window);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), window->Components.PanelRDP);
        QCOMPARE(ShownPage(*window), 3);
        QTRY_VERIFY2_WITH_TIMEOUT(Near(SessionPixel(*window), QColor(QStringLiteral("#33cc66"))),
                                  qPrintable(SessionPixel(*window).name()), 10000);
        QCOMPARE(StatusLine(*window), QStringLiteral("Connected to 127.0.0.1"));

        window->ActionRDPDisconnectExecute();
        QTRY_COMPARE_WITH_TIMEOUT(ShownPage(*window), 2, 10000);
        QCOMPARE(StatusLine(*window), QStringLiteral("Disconnected from 127.0.0.1"));
        QVERIFY(window->Components.PanelBottomRestart->isHidden());
        QVERIFY(fDialogs.isEmpty());
    }

    void serverGoneShowsReasonAndReconnects()
    {
        auto window = Window();
        TFreeRdpControl *control = Join(*window);
        QVERIFY(control);
        QPointer<TFreeRdpControl> guard(control);
        QString error;
        fAnswer = [&](QDialog *dialog) {
            // The user reads the reason, the server comes back, the user asks to reconnect.
            if (!qobject_cast<TDisconnectError *>(dialog))
                return 1;
            if (!fServer->StartServer(&error))
                return int(TDisconnectError::ResultClose);
            return int(TDisconnectError::ResultReconnect);
        };
        QSignalSpy frame(control, &TFreeRdpControl::FirstFrame);
        fServer->KillServer();
        QTRY_VERIFY_WITH_TIMEOUT(fDialogs.contains(QStringLiteral("DisconnectError")), 30000);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(window->Session().LastLog().startsWith(QStringLiteral("127.0.0.1, Error: ")),
                 qPrintable(window->Session().LastLog()));
        QVERIFY(window->ConnectErrorDisplayed);
        QVERIFY(!window->Components.PanelBottomRestart->isHidden());
        // Reconnect uses the same control.
        QCOMPARE(window->Session().RDPControl(), control);
        QVERIFY(frame.size() > 0 || frame.wait(30000));
        QTRY_VERIFY_WITH_TIMEOUT(window->Connected(), 10000);
        QCOMPARE(ShownPage(*window), 3);
        QVERIFY(guard);
        window->ActionRDPDisconnectExecute();
        QTRY_COMPARE_WITH_TIMEOUT(ShownPage(*window), 2, 10000);
    }

    void logOffEndsTheSessionOnTheServer()
    {
        auto window = Window();
        TFreeRdpControl *control = Join(*window);
        QVERIFY(control);
        QVERIFY(EstablishedConnections(fServer->Port()) > 0);
        QPointer<TFreeRdpControl> guard(control);
        window->ActionLogoffExecute();
        QCOMPARE(ShownPage(*window), 1);
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(EstablishedConnections(fServer->Port()), 0, 10000);
        QVERIFY(fDialogs.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestSessionServer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SessionServer.moc"
