#pragma once

#include "TDemoAnswerBuilder.h"
#include "TDemoEndpoints.h"
#include "TDemoFeedbackStore.h"
#include "TDemoRequestGate.h"
#include "TDemoServiceOptions.h"
#include "TDemoUserTable.h"

#include <QHttpServer>
#include <QObject>

#include <memory>

// The demo service: its endpoints on a QHttpServer bound to 127.0.0.1, over HTTPS with a test certificate
// unless plain HTTP is asked for.
class TDemoService : public QObject
{
    Q_OBJECT
public:
    explicit TDemoService(const TDemoServiceOptions &options, QObject *parent = nullptr);
    ~TDemoService() override;

    // Makes the certificates and help documents and starts listening; false with the reason in error.
    bool Start(QString *error);

    quint16 Port() const { return fPort; }
    // https://127.0.0.1:port (or http:// with plain HTTP); the client's service base address.
    QString BaseUrl() const;
    // The test CA a client trusts; empty with plain HTTP.
    QString CaFile() const { return fCaFile; }
    QString FeedbackStorePath() const { return fStore.Path(); }
    const TDemoUserTable &Users() const { return fUsers; }

Q_SIGNALS:
    // One line per request served and per notable event.
    void Event(const QString &line);

private:
    void AddRoutes();

    TDemoServiceOptions fOptions;
    TDemoUserTable fUsers;
    TDemoAnswerBuilder fBuilder;
    TDemoFeedbackStore fStore;
    TDemoEndpoints fEndpoints;
    std::unique_ptr<QHttpServer> fServer;
    std::unique_ptr<TDemoRequestGate> fGate;
    quint16 fPort = 0;
    QString fCaFile;
};
