#include "TSilentServer.h"

TSilentServer::TSilentServer()
{
    listen(QHostAddress::LocalHost, 0);
}

void TSilentServer::incomingConnection(qintptr socketDescriptor)
{
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    ++fAccepted;
}
