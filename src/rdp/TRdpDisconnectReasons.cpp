#include "TRdpDisconnectReasons.h"

#include "core/TLanguage.h"

namespace TRdpDisconnectReasons {

namespace {

struct TText
{
    int Code;
    const char *English;
    const char *German;
};

// Every reason the FreeRDP backend can report, plus the control's other public codes.
constexpr TText ReasonTexts[] = {
    {NoInfo, "No information is available.", "Es liegen keine Informationen vor."},
    {LocalNotError, "The connection was ended on this computer.", "Die Verbindung wurde auf diesem Computer beendet."},
    {RemoteByUser, "The remote session was ended by the user.", "Die Remotesitzung wurde vom Benutzer beendet."},
    {ByServer, "The remote session was ended by the server.", "Die Remotesitzung wurde vom Server beendet."},
    {DnsLookupFailed, "The name of the remote computer could not be looked up.",
     "Der Name des Remotecomputers konnte nicht aufgelöst werden."},
    {OutOfMemory, "Not enough memory.", "Nicht genügend Arbeitsspeicher."},
    {ConnectionTimedOut, "The connection timed out.", "Zeitüberschreitung beim Verbindungsaufbau."},
    {SocketConnectFailed, "The remote computer could not be reached (connection refused or network unreachable).",
     "Der Remotecomputer ist nicht erreichbar (Verbindung abgelehnt oder Netzwerk nicht erreichbar)."},
    {HostNotFound, "The remote computer was not found.", "Der Remotecomputer wurde nicht gefunden."},
    {SocketSendFailed, "Sending data to the remote computer failed.",
     "Das Senden von Daten an den Remotecomputer ist fehlgeschlagen."},
    {SocketRecvFailed, "Receiving data from the remote computer failed.",
     "Das Empfangen von Daten vom Remotecomputer ist fehlgeschlagen."},
    {InvalidSecurityData, "The security data of the connection is not valid.",
     "Die Sicherheitsdaten der Verbindung sind ungültig."},
    {InternalError, "An internal error has occurred.", "Ein interner Fehler ist aufgetreten."},
    {TimeoutOccurred, "A time-out occurred.", "Eine Zeitüberschreitung ist aufgetreten."},
    {ServerCertificateUnpackError, "The server certificate could not be read.",
     "Das Serverzertifikat konnte nicht gelesen werden."},
    {LogonFailed, "The logon failed: the user name or password is not correct.",
     "Die Anmeldung ist fehlgeschlagen: Benutzername oder Kennwort sind falsch."},
    {LicensingFailed, "The license negotiation failed.", "Die Lizenzaushandlung ist fehlgeschlagen."},
    {SocketClosed, "The connection to the remote computer was lost.",
     "Die Verbindung zum Remotecomputer wurde unterbrochen."},
    {InternalSecurityError,
     "A security error occurred; the server's certificate or security settings were not accepted.",
     "Ein Sicherheitsfehler ist aufgetreten; das Zertifikat oder die Sicherheitseinstellungen des Servers wurden "
     "nicht akzeptiert."},
    {EncryptionError, "An encryption error occurred.", "Ein Verschlüsselungsfehler ist aufgetreten."},
    {AccountDisabled, "The user account is disabled.", "Das Benutzerkonto ist deaktiviert."},
    {DecryptionError, "A decryption error occurred.", "Ein Entschlüsselungsfehler ist aufgetreten."},
    {AccountRestriction, "Account restrictions prevent this user from signing in.",
     "Kontoeinschränkungen verhindern die Anmeldung dieses Benutzers."},
    {DecompressionError, "A decompression error occurred.", "Ein Dekomprimierungsfehler ist aufgetreten."},
    {AccountLockedOut, "The user account is locked.", "Das Benutzerkonto ist gesperrt."},
    {AccountExpired, "The user account has expired.", "Das Benutzerkonto ist abgelaufen."},
    {PasswordExpired, "The password has expired.", "Das Kennwort ist abgelaufen."},
    {PasswordMustChange, "The password must be changed before the first logon.",
     "Das Kennwort muss vor der ersten Anmeldung geändert werden."},
    {GatewayFailed, "The Remote Desktop Gateway could not be reached or refused the connection.",
     "Das Remotedesktopgateway ist nicht erreichbar oder hat die Verbindung abgelehnt."},
    {GatewaySessionEnded, "The Remote Desktop Gateway ended the connection.",
     "Das Remotedesktopgateway hat die Verbindung beendet."},
};

// The server's own reasons (its error information), as ExtendedDisconnectReason reports them.
constexpr TText ExtendedTexts[] = {
    {1, "An administrator or program on the server ended the session.",
     "Ein Administrator oder ein Programm auf dem Server hat die Sitzung beendet."},
    {2, "An administrator or program on the server logged the session off.",
     "Ein Administrator oder ein Programm auf dem Server hat die Sitzung abgemeldet."},
    {3, "The session was idle for too long.", "Die Sitzung war zu lange untätig."},
    {4, "The logon took too long.", "Die Anmeldung hat zu lange gedauert."},
    {5, "Another user connected to the session.", "Ein anderer Benutzer hat sich mit der Sitzung verbunden."},
    {6, "The server ran out of memory.", "Der Server hat nicht genügend Arbeitsspeicher."},
    {7, "The server refused the connection.", "Der Server hat die Verbindung abgelehnt."},
    {9, "The user may not log on to the server.", "Der Benutzer darf sich am Server nicht anmelden."},
    {10, "The server requires fresh credentials.", "Der Server verlangt eine neue Anmeldung."},
    {11, "The user ended the session.", "Der Benutzer hat die Sitzung beendet."},
    {12, "The user logged off.", "Der Benutzer hat sich abgemeldet."},
    {256, "An internal licensing error occurred.", "Ein interner Lizenzierungsfehler ist aufgetreten."},
    {257, "No license server is available.", "Kein Lizenzserver ist verfügbar."},
    {258, "No license is available.", "Keine Lizenz ist verfügbar."},
    {0x1196, "The server closed the connection.", "Der Server hat die Verbindung geschlossen."},
};

const TText *Find(const TText *begin, const TText *end, int code)
{
    for (const TText *t = begin; t != end; ++t) {
        if (t->Code == code)
            return t;
    }
    return nullptr;
}

} // namespace

QString DescribeExtended(int extendedReason, bool german)
{
    if (extendedReason == 0)
        return {};
    const TText *t = Find(std::begin(ExtendedTexts), std::end(ExtendedTexts), extendedReason);
    if (t)
        return QString::fromUtf8(german ? t->German : t->English);
    if (extendedReason >= 0x1000 && extendedReason <= 0x7fff)
        return german ? QStringLiteral("Protokollfehler %1 des Servers.").arg(extendedReason)
                      : QStringLiteral("Protocol error %1 reported by the server.").arg(extendedReason);
    return german ? QStringLiteral("Servercode %1.").arg(extendedReason)
                  : QStringLiteral("Server code %1.").arg(extendedReason);
}

QString Describe(int reason, int extendedReason, bool german)
{
    const TText *t = Find(std::begin(ReasonTexts), std::end(ReasonTexts), reason);
    QString text = t ? QString::fromUtf8(german ? t->German : t->English)
                     : (german ? QStringLiteral("Unbekannter Fehler %1.").arg(reason)
                               : QStringLiteral("Unknown error %1.").arg(reason));
    const QString extended = DescribeExtended(extendedReason, german);
    if (!extended.isEmpty())
        text += QLatin1Char(' ') + extended;
    return text;
}

QString Describe(int reason, int extendedReason)
{
    return Describe(reason, extendedReason, TLanguage::IsGerman());
}

bool IsNotError(int reason)
{
    return reason == LocalNotError || reason == RemoteByUser || reason == GatewaySessionEnded;
}

} // namespace TRdpDisconnectReasons
