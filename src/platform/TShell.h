#pragma once

#include <QString>
#include <QStringList>

// Stands in for the Windows shell: "open" of an address or document, and the start of a program.
// The program uses one instance; tests install a recorder in its place.
class TShell
{
public:
    virtual ~TShell() = default;

    // Opens a web address or a document with the desktop's default handler. False when that failed.
    virtual bool Open(const QString &target) = 0;
    // Starts a program detached from this process, with this process's environment plus the given
    // "NAME=value" entries. False when it could not be started.
    virtual bool StartProgram(const QString &program, const QStringList &arguments,
                              const QStringList &environment = {}) = 0;

    // The shell in use: the desktop shell unless a test installed another one.
    static TShell &Instance();
    // Installs a shell (not owned) for the rest of the run, or the desktop shell again with nullptr.
    static void SetInstance(TShell *shell);
};
