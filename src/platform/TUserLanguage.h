#pragma once

#include <QString>
#include <cstdint>

// The Windows language identifier of the user's locale, as GetUserDefaultLangID gives it on Windows.
// The locale is taken from LC_ALL, then LC_MESSAGES, then LANG (the POSIX order), so tests steer it by environment.
namespace TUserLanguage {

// Identifier of the user's current locale; 0x0409 (English, United States) when none is set or known.
std::uint16_t GetUserDefaultLangID();

// Identifier of a POSIX or BCP 47 locale name such as "de_DE.UTF-8", "de-AT" or "en"; 0 when unknown.
std::uint16_t LangIdFromLocaleName(const QString &name);

} // namespace TUserLanguage
