#pragma once

#include "TRdpAdvancedSettings.h"
#include "TRdpTransportSettings.h"

#include <QList>
#include <QRect>
#include <QString>

// Everything one FreeRDP connection is made from: the control's members at the moment of Connect.
struct TFreeRdpConnectionSettings
{
    QString Server;
    QString Domain;
    QString UserName;
    int DesktopWidth = 1024;
    int DesktopHeight = 768;
    TRdpTransportSettings Transport;
    TRdpAdvancedSettings Advanced;
    // FreeRDP's configuration folder (known hosts, caches); empty for its default below $XDG_CONFIG_HOME.
    QString ConfigPath;
    // Windows keyboard layout identifier, e.g. 0x00000407 for German.
    quint32 KeyboardLayout = 0x00000409;
    bool GraphicsPipeline = true;
    // H.264 (AVC420 and AVC444) in the graphics pipeline, when FreeRDP can decode it.
    bool GraphicsH264 = true;
    // One desktop over several screens: each screen's area, the primary screen first. Fewer than two: one screen.
    QList<QRect> Monitors;
};
