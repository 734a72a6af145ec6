#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QDialog;

// Shows the program's modal dialogs. When the outermost one closes, activation goes back to the main window,
// which then runs its activation handler; a dialog opened from another dialog hands activation back to that
// dialog instead. Tests answer dialogs through a hook that runs inside the dialog's own loop.
class TModalRunner
{
public:
    using THook = std::function<void(QDialog *dialog)>;

    enum class TActivation { Activate, NoActivation };

    // Runs the dialog modally and returns its result. NoActivation: the main window is not activated afterwards
    // (the error display, whose error may come from the activation itself).
    static int Exec(QDialog *dialog, TActivation activation = TActivation::Activate);
    // How many dialogs are open through Exec right now.
    static int Depth();

    // The main window's activation handler, run after the outermost dialog closed; cleared with nullptr.
    static void SetActivationHandler(QObject *owner, std::function<void()> handler);
    // Called once each dialog is showing, from inside its loop (tests). nullptr removes it.
    static void SetHook(THook hook);
};
