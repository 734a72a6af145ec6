#include "app/TCloudLoginClient.h"

#include "cloud/TCloudLogin.h"

TCloudLoginClient::TCloudLoginClient(SettingsStore *settings, TEventLog *log, TStatusMonitor *status, TLoginView *view,
                                     QObject *owner)
    : fLogin(new TCloudLogin(settings, log, status, view, owner))
{}

TCloudLoginClient::~TCloudLoginClient()
{
    delete fLogin;
}

TCloudHttpClient *TCloudLoginClient::HTTPClient() const
{
    return fLogin->HTTPClient();
}

void TCloudLoginClient::ActionLoginExecute(QObject *)
{
    fLogin->ActionLoginExecute();
}
