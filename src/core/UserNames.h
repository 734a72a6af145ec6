#pragma once

#include <QString>

// The bare account name: the part before the first "@", else the part after the first "\", else the text.
QString StripUserDomain(const QString &text);
// The text itself when it holds "@" or "\" or is empty; otherwise the text, "@" and the service's user domain.
QString AddUserDomain(const QString &text);
// MD5 of the text followed by the salt, converted to Latin-1 and cut to 255 bytes, as 32 lower-case hex digits.
QString Md5Hex(const QString &text, const QString &salt);
