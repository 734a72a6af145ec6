#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's own answers to its command line. Only the first argument is read, and only "--version" and
// "--help" are answered here, before any window or setting exists; every other first argument (the "-U"
// credentials form among them) is left to the window.
class TCommandLine
{
public:
    enum class TRequest { RunProgram, PrintVersion, PrintHelp };

    // What the arguments (program path first) ask for.
    static TRequest Request(const QStringList &arguments);
    // "Quenvar University Cloud App 2.4.1.246" for the version text "2.4.1.246".
    static QString VersionText(const QString &version);
    // The usage text, with the program's file name as it was started.
    static QString HelpText(const QString &programName);
    // Prints the version or the usage to standard output when the arguments ask for one and gives the exit
    // code; nothing when the program is to run.
    static std::optional<int> Answer(int argc, char **argv);
};
