// Opens the remote desktop control on any host and port, e.g.
//   rdp-view --host 127.0.0.1 --port 3389 --user alice --password secret [--gateway gw.example --nla]
// For the benchmark it can leave on its own (--quit-after-first-frame, --run-seconds) and trust the server's
// certificate for this one connection (--trust-once); it prints "first-frame-ms N" and the disconnect reason.
#include "rdp/TFreeRdpControl.h"
#include "rdp/TRdpCertificatePrompt.h"
#include "rdp/TRdpDesktopView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rdp-view"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows a remote desktop with the embedded control."));
    parser.addHelpOption();
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Server host name."), QStringLiteral("name"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Server port (3389)."), QStringLiteral("n"),
                                  QStringLiteral("3389"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("User name."), QStringLiteral("name"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Password."), QStringLiteral("text"));
    const QCommandLineOption domain(QStringLiteral("domain"), QStringLiteral("Domain."), QStringLiteral("name"));
    const QCommandLineOption gateway(QStringLiteral("gateway"), QStringLiteral("Remote Desktop Gateway host[:port]."),
                                     QStringLiteral("host"));
    const QCommandLineOption gatewayUser(QStringLiteral("gateway-user"), QStringLiteral("Gateway user name."),
                                         QStringLiteral("name"));
    const QCommandLineOption gatewayPassword(QStringLiteral("gateway-password"), QStringLiteral("Gateway password."),
                                             QStringLiteral("text"));
    const QCommandLineOption nla(QStringLiteral("nla"), QStringLiteral("Allow network level authentication."));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size WxH (1280x800)."),
                                  QStringLiteral("WxH"), QStringLiteral("1280x800"));
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"), QStringLiteral("Start full screen."));
    const QCommandLineOption timeout(QStringLiteral("timeout"), QStringLiteral("Connection time-out in seconds."),
                                     QStringLiteral("s"), QStringLiteral("30"));
    const QCommandLineOption trustOnce(QStringLiteral("trust-once"),
                                       QStringLiteral("Accept an unknown certificate for this connection without "
                                                      "asking (tests and benchmarks only)."));
    const QCommandLineOption quitFirst(QStringLiteral("quit-after-first-frame"),
                                       QStringLiteral("Disconnect as soon as the first frame is shown."));
    const QCommandLineOption runSeconds(QStringLiteral("run-seconds"),
                                        QStringLiteral("Disconnect after this many seconds of session."),
                                        QStringLiteral("s"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the view to this file one second after the first frame."),
                                        QStringLiteral("file"));
    const QCommandLineOption printClock(
        QStringLiteral("print-connect-clock"),
        QStringLiteral("Print the monotonic clock (ms) at Connect, for the benchmark."));
    const QCommandLineOption audioMode(QStringLiteral("audio-mode"),
                                       QStringLiteral("0 play here, 1 on the remote computer, 2 nowhere (2)."),
                                       QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption clipboard(QStringLiteral("clipboard"), QStringLiteral("Open the clipboard channel."));
    const QCommandLineOption noGfx(QStringLiteral("no-gfx"), QStringLiteral("Do not offer the graphics pipeline."));
    const QCommandLineOption noWarmUp(QStringLiteral("no-warm-up"),
                                      QStringLiteral("Skip FreeRDP's first-use work at start (measures it)."));
    parser.addOptions({host,       port,      user,       password, domain,    gateway,   gatewayUser, gatewayPassword,
                       nla,        size,      fullScreen, timeout,  trustOnce, quitFirst, runSeconds,  screenshot,
                       printClock, audioMode, clipboard,  noGfx,    noWarmUp});
    parser.process(app);
    if (!parser.isSet(host)) {
        std::fprintf(stderr, "rdp-view: --host is required\n");
        return 2;
    }

    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!parser.isSet(noWarmUp))
        TFreeRdpControl::WarmUp();
    std::printf("warm-up-ms %lld\n", static_cast<long long>(sinceStart.elapsed()));

    if (parser.isSet(trustOnce))
        TRdpCertificatePrompt::SetHook([](const TRdpCertificateInfo &) { return TRdpCertificateAnswer::AcceptOnce; });

    TFreeRdpControl control;
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    const int width = wh.value(0).toInt() > 0 ? wh.value(0).toInt() : 1280;
    const int height = wh.value(1).toInt() > 0 ? wh.value(1).toInt() : 800;
    control.resize(width, height);
    control.setWindowTitle(QStringLiteral("rdp-view: %1").arg(parser.value(host)));
    control.SetGraphicsPipeline(!parser.isSet(noGfx));
    control.SetServer(parser.value(host));
    control.SetDomain(parser.value(domain));
    control.SetUserName(parser.value(user));
    control.SetDesktopWidth(width);
    control.SetDesktopHeight(height);
    control.SetFullScreenTitle(parser.value(host));
    control.SetConnectingText(QStringLiteral("Connecting to %1 ...").arg(parser.value(host)));
    TRdpAdvancedSettings &advanced = control.AdvancedSettings();
    advanced.RDPPort = parser.value(port).toInt();
    advanced.ClearTextPassword = parser.value(password);
    advanced.EnableCredSspSupport = parser.isSet(nla);
    advanced.overallConnectionTimeout = parser.value(timeout).toInt();
    advanced.RedirectClipboard = parser.isSet(clipboard);
    advanced.AudioRedirectionMode = parser.value(audioMode).toInt();
    advanced.EnableAutoReconnect = false;
    if (parser.isSet(gateway)) {
        TRdpTransportSettings &transport = control.TransportSettings();
        transport.GatewayHostname = parser.value(gateway);
        transport.GatewayUsageMethod = 1;
        transport.GatewayUsername = parser.value(gatewayUser);
        transport.GatewayPassword = parser.value(gatewayPassword);
    }

    int exitCode = 0;
    QObject::connect(&control, &TRemoteDesktopControl::OnConnected, &control, [] {
        std::printf("connected\n");
        std::fflush(stdout);
    });
    QObject::connect(&control, &TFreeRdpControl::FirstFrame, &control, [&] {
        std::printf("first-frame-ms %lld\n", static_cast<long long>(control.FirstFrameMs()));
        std::fflush(stdout);
        if (parser.isSet(quitFirst))
            control.Disconnect();
        if (parser.isSet(screenshot)) {
            QTimer::singleShot(1000, &control, [&] {
                const bool saved = control.View()->grab().save(parser.value(screenshot));
                std::printf("screenshot %s\n", saved ? "saved" : "failed");
                std::fflush(stdout);
            });
        }
        if (parser.isSet(runSeconds))
            QTimer::singleShot(parser.value(runSeconds).toInt() * 1000, &control, [&] { control.Disconnect(); });
    });
    QObject::connect(&control, &TRemoteDesktopControl::OnDisconnected, &app, [&](int reason) {
        std::printf("disconnected reason %d: %s\n", reason,
                    qPrintable(control.GetErrorDescription(reason, control.ExtendedDisconnectReason())));
        std::fflush(stdout);
        exitCode = reason == 1 ? 0 : 1;
        app.quit();
    });
    QObject::connect(&control, &TRemoteDesktopControl::OnFatalError, &app, [&](int code) {
        std::printf("fatal error %d\n", code);
        exitCode = 3;
        app.quit();
    });
    QObject::connect(&control, &TRemoteDesktopControl::OnRequestContainerMinimize, &control,
                     [&] { control.SetFullScreen(false); });
    control.show();
    if (parser.isSet(fullScreen))
        control.SetFullScreen(true);
    if (parser.isSet(printClock)) {
        QElapsedTimer now;
        now.start();
        std::printf("connect-clock-ms %lld\n", static_cast<long long>(now.msecsSinceReference()));
        std::fflush(stdout);
    }
    control.Connect();
    app.exec();
    return exitCode;
}
