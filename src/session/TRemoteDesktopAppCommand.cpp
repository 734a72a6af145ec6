/*
 * Builds, checks and reads back the command line of the stand-alone remote desktop app. Arguments
 * turns the struct into the list handed to the app, and Validate runs the same server text and the
 * gateway through IsValidHost before anything starts. Parse does the reverse of Arguments: it
 * reads a list back into a struct using IsValidHost and SplitServer, and it leaves the target
 * untouched when it fails.
 */
#include "session/TRemoteDesktopAppCommand.h"

#include <QCoreApplication>
#include <QRegularExpression>

QStringList TRemoteDesktopAppCommand::Arguments() const
{
    QStringList arguments;
    if (AllMonitors)
        arguments << QStringLiteral("/multimon");
    // With a port the server becomes "/v:host:port": Server "lab1" with Port 3390 gives
    // "/v:lab1:3390". With Port 0 the Server text goes in as it is, so a Server that already holds
    // ":port" keeps it.
    arguments << (Port > 0 ? QStringLiteral("/v:%1:%2").arg(Server).arg(Port) : QStringLiteral("/v:") + Server);
    if (!Gateway.isEmpty())
        arguments << QStringLiteral("/g:") + Gateway;
    if (FullScreen)
        arguments << QStringLiteral("/f");
    return arguments;
}

bool TRemoteDesktopAppCommand::IsValidHost(const QString &host)
{
    // The pattern is anchored at both ends, so blanks, slashes, quotes or a second colon never
    // match. The port group allows one to five digits and its range is checked below, so "h:99999"
    // matches the pattern but is still refused.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9.-]+(:([0-9]{1,5}))?$"));
    const QRegularExpressionMatch match = pattern.match(host);
    if (!match.hasMatch())
        return false;
    // With no ":port" part the group is not captured, and the bare host is accepted.
    if (match.hasCaptured(2)) {
        const int port = match.captured(2).toInt();
        return port >= 1 && port <= 65535;
    }
    return true;
}

QString TRemoteDesktopAppCommand::Validate() const
{
    // The port is joined to the server the same way Arguments joins it, so the check covers
    // exactly the "/v:" text. For example, Server "lab1:3390" with Port 3390 gives
    // "lab1:3390:3390", which the pattern refuses.
    const QString server = Port > 0 ? QStringLiteral("%1:%2").arg(Server).arg(Port) : Server;
    if (!IsValidHost(server))
        return QCoreApplication::translate("TRemoteDesktopAppCommand",
                                           "The server name \"%1\" is not a valid host name.")
            .arg(Server);
    // An empty gateway is allowed, because Arguments then leaves out "/g:".
    if (!Gateway.isEmpty() && !IsValidHost(Gateway))
        return QCoreApplication::translate("TRemoteDesktopAppCommand",
                                           "The gateway name \"%1\" is not a valid host name.")
            .arg(Gateway);
    return QString();
}

void TRemoteDesktopAppCommand::SplitServer(const QString &server, QString *host, int *port)
{
    // Only the first colon splits the text. The rest is read with toInt, which gives 0 for text
    // that is not a number, so "h:x" gives port 0. Parse calls this only after IsValidHost has
    // passed.
    const qsizetype colon = server.indexOf(QLatin1Char(':'));
    *host = colon < 0 ? server : server.left(colon);
    *port = colon < 0 ? 3389 : server.mid(colon + 1).toInt();
}

bool TRemoteDesktopAppCommand::Parse(const QStringList &arguments, TRemoteDesktopAppCommand *command,
                                     QStringList *others, QString *error)
{
    // Sets the reason only when the caller asked for one, and always returns false.
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // The result is built in a local copy, so command is left untouched on any failure.
    TRemoteDesktopAppCommand result;
    // A fresh struct defaults FullScreen to true. A parsed list is full screen only when it
    // contains "/f".
    result.FullScreen = false;
    bool haveServer = false;
    for (const QString &argument : arguments) {
        if (!argument.startsWith(QLatin1Char('/'))) {
            if (others)
                others->append(argument);
            continue;
        }
        if (argument.startsWith(QLatin1String("/v:"))) {
            const QString server = argument.mid(3);
            if (!IsValidHost(server))
                return fail(QStringLiteral("\"%1\" is not a valid host name.").arg(server));
            // A later "/v:" overwrites an earlier one. A host without a port gets port 3389.
            SplitServer(server, &result.Server, &result.Port);
            haveServer = true;
        } else if (argument.startsWith(QLatin1String("/g:"))) {
            result.Gateway = argument.mid(3);
            if (!IsValidHost(result.Gateway))
                return fail(QStringLiteral("\"%1\" is not a valid gateway host name.").arg(result.Gateway));
        } else if (argument == QLatin1String("/f")) {
            result.FullScreen = true;
        } else if (argument == QLatin1String("/multimon")) {
            result.AllMonitors = true;
        } else {
            // Any other argument that starts with a slash ends the parse, including "/f" or
            // "/multimon" with extra text after them.
            return fail(QStringLiteral("Unknown argument \"%1\".").arg(argument));
        }
    }
    if (!haveServer)
        return fail(QStringLiteral("The server is missing (/v:host:port)."));
    *command = result;
    return true;
}
