#include "dialogs/TModalRunner.h"

#include "dialogs/TDialogLook.h"

#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace {

int OpenDialogs = 0;
QPointer<QObject> HandlerOwner;
std::function<void()> ActivationHandler;
TModalRunner::THook Hook;

} // namespace

int TModalRunner::Exec(QDialog *dialog, TActivation activation)
{
    // Message boxes size themselves when shown; they are fixed-size designs like the dialogs.
    auto *box = qobject_cast<QMessageBox *>(dialog);
    if (box)
        TDialogLook::KeepTitleWhole(box);
    if (!dialog->isVisible() && (box || dialog->minimumSize() == dialog->maximumSize()))
        TDialogLook::SetFixedFrame(dialog);
    if (Hook) {
        QPointer<QDialog> guarded(dialog);
        const THook hook = Hook;
        QTimer::singleShot(0, dialog, [guarded, hook] {
            if (guarded)
                hook(guarded);
        });
    }
    ++OpenDialogs;
    int result = 0;
    try {
        result = dialog->exec();
    } catch (...) {
        --OpenDialogs;
        throw;
    }
    --OpenDialogs;
    if (OpenDialogs == 0 && activation == TActivation::Activate && HandlerOwner && ActivationHandler) {
        const std::function<void()> handler = ActivationHandler;
        handler();
    }
    return result;
}

int TModalRunner::Depth()
{
    return OpenDialogs;
}

void TModalRunner::SetActivationHandler(QObject *owner, std::function<void()> handler)
{
    HandlerOwner = owner;
    ActivationHandler = owner ? std::move(handler) : std::function<void()>();
}

void TModalRunner::SetHook(THook hook)
{
    Hook = std::move(hook);
}
