#include "app/TMainLanguage.h"

#include "app/TImage.h"
#include "app/TMainCaptions.h"
#include "app/TQuenuCloudMain.h"
#include "core/SettingsStore.h"
#include "core/TLanguage.h"
#include "platform/QuenvarConstants.h"
#include "platform/TShell.h"

#include <QAction>
#include <QLabel>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWebsite, "quenvar.app.website")

namespace {
const QString Key = QLatin1String(QuenvarConstants::SettingsKey);
}

TMainLanguage::TMainLanguage(TQuenuCloudMain &window)
    : w(window)
    , c(window.Components)
{}

void TMainLanguage::DecideLanguage()
{
    TLanguage::DecideFromSetting(w.IniFile->ReadString(Key, QStringLiteral("Language"), QStringLiteral("0")));
    if (!TLanguage::IsGerman())
        return;
    c.ActionLanguageEnglish->setChecked(false);
    c.ActionLanguageGerman->setChecked(true);
    TLanguage::InstallTranslator(); // warns itself when the translation cannot be loaded
    TMainCaptions::ApplyTranslations(c);
}

void TMainLanguage::ActionLanguageExecute(QObject *sender)
{
    c.ActionLanguageEnglish->setChecked(sender == c.ActionLanguageEnglish);
    c.ActionLanguageGerman->setChecked(!c.ActionLanguageEnglish->isChecked());
    w.IniFile->WriteString(Key, QStringLiteral("Language"),
                           c.ActionLanguageGerman->isChecked() ? QStringLiteral("2") : QStringLiteral("1"));
    // Both languages at once: the choice takes effect only after a restart.
    w.ShowInformation(QStringLiteral("Please restart the app to change the language.\r\n"
                                     "Bitte starten Sie die App neu, um die Sprache umzustellen."));
}

QString TMainLanguage::WebsiteAddress(QObject *sender) const
{
    using namespace QuenvarConstants;
    if (sender == c.ImageWebSiteLink || sender == c.LabelTop3)
        return QLatin1String(TLanguage::IsGerman() ? TrainingCentrePageDE : TrainingCentrePageEN);
    if (sender == c.LabelTop1)
        return QLatin1String(ServiceBaseAddress);
    if (sender == c.ActionLearnova)
        return QLatin1String(LearningPortalPage);
    if (sender == c.ActionQuenvarUniversity)
        return QLatin1String(QuenvarUniversityPage);
    if (sender == c.ActionQuenuCloud)
        return QLatin1String(CloudWebSite);
    if (sender == c.ActionQuenuGermany)
        return QLatin1String(TrainingCentrePageEN2);
    return QString();
}

void TMainLanguage::ActionWebsiteExecute(QObject *sender)
{
    const QString address = WebsiteAddress(sender);
    if (address.isEmpty())
        return;
    w.AddLogLine(QStringLiteral(" Open ") + address);
    if (!TShell::Instance().Open(address))
        qCWarning(lcWebsite) << "the desktop could not open" << address;
}
