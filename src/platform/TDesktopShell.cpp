#include "platform/TDesktopShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QUrl>

Q_LOGGING_CATEGORY(lcShell, "quenvar.platform.shell")

bool TDesktopShell::Open(const QString &target)
{
    // A path to an existing file is a document; anything else is taken as an address.
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath())
                                               : QUrl::fromUserInput(target);
    const bool ok = QDesktopServices::openUrl(url);
    if (!ok)
        qCWarning(lcShell) << "could not open" << target;
    return ok;
}

bool TDesktopShell::StartProgram(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!environment.isEmpty()) {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const QString &entry : environment)
            variables.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(variables);
    }
    const bool ok = process.startDetached();
    if (!ok)
        qCWarning(lcShell) << "could not start" << program << arguments;
    return ok;
}
