/*
 * Formats a file's fixed version record as dotted text, caches the running program's, and compares
 * dotted version texts.
 */
#include "core/VersionInfo.h"

#include "platform/TFixedFileInfo.h"
#include "platform/TProgramFolder.h"

#include <QStringList>

QString GetFileVersionString(const QString &aFileName)
{
    const std::optional<TFixedFileInfo> info = ReadFixedFileInfo(aFileName);
    if (!info)
        return QStringLiteral("?");
    // The high and low 16 bits of each half: dwFileVersionMS 0x00020005 gives "2.5" as the first
    // two parts.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(info->dwFileVersionMS >> 16)
        .arg(info->dwFileVersionMS & 0xFFFF)
        .arg(info->dwFileVersionLS >> 16)
        .arg(info->dwFileVersionLS & 0xFFFF);
}

QString ProgramVersionString()
{
    // Read once, on the first call.
    static const QString version = GetFileVersionString(TProgramFolder::ProgramFilePath());
    return version;
}

bool IsNewerVersion(const QString &required, const QString &current)
{
    const QStringList a = required.split(QLatin1Char('.'));
    const QStringList b = current.split(QLatin1Char('.'));
    // "1.10" against "1.9" is newer (10 > 9); "1.2" against "1.2.0" is not, the missing part
    // counting as 0; "2a" against "2b" is compared as text and is not newer.
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const QString pa = i < a.size() ? a.at(i) : QStringLiteral("0");
        const QString pb = i < b.size() ? b.at(i) : QStringLiteral("0");
        bool okA = false, okB = false;
        const qulonglong na = pa.toULongLong(&okA);
        const qulonglong nb = pb.toULongLong(&okB);
        if (okA && okB) {
            if (na != nb)
                return na > nb;
            continue;
        }
        const int text = QString::compare(pa, pb, Qt::CaseSensitive);
        if (text != 0)
            return text > 0;
    }
    return false;
}
