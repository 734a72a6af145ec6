// Compares the embedded remote desktop control (run as tools/quenvar-rdp) with xfreerdp against the same local
// server (Xvfb + FreeRDP's shadow server on 127.0.0.1), with the same security and codec settings, on equal terms:
//   - first frame: from the client's process start until its window shows the server's screen (for the control
//     also from its Connect call);
//   - CPU seconds per minute of the client plus the display server it draws on, while the server's screen changes
//     all the time (the display's own cost with nobody drawing is measured first and taken off);
//   - frames shown per second, read from the client's window; the CPU figures compare only at the same rate;
//   - bytes received per minute on the client's connection (the kernel's count for its socket, from ss);
//   - peak memory (VmHWM) of the client process.
// Modes: "bitmap" (no graphics pipeline for either client), "gfx" (pipeline without H.264), "h264" (pipeline with
// AVC420/AVC444 for every client that can). Both clients draw on a second Xvfb of their own.
// Usage: bench_rdp [--seconds N] [--rounds N] [--mode bitmap|gfx|h264|all] [--screen solid|pattern]
#include "TRdpTestServer.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

struct TSample
{
    double FirstFrameMs = -1;        // from process start
    double FirstFrameConnectMs = -1; // from Connect (the control only)
    double ClientCpu = -1;           // CPU s per minute
    double DisplayCpu = -1;          // CPU s per minute, baseline taken off
    double DisplayRawCpu = -1;       // the same with the baseline
    double FramesPerSecond = -1;
    double BytesPerMinute = -1;
    double PeakMb = -1;
    QString Codec;
};

struct TContext
{
    QScreen *Screen = nullptr;
    qint64 DisplayPid = 0;
    int ServerPort = 0;
    int Seconds = 20;
    double DisplayBaseline = 0; // CPU s per minute of the clients' display with nobody drawing
};

QString ReadProc(qint64 pid, const char *file)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// User plus system CPU seconds of a process.
double CpuSeconds(qint64 pid)
{
    const QString stat = ReadProc(pid, "stat");
    const QStringList fields = stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    if (fields.size() < 13)
        return -1;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double PeakMegabytes(qint64 pid)
{
    for (const QString &line : ReadProc(pid, "status").split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("VmHWM:")))
            return line.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(1).toDouble() / 1024.0;
    }
    return -1;
}

// Bytes the client side of every connection to the server's port has received so far (-1 when ss fails).
double BytesReceived(int serverPort)
{
    QProcess ss;
    ss.start(QStringLiteral("ss"), {QStringLiteral("-tinH"), QStringLiteral("state"), QStringLiteral("established"),
                                    QStringLiteral("( dport = :%1 )").arg(serverPort)});
    if (!ss.waitForFinished(5000) || ss.exitCode() != 0)
        return -1;
    static const QRegularExpression received(QStringLiteral("bytes_received:(\\d+)"));
    double total = 0;
    bool any = false;
    for (auto it = received.globalMatch(QString::fromLatin1(ss.readAllStandardOutput())); it.hasNext();) {
        total += it.next().captured(1).toDouble();
        any = true;
    }
    return any ? total : -1;
}

bool IsBackground(QRgb pixel)
{
    // Before the first frame: the client display's own colour, the control's connecting background or black.
    const QColor c(pixel);
    return c == QColor(0, 128, 0) || c == QColor(0, 42, 84) || (c.red() < 16 && c.green() < 16 && c.blue() < 16);
}

bool Differs(QRgb a, QRgb b)
{
    // The server's colours are far apart; codec noise is not a new frame.
    return std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
           std::abs(qBlue(a) - qBlue(b)) > 40;
}

QPoint Probe(QScreen *screen)
{
    // Away from the centre, where the control writes its connecting text.
    return {screen->geometry().width() / 4, screen->geometry().height() / 4};
}

QRgb ReadPixel(QScreen *screen)
{
    const QPoint p = Probe(screen);
    return screen->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixel(0, 0);
}

// Reads the probe pixel about every 5 ms for the given time; returns the colour changes seen per second.
double WatchFrames(QScreen *screen, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QRgb last = ReadPixel(screen);
    int changes = 0;
    while (clock.elapsed() < ms) {
        QThread::msleep(5);
        QCoreApplication::processEvents();
        const QRgb now = ReadPixel(screen);
        if (Differs(now, last)) {
            ++changes;
            last = now;
        }
    }
    return changes * 1000.0 / double(clock.elapsed());
}

TSample RunClient(const QString &name, const QString &program, const QStringList &arguments, const TContext &c)
{
    TSample sample;
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer startClock;
    startClock.start();
    const qint64 startAt = startClock.msecsSinceReference();
    client.start(program, arguments);
    if (!client.waitForStarted(10000)) {
        std::printf("  %-9s did not start\n", qPrintable(name));
        return sample;
    }
    qint64 visibleAt = -1;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000 && client.state() != QProcess::NotRunning) {
        if (!IsBackground(ReadPixel(c.Screen))) {
            QElapsedTimer now;
            now.start();
            visibleAt = now.msecsSinceReference();
            break;
        }
        QThread::msleep(2);
        QCoreApplication::processEvents();
    }
    QByteArray output = client.readAll();
    if (visibleAt < 0) {
        std::printf("  %-9s no frame within 30 s\n%s\n", qPrintable(name), output.constData());
        client.kill();
        client.waitForFinished(5000);
        return sample;
    }
    sample.FirstFrameMs = double(visibleAt - startAt);
    const int mark = output.indexOf("connect-clock-ms ");
    if (mark >= 0) {
        const qint64 connectAt = output.mid(mark + 17, output.indexOf('\n', mark) - mark - 17).trimmed().toLongLong();
        sample.FirstFrameConnectMs = double(visibleAt - connectAt);
    }

    // A second to settle, then the steady state.
    QThread::msleep(1000);
    const qint64 pid = client.processId();
    const double clientStart = CpuSeconds(pid);
    const double displayStart = CpuSeconds(c.DisplayPid);
    const double bytesStart = BytesReceived(c.ServerPort);
    QElapsedTimer steady;
    steady.start();
    sample.FramesPerSecond = WatchFrames(c.Screen, c.Seconds * 1000);
    const double minutes = double(steady.elapsed()) / 60000.0;
    const double clientEnd = CpuSeconds(pid);
    const double displayEnd = CpuSeconds(c.DisplayPid);
    const double bytesEnd = BytesReceived(c.ServerPort);
    sample.ClientCpu = (clientEnd - clientStart) / minutes;
    sample.DisplayRawCpu = (displayEnd - displayStart) / minutes;
    // Below the baseline is noise of the baseline, not a display that worked less than none.
    sample.DisplayCpu = std::max(0.0, sample.DisplayRawCpu - c.DisplayBaseline);
    if (bytesStart >= 0 && bytesEnd >= bytesStart)
        sample.BytesPerMinute = (bytesEnd - bytesStart) / minutes;
    sample.PeakMb = PeakMegabytes(pid);
    client.terminate();
    if (!client.waitForFinished(5000)) {
        client.kill();
        client.waitForFinished(5000);
    }
    output += client.readAll();
    static const QRegularExpression codec(QStringLiteral("^codec (.+)$"), QRegularExpression::MultilineOption);
    for (auto it = codec.globalMatch(QString::fromUtf8(output)); it.hasNext();)
        sample.Codec = it.next().captured(1).trimmed();

    std::printf("  %-9s first frame %6.0f ms from start", qPrintable(name), sample.FirstFrameMs);
    if (sample.FirstFrameConnectMs >= 0)
        std::printf(" (%4.0f ms from Connect)", sample.FirstFrameConnectMs);
    else
        std::printf("                       ");
    std::printf("   CPU %5.2f + display %5.2f (raw %5.2f) s/min   %4.1f frames/s   %7.1f kB/min   peak %5.1f MB%s%s\n",
                sample.ClientCpu, sample.DisplayCpu, sample.DisplayRawCpu, sample.FramesPerSecond,
                sample.BytesPerMinute / 1000.0, sample.PeakMb, sample.Codec.isEmpty() ? "" : "   codec ",
                qPrintable(sample.Codec));
    std::fflush(stdout);
    return sample;
}

double Median(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Medians of the rounds of one client.
struct TFigures
{
    double FirstFrame = -1, FirstFrameConnect = -1, Cpu = -1, Client = -1, Display = -1, Fps = -1, Bytes = -1,
           Peak = -1;

    static TFigures Of(const std::vector<TSample> &samples)
    {
        const auto pick = [&](double TSample::*field) {
            std::vector<double> v;
            for (const TSample &s : samples)
                v.push_back(s.*field);
            return Median(v);
        };
        std::vector<double> total;
        for (const TSample &s : samples)
            total.push_back(s.ClientCpu >= 0 && s.DisplayCpu >= 0 ? s.ClientCpu + s.DisplayCpu : -1);
        TFigures f;
        f.FirstFrame = pick(&TSample::FirstFrameMs);
        f.FirstFrameConnect = pick(&TSample::FirstFrameConnectMs);
        f.Cpu = Median(total);
        f.Client = pick(&TSample::ClientCpu);
        f.Display = pick(&TSample::DisplayCpu);
        f.Fps = pick(&TSample::FramesPerSecond);
        f.Bytes = pick(&TSample::BytesPerMinute);
        f.Peak = pick(&TSample::PeakMb);
        return f;
    }

    double BytesPerFrame() const { return Bytes >= 0 && Fps > 0 ? Bytes / (Fps * 60.0) : -1; }

    void Print(const char *name) const
    {
        std::printf("  median %-9s first frame %.0f ms from start", name, FirstFrame);
        if (FirstFrameConnect >= 0)
            std::printf(" (%.0f ms from Connect)", FirstFrameConnect);
        std::printf(", CPU %.2f s/min (client %.2f + display %.2f), %.1f frames/s, %.1f kB/min (%.1f kB a frame), "
                    "peak %.1f MB\n",
                    Cpu, Client, Display, Fps, Bytes / 1000.0, BytesPerFrame() / 1000.0, Peak);
    }
};

void PrintRatio(const char *what, double ours, double theirs, double goal)
{
    if (ours < 0 || theirs <= 0) {
        std::printf("  %-40s n/a\n", what);
        return;
    }
    const double ratio = ours / theirs;
    if (goal <= 0)
        std::printf("  %-40s %5.2f\n", what, ratio);
    else
        std::printf("  %-40s %5.2f  (goal <= %.2f: %s)\n", what, ratio, goal, ratio <= goal ? "met" : "NOT met");
}

} // namespace

int main(int argc, char *argv[])
{
    // The clients' display comes first: the benchmark reads its pixels through Qt's X11 platform.
    QProcess clientDisplay;
    clientDisplay.start(QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                         QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24"),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    while (clientDisplay.waitForReadyRead(15000)) {
        number += clientDisplay.readAllStandardOutput();
        if (number.contains('\n'))
            break;
    }
    if (number.trimmed().isEmpty()) {
        std::printf("bench_rdp: Xvfb for the clients did not start\n");
        return 0;
    }
    const QByteArray display = ":" + number.trimmed();
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Seconds of changing screen."),
                                           QStringLiteral("n"), QStringLiteral("20"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds per client."),
                                          QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption modeOption(QStringLiteral("mode"), QStringLiteral("bitmap, gfx, h264 or all."),
                                        QStringLiteral("mode"), QStringLiteral("all"));
    const QCommandLineOption screenOption(QStringLiteral("screen"),
                                          QStringLiteral("solid (colours) or pattern (a fine plaid in changing "
                                                         "colours, detail in every tile)."),
                                          QStringLiteral("kind"), QStringLiteral("solid"));
    parser.addOptions({secondsOption, roundsOption, modeOption, screenOption});
    parser.process(app);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const QString modes = parser.value(modeOption);

    QProcess::execute(QStringLiteral("xsetroot"), {QStringLiteral("-solid"), QStringLiteral("#008000")});
    TRdpTestServer server;
    QString error;
    if (!server.Start(&error)) {
        std::printf("bench_rdp: no RDP server: %s\n", qPrintable(error));
        return 0;
    }
    TContext context;
    context.Screen = QGuiApplication::primaryScreen();
    context.DisplayPid = clientDisplay.processId();
    context.ServerPort = server.Port();
    context.Seconds = std::max(2, parser.value(secondsOption).toInt());

    // The display's own cost while the benchmark reads its pixels and nobody draws.
    {
        const double before = CpuSeconds(context.DisplayPid);
        QElapsedTimer clock;
        clock.start();
        WatchFrames(context.Screen, 5000);
        context.DisplayBaseline = (CpuSeconds(context.DisplayPid) - before) * 60000.0 / double(clock.elapsed());
    }

    // The server's screen changes all the time, as fast as xsetroot goes with a 50 ms pause: solid colours, or a
    // plaid of two of them.
    const bool pattern = parser.value(screenOption) == QLatin1String("pattern");
    const QString draw = pattern ? QStringLiteral("xsetroot -mod 3 2 -fg \"$c\" -bg \"$b\"; b=$c")
                                 : QStringLiteral("xsetroot -solid \"$c\"");
    server.Spawn(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("b='#000000'; while :; do for c in '#cc3300' '#3366cc' '#ffcc00' "
                                              "'#33cc66'; do %1; sleep 0.05; done; done")
                                   .arg(draw)});
    const QString port = QString::number(server.Port());
    std::printf("bench_rdp: server 127.0.0.1:%s (display %s), clients on display %s, %d s of changing %s screen, "
                "%d round(s); display baseline %.2f CPU s/min taken off\n",
                qPrintable(port), qPrintable(server.Display()), display.constData(), context.Seconds,
                pattern ? "pattern" : "solid", rounds, context.DisplayBaseline);
    const QStringList common{QStringLiteral("/v:127.0.0.1:%1").arg(port),
                             QStringLiteral("/u:student"),
                             QStringLiteral("/p:anything"),
                             QStringLiteral("/sec:tls"),
                             QStringLiteral("/cert:ignore"),
                             QStringLiteral("/size:1280x800"),
                             QStringLiteral("/bpp:32"),
                             QStringLiteral("-clipboard"),
                             QStringLiteral("/audio-mode:2"),
                             QStringLiteral("/log-level:ERROR")};
    const QStringList viewCommon{QStringLiteral("--host"),       QStringLiteral("127.0.0.1"),
                                 QStringLiteral("--port"),       port,
                                 QStringLiteral("--user"),       QStringLiteral("student"),
                                 QStringLiteral("--password"),   QStringLiteral("anything"),
                                 QStringLiteral("--size"),       QStringLiteral("1280x800"),
                                 QStringLiteral("--trust-once"), QStringLiteral("--print-connect-clock")};
    struct TMode
    {
        const char *Name;
        const char *Description;
        QStringList XfreerdpExtra; // xfreerdp opens no graphics pipeline unless told to
        QStringList ViewExtra;
    };
    const std::vector<TMode> all{
        {"bitmap", "no graphics pipeline", {}, {QStringLiteral("--no-gfx")}},
        {"gfx", "graphics pipeline without H.264", {QStringLiteral("/gfx")}, {QStringLiteral("--no-h264")}},
        {"h264", "graphics pipeline with AVC420/AVC444", {QStringLiteral("/gfx:avc444")}, {}},
    };
    std::map<std::string, TFigures> ours;
    for (const TMode &mode : all) {
        if (modes != QLatin1String("all") && modes != QLatin1String(mode.Name))
            continue;
        std::printf("\nmode %s (%s; TLS, 1280x800, 32 bpp, no clipboard, no sound)\n", mode.Name, mode.Description);
        std::vector<TSample> xf, qv;
        for (int round = 0; round < rounds; ++round) {
            // Each client goes first every other round, and the server gets a moment between clients, so neither
            // meets a server still busy with the one before.
            for (int turn = 0; turn < 2; ++turn) {
                QThread::msleep(2000);
                if ((turn + round) % 2 == 0)
                    xf.push_back(RunClient(QStringLiteral("xfreerdp"), QStringLiteral("xfreerdp"),
                                           common + mode.XfreerdpExtra, context));
                else
                    qv.push_back(RunClient(QStringLiteral("control"), QStringLiteral(QUENVAR_RDP_VIEW),
                                           viewCommon + mode.ViewExtra, context));
            }
        }
        const TFigures a = TFigures::Of(qv);
        const TFigures b = TFigures::Of(xf);
        ours[mode.Name] = a;
        a.Print("control");
        b.Print("xfreerdp");
        const bool h264 = std::string(mode.Name) == "h264";
        PrintRatio("first frame from start, control/xfreerdp", a.FirstFrame, b.FirstFrame, 0.9);
        const bool sameRate = a.Fps > 0 && b.Fps > 0 && std::abs(a.Fps - b.Fps) <= 0.1 * std::max(a.Fps, b.Fps);
        PrintRatio("client + display CPU, control/xfreerdp", a.Cpu, b.Cpu, h264 ? 1.0 : 0.7);
        if (!sameRate)
            std::printf("  (frame rates differ: %.1f against %.1f frames/s; the CPU ratio does not count)\n", a.Fps,
                        b.Fps);
        PrintRatio("bytes received, control/xfreerdp", a.Bytes, b.Bytes, 0);
        if (a.Peak >= 0 && b.Peak >= 0)
            std::printf("  %-40s %+5.1f MB  (goal <= +25 MB: %s)\n", "peak memory, control - xfreerdp", a.Peak - b.Peak,
                        a.Peak - b.Peak <= 25 ? "met" : "NOT met");
        if (h264 && ours.count("bitmap")) {
            PrintRatio("bytes received, control h264/bitmap", a.Bytes, ours["bitmap"].Bytes, 0.25);
            // The server's encoder sets the frame rate under H.264; per frame shown the codecs compare directly.
            PrintRatio("bytes a frame, control h264/bitmap", a.BytesPerFrame(), ours["bitmap"].BytesPerFrame(), 0);
        }
    }
    server.Stop();
    clientDisplay.terminate();
    clientDisplay.waitForFinished(5000);
    return 0;
}
