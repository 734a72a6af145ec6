#include "core/Credentials.h"

#include <QStringDecoder>
#include <QtGlobal>

namespace {

// 0x4B ^ 0x5A = 0x11 and 0x4C ^ 0x5A = 0x16: the separator's bytes decode to control characters.
constexpr unsigned char CredentialKey = 0x5A;
const QLatin1String Separator("4B4C");

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

QString DecodeText(QStringView part)
{
    QByteArray bytes;
    bytes.reserve(part.size() / 2);
    for (qsizetype i = 0; i + 1 < part.size(); i += 2) {
        const int high = HexDigit(part[i]);
        const int low = HexDigit(part[i + 1]);
        if (high < 0 || low < 0)
            break;
        bytes.append(char((high * 16 + low) ^ CredentialKey));
    }
    // Values written byte by byte from characters up to 255 are not always valid UTF-8; those read as before.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

} // namespace

QString TakeRestartCredentials()
{
    const QString credentials = qEnvironmentVariable(RestartCredentialsVariable);
    qunsetenv(RestartCredentialsVariable);
    return credentials;
}

QString EncodeText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QString result;
    result.reserve(bytes.size() * 2);
    static const char digits[] = "0123456789ABCDEF";
    for (const char byte : bytes) {
        const unsigned char v = static_cast<unsigned char>(byte) ^ CredentialKey;
        result += QLatin1Char(digits[v >> 4]);
        result += QLatin1Char(digits[v & 0x0F]);
    }
    return result;
}

QString EncodeCredentials(const QString &userName, const QString &password)
{
    return EncodeText(userName) + Separator + EncodeText(password);
}

QString DecodeCredential(const QString &stored, int part)
{
    if (part != 1 && part != 2)
        return QString();
    // Only a separator at a pair boundary counts: "4B4C" across two pairs is part of the user name.
    qsizetype at = -1;
    for (qsizetype i = stored.indexOf(Separator); i >= 0; i = stored.indexOf(Separator, i + 1)) {
        if (i % 2 == 0) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return part == 1 ? DecodeText(stored) : QString();
    return part == 1 ? DecodeText(QStringView(stored).first(at)) : DecodeText(QStringView(stored).sliced(at + 4));
}
