// quenvar-rdp: the stand-alone remote desktop app. It takes the arguments of the class menu's remote desktop
// app entry, asks for the gateway's and the training system's credentials in two dialogs and runs the session
// in a window of its own:
//   quenvar-rdp [/multimon] /v:host[:port] [/g:gateway[:port]] [/f]
// Developer options (manual checks, tests and the benchmark) are the "--" options of --help.
#include "TCredentialsDialog.h"

#include "core/SettingsStore.h"
#include "core/TLanguage.h"
#include "platform/QuenvarConstants.h"
#include "rdp/TFreeRdpControl.h"
#include "rdp/TRdpCertificatePrompt.h"
#include "rdp/TRdpDesktopView.h"
#include "session/TRemoteDesktopAppCommand.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

struct TCredentials
{
    QString GatewayUser;
    QString GatewayPassword;
    QString User;
    QString Password;
};

const char Usage[] =
    "Usage: quenvar-rdp [/multimon] /v:host[:port] [/g:gateway[:port]] [/f] [options]\n"
    "\n"
    "Connects to a training system, through the gateway when /g is given, and asks for the gateway's and\n"
    "the training system's credentials in two dialogs.\n"
    "  /v:host[:port]     the training system (port 3389 when none is given)\n"
    "  /g:gateway[:port]  the remote desktop gateway\n"
    "  /f                 full screen\n"
    "  /multimon          full screen over all screens\n"
    "  --credentials-stdin  read the credentials from standard input instead of the dialogs, one per line:\n"
    "                     with /g the gateway user name and password first, then the user name and password;\n"
    "                     messages then go to standard error only\n";

void Fail(const QString &text, bool dialogs)
{
    std::fprintf(stderr, "quenvar-rdp: %s\n", qPrintable(text));
    if (dialogs)
        QMessageBox::warning(nullptr, QStringLiteral("Quenvar University Cloud"), text);
}

// The arguments that are not ours ("/...") go to the option parser, with the values of its options.
void SplitArguments(const QStringList &arguments, const QCommandLineParser &parser,
                    const QList<QCommandLineOption> &options, QStringList *windowsStyle, QStringList *others)
{
    Q_UNUSED(parser);
    QSet<QString> takesValue;
    for (const QCommandLineOption &option : options) {
        if (!option.valueName().isEmpty()) {
            for (const QString &name : option.names())
                takesValue.insert(QStringLiteral("--") + name);
        }
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.startsWith(QLatin1Char('/'))) {
            windowsStyle->append(argument);
            continue;
        }
        others->append(argument);
        if (takesValue.contains(argument) && i + 1 < arguments.size())
            others->append(arguments.at(++i));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quenvar-rdp"));
    {
        const SettingsStore settings;
        TLanguage::DecideFromSetting(
            settings.ReadString(QLatin1String(QuenvarConstants::SettingsKey), QStringLiteral("Language"), QString()));
        TLanguage::InstallTranslator();
    }

    auto opt = [](const char *name, const char *help, const char *value = nullptr, const char *byDefault = nullptr) {
        return QCommandLineOption(QLatin1String(name), QLatin1String(help), QLatin1String(value ? value : ""),
                                  QLatin1String(byDefault ? byDefault : ""));
    };
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")},
                                  QStringLiteral("Show this help."));
    const QList<QCommandLineOption> options{
        opt("credentials-stdin", "Read the credentials from standard input."),
        opt("host", "Server host name (instead of /v).", "name"),
        opt("port", "Server port with --host (3389).", "n", "3389"),
        opt("user", "User name (no dialog).", "name"),
        opt("password", "Password.", "text"),
        opt("domain", "Domain.", "name"),
        opt("gateway", "Remote Desktop Gateway host[:port] (instead of /g).", "host"),
        opt("gateway-user", "Gateway user name (no dialog).", "name"),
        opt("gateway-password", "Gateway password.", "text"),
        opt("no-nla", "Do not offer network level authentication."),
        opt("size", "Window size WxH (1280x800).", "WxH", "1280x800"),
        opt("timeout", "Connection time-out in seconds.", "s", "30"),
        opt("trust-once", "Accept an unknown certificate for this connection without asking (tests only)."),
        opt("quit-after-first-frame", "Disconnect as soon as the first frame is shown."),
        opt("run-seconds", "Disconnect after this many seconds of session.", "s"),
        opt("screenshot", "Save the view to this file one second after the first frame.", "file"),
        opt("print-connect-clock", "Print the monotonic clock (ms) at Connect, for the benchmark."),
        opt("audio-mode", "0 play here, 1 on the remote computer, 2 nowhere (2).", "n", "2"),
        opt("clipboard", "Open the clipboard channel."),
        opt("no-gfx", "Do not offer the graphics pipeline."),
        opt("no-h264", "Do not offer H.264 in the graphics pipeline."),
        opt("no-warm-up", "Skip FreeRDP's first-use work at start (measures it)."),
    };
    QCommandLineParser parser;
    parser.addOption(help);
    parser.addOptions(options);
    QStringList windowsStyle;
    QStringList others{QApplication::arguments().value(0)};
    SplitArguments(QApplication::arguments().mid(1), parser, options, &windowsStyle, &others);
    if (!parser.parse(others)) {
        Fail(parser.errorText(), false);
        return 2;
    }
    if (parser.isSet(help)) {
        std::printf("%s\n%s", Usage, qPrintable(parser.helpText()));
        return 0;
    }
    auto isSet = [&](const char *name) { return parser.isSet(QLatin1String(name)); };
    auto value = [&](const char *name) { return parser.value(QLatin1String(name)); };
    const bool scripted = isSet("credentials-stdin");

    // The connection: from the app's arguments, or from --host for manual checks.
    TRemoteDesktopAppCommand command;
    if (!windowsStyle.isEmpty() || !isSet("host")) {
        QString error;
        if (!TRemoteDesktopAppCommand::Parse(windowsStyle, &command, nullptr, &error)) {
            Fail(error, !scripted);
            return 2;
        }
    } else {
        command.Server = value("host");
        command.Port = value("port").toInt();
        command.Gateway = value("gateway");
        command.FullScreen = false;
        const QString invalid = command.Validate();
        if (!invalid.isEmpty()) {
            Fail(invalid, !scripted);
            return 2;
        }
    }
    if (command.Port <= 0)
        command.Port = 3389;

    // The credentials: the gateway's first, then the training system's.
    TCredentials credentials{value("gateway-user"), value("gateway-password"), value("user"), value("password")};
    const bool gateway = !command.Gateway.isEmpty();
    if (scripted) {
        QTextStream in(stdin);
        if (gateway) {
            credentials.GatewayUser = in.readLine();
            credentials.GatewayPassword = in.readLine();
        }
        credentials.User = in.readLine();
        credentials.Password = in.readLine();
    } else {
        const QString title = QStringLiteral("Quenvar University Cloud");
        if (gateway && !isSet("gateway-user")) {
            TCredentialsDialog dialog(title,
                                      QCoreApplication::translate("quenvar-rdp", "1. Credentials to connect to the "
                                                                                 "Quenvar University Cloud Gateway "
                                                                                 "'%1':")
                                          .arg(command.Gateway));
            if (dialog.exec() != QDialog::Accepted)
                return 1;
            credentials.GatewayUser = dialog.UserName();
            credentials.GatewayPassword = dialog.Password();
        }
        if (!isSet("user")) {
            TCredentialsDialog dialog(
                title, QCoreApplication::translate("quenvar-rdp", "2. Credentials to connect to the training system "
                                                                  "'%1':")
                           .arg(command.Server));
            if (dialog.exec() != QDialog::Accepted)
                return 1;
            credentials.User = dialog.UserName();
            credentials.Password = dialog.Password();
        }
    }

    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!isSet("no-warm-up"))
        TFreeRdpControl::WarmUp();
    std::printf("warm-up-ms %lld\n", static_cast<long long>(sinceStart.elapsed()));

    if (isSet("trust-once"))
        TRdpCertificatePrompt::SetHook([](const TRdpCertificateInfo &) { return TRdpCertificateAnswer::AcceptOnce; });

    TFreeRdpControl control;
    QSize size(1280, 800);
    const QStringList wh = value("size").split(QLatin1Char('x'));
    if (wh.value(0).toInt() > 0 && wh.value(1).toInt() > 0)
        size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
    // All screens: one desktop over the area that every screen together covers.
    QRect allScreens;
    for (QScreen *screen : QGuiApplication::screens())
        allScreens = allScreens.united(screen->geometry());
    if (command.AllMonitors && allScreens.isValid()) {
        size = allScreens.size();
        // FreeRDP's monitor layout: the primary screen first, then the others.
        QList<QRect> monitors{QGuiApplication::primaryScreen()->geometry()};
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen != QGuiApplication::primaryScreen())
                monitors.append(screen->geometry());
        }
        control.SetMonitors(monitors);
    }
    control.resize(size);
    control.setWindowTitle(QStringLiteral("%1 - Quenvar University Cloud").arg(command.Server));
    control.SetGraphicsPipeline(!isSet("no-gfx"));
    control.SetGraphicsH264(!isSet("no-h264"));
    control.SetServer(command.Server);
    control.SetDomain(value("domain"));
    control.SetUserName(credentials.User);
    control.SetDesktopWidth(size.width());
    control.SetDesktopHeight(size.height());
    control.SetFullScreenTitle(command.Server);
    control.SetConnectingText(QCoreApplication::translate("quenvar-rdp", "Connecting to %1 ...").arg(command.Server));
    TRdpAdvancedSettings &advanced = control.AdvancedSettings();
    advanced.RDPPort = command.Port;
    advanced.ClearTextPassword = credentials.Password;
    advanced.EnableCredSspSupport = !isSet("no-nla");
    advanced.overallConnectionTimeout = value("timeout").toInt();
    advanced.RedirectClipboard = isSet("clipboard");
    advanced.AudioRedirectionMode = value("audio-mode").toInt();
    advanced.EnableAutoReconnect = false;
    if (gateway) {
        TRdpTransportSettings &transport = control.TransportSettings();
        transport.GatewayHostname = command.Gateway;
        transport.GatewayUsageMethod = 1;
        transport.GatewayUsername = credentials.GatewayUser;
        transport.GatewayPassword = credentials.GatewayPassword;
    }

    int exitCode = 0;
    QObject::connect(&control, &TRemoteDesktopControl::OnConnected, &control, [] {
        std::printf("connected\n");
        std::fflush(stdout);
    });
    QObject::connect(&control, &TFreeRdpControl::GraphicsCodecChanged, &control, [](const QString &codec) {
        std::printf("codec %s\n", qPrintable(codec));
        std::fflush(stdout);
    });
    QObject::connect(&control, &TFreeRdpControl::FirstFrame, &control, [&] {
        std::printf("first-frame-ms %lld\n", static_cast<long long>(control.FirstFrameMs()));
        std::fflush(stdout);
        if (isSet("quit-after-first-frame") && !isSet("screenshot"))
            control.Disconnect();
        if (isSet("screenshot")) {
            QTimer::singleShot(1000, &control, [&] {
                const bool saved = control.View()->grab().save(value("screenshot"));
                std::printf("screenshot %s\n", saved ? "saved" : "failed");
                std::fflush(stdout);
                if (isSet("quit-after-first-frame"))
                    control.Disconnect();
            });
        }
        if (isSet("run-seconds"))
            QTimer::singleShot(value("run-seconds").toInt() * 1000, &control, [&] { control.Disconnect(); });
    });
    QObject::connect(&control, &TRemoteDesktopControl::OnDisconnected, &app, [&](int reason) {
        const QString description = control.GetErrorDescription(reason, control.ExtendedDisconnectReason());
        std::printf("disconnected reason %d: %s\n", reason, qPrintable(description));
        std::fflush(stdout);
        // Ended here or logged off there: no error.
        exitCode = reason == 1 || reason == 2 ? 0 : 1;
        if (exitCode != 0)
            Fail(QCoreApplication::translate("quenvar-rdp", "The connection to %1 ended: %2")
                     .arg(command.Server, description),
                 !scripted);
        app.quit();
    });
    QObject::connect(&control, &TRemoteDesktopControl::OnFatalError, &app, [&](int code) {
        std::printf("fatal error %d\n", code);
        Fail(QCoreApplication::translate("quenvar-rdp", "The connection to %1 could not be started (error %2).")
                 .arg(command.Server)
                 .arg(code),
             !scripted);
        exitCode = 3;
        app.quit();
    });
    QObject::connect(&control, &TRemoteDesktopControl::OnRequestContainerMinimize, &control,
                     [&] { control.SetFullScreen(false); });
    if (command.AllMonitors && allScreens.isValid()) {
        control.setWindowFlag(Qt::FramelessWindowHint);
        control.setGeometry(allScreens);
        control.show();
    } else {
        control.show();
        if (command.FullScreen)
            control.SetFullScreen(true);
    }
    if (isSet("print-connect-clock")) {
        QElapsedTimer now;
        now.start();
        std::printf("connect-clock-ms %lld\n", static_cast<long long>(now.msecsSinceReference()));
        std::fflush(stdout);
    }
    control.Connect();
    app.exec();
    return exitCode;
}
