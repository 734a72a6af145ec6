/*
 * Holds the interface language as one process-wide identifier starting at GermanGermany;
 * DecideFromSetting can move it, and IsGerman compares it with the user's default language at each
 * call, so Pick and InstallTranslator follow the latest decision.
 */
#include "core/TLanguage.h"

#include "platform/TUserLanguage.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcLanguage, "quenvar.app.language")

namespace {
int CurrentLanguageId = TLanguage::GermanGermany;
}

int TLanguage::LanguageId()
{
    return CurrentLanguageId;
}

void TLanguage::SetLanguageId(int id)
{
    CurrentLanguageId = id;
}

bool TLanguage::IsGerman()
{
    return int(TUserLanguage::GetUserDefaultLangID()) == CurrentLanguageId;
}

void TLanguage::DecideFromSetting(const QString &languageSetting)
{
    // Any setting other than "1" or "2" leaves the identifier as it is.
    if (languageSetting == QLatin1String("1"))
        CurrentLanguageId = -GermanGermany; // no 16-bit identifier equals it: English for good
    else if (languageSetting == QLatin1String("2"))
        CurrentLanguageId = TUserLanguage::GetUserDefaultLangID(); // German for good
}

QString TLanguage::Pick(const QString &english, const QString &german)
{
    return IsGerman() ? german : english;
}

bool TLanguage::InstallTranslator()
{
    if (!IsGerman())
        return true;
    // Static so the translator outlives this call, since installTranslator does not take ownership
    // of it.
    static QTranslator translator;
    if (!translator.load(QStringLiteral(":/i18n/quenvar_de.qm"))) {
        qCWarning(lcLanguage) << "German translation not found; the interface stays English";
        return false;
    }
    QCoreApplication::installTranslator(&translator);
    return true;
}
