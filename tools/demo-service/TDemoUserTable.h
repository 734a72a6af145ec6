#pragma once

#include "TDemoUser.h"

#include <QByteArray>
#include <QList>

// The demo accounts, one per role, and the check of the credentials a client sends.
class TDemoUserTable
{
public:
    TDemoUserTable();

    const QList<TDemoUser> &Users() const { return fUsers; }

    // The account of a name given bare, as name@domain or as domain\name. Only the service's own user domain
    // is accepted; letter case of the name and the domain does not matter. Null when there is no such account.
    const TDemoUser *Find(const QString &accountName) const;

    // The account whose name and password the value of an "Authorization: Basic ..." header carries;
    // null for any other scheme, a malformed value, an unknown name or a wrong password.
    const TDemoUser *Authenticate(const QByteArray &authorization) const;

private:
    QList<TDemoUser> fUsers;
};
