#include "TRdpSocketBreaker.h"

#include <QDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

template<class F>
void ForEachSocket(F &&f)
{
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString &name : fds) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        struct stat st
        {
        };
        if (!ok || fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode))
            continue;
        f(fd, quint64(st.st_ino));
    }
}

int PeerPort(int fd)
{
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0)
        return -1;
    if (peer.ss_family == AF_INET)
        return ntohs(reinterpret_cast<sockaddr_in *>(&peer)->sin_port);
    if (peer.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<sockaddr_in6 *>(&peer)->sin6_port);
    return -1;
}

} // namespace

QSet<quint64> TRdpSocketBreaker::SocketInodes()
{
    QSet<quint64> inodes;
    ForEachSocket([&](int, quint64 inode) { inodes.insert(inode); });
    return inodes;
}

void TRdpSocketBreaker::Arm(QList<int> peerPorts)
{
    fPorts = std::move(peerPorts);
    fBefore = SocketInodes();
}

int TRdpSocketBreaker::Break() const
{
    int count = 0;
    ForEachSocket([&](int fd, quint64 inode) {
        if (fBefore.contains(inode) || !fPorts.contains(PeerPort(fd)))
            return;
        // Shut down, not closed: the descriptor stays FreeRDP's, which closes it when it gives up.
        if (::shutdown(fd, SHUT_RDWR) == 0)
            ++count;
    });
    return count;
}
