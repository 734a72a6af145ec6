#pragma once

#include <QString>

// The "%d.%d.%d.%d" text of a file's fixed file version: major and minor from its most significant
// 32 bits, release and build from its least significant ones; "?" for a file without version record.
QString GetFileVersionString(const QString &aFileName);

// The version text of the running program.
QString ProgramVersionString();
