#include "cloud/VersionInfo.h"

#include "platform/TFixedFileInfo.h"
#include "platform/TProgramFolder.h"

QString GetFileVersionString(const QString &aFileName)
{
    const std::optional<TFixedFileInfo> info = ReadFixedFileInfo(aFileName);
    if (!info)
        return QStringLiteral("?");
    return QStringLiteral("%1.%2.%3.%4")
        .arg(info->dwFileVersionMS >> 16)
        .arg(info->dwFileVersionMS & 0xFFFF)
        .arg(info->dwFileVersionLS >> 16)
        .arg(info->dwFileVersionLS & 0xFFFF);
}

QString ProgramVersionString()
{
    static const QString version = GetFileVersionString(TProgramFolder::ProgramFilePath());
    return version;
}
