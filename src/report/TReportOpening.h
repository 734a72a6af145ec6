#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class SettingsStore;

// When the feedback report may open: only on the organisation's own computers (their names begin with one of
// the known prefixes) and only on screens larger than the report window in both directions.
namespace TReportOpening {

// The three built-in prefixes, or the setting "ReportComputerPrefixes" (comma text) when it is present.
QStringList ComputerPrefixes(const SettingsStore &store);
// Whether the report opens for a computer name (compared in lower case) and screen size.
bool MayOpen(const QString &computerName, const QSize &screen, const QSize &reportWindow, const QStringList &prefixes);
// The information shown instead: name in lower case and the screen size, in the interface language.
QString RefusalText(const QString &computerName, const QSize &screen);

} // namespace TReportOpening
