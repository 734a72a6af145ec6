#pragma once

#include <QByteArray>
#include <QTcpServer>

// Plain HTTP on 127.0.0.1 that answers every request with a fixed head and then sends its body in pieces, one
// piece per interval: a dripping server with a small piece and a long interval, an oversized answer with large
// pieces. It sends until the body is out or the client goes, and counts what it sent.
class TDripServer : public QTcpServer
{
public:
    TDripServer(const QByteArray &head, qint64 bodySize, qint64 pieceSize, int intervalMs);
    quint16 Port() const { return serverPort(); }
    qint64 BodyBytesSent() const { return fSent; }

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    QByteArray fHead;
    qint64 fBodySize;
    qint64 fPieceSize;
    int fIntervalMs;
    qint64 fSent = 0;
};
