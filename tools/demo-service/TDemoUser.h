#pragma once

#include <QString>
#include <QStringList>

// One account of the demo service. Name is the bare account name; the service's user domain is implied.
struct TDemoUser
{
    int Id = 0;
    QString Name;
    QString Password;
    QString DisplayName;
    QStringList Roles;
};
