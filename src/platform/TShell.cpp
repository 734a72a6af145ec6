#include "platform/TShell.h"

#include "platform/TDesktopShell.h"

namespace {
TShell *InstalledShell = nullptr;
}

TShell &TShell::Instance()
{
    static TDesktopShell desktop;
    return InstalledShell ? *InstalledShell : desktop;
}

void TShell::SetInstance(TShell *shell)
{
    InstalledShell = shell;
}
