#pragma once

#include <QList>
#include <QString>

// The built-in machines of the trainers' system list. The port value is the remote desktop port with the
// user's own credentials when positive; when negative, the port is its absolute value and no credentials
// are passed (the user logs on at the machine).
struct TTrainerSystem
{
    QString Host;
    int Port;
};

namespace TTrainerSystems {

// The entries a role adds: five for "Trainer", ten for "Administrator", none for any other role.
QList<TTrainerSystem> ForRole(const QString &role);

} // namespace TTrainerSystems
