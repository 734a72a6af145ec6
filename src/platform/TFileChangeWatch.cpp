#include "platform/TFileChangeWatch.h"

#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#endif

TFileChangeWatch::TFileChangeWatch(const QString &filePath)
    : fPath(filePath)
    , fFolder(QFileInfo(filePath).absolutePath())
{
#ifdef Q_OS_LINUX
    fNotifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
#endif
}

TFileChangeWatch::~TFileChangeWatch()
{
    if (fNotifyFd >= 0)
        ::close(fNotifyFd);
}

TFileChangeWatch::TStatus TFileChangeWatch::ReadStatus() const
{
    TStatus status;
    struct stat st;
    if (::stat(QFile::encodeName(fPath).constData(), &st) == 0) {
        status.exists = true;
        status.size = st.st_size;
        status.inode = qint64(st.st_ino);
        status.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        status.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    }
    return status;
}

bool TFileChangeWatch::DrainEvents()
{
#ifdef Q_OS_LINUX
    // Any event in the folder counts: it holds only the settings file and its lock file.
    bool any = false;
    alignas(struct inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fNotifyFd, buffer, sizeof buffer);
        if (n > 0) {
            any = true;
            // A removed folder ends the watch; a new one is set at the next Rearm().
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const struct inotify_event *>(buffer + at);
                if (event->mask & IN_IGNORED)
                    fWatch = -1;
                at += ssize_t(sizeof(struct inotify_event)) + event->len;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    return any;
#else
    return false;
#endif
}

bool TFileChangeWatch::Changed()
{
    if (!fArmed)
        return true;
    if (fWatch >= 0) {
        if (DrainEvents())
            return true;
        if (fWatch >= 0)
            return false;
    }
    return !(ReadStatus() == fStatus);
}

void TFileChangeWatch::Rearm()
{
#ifdef Q_OS_LINUX
    if (fNotifyFd >= 0 && fWatch < 0) {
        fWatch = inotify_add_watch(fNotifyFd, QFile::encodeName(fFolder).constData(),
                                   IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                                       IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
    }
    if (fWatch >= 0) {
        DrainEvents();
    }
#endif
    fStatus = ReadStatus();
    fArmed = true;
}
