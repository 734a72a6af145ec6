#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A program run to its end: exit code and what it printed.
struct TProgramRun
{
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;
};

// The app installed by "cmake --install" into a temporary prefix, and runs of programs from it. As root, the
// programs run as the user "nobody": a folder's write permission means nothing to root, so a read-only tree
// can only be shown to another user.
class TInstalledTree
{
public:
    // Installs the build tree's component into the prefix; false with the installer's output on failure.
    static bool Install(const QString &prefix, const QString &component, QString *error);
    // Makes a folder tree readable for everyone and writable for nobody (readOnly) or for the user that runs
    // the programs.
    static void SetWritable(const QString &folder, bool writable);
    // A folder the user that runs the programs owns and may write.
    static bool MakeUserFolder(const QString &folder);
    // The program with its arguments, run as the user that runs the programs, with the environment given.
    static TProgramRun Run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                           int timeoutMs = 60000);
    // The arguments that start a program as that user: empty when not root.
    static QStringList UserPrefix();
};
