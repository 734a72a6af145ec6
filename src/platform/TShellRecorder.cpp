#include "platform/TShellRecorder.h"

TShellRecorder::TShellRecorder(bool succeed)
    : fSucceed(succeed)
{
    TShell::SetInstance(this);
}

TShellRecorder::~TShellRecorder()
{
    TShell::SetInstance(nullptr);
}

bool TShellRecorder::Open(const QString &target)
{
    fCalls.append({TCall::OpenCall, target, {}, {}});
    return fSucceed;
}

bool TShellRecorder::StartProgram(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    fCalls.append({TCall::ProgramCall, program, arguments, environment});
    return fSucceed;
}

QStringList TShellRecorder::OpenedTargets() const
{
    QStringList targets;
    for (const TCall &call : fCalls) {
        if (call.kind == TCall::OpenCall)
            targets.append(call.target);
    }
    return targets;
}
