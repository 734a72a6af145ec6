/*
 * Decides whether the feedback report may open on this computer and what to show when it may not.
 * ComputerPrefixes builds the list of allowed name prefixes, either from the settings store or
 * from three built-in constants. MayOpen checks a computer name and screen size against that list
 * and the report window's size. RefusalText builds the message shown when MayOpen refuses.
 */
#include "report/TReportOpening.h"

#include "core/SettingsStore.h"
#include "core/TLanguage.h"
#include "platform/QuenvarConstants.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcReportConnection)

QStringList TReportOpening::ComputerPrefixes(const SettingsStore &store)
{
    QString text;
    bool present = false;
    // A read that throws is logged and then treated like an absent setting, because present stays
    // false and the built-in prefixes apply.
    try {
        present = store.TryRead(QLatin1String(QuenvarConstants::SettingsKey), QStringLiteral("ReportComputerPrefixes"),
                                &text);
    } catch (const ESettingsError &error) {
        qCWarning(lcReportConnection) << "setting ReportComputerPrefixes ignored:" << error.what();
    }
    // Only an absent setting falls back to the built-ins. A setting that is present but holds only
    // commas or blanks gives an empty list, and MayOpen then refuses every computer.
    if (!present)
        return {QLatin1String(QuenvarConstants::ReportComputerPrefix3),
                QLatin1String(QuenvarConstants::ReportComputerPrefix5),
                QLatin1String(QuenvarConstants::ReportComputerPrefix9)};
    QStringList prefixes;
    // An empty item would let every computer in; it is left out.
    for (const QString &item : text.split(QLatin1Char(','))) {
        // Each item is trimmed and lowered, so the text " AB-, Lab " gives "ab-" and "lab".
        if (!item.trimmed().isEmpty())
            prefixes << item.trimmed().toLower();
    }
    return prefixes;
}

bool TReportOpening::MayOpen(const QString &computerName, const QSize &screen, const QSize &reportWindow,
                             const QStringList &prefixes)
{
    // Both comparisons are strict. A report window 1700x900 on a 1700x1050 screen is refused,
    // because the screen is not wider than the window.
    if (screen.width() <= reportWindow.width() || screen.height() <= reportWindow.height())
        return false;
    const QString name = computerName.toLower();
    for (const QString &prefix : prefixes) {
        // Both sides are lowered, so prefixes from either source match in any letter case. Empty
        // prefixes are skipped, since startsWith("") would match every name.
        if (!prefix.isEmpty() && name.startsWith(prefix.toLower()))
            return true;
    }
    return false;
}

QString TReportOpening::RefusalText(const QString &computerName, const QSize &screen)
{
    const QString name = computerName.toLower();
    // The size is written as width x height, for example "1920x1080".
    const QString size = QString::number(screen.width()) + QLatin1Char('x') + QString::number(screen.height());
    return TLanguage::Pick(QLatin1String("Feedback could not be displayed on ") + name + QLatin1String(" (") + size +
                               QLatin1String(")."),
                           QLatin1String("Feedback kann auf ") + name + QLatin1String(" (") + size +
                               QLatin1String(") nicht angezeigt werden."));
}
