#include "platform/TProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace TProgramFolder {

QString ProgramFilePath()
{
    return QCoreApplication::applicationFilePath();
}

QString WritableFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QFileInfo info(programFolder);
    if (info.isDir() && info.isWritable())
        return programFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(data);
    return data;
}

QString ReplaceExtension(const QString &programPath, const QString &folder, const QString &extension)
{
    const QString fileName = QFileInfo(programPath).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    return QDir(folder).filePath(stem + extension);
}

QString SiblingFile(const QString &extension)
{
    return ReplaceExtension(ProgramFilePath(), WritableFolder(), extension);
}

} // namespace TProgramFolder
