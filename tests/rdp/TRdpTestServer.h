#pragma once

#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A real RDP server for the tests: its own Xvfb display with a solid colour on it and FreeRDP's shadow server
// on 127.0.0.1 and a free port (TLS, or NLA with one account). Display number and port are picked free, so tests
// can run side by side. Everything it starts, it stops.
class TRdpTestServer
{
public:
    struct TOptions
    {
        bool Nla = false;
        QString User = QStringLiteral("student");
        QString Password = QStringLiteral("Secret#123");
        QSize Size{1280, 800};
        QString Colour = QStringLiteral("#3366cc");
        // Keep the server's certificate folder of another server (same certificate again).
        QString ConfigFolder;
    };

    TRdpTestServer();
    explicit TRdpTestServer(TOptions options);
    ~TRdpTestServer();
    TRdpTestServer(const TRdpTestServer &) = delete;
    TRdpTestServer &operator=(const TRdpTestServer &) = delete;

    bool Start(QString *error);
    // Starts the RDP server again (after KillServer) on the same display, port and certificate.
    bool StartServer(QString *error);
    void Stop();
    // Ends the RDP server abruptly; the display stays.
    void KillServer();
    // Restarts the RDP server on the same port with a newly made certificate.
    bool RenewCertificate(QString *error);
    // Starts the RDP server again if it is no longer running; false when it had to and could not.
    bool EnsureRunning(QString *error);

    int Port() const { return fPort; }
    QString Display() const { return fDisplay; }
    QString ConfigFolder() const { return fConfigFolder; }
    // SHA-256 fingerprint of the server's certificate as FreeRDP shows it ("ab:cd:...").
    QString CertificateFingerprint() const;

    // Runs a program against the server's display; true when it ended with exit code 0.
    bool Run(const QString &program, const QStringList &arguments, QString *output = nullptr) const;
    bool SetColour(const QString &colour) const;
    // The pointer's position on the server's display, (-1,-1) when it cannot be read.
    QPoint PointerPosition() const;
    // Starts a program on the server's display and leaves it running (stopped with the server).
    QProcess *Spawn(const QString &program, const QStringList &arguments);

    // A TCP port on 127.0.0.1 that nobody listens on right now.
    static int FreePort();
    // True when something listens on 127.0.0.1:port.
    static bool IsListening(int port);

private:
    bool StartDisplay(QString *error);

    TOptions fOptions;
    QTemporaryDir fFolder;
    QString fConfigFolder;
    QString fDisplay;
    int fPort = 0;
    std::unique_ptr<QProcess> fXvfb;
    std::unique_ptr<QProcess> fShadow;
    std::vector<std::unique_ptr<QProcess>> fSpawned;
};
