#pragma once

#include <QList>
#include <QSet>

// Ends a connection attempt that is stuck in a blocking socket call. FreeRDP 2 does not look at its abort event
// while it waits for a server that accepted the TCP connection but never answers, and it offers no way to reach
// its socket. The breaker remembers the process's sockets before the attempt and later shuts down the sockets
// made since then that lead to the attempt's ports, which wakes the blocked call with an error.
class TRdpSocketBreaker
{
public:
    // Records the sockets that exist now (they belong to others and are never touched).
    void Arm(QList<int> peerPorts);
    // Shuts down the sockets made since Arm whose peer port is one of the armed ports; returns how many.
    int Break() const;

    // The socket inodes of this process (for tests).
    static QSet<quint64> SocketInodes();

private:
    QSet<quint64> fBefore;
    QList<int> fPorts;
};
