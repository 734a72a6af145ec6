#pragma once

#include "platform/TShell.h"

// The real shell: the desktop's URL handler for addresses and documents, QProcess for programs.
class TDesktopShell : public TShell
{
public:
    bool Open(const QString &target) override;
    bool StartProgram(const QString &program, const QStringList &arguments,
                      const QStringList &environment = {}) override;
};
