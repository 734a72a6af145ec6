#pragma once

#include <QString>

// The gateway side of the control's transport settings. Written before Connect; read back by the repeat of a
// connection. Values follow the control's numbering (usage method 0 direct, 1 always through the gateway,
// 2 detect, 3 default, 4 direct with detection).
struct TRdpTransportSettings
{
    QString GatewayHostname;
    int GatewayUsageMethod = 0;
    // Kept for the window; FreeRDP has no gateway profile, so this value changes nothing in the session.
    int GatewayProfileUsageMethod = 0;
    int GatewayCredsSource = 0;
    // Kept for the window; FreeRDP takes the credentials source from GatewayCredsSource alone.
    int GatewayUserSelectedCredsSource = 0;
    QString GatewayUsername;
    QString GatewayDomain;
    QString GatewayPassword;
};
