#include "TDemoRequestGate.h"

#include <QPointer>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 400:
        return "Bad Request";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 414:
        return "URI Too Long";
    case 431:
        return "Request Header Fields Too Large";
    }
    return "Error";
}

TDemoRequestGate::TVerdict Refusal(int status, const char *reason)
{
    TDemoRequestGate::TVerdict verdict;
    verdict.kind = TDemoRequestGate::TVerdict::Refuse;
    verdict.status = status;
    verdict.reason = reason;
    return verdict;
}

// One client connection and its connection to the HTTP server behind the gate.
class TGateConnection : public QObject
{
public:
    TGateConnection(QTcpSocket *client, quint16 backendPort, const TDemoRequestGate::TLimits &limits,
                    TDemoRequestGate *gate)
        : QObject(gate)
        , fGate(gate)
        , fLimits(limits)
        , fClient(client)
        , fBackend(new QTcpSocket(this))
    {
        client->setParent(this);
        connect(fClient, &QTcpSocket::readyRead, this, &TGateConnection::ClientData);
        connect(fClient, &QTcpSocket::disconnected, this, &TGateConnection::Close);
        connect(fBackend, &QTcpSocket::readyRead, this, [this] {
            if (!fRefused)
                fClient->write(fBackend->readAll());
        });
        connect(fBackend, &QTcpSocket::disconnected, this, [this] {
            if (!fRefused)
                fClient->disconnectFromHost();
        });
        fBackend->connectToHost(QHostAddress::LocalHost, backendPort);
        ClientData();
    }

private:
    void ClientData()
    {
        if (fRefused) {
            // A refused client may still be sending its body; it is read and dropped until the connection ends.
            fClient->skip(fClient->bytesAvailable());
            return;
        }
        fBuffer += fClient->readAll();
        while (!fBuffer.isEmpty()) {
            if (fBodyLeft > 0) {
                const qsizetype n = qsizetype(qMin<qint64>(fBodyLeft, fBuffer.size()));
                fBackend->write(fBuffer.constData(), n);
                fBuffer.remove(0, n);
                fBodyLeft -= n;
                continue;
            }
            const TDemoRequestGate::TVerdict verdict = TDemoRequestGate::CheckHead(fBuffer, fLimits);
            if (verdict.kind == TDemoRequestGate::TVerdict::NeedMore)
                return;
            if (verdict.kind == TDemoRequestGate::TVerdict::Refuse) {
                Refuse(verdict);
                return;
            }
            fBackend->write(fBuffer.constData(), verdict.headLength);
            fBuffer.remove(0, verdict.headLength);
            fBodyLeft = verdict.bodyLength;
        }
    }

    void Refuse(const TDemoRequestGate::TVerdict &verdict)
    {
        fRefused = true;
        fBuffer.clear();
        fBackend->abort();
        Q_EMIT fGate->Refused(QString::number(verdict.status) + QLatin1Char(' ') + QString::fromLatin1(verdict.reason));
        fClient->write(TDemoRequestGate::RefusalAnswer(verdict.status, verdict.reason));
        // The answer is read by the client before the connection closes; what it still sends is dropped.
        QTimer::singleShot(1000, this, [this] { fClient->disconnectFromHost(); });
    }

    void Close()
    {
        fBackend->disconnectFromHost();
        deleteLater();
    }

    TDemoRequestGate *fGate;
    TDemoRequestGate::TLimits fLimits;
    QTcpSocket *fClient;
    QTcpSocket *fBackend;
    QByteArray fBuffer;
    qint64 fBodyLeft = 0;
    bool fRefused = false;
};

} // namespace

TDemoRequestGate::TVerdict TDemoRequestGate::CheckHead(QByteArrayView data, const TLimits &limits)
{
    const qsizetype lineEnd = data.indexOf(QByteArrayView("\r\n"));
    if ((lineEnd < 0 ? data.size() : lineEnd) > limits.MaxRequestLine)
        return Refusal(414, "The request line is too long.");
    const qsizetype headEnd = data.indexOf(QByteArrayView("\r\n\r\n"));
    if (headEnd < 0)
        return data.size() > limits.MaxHead ? Refusal(431, "The request head is too large.") : TVerdict();
    const qsizetype headLength = headEnd + 4;
    if (headLength > limits.MaxHead)
        return Refusal(431, "The request head is too large.");

    const QByteArrayView requestLine = data.first(lineEnd);
    if (requestLine.isEmpty() || requestLine.count(' ') != 2)
        return Refusal(400, "The request line is malformed.");

    qint64 bodyLength = 0;
    bool haveLength = false;
    qsizetype at = lineEnd + 2;
    while (at < headEnd) {
        qsizetype end = data.indexOf(QByteArrayView("\r\n"), at);
        const QByteArrayView line = data.sliced(at, end - at);
        at = end + 2;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return Refusal(400, "A header line is malformed.");
        const QByteArray name = line.first(colon).toByteArray().trimmed().toLower();
        const QByteArray value = line.sliced(colon + 1).toByteArray().trimmed();
        if (name == "transfer-encoding")
            return Refusal(411, "Bodies must be sent with a Content-Length.");
        if (name != "content-length")
            continue;
        bool ok = !value.isEmpty();
        for (const char c : value)
            ok = ok && c >= '0' && c <= '9';
        // More than 18 digits would overflow; any such length is far beyond the limit anyway.
        const qint64 length = ok && value.size() <= 18 ? value.toLongLong() : -1;
        if (!ok || (haveLength && length != bodyLength))
            return Refusal(400, "The Content-Length is malformed.");
        if (length < 0 || length > limits.MaxBody)
            return Refusal(413, "The body is too large.");
        bodyLength = length;
        haveLength = true;
    }
    TVerdict verdict;
    verdict.kind = TVerdict::Pass;
    verdict.headLength = headLength;
    verdict.bodyLength = bodyLength;
    return verdict;
}

QByteArray TDemoRequestGate::RefusalAnswer(int status, const QByteArray &reason)
{
    const QByteArray body = reason + '\n';
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonPhrase(status) +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TDemoRequestGate::TDemoRequestGate(QObject *parent)
    : TDemoRequestGate(TLimits(), parent)
{}

TDemoRequestGate::TDemoRequestGate(const TLimits &limits, QObject *parent)
    : QObject(parent)
    , fLimits(limits)
{}

TDemoRequestGate::~TDemoRequestGate() = default;

quint16 TDemoRequestGate::Listen(const QHostAddress &address, quint16 port, quint16 backendPort,
                                 const QSslConfiguration *tls)
{
    fBackendPort = backendPort;
    if (tls) {
        auto *server = new QSslServer(this);
        server->setSslConfiguration(*tls);
        fServer = server;
    } else {
        fServer = new QTcpServer(this);
    }
    connect(fServer, &QTcpServer::pendingConnectionAvailable, this, &TDemoRequestGate::Accept);
    if (!fServer->listen(address, port))
        return 0;
    return fServer->serverPort();
}

void TDemoRequestGate::Accept()
{
    while (QTcpSocket *client = fServer->nextPendingConnection())
        new TGateConnection(client, fBackendPort, fLimits, this);
}
