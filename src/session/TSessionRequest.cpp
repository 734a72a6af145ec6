/*
 * Turns the sender of the window's connect command into a request kind, and names each kind for
 * logs. The bound senders are checked before any tag, so a bound object that also carries a "Tag"
 * property still maps to its own kind.
 */
#include "session/TSessionRequest.h"

#include <QObject>
#include <QVariant>

TSessionRequest TSessionRequest::FromSender(const QObject *sender, const TSenders &senders)
{
    if (sender && sender == senders.Control)
        return TSessionRequest(TKind::Repeat);
    // Enter in the trainers' system box connects to the system in it, as the button next to it does.
    if (sender && (sender == senders.TrainerConnect || sender == senders.TrainerBox))
        return TSessionRequest(TKind::Trainer);
    if (sender && sender == senders.TestConnection)
        return TSessionRequest(TKind::Test);
    if (sender) {
        bool ok = false;
        const int tag = sender->property("Tag").toInt(&ok);
        // Only a sender whose "Tag" reads as an integer counts as a menu item: tag -1 gives the
        // default account, and tag 2 gives account 2. Any other sender, or no sender at all, falls
        // through to a class connection without an account.
        if (ok)
            return tag < 0 ? TSessionRequest(TKind::ClassDefaultAccount) : TSessionRequest(TKind::ClassAccount, tag);
    }
    return TSessionRequest(TKind::ClassWithoutAccount);
}

QString TSessionRequest::Name() const
{
    switch (fKind) {
    case TKind::ClassDefaultAccount:
        return QStringLiteral("class default account");
    case TKind::ClassAccount:
        return QStringLiteral("class account %1").arg(fAccount);
    case TKind::ClassWithoutAccount:
        return QStringLiteral("class without account");
    case TKind::Trainer:
        return QStringLiteral("trainer");
    case TKind::Test:
        return QStringLiteral("connection test");
    case TKind::Repeat:
        return QStringLiteral("repeat");
    }
    return QString();
}
