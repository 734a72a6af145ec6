#include "app/TCommandLine.h"

#include "core/VersionInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

TCommandLine::TRequest TCommandLine::Request(const QStringList &arguments)
{
    const QString first = arguments.value(1);
    if (first == QLatin1String("--version"))
        return TRequest::PrintVersion;
    if (first == QLatin1String("--help"))
        return TRequest::PrintHelp;
    return TRequest::RunProgram;
}

QString TCommandLine::VersionText(const QString &version)
{
    return QStringLiteral("Quenvar University Cloud App ") + version;
}

QString TCommandLine::HelpText(const QString &programName)
{
    return QStringLiteral("Usage: %1 [-U<credentials> | --version | --help]\n"
                          "\n"
                          "The desktop client of the Quenvar University training cloud.\n"
                          "Only the first argument is read:\n"
                          "  -U<credentials>  fill the login fields with the encoded credentials that follow\n"
                          "                   \"-U\" directly (\"-u\" alike) and log in automatically\n"
                          "  --version        print the program's version and exit\n"
                          "  --help           print this text and exit\n"
                          "Without an argument, or with any other one, the saved credentials are used.\n")
        .arg(programName);
}

std::optional<int> TCommandLine::Answer(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc && i < 2; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const TRequest request = Request(arguments);
    if (request == TRequest::RunProgram)
        return std::nullopt;
    QString text;
    if (request == TRequest::PrintVersion) {
        // The executable's own version record is read, as the about box does; that needs the application's
        // file path, so a core application (no window system, no settings) lives just that long.
        QCoreApplication core(argc, argv);
        text = VersionText(ProgramVersionString()) + QLatin1Char('\n');
    } else {
        text = HelpText(QFileInfo(arguments.value(0)).fileName());
    }
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
