#include "TDripServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

TDripServer::TDripServer(const QByteArray &head, qint64 bodySize, qint64 pieceSize, int intervalMs)
    : fHead(head)
    , fBodySize(bodySize)
    , fPieceSize(pieceSize)
    , fIntervalMs(intervalMs)
{
    listen(QHostAddress::LocalHost, 0);
}

void TDripServer::incomingConnection(qintptr socketDescriptor)
{
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    auto *timer = new QTimer(socket);
    timer->setInterval(fIntervalMs);
    auto left = std::make_shared<qint64>(fBodySize);
    connect(timer, &QTimer::timeout, socket, [this, socket, timer, left] {
        // Only as much as the client has taken: a client that stops reading stops the server too.
        if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 4 * fPieceSize)
            return;
        const qint64 n = qMin(*left, fPieceSize);
        socket->write(QByteArray(n, 'x'));
        fSent += n;
        *left -= n;
        if (*left == 0) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, timer] {
        if (!socket->readAll().contains("\r\n\r\n") || timer->isActive())
            return;
        socket->write(fHead);
        timer->start();
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}
