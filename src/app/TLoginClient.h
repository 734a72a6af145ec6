#pragma once

class QObject;
class TCloudHttpClient;

// What the window's login action hands over to: the client that sends the login and fills the window from
// its answer (through the window's login view).
class TLoginClient
{
public:
    virtual ~TLoginClient() = default;
    // sender: the component that started the login (the login button, the password field, the timer).
    virtual void ActionLoginExecute(QObject *sender) = 0;
    // The authenticated client of the last login, which later requests of the user go through; none without one.
    virtual TCloudHttpClient *HTTPClient() const { return nullptr; }
};
