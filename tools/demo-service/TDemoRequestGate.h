#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>

class QTcpServer;
class QTcpSocket;

// Where requests enter the demo service. The HTTP server behind it reads every request whole before any
// route sees it, whatever its size; the gate reads each request head itself, refuses an oversized request
// line (414), head (431) or body (413), a body without a length (411) and a malformed head (400) with a short
// reason, and passes everything else on unchanged to the HTTP server on a loopback port of its own.
class TDemoRequestGate : public QObject
{
    Q_OBJECT
public:
    struct TLimits
    {
        qsizetype MaxRequestLine = 8 * 1024;
        qsizetype MaxHead = 32 * 1024;
        // Evaluations are a few KB; nothing the service takes comes near.
        qint64 MaxBody = 1024 * 1024;
    };

    struct TVerdict
    {
        enum Kind { NeedMore, Pass, Refuse } kind = NeedMore;
        // Pass: the head's length including its blank line, and the body's length that follows.
        qsizetype headLength = 0;
        qint64 bodyLength = 0;
        // Refuse: the status and a short reason.
        int status = 0;
        QByteArray reason;
    };

    // What to do with the bytes received so far at the start of a request.
    static TVerdict CheckHead(QByteArrayView data, const TLimits &limits);
    // The complete answer of a refusal ("Connection: close").
    static QByteArray RefusalAnswer(int status, const QByteArray &reason);

    explicit TDemoRequestGate(QObject *parent = nullptr);
    TDemoRequestGate(const TLimits &limits, QObject *parent);
    ~TDemoRequestGate() override;

    // Listens on address:port (TLS when tls is given) and passes requests to 127.0.0.1:backendPort. 0 on
    // failure, else the port.
    quint16 Listen(const QHostAddress &address, quint16 port, quint16 backendPort, const QSslConfiguration *tls);

Q_SIGNALS:
    // A request refused at the gate: "<status> <reason>".
    void Refused(const QString &line);

private:
    void Accept();

    TLimits fLimits;
    QTcpServer *fServer = nullptr;
    quint16 fBackendPort = 0;
};
