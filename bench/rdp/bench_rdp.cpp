// Compares the embedded remote desktop control (run as tools/quenvar-rdp) with xfreerdp against the same local
// server (Xvfb + FreeRDP's shadow server on 127.0.0.1), with the same security and codec settings:
//   - first frame: from Connect (for xfreerdp: from its start) until the window shows the server's screen;
//   - CPU seconds per minute while the server's screen changes all the time;
//   - peak memory (VmHWM) of the client process.
// Both clients draw on a second Xvfb; the benchmark reads one pixel of that display to see the frame arrive.
// Usage: bench_rdp [--seconds N] [--rounds N] [--mode gfx|bitmap|both]
#include "TRdpTestServer.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

struct TSample
{
    double FirstFrameMs = -1;
    double CpuPerMinute = -1;
    double PeakMb = -1;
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

bool IsBackground(QRgb pixel)
{
    // Before the first frame: the client display's own colour, the control's connecting background or black.
    const QColor c(pixel);
    return c == QColor(0, 128, 0) || c == QColor(0, 42, 84) || (c.red() < 16 && c.green() < 16 && c.blue() < 16);
}

TSample RunClient(const QString &name, const QString &program, const QStringList &arguments, int seconds,
                  QProcess *colourLoop)
{
    TSample sample;
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    client.start(program, arguments);
    if (!client.waitForStarted(10000)) {
        std::printf("%s: did not start\n", qPrintable(name));
        return sample;
    }
    // The server shows nothing new until its screen changes, so its colours keep changing from here on.
    Q_UNUSED(colourLoop);
    QScreen *screen = QGuiApplication::primaryScreen();
    // Away from the centre, where the control writes its connecting text.
    const QPoint probe(screen->geometry().width() / 4, screen->geometry().height() / 4);
    qint64 visibleAt = -1;
    (void)QTest::qWaitFor(
        [&] {
            const QRgb pixel = screen->grabWindow(0, probe.x(), probe.y(), 1, 1).toImage().pixel(0, 0);
            if (!IsBackground(pixel)) {
                QElapsedTimer now;
                now.start();
                visibleAt = now.msecsSinceReference();
                return true;
            }
            return client.state() == QProcess::NotRunning;
        },
        30000);
    const QByteArray output = client.readAll();
    if (visibleAt < 0) {
        std::printf("%s: no frame within 30 s\n%s\n", qPrintable(name), output.constData());
        client.kill();
        client.waitForFinished(5000);
        return sample;
    }
    // quenvar-rdp tells when it called Connect; xfreerdp connects as it starts.
    qint64 connectAt = clock.msecsSinceReference();
    const int mark = output.indexOf("connect-clock-ms ");
    if (mark >= 0)
        connectAt = output.mid(mark + 17, output.indexOf('\n', mark) - mark - 17).trimmed().toLongLong();
    sample.FirstFrameMs = double(visibleAt - connectAt);

    const qint64 pid = client.processId();
    const double cpuStart = CpuSeconds(pid);
    QElapsedTimer steady;
    steady.start();
    QTest::qWait(seconds * 1000);
    const double cpuEnd = CpuSeconds(pid);
    sample.CpuPerMinute = (cpuEnd - cpuStart) * 60000.0 / double(steady.elapsed());
    sample.PeakMb = PeakMegabytes(pid);
    client.terminate();
    if (!client.waitForFinished(5000)) {
        client.kill();
        client.waitForFinished(5000);
    }
    std::printf("  %-9s first frame %7.0f ms   CPU %6.2f s/min   peak memory %6.1f MB\n", qPrintable(name),
                sample.FirstFrameMs, sample.CpuPerMinute, sample.PeakMb);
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
    const QCommandLineOption modeOption(QStringLiteral("mode"), QStringLiteral("gfx, bitmap or both."),
                                        QStringLiteral("mode"), QStringLiteral("both"));
    parser.addOptions({secondsOption, roundsOption, modeOption});
    parser.process(app);
    const int seconds = std::max(2, parser.value(secondsOption).toInt());
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const QString modes = parser.value(modeOption);

    QProcess::execute(QStringLiteral("xsetroot"), {QStringLiteral("-solid"), QStringLiteral("#008000")});
    TRdpTestServer server;
    QString error;
    if (!server.Start(&error)) {
        std::printf("bench_rdp: no RDP server: %s\n", qPrintable(error));
        return 0;
    }
    // The server's screen changes all the time: solid colours, about twenty a second.
    QProcess *colourLoop = server.Spawn(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("while :; do for c in '#cc3300' '#3366cc' '#ffcc00' '#33cc66'; do "
                                              "xsetroot -solid \"$c\"; sleep 0.05; done; done")});

    const QString port = QString::number(server.Port());
    std::printf("bench_rdp: server 127.0.0.1:%s (display %s), clients on display %s, %d s of changing screen, "
                "%d round(s)\n",
                qPrintable(port), qPrintable(server.Display()), display.constData(), seconds, rounds);
    int exitCode = 0;
    for (const QString &mode : {QStringLiteral("gfx"), QStringLiteral("bitmap")}) {
        if (modes != QLatin1String("both") && modes != mode)
            continue;
        const bool gfx = mode == QLatin1String("gfx");
        std::printf("\nmode %s (TLS, 1280x800, 32 bpp, no clipboard, no sound%s)\n", qPrintable(mode),
                    gfx ? ", graphics pipeline" : ", bitmap updates");
        const QStringList xfreerdpArgs{QStringLiteral("/v:127.0.0.1:%1").arg(port),
                                       QStringLiteral("/u:student"),
                                       QStringLiteral("/p:anything"),
                                       QStringLiteral("/sec:tls"),
                                       QStringLiteral("/cert:ignore"),
                                       QStringLiteral("/size:1280x800"),
                                       QStringLiteral("/bpp:32"),
                                       QStringLiteral("-clipboard"),
                                       QStringLiteral("/audio-mode:2"),
                                       gfx ? QStringLiteral("/gfx") : QStringLiteral("-gfx"),
                                       QStringLiteral("/log-level:ERROR")};
        QStringList viewArgs{QStringLiteral("--host"),       QStringLiteral("127.0.0.1"),
                             QStringLiteral("--port"),       port,
                             QStringLiteral("--user"),       QStringLiteral("student"),
                             QStringLiteral("--password"),   QStringLiteral("anything"),
                             QStringLiteral("--size"),       QStringLiteral("1280x800"),
                             QStringLiteral("--trust-once"), QStringLiteral("--print-connect-clock")};
        if (!gfx)
            viewArgs << QStringLiteral("--no-gfx");
        std::vector<double> xf[3], qv[3];
        for (int round = 0; round < rounds; ++round) {
            const TSample a =
                RunClient(QStringLiteral("xfreerdp"), QStringLiteral("xfreerdp"), xfreerdpArgs, seconds, colourLoop);
            const TSample b =
                RunClient(QStringLiteral("control"), QStringLiteral(QUENVAR_RDP_VIEW), viewArgs, seconds, colourLoop);
            xf[0].push_back(a.FirstFrameMs), xf[1].push_back(a.CpuPerMinute), xf[2].push_back(a.PeakMb);
            qv[0].push_back(b.FirstFrameMs), qv[1].push_back(b.CpuPerMinute), qv[2].push_back(b.PeakMb);
        }
        const double ff[2] = {Median(qv[0]), Median(xf[0])};
        const double cpu[2] = {Median(qv[1]), Median(xf[1])};
        const double mem[2] = {Median(qv[2]), Median(xf[2])};
        if (ff[1] <= 0 || cpu[1] <= 0 || mem[1] <= 0 || ff[0] < 0 || cpu[0] < 0 || mem[0] < 0) {
            std::printf("mode %s: incomplete figures, no ratios\n", qPrintable(mode));
            continue;
        }
        std::printf("median    control: first frame %.0f ms, CPU %.2f s/min, peak %.1f MB\n", ff[0], cpu[0], mem[0]);
        std::printf("median    xfreerdp: first frame %.0f ms, CPU %.2f s/min, peak %.1f MB\n", ff[1], cpu[1], mem[1]);
        std::printf("ratios    first frame %.2f (goal <= 0.90)   CPU %.2f (goal <= 1.00)   memory %+.1f MB "
                    "(goal <= +40 MB)\n",
                    ff[0] / ff[1], cpu[0] / cpu[1], mem[0] - mem[1]);
    }
    server.Stop();
    clientDisplay.terminate();
    clientDisplay.waitForFinished(5000);
    return exitCode;
}
