#include "TRdpPortProbe.h"

#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TRdpPortProbe {

bool Refused(const QString &host, int port, int timeoutMs)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *addresses = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &addresses) != 0)
        return false;
    bool refused = addresses != nullptr;
    for (addrinfo *a = addresses; a && refused; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            refused = false;
            break;
        }
        int error = 0;
        if (connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            error = errno;
            if (error == EINPROGRESS) {
                pollfd p{fd, POLLOUT, 0};
                error = poll(&p, 1, timeoutMs) == 1 ? 0 : ETIMEDOUT;
                socklen_t length = sizeof(error);
                if (error == 0)
                    getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            }
        }
        close(fd);
        refused = error == ECONNREFUSED;
    }
    freeaddrinfo(addresses);
    return refused;
}

} // namespace TRdpPortProbe
