#include "TFreeRdpErrorMap.h"

#include "TRdpDisconnectReasons.h"

#include <freerdp/error.h>

using namespace TRdpDisconnectReasons;

namespace TFreeRdpErrorMap {

namespace {

struct TConnectError
{
    quint32 Code;
    int Reason;
};

// FreeRDP's connection errors (class ERRCONNECT) and the control's reasons.
constexpr TConnectError ConnectErrors[] = {
    {ERRCONNECT_PRE_CONNECT_FAILED, InternalError},
    {ERRCONNECT_CONNECT_UNDEFINED, InternalError},
    {ERRCONNECT_POST_CONNECT_FAILED, InternalError},
    {ERRCONNECT_DNS_ERROR, DnsLookupFailed},
    {ERRCONNECT_DNS_NAME_NOT_FOUND, HostNotFound},
    {ERRCONNECT_CONNECT_FAILED, SocketConnectFailed},
    {ERRCONNECT_MCS_CONNECT_INITIAL_ERROR, InvalidSecurityData},
    {ERRCONNECT_TLS_CONNECT_FAILED, InternalSecurityError},
    {ERRCONNECT_AUTHENTICATION_FAILED, LogonFailed},
    {ERRCONNECT_INSUFFICIENT_PRIVILEGES, AccountRestriction},
    {ERRCONNECT_CONNECT_CANCELLED, LocalNotError},
    {ERRCONNECT_SECURITY_NEGO_CONNECT_FAILED, InternalSecurityError},
    {ERRCONNECT_CONNECT_TRANSPORT_FAILED, SocketClosed},
    {ERRCONNECT_PASSWORD_EXPIRED, PasswordExpired},
    {ERRCONNECT_PASSWORD_CERTAINLY_EXPIRED, PasswordExpired},
    {ERRCONNECT_CLIENT_REVOKED, AccountDisabled},
    {ERRCONNECT_KDC_UNREACHABLE, HostNotFound},
    {ERRCONNECT_ACCOUNT_DISABLED, AccountDisabled},
    {ERRCONNECT_PASSWORD_MUST_CHANGE, PasswordMustChange},
    {ERRCONNECT_LOGON_FAILURE, LogonFailed},
    {ERRCONNECT_WRONG_PASSWORD, LogonFailed},
    {ERRCONNECT_ACCESS_DENIED, AccountRestriction},
    {ERRCONNECT_ACCOUNT_RESTRICTION, AccountRestriction},
    {ERRCONNECT_ACCOUNT_LOCKED_OUT, AccountLockedOut},
    {ERRCONNECT_ACCOUNT_EXPIRED, AccountExpired},
    {ERRCONNECT_LOGON_TYPE_NOT_GRANTED, AccountRestriction},
    {ERRCONNECT_NO_OR_MISSING_CREDENTIALS, LogonFailed},
};

// Errors that, through a gateway and before the connection was up, mean the gateway did not let us through:
// FreeRDP reports a refusing gateway only as a failed negotiation or transport.
bool IsGatewayStageError(quint32 code)
{
    switch (code) {
    case ERRCONNECT_CONNECT_UNDEFINED:
    case ERRCONNECT_DNS_ERROR:
    case ERRCONNECT_DNS_NAME_NOT_FOUND:
    case ERRCONNECT_CONNECT_FAILED:
    case ERRCONNECT_TLS_CONNECT_FAILED:
    case ERRCONNECT_SECURITY_NEGO_CONNECT_FAILED:
    case ERRCONNECT_CONNECT_TRANSPORT_FAILED:
    case ERRCONNECT_AUTHENTICATION_FAILED:
        return true;
    default:
        return false;
    }
}

bool HasErrorInfo(quint32 errorInfo)
{
    return errorInfo != ERRINFO_SUCCESS && errorInfo != ERRINFO_NONE;
}

} // namespace

int ReasonFromErrorInfo(quint32 errorInfo)
{
    if (!HasErrorInfo(errorInfo))
        return 0;
    switch (errorInfo) {
    case ERRINFO_RPC_INITIATED_LOGOFF:
    case ERRINFO_RPC_INITIATED_DISCONNECT_BY_USER:
    case ERRINFO_LOGOFF_BY_USER:
        return RemoteByUser;
    case ERRINFO_OUT_OF_MEMORY:
        return OutOfMemory;
    case ERRINFO_PEER_DISCONNECTED:
        return SocketClosed;
    case ERRINFO_DECRYPT_FAILED:
        return DecryptionError;
    case ERRINFO_ENCRYPT_FAILED:
        return EncryptionError;
    case ERRINFO_UPDATE_SESSION_KEY_FAILED:
    case ERRINFO_ENCRYPTION_PACKAGE_MISMATCH:
        return InternalSecurityError;
    default:
        break;
    }
    if (errorInfo >= ERRINFO_LICENSE_INTERNAL && errorInfo <= 0x1FF)
        return LicensingFailed;
    // Administrative ends, time-outs, replaced sessions, connection broker and protocol errors: the server ended
    // the session; ExtendedDisconnectReason says why.
    return ByServer;
}

int ExtendedReason(const TFreeRdpOutcome &o)
{
    return HasErrorInfo(o.ErrorInfo) ? int(o.ErrorInfo) : 0;
}

int Reason(const TFreeRdpOutcome &o)
{
    if (o.AbortReason != 0)
        return o.AbortReason;
    if (o.CertificateRefusedByUser)
        return LocalNotError;
    if (o.CertificateRefusedByPolicy)
        return InternalSecurityError;
    if (o.CredentialsMissing)
        return LogonFailed;
    if (o.PortRefused && !o.WasConnected && !o.GatewayUsed)
        return SocketConnectFailed;

    const quint32 errorClass = (o.LastError >> 16) & 0xFFFF;
    const quint32 code = o.LastError & 0xFFFF;
    const int serverReason = ReasonFromErrorInfo(o.ErrorInfo);

    if (!o.WasConnected) {
        if (errorClass == FREERDP_ERROR_CONNECT_CLASS) {
            if (o.GatewayUsed && IsGatewayStageError(code))
                return GatewayFailed;
            // A server that takes no credentials may just hang up during network level authentication.
            if (o.NlaNegotiated && code == ERRCONNECT_CONNECT_TRANSPORT_FAILED)
                return LogonFailed;
            for (const TConnectError &e : ConnectErrors) {
                if (e.Code == code)
                    return e.Reason;
            }
        }
        if (serverReason != 0)
            return serverReason;
        return o.GatewayUsed ? GatewayFailed : InternalError;
    }

    // A running session ended.
    if (serverReason != 0)
        return serverReason;
    if (errorClass == FREERDP_ERROR_CONNECT_CLASS) {
        for (const TConnectError &e : ConnectErrors) {
            if (e.Code == code && e.Reason != SocketConnectFailed)
                return e.Reason;
        }
    }
    // The transport broke without a word from the server.
    return SocketClosed;
}

} // namespace TFreeRdpErrorMap
