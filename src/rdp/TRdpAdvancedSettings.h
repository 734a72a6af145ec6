#pragma once

#include <QString>

// The control's advanced settings (compression, port, security, redirections, connection bar). Written before
// Connect and applied to the next connection; PinConnectionBar and ConnectionBarShowMinimizeButton also take
// effect the next time full screen is entered.
struct TRdpAdvancedSettings
{
    int Compress = 1;
    int BitmapPeristence = 1;
    int RDPPort = 3389;
    // 0 and 2: an unknown or changed server certificate is shown to the user; 1: it is refused without asking.
    int AuthenticationLevel = 2;
    QString ClearTextPassword;
    int EncryptionEnabled = 1;
    bool PinConnectionBar = true;
    bool ConnectionBarShowMinimizeButton = true;
    bool EnableCredSspSupport = true;
    bool RedirectClipboard = true;
    bool RedirectDrives = false;
    bool RedirectPorts = false;
    bool RedirectDevices = false;
    bool RedirectPrinters = false;
    bool EnableAutoReconnect = true;
    // 0 play on this computer, 1 play on the remote computer, 2 do not play.
    int AudioRedirectionMode = 0;
    bool PublicMode = false;
    bool DisableCredentialsDelegation = false;
    // Seconds from Connect until a connection that is not up yet is given up (reason 264).
    int overallConnectionTimeout = 120;
};
