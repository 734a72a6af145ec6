#pragma once

#include <QString>

// The "%d.%d.%d.%d" text of a file's fixed file version: major and minor from its most significant
// 32 bits, release and build from its least significant ones; "?" for a file without version record.
QString GetFileVersionString(const QString &aFileName);

// The version text of the running program.
QString ProgramVersionString();

// Whether a required version is strictly newer than a version text. Dot-separated parts are compared as
// numbers; a part that is not a number on either side is compared as text, as are missing parts ("0").
bool IsNewerVersion(const QString &required, const QString &current);
