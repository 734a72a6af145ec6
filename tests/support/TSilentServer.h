#pragma once

#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

// Accepts connections on 127.0.0.1 and never answers: the peer of every time-out test.
class TSilentServer : public QTcpServer
{
public:
    TSilentServer();
    quint16 Port() const { return serverPort(); }
    int Accepted() const { return fAccepted; }

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    int fAccepted = 0;
};
