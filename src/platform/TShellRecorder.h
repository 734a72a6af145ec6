#pragma once

#include "platform/TShell.h"

#include <QList>

// Test shell: records every request instead of acting on it, and installs itself while it lives.
class TShellRecorder : public TShell
{
public:
    struct TCall
    {
        enum Kind { OpenCall, ProgramCall } kind;
        QString target;
        QStringList arguments;
        // The entries added to the program's environment.
        QStringList environment;
    };

    explicit TShellRecorder(bool succeed = true);
    ~TShellRecorder() override;

    bool Open(const QString &target) override;
    bool StartProgram(const QString &program, const QStringList &arguments,
                      const QStringList &environment = {}) override;

    const QList<TCall> &Calls() const { return fCalls; }
    QStringList OpenedTargets() const;
    void Clear() { fCalls.clear(); }

private:
    QList<TCall> fCalls;
    bool fSucceed;
};
