#include "platform/TUserLanguage.h"

#include <QHash>
#include <QtGlobal>

namespace {

struct TLocaleEntry
{
    const char *name;
    std::uint16_t id;
};

// Common locales with their Windows identifiers.
constexpr TLocaleEntry LocaleTable[] = {
    {"de_DE", 0x0407}, {"de_CH", 0x0807}, {"de_AT", 0x0C07}, {"de_LU", 0x1007}, {"de_LI", 0x1407}, {"en_US", 0x0409},
    {"en_GB", 0x0809}, {"en_AU", 0x0C09}, {"en_CA", 0x1009}, {"en_NZ", 0x1409}, {"en_IE", 0x1809}, {"en_ZA", 0x1C09},
    {"en_IN", 0x4009}, {"en_SG", 0x4809}, {"fr_FR", 0x040C}, {"fr_BE", 0x080C}, {"fr_CA", 0x0C0C}, {"fr_CH", 0x100C},
    {"fr_LU", 0x140C}, {"it_IT", 0x0410}, {"it_CH", 0x0810}, {"es_ES", 0x0C0A}, {"es_MX", 0x080A}, {"es_AR", 0x2C0A},
    {"nl_NL", 0x0413}, {"nl_BE", 0x0813}, {"pt_BR", 0x0416}, {"pt_PT", 0x0816}, {"pl_PL", 0x0415}, {"cs_CZ", 0x0405},
    {"da_DK", 0x0406}, {"sv_SE", 0x041D}, {"sv_FI", 0x081D}, {"nb_NO", 0x0414}, {"nn_NO", 0x0814}, {"fi_FI", 0x040B},
    {"hu_HU", 0x040E}, {"el_GR", 0x0408}, {"tr_TR", 0x041F}, {"ru_RU", 0x0419}, {"uk_UA", 0x0422}, {"ro_RO", 0x0418},
    {"hr_HR", 0x041A}, {"sk_SK", 0x041B}, {"sl_SI", 0x0424}, {"bg_BG", 0x0402}, {"ja_JP", 0x0411}, {"ko_KR", 0x0412},
    {"zh_CN", 0x0804}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"ar_SA", 0x0401}, {"he_IL", 0x040D}, {"hi_IN", 0x0439},
    {"th_TH", 0x041E},
};

// Language without a known country: the primary language in its default (neutral sub-language 1) form.
constexpr TLocaleEntry PrimaryTable[] = {
    {"de", 0x0407}, {"en", 0x0409}, {"fr", 0x040C}, {"it", 0x0410}, {"es", 0x0C0A}, {"nl", 0x0413}, {"pt", 0x0416},
    {"pl", 0x0415}, {"cs", 0x0405}, {"da", 0x0406}, {"sv", 0x041D}, {"nb", 0x0414}, {"no", 0x0414}, {"nn", 0x0814},
    {"fi", 0x040B}, {"hu", 0x040E}, {"el", 0x0408}, {"tr", 0x041F}, {"ru", 0x0419}, {"uk", 0x0422}, {"ro", 0x0418},
    {"hr", 0x041A}, {"sk", 0x041B}, {"sl", 0x0424}, {"bg", 0x0402}, {"ja", 0x0411}, {"ko", 0x0412}, {"zh", 0x0804},
    {"ar", 0x0401}, {"he", 0x040D}, {"hi", 0x0439}, {"th", 0x041E},
};

constexpr std::uint16_t EnglishUnitedStates = 0x0409;

} // namespace

namespace TUserLanguage {

std::uint16_t LangIdFromLocaleName(const QString &name)
{
    // Strip the encoding and modifier parts: "de_DE.UTF-8@euro" -> "de_DE"; accept "de-DE" as well.
    QString base = name;
    base = base.left(base.indexOf(QLatin1Char('.')) < 0 ? base.size() : base.indexOf(QLatin1Char('.')));
    base = base.left(base.indexOf(QLatin1Char('@')) < 0 ? base.size() : base.indexOf(QLatin1Char('@')));
    base.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = base.section(QLatin1Char('_'), 0, 0).toLower();
    const QString country = base.section(QLatin1Char('_'), 1, 1).toUpper();
    if (language.isEmpty())
        return 0;
    const QString key = country.isEmpty() ? language : language + QLatin1Char('_') + country;
    for (const TLocaleEntry &entry : LocaleTable) {
        if (key == QLatin1String(entry.name))
            return entry.id;
    }
    for (const TLocaleEntry &entry : PrimaryTable) {
        if (language == QLatin1String(entry.name))
            return entry.id;
    }
    return 0;
}

std::uint16_t GetUserDefaultLangID()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        // "C" and "POSIX" mean no language preference; the later variables are not consulted then either.
        if (value == QLatin1String("C") || value == QLatin1String("POSIX") || value.startsWith(QLatin1String("C.")))
            return EnglishUnitedStates;
        const std::uint16_t id = LangIdFromLocaleName(value);
        return id != 0 ? id : EnglishUnitedStates;
    }
    return EnglishUnitedStates;
}

} // namespace TUserLanguage
