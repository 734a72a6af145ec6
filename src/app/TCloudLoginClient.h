#pragma once

#include "app/TLoginClient.h"

class SettingsStore;
class TCloudLogin;
class TEventLog;
class TLoginView;
class TStatusMonitor;
class QObject;

// The login against the service: the service client's login with the window as its view.
class TCloudLoginClient : public TLoginClient
{
public:
    TCloudLoginClient(SettingsStore *settings, TEventLog *log, TStatusMonitor *status, TLoginView *view,
                      QObject *owner);
    ~TCloudLoginClient() override;

    void ActionLoginExecute(QObject *sender) override;
    TCloudHttpClient *HTTPClient() const override;
    TCloudLogin &Login() { return *fLogin; }

private:
    TCloudLogin *fLogin; // a child of the owner
};
