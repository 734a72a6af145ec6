#pragma once

#include <QString>

// Tells a refused port from a connection that broke later: FreeRDP reports both as a failed transport.
namespace TRdpPortProbe {

// True when a TCP connection to host:port is refused (nothing listens there) within timeoutMs. Plain sockets,
// so it may run on FreeRDP's worker thread.
bool Refused(const QString &host, int port, int timeoutMs);

} // namespace TRdpPortProbe
