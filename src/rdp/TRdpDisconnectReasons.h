#pragma once

#include <QString>

// The disconnect reason codes the control reports in OnDisconnected, with their English and German descriptions.
// The numbers are the remote desktop control's public codes, so the window's rules (1 and 2 are no errors, ...) hold.
namespace TRdpDisconnectReasons {

enum Reason : int {
    NoInfo = 0,
    LocalNotError = 1,
    RemoteByUser = 2,
    ByServer = 3,
    DnsLookupFailed = 260,
    OutOfMemory = 262,
    ConnectionTimedOut = 264,
    SocketConnectFailed = 516,
    HostNotFound = 520,
    SocketSendFailed = 772,
    SocketRecvFailed = 1028,
    InvalidSecurityData = 1030,
    InternalError = 1032,
    TimeoutOccurred = 1796,
    ServerCertificateUnpackError = 1798,
    LogonFailed = 2055,
    LicensingFailed = 2056,
    SocketClosed = 2308,
    InternalSecurityError = 2310,
    AccountDisabled = 2823,
    AccountRestriction = 3079,
    AccountLockedOut = 3335,
    AccountExpired = 3591,
    PasswordExpired = 3847,
    PasswordMustChange = 4615,
    DecryptionError = 3078,
    EncryptionError = 2822,
    DecompressionError = 3080,
    GatewayFailed = 50331656,
    GatewaySessionEnded = 50331670,
};

// Description of a reason in the interface language; an extended reason the server gave is appended.
QString Describe(int reason, int extendedReason);
// The same in a chosen language (for tests and logs).
QString Describe(int reason, int extendedReason, bool german);
// Description of an extended reason alone; empty when it is 0 or unknown.
QString DescribeExtended(int extendedReason, bool german);
// True for the codes that are no error: the local disconnect, the remote disconnect by the user and the end of the
// session through the gateway. A disconnect by the server (3) is an error.
bool IsNotError(int reason);

} // namespace TRdpDisconnectReasons
