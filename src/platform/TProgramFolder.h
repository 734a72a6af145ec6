#pragma once

#include <QString>

// Where the program keeps the files it writes next to itself (log file, help document).
namespace TProgramFolder {

// The executable's full path.
QString ProgramFilePath();
// The executable's folder when it is writable, else the application's local data folder (created on demand).
QString WritableFolder();
// A file named like the executable with its extension replaced (or appended when it has none), inside
// WritableFolder(): "bin/app.2.4.exe" with ".log" gives "<folder>/app.2.4.log".
QString SiblingFile(const QString &extension);
// As SiblingFile, from an explicit program path and folder; the rule alone, for tests.
QString ReplaceExtension(const QString &programPath, const QString &folder, const QString &extension);

} // namespace TProgramFolder
