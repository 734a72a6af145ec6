#pragma once

#include <QString>

class TRemoteDesktopControl;
class TSessionRequest;
class TSessionView;
class tQuenuClass;

// The values one connection hands to the control: server, port, gateway use, authentication level and the
// remote account, worked out by the kind of request from the class, the trainers' panel, the connection test's
// fixed values or, for a repeat, the control itself.
struct TSessionConnection
{
    QString Server;
    int Port = 0;
    int UsageMethod = 1;
    int AuthenticationLevel = 0;
    QString User;
    QString Password;

    static constexpr int DefaultRdpPort = 3389;
    static constexpr int TestPort = 30001;
    static constexpr int TestAuthenticationLevel = 2;

    // Fills the values for a request, starting from the settings' level and usage method already in place; a
    // class connection and the test also name the title. A typed port that is no port number leaves a note
    // for the log. A repeat needs the control; a class request needs the record. May throw (a lookup that fails).
    static void Resolve(const TSessionRequest &request, const tQuenuClass *record, const TSessionView &view,
                        const TRemoteDesktopControl *control, const QString &systemUser, const QString &systemPassword,
                        TSessionConnection &connection, QString &title, QString *note);

    // The remote user name without a remark in parentheses: "anna (Trainer)" is "anna".
    static QString WithoutRemark(const QString &user);

private:
    static void ResolveTrainer(const TSessionView &view, TSessionConnection &connection, QString *note);
};
