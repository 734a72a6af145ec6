#pragma once

#include "TDemoClassPlan.h"
#include "TDemoFeedbackStore.h"
#include "TDemoUserTable.h"

#include <QDateTime>

// Fills an empty report database with evaluations of the demo's classes spread over the last months, so the
// trainers' report has something to show. The same start time always gives the same rows.
class TDemoReportSeeder
{
public:
    TDemoReportSeeder(const TDemoUserTable &users, const TDemoClassPlan &plan);

    // Adds count evaluations when the table is empty (or always with force); returns how many were added,
    // -1 with the reason in error.
    int Seed(const TDemoFeedbackStore &store, int count, const QDateTime &now, bool force, QString *error) const;

private:
    const TDemoUserTable &fUsers;
    const TDemoClassPlan &fPlan;
};
