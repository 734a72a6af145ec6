// A class joined from the main window against the local shadow server (its screen changing all the time), side
// by side with the bare control:
//   - window: from ActionRDPConnectExecute to the first paint of a served frame in the session page;
//   - bare control: from Connect to the first paint of a served frame;
//   - window: from the disconnect command to the classes page shown;
//   - the longest gap between two ticks of a 5 ms timer on the UI thread during connect, session and disconnect.
// Goals: the window adds at most 5 % to the bare control's time; disconnect to classes page under 300 ms; no gap
// above 16 ms. The first connection of the process (FreeRDP's first-use work) is reported on its own.
// Usage: bench_window_session [--rounds N] [--session-seconds S]
#include "TRdpTestServer.h"
#include "TWindowFixture.h"

#include "app/TApplication.h"
#include "app/TClassListWidget.h"
#include "app/TPanel.h"
#include "app/TQuenuCloudMain.h"
#include "core/SettingsStore.h"
#include "dialogs/TModalRunner.h"
#include "platform/QuenvarConstants.h"
#include "rdp/TFreeRdpControl.h"
#include "rdp/TRdpCertificatePrompt.h"
#include "rdp/TRdpDesktopView.h"
#include "rdp/TRemoteDesktopControlFactory.h"
#include "session/TSessionController.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The longest time between two ticks of a 5 ms timer, from Start to Stop.
class TGapMeter : public QObject
{
public:
    TGapMeter()
    {
        fTimer.setInterval(5);
        fTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&fTimer, &QTimer::timeout, this, [this] {
            const qint64 now = fClock.nsecsElapsed();
            fLongest = std::max(fLongest, now - fLast);
            fLast = now;
        });
    }
    void Start()
    {
        fLongest = 0;
        fClock.start();
        fLast = 0;
        fTimer.start();
    }
    double StopMs()
    {
        fTimer.stop();
        return std::max(fLongest, fClock.nsecsElapsed() - fLast) / 1e6;
    }

private:
    QTimer fTimer;
    QElapsedTimer fClock;
    qint64 fLast = 0;
    qint64 fLongest = 0;
};

// Notes the first paint of the view once a served frame has arrived.
class TFramePaint : public QObject
{
public:
    TFramePaint(TFreeRdpControl *control, QElapsedTimer *since)
        : fSince(since)
    {
        QObject::connect(control, &TFreeRdpControl::FirstFrame, this, [this] { fFrame = true; });
        control->View()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (fFrame && fPaintedMs < 0 && event->type() == QEvent::Paint)
            fPaintedMs = fSince->nsecsElapsed() / 1e6;
        return false;
    }
    double PaintedMs() const { return fPaintedMs; }

private:
    QElapsedTimer *fSince;
    bool fFrame = false;
    double fPaintedMs = -1;
};

QString Answer(int port)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString start = now.addDays(-1).toString(Qt::ISODate);
    const QString end = now.addDays(1).toString(Qt::ISODate);
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
               "<CloudAppDto xmlns=\"http://schemas.datacontract.org/2004/07/Quenvar.Cloud.Contracts\" "
               "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
               "<CloudApplicationMinVersion>Duration=0</CloudApplicationMinVersion><UpcomingClasses><CloudAppClassDto>"
               "<ClassTypeId>1</ClassTypeId><Code>BENCH-1</Code><DefaultRemoteUsername>student</DefaultRemoteUsername>"
               "<End>%3</End><Hostname>127.0.0.1</Hostname><Name>Bench</Name><Port>%1</Port>"
               "<QuenuClassStatusName>Confirmed</QuenuClassStatusName><RemoteUsernames><CloudAppRemoteUsernameDto>"
               "<Password>anything</Password><Port>%1</Port><Username>student</Username></CloudAppRemoteUsernameDto>"
               "</RemoteUsernames><Start>%2</Start><UsersEnrollmentStatus>Confirmed</UsersEnrollmentStatus>"
               "</CloudAppClassDto></UpcomingClasses><UserDisplayName>Bench</UserDisplayName><UserRoles>"
               "<CloudAppRoleDto><Name>Student</Name></CloudAppRoleDto></UserRoles></CloudAppDto>")
        .arg(port)
        .arg(start, end);
}

double Median(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Min(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
    return values.empty() ? -1 : *std::min_element(values.begin(), values.end());
}

double Max(const std::vector<double> &values)
{
    return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

struct TWindowRound
{
    double FirstFrameMs = -1;
    double ConnectCallMs = -1; // how long ActionRDPConnectExecute itself held the UI thread
    double DisconnectMs = -1;
    double ConnectGapMs = -1;
    double SessionGapMs = -1;
    double DisconnectGapMs = -1;
};

TWindowRound WindowRound(TQuenuCloudMain &window, int sessionSeconds)
{
    TWindowRound round;
    TGapMeter gaps;
    QElapsedTimer since;
    gaps.Start();
    since.start();
    window.ActionRDPConnectExecute(window.Components.ActionRDPConnect);
    round.ConnectCallMs = since.nsecsElapsed() / 1e6;
    auto *control = qobject_cast<TFreeRdpControl *>(window.Session().RDPControl());
    if (!control)
        return round;
    TFramePaint paint(control, &since);
    if (!QTest::qWaitFor([&] { return paint.PaintedMs() >= 0; }, 30000))
        return round;
    round.FirstFrameMs = paint.PaintedMs();
    round.ConnectGapMs = gaps.StopMs();

    gaps.Start();
    QTest::qWait(sessionSeconds * 1000);
    round.SessionGapMs = gaps.StopMs();

    gaps.Start();
    since.restart();
    window.ActionRDPDisconnectExecute();
    if (QTest::qWaitFor([&] { return !window.Components.PanelClasses->isHidden(); }, 10000))
        round.DisconnectMs = since.nsecsElapsed() / 1e6;
    // The control goes after its event; that belongs to the disconnect too.
    QTest::qWait(300);
    round.DisconnectGapMs = gaps.StopMs();
    return round;
}

double BareRound(int port, QSize size)
{
    QWidget host;
    host.resize(size);
    host.show();
    auto *control = new TFreeRdpControl(&host);
    control->setGeometry(host.rect());
    control->show();
    control->SetServer(QStringLiteral("127.0.0.1"));
    control->SetUserName(QStringLiteral("student"));
    control->SetDesktopWidth(host.width());
    control->SetDesktopHeight(host.height());
    TRdpAdvancedSettings &a = control->AdvancedSettings();
    a.RDPPort = port;
    a.ClearTextPassword = QStringLiteral("anything");
    // The values a class connection hands over with the default settings.
    a.EnableCredSspSupport = false;
    a.EnableAutoReconnect = false;
    a.PinConnectionBar = false;
    a.ConnectionBarShowMinimizeButton = false;
    a.AuthenticationLevel = 0;
    control->TransportSettings().GatewayUsageMethod = 0;
    QElapsedTimer since;
    since.start();
    TFramePaint paint(control, &since);
    control->Connect();
    (void)QTest::qWaitFor([&] { return paint.PaintedMs() >= 0; }, 30000);
    const double ms = paint.PaintedMs();
    control->Disconnect();
    (void)QTest::qWaitFor([&] { return control->Connected() == 0; }, 5000);
    QTest::qWait(300);
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "quenvar.*=false");
    TApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds of each."),
                                          QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption sessionOption(QStringLiteral("session-seconds"),
                                           QStringLiteral("Seconds of changing screen per session."),
                                           QStringLiteral("s"), QStringLiteral("3"));
    parser.addOptions({roundsOption, sessionOption});
    parser.process(app);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const int sessionSeconds = std::max(1, parser.value(sessionOption).toInt());

    // The window first: the server's screen gets the size of the session page, as a training system's desktop
    // is fitted to the window, so neither side scales the frames.
    TQuenuCloudMain window;
    window.resize(1180, 661);
    window.show();
    QTest::qWait(200);
    const QSize page = window.Components.PageArea->size();
    TRdpTestServer::TOptions options;
    options.Size = page;
    TRdpTestServer server(options);
    QString error;
    if (!server.Start(&error)) {
        std::printf("bench_window_session: no RDP server: %s\n", qPrintable(error));
        return 0;
    }
    server.Spawn(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("while :; do for c in '#cc3300' '#3366cc' '#ffcc00' '#33cc66'; "
                                                       "do xsetroot -solid \"$c\"; sleep 0.05; done; done")});
    TRdpCertificatePrompt::SetHook([](const TRdpCertificateInfo &) { return TRdpCertificateAnswer::AcceptOnce; });
    TModalRunner::SetHook([](QDialog *dialog) { dialog->done(1); });

    SettingsStore settings;
    const QString key = QLatin1String(QuenvarConstants::SettingsKey);
    settings.WriteString(key, QStringLiteral("CloudStatusUrl"), QStringLiteral("http://127.0.0.1:1/status"));
    settings.WriteString(key, QStringLiteral("RDGWUsageMethod"), QStringLiteral("0"));

    TWindowFixture::ApplyAnswer(window, Answer(server.Port()));
    QTest::qWait(200);
    std::printf("bench_window_session: server 127.0.0.1:%d (%dx%d), %d round(s), %d s of changing screen per "
                "session\n",
                server.Port(), page.width(), page.height(), rounds, sessionSeconds);

    // The first connection of the process carries FreeRDP's first-use work.
    const TWindowRound cold = WindowRound(window, 1);
    std::printf("first connection of the process: window connect to first frame %.1f ms, longest UI gap %.1f ms\n",
                cold.FirstFrameMs, cold.ConnectGapMs);

    std::vector<double> windowFrames, bareFrames, disconnects, connectGaps, sessionGaps, disconnectGaps, connectCalls;
    for (int i = 0; i < rounds; ++i) {
        bareFrames.push_back(BareRound(server.Port(), page));
        const TWindowRound r = WindowRound(window, sessionSeconds);
        windowFrames.push_back(r.FirstFrameMs);
        connectCalls.push_back(r.ConnectCallMs);
        disconnects.push_back(r.DisconnectMs);
        connectGaps.push_back(r.ConnectGapMs);
        sessionGaps.push_back(r.SessionGapMs);
        disconnectGaps.push_back(r.DisconnectGapMs);
        std::printf("round %d: bare %.1f ms, window %.1f ms, disconnect to classes page %.1f ms, UI gaps %.1f / %.1f / "
                    "%.1f ms\n",
                    i + 1, bareFrames.back(), r.FirstFrameMs, r.DisconnectMs, r.ConnectGapMs, r.SessionGapMs,
                    r.DisconnectGapMs);
    }
    const double bare = Median(bareFrames);
    const double windowMs = Median(windowFrames);
    std::printf("connect to first frame (median): bare control %.1f ms, window %.1f ms, window adds %.1f %% "
                "(goal <= 5 %%)\n",
                bare, windowMs, bare > 0 ? (windowMs - bare) / bare * 100.0 : -1.0);
    // On a shared, loaded machine the best round is the one least disturbed by others.
    const double bareBest = Min(bareFrames);
    const double windowBest = Min(windowFrames);
    std::printf("connect to first frame (best round): bare control %.1f ms, window %.1f ms, window adds %.1f %%\n",
                bareBest, windowBest, bareBest > 0 ? (windowBest - bareBest) / bareBest * 100.0 : -1.0);
    std::printf("disconnect to classes page (median): %.1f ms, max %.1f ms (goal < 300 ms)\n", Median(disconnects),
                Max(disconnects));
    std::printf("longest UI-thread gap (5 ms timer, max of rounds): connect %.1f ms, session %.1f ms, disconnect "
                "%.1f ms (goal <= 16 ms)\n",
                Max(connectGaps), Max(sessionGaps), Max(disconnectGaps));
    std::printf("ActionRDPConnectExecute on the UI thread (median): %.1f ms, max %.1f ms\n", Median(connectCalls),
                Max(connectCalls));
    TModalRunner::SetHook(nullptr);
    TRdpCertificatePrompt::SetHook({});
    return 0;
}
