#pragma once

class QObject;

// What the window's login action hands over to: the client that sends the login and fills the window from
// its answer (through the window's login view).
class TLoginClient
{
public:
    virtual ~TLoginClient() = default;
    // sender: the component that started the login (the login button, the password field, the timer).
    virtual void ActionLoginExecute(QObject *sender) = 0;
};
