#pragma once

#include <QString>

struct TFreeRdpConnectionSettings;
typedef struct rdp_settings rdpSettings;

// The one place where the control's members become FreeRDP settings.
namespace TFreeRdpSettingsMap {

// Writes every setting of a connection; false with a message when FreeRDP refuses one.
bool Apply(const TFreeRdpConnectionSettings &connection, rdpSettings *settings, QString *error);

// Whether H.264 is offered: graphics pipeline on, H.264 wanted and a decoder in this FreeRDP build.
bool OffersH264(const TFreeRdpConnectionSettings &connection);

// "host" or "host:port" of a gateway, with 443 when no port is given.
void SplitGateway(const QString &gateway, QString *host, int *port);

} // namespace TFreeRdpSettingsMap
