#include "core/UserNames.h"

#include "platform/QuenvarConstants.h"

#include <QCryptographicHash>

QString StripUserDomain(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at >= 0)
        return text.left(at);
    const qsizetype backslash = text.indexOf(QLatin1Char('\\'));
    if (backslash >= 0)
        return text.mid(backslash + 1);
    return text;
}

QString AddUserDomain(const QString &text)
{
    if (text.isEmpty() || text.contains(QLatin1Char('@')) || text.contains(QLatin1Char('\\')))
        return text;
    return text + QLatin1Char('@') + QLatin1String(QuenvarConstants::ServiceDomain);
}

QString Md5Hex(const QString &text, const QString &salt)
{
    // The single-byte code page of the service's reference client is Windows-1252; Latin-1 agrees with it
    // on every character a user name holds. Characters beyond it become "?" as that conversion makes them.
    QByteArray bytes = (text + salt).toLatin1();
    bytes.truncate(255);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
