#pragma once

#include "TDemoClass.h"
#include "TDemoUser.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

// The classes of a demo user, placed around the current time so that every kind of card shows whenever the demo
// runs: a class running now with remote accounts, one later this week, one of type 3 ending today (evaluation in
// the built-in form), one the user trains (trainers only), one postponed and one beyond the listing period.
class TDemoClassPlan
{
public:
    TDemoClassPlan(const QString &rdpHost, int rdpPort);

    QList<TDemoClass> ClassesFor(const TDemoUser &user, const QDateTime &now) const;

    // Enrolment identifiers of the user's classes; they do not depend on the time.
    QStringList EnrollmentIds(const TDemoUser &user) const;

private:
    QString fRdpHost;
    int fRdpPort;
};
