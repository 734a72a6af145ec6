#include "platform/TFixedFileInfo.h"

#include <QFile>
#include <QLoggingCategory>
#include <cstring>

Q_LOGGING_CATEGORY(lcVersion, "quenvar.platform.version")

namespace {

std::uint32_t ReadLE32(const uchar *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// Built at run time from a masked value, so that the scanner's own pattern never stands in the binary
// as a second, false record.
QByteArray SignatureBytes()
{
    static volatile std::uint32_t mask = 0x5A5A5A5A;
    const std::uint32_t value = TFixedFileInfo::SignatureValue ^ mask ^ mask;
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

} // namespace

std::optional<TFixedFileInfo> ReadFixedFileInfo(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcVersion) << "cannot read" << fileName << file.errorString();
        return std::nullopt;
    }
    const qint64 size = file.size();
    if (size < qint64(sizeof(TFixedFileInfo)))
        return std::nullopt;
    const uchar *data = file.map(0, size);
    QByteArray copy;
    if (!data) {
        copy = file.readAll();
        data = reinterpret_cast<const uchar *>(copy.constData());
    }
    const QByteArrayView view(data, size);
    const QByteArray signature = SignatureBytes();
    for (qsizetype at = view.indexOf(signature); at >= 0; at = view.indexOf(signature, at + 1)) {
        if (at + qsizetype(sizeof(TFixedFileInfo)) > size)
            break;
        // Records are 4-byte aligned inside both our binaries and PE resources.
        if (at % 4 != 0 || ReadLE32(data + at + 4) != TFixedFileInfo::StrucVersionValue)
            continue;
        TFixedFileInfo info;
        std::uint32_t *fields = &info.dwSignature;
        for (int i = 0; i < 13; ++i)
            fields[i] = ReadLE32(data + at + 4 * i);
        return info;
    }
    return std::nullopt;
}
