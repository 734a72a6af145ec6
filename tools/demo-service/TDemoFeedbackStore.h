#pragma once

#include "TDemoFeedbackCheck.h"

#include <QString>

// Keeps the received evaluations: each one is appended to a file as one line of JSON, so a crash never leaves
// half a record behind earlier ones and the file can be read line by line.
class TDemoFeedbackStore
{
public:
    explicit TDemoFeedbackStore(const QString &path);

    const QString &Path() const { return fPath; }

    // Appends one evaluation of the user; false with the reason in error when the file cannot be written.
    bool Append(const QString &userName, const QList<TDemoFeedbackCheck::Field> &fields, QString *error) const;

private:
    QString fPath;
};
