#pragma once

#include <QtGlobal>

// How a FreeRDP connection ended, as the session saw it; the map turns it into the control's disconnect reason.
struct TFreeRdpOutcome
{
    quint32 LastError = 0;     // freerdp_get_last_error: class << 16 | code
    quint32 ErrorInfo = 0;     // the server's error information (0 or 0xFFFFFFFF when it sent none)
    bool WasConnected = false; // freerdp_connect had succeeded
    bool GatewayUsed = false;
    bool NlaNegotiated = false; // the server chose network level authentication
    bool PortRefused = false;   // no gateway, not connected, and the server's port refuses connections
    int AbortReason = 0;        // set when we ended it: 1 (our Disconnect) or 264 (time-out)
    bool CertificateRefusedByUser = false;
    bool CertificateRefusedByPolicy = false;
    bool CredentialsMissing = false;
};

namespace TFreeRdpErrorMap {

// The control's disconnect reason for an outcome.
int Reason(const TFreeRdpOutcome &outcome);
// The control's ExtendedDisconnectReason: the server's error information, 0 when it gave none.
int ExtendedReason(const TFreeRdpOutcome &outcome);
// The reason for the server's error information alone; 0 when it says nothing.
int ReasonFromErrorInfo(quint32 errorInfo);

} // namespace TFreeRdpErrorMap
