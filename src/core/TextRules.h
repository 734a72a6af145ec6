#pragma once

#include <QString>

// Removes leading and trailing characters whose codes are 32 or less (unlike QString::trimmed, which
// follows Unicode white space and keeps other control characters).
QString TrimText(const QString &text);

// Lower-cases the letters A to Z only; other characters stay as they are.
QString LowerAscii(const QString &text);
