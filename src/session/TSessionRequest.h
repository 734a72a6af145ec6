#pragma once

#include <QString>

class QObject;

// Which connection a connect request asks for. The window's connect command is run by many senders (the
// connect action, the class menu's account items, the trainers' connect button and system box, the test
// button, the control itself for a repeat); the request says what they mean, so the connect steps read by kind.
class TSessionRequest
{
public:
    enum class TKind {
        ClassDefaultAccount, // the connect action, or a menu item with a negative tag
        ClassAccount,        // a menu item with tag n >= 0: the class's remote account n
        ClassWithoutAccount, // any other sender: the class's server and port, no remote user
        Trainer,             // the trainers' direct connection to the system in their box
        Test,                // the connection test
        Repeat,              // the current connection again, with the values the control holds
    };

    // The objects the window binds to the kinds that are no menu items.
    struct TSenders
    {
        const QObject *TrainerConnect = nullptr;
        const QObject *TrainerBox = nullptr;
        const QObject *TestConnection = nullptr;
        const QObject *Control = nullptr;
    };

    TSessionRequest() = default;
    TSessionRequest(TKind kind, int account = -1)
        : fKind(kind)
        , fAccount(account)
    {}

    // The request a sender stands for. Menu items and actions carry their tag in the property "Tag".
    static TSessionRequest FromSender(const QObject *sender, const TSenders &senders);

    TKind Kind() const { return fKind; }
    // The account index of a ClassAccount request; -1 otherwise.
    int Account() const { return fAccount; }
    bool IsClassConnection() const
    {
        return fKind == TKind::ClassDefaultAccount || fKind == TKind::ClassAccount ||
               fKind == TKind::ClassWithoutAccount;
    }
    // A short name for logs and test output.
    QString Name() const;

    bool operator==(const TSessionRequest &other) const = default;

private:
    TKind fKind = TKind::ClassWithoutAccount;
    int fAccount = -1;
};
