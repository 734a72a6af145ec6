#pragma once

#include <QString>
#include <QStringList>

// The command line of the stand-alone remote desktop app: "/v:server:port", "/g:gateway", "/f" for full
// screen and "/multimon" for all screens. It travels as an argument list, never as one text through a shell,
// and a server or gateway that is not a plain host name is refused, so service data cannot add arguments.
struct TRemoteDesktopAppCommand
{
    QString Server; // host name, optionally with ":port"
    int Port = 0;   // 0: none given
    QString Gateway;
    bool FullScreen = true;
    bool AllMonitors = false;

    // The arguments in the app's order: "/multimon" first when set, "/f" last.
    QStringList Arguments() const;
    // The same, joined by blanks, for the log and the dialog.
    QString Text() const { return Arguments().join(QLatin1Char(' ')); }
    // Empty when server and gateway are valid, else the user-facing reason.
    QString Validate() const;

    // Letters, digits, "-" and "." (not empty, no blank), optionally ":" and a port from 1 to 65535.
    static bool IsValidHost(const QString &host);
    // Reads the app's arguments ("/v:" required). Arguments that do not start with "/" go to others.
    // False with a reason for an unknown or invalid one.
    static bool Parse(const QStringList &arguments, TRemoteDesktopAppCommand *command, QStringList *others,
                      QString *error);
    // "host" or "host:port" of "/v:"; port 3389 when none is given.
    static void SplitServer(const QString &server, QString *host, int *port);
};
