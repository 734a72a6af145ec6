/*
 * Installs the build's component into a prefix with cmake, sets permissions on the installed tree
 * and runs programs from it. As root, SetWritable gives writable entries to uid and gid 65534 and
 * read-only entries to root. UserPrefix then puts setpriv with that uid and gid, and no extra
 * groups, in front of each command, so folder permissions are enforced on the program. Run takes
 * the first element of the joined list as the executable.
 */
#include "TInstalledTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace {

// Used as both the user id and the group id.
constexpr uid_t NobodyId = 65534;

bool RunningAsRoot()
{
    return geteuid() == 0;
}

void SetMode(const QString &path, bool isDir, bool writable)
{
    QFile::Permissions mode = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // Folders need the execute bits to be entered, and executables keep theirs.
    if (isDir || QFileInfo(path).isExecutable())
        mode |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    if (writable)
        mode |= QFile::WriteOwner;
    QFile::setPermissions(path, mode);
    // Owner changes are made only as root; without root only the owner's write bit tells the two
    // cases apart.
    if (RunningAsRoot() &&
        chown(QFile::encodeName(path).constData(), writable ? NobodyId : 0, writable ? NobodyId : 0) != 0)
        qWarning("cannot change the owner of %s", qPrintable(path));
}

} // namespace

bool TInstalledTree::Install(const QString &prefix, const QString &component, QString *error)
{
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(QUENVAR_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(QUENVAR_BUILD_DIR), QStringLiteral("--prefix"), prefix,
                   QStringLiteral("--component"), component});
    // Two minutes at most; a timeout, a crash or a nonzero exit code all count as failure.
    const bool ok =
        install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
    if (!ok && error)
        *error = QString::fromLocal8Bit(install.readAll()) + install.errorString();
    return ok;
}

void TInstalledTree::SetWritable(const QString &folder, bool writable)
{
    // Files first, then the folders, so a folder made read-only does not stop the walk.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    // The iterator does not return the starting folder, so it is added here by hand.
    QStringList folders{folder};
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isDir())
            folders << path;
        else
            SetMode(path, false, writable);
    }
    for (const QString &path : folders)
        SetMode(path, true, writable);
}

bool TInstalledTree::MakeUserFolder(const QString &folder)
{
    // mkpath also makes missing parents; only the folder itself and what lies below it are then
    // made writable.
    if (!QDir().mkpath(folder))
        return false;
    SetWritable(folder, true);
    return true;
}

QStringList TInstalledTree::UserPrefix()
{
    if (!RunningAsRoot())
        return {};
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(NobodyId),
            QStringLiteral("--regid=%1").arg(NobodyId), QStringLiteral("--clear-groups"), QStringLiteral("--")};
}

TProgramRun TInstalledTree::Run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                                int timeoutMs)
{
    // When not root the prefix is empty and takeFirst yields the program itself.
    QStringList command = UserPrefix() << program << arguments;
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(command.takeFirst(), command);
    TProgramRun run;
    // False on a timeout or a crash; the process is then killed and given up to ten seconds to
    // end.
    run.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished) {
        process.kill();
        process.waitForFinished(10000);
    }
    // Read even when the run did not finish, so it is meaningful only when finished is true.
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}
