#include "TFreeRdpSettingsMap.h"

#include "TFreeRdpCodecWatch.h"
#include "TFreeRdpConnectionSettings.h"

#include <freerdp/settings.h>

#include <algorithm>

namespace TFreeRdpSettingsMap {

namespace {

class TWriter
{
public:
    explicit TWriter(rdpSettings *settings)
        : fSettings(settings)
    {}

    void Bool(size_t id, bool value, const char *name)
    {
        if (!freerdp_settings_set_bool(fSettings, id, value ? TRUE : FALSE))
            Fail(name);
    }
    void UInt(size_t id, quint32 value, const char *name)
    {
        if (!freerdp_settings_set_uint32(fSettings, id, value))
            Fail(name);
    }
    // An empty text leaves the setting unset, so FreeRDP asks or falls back as it does without it.
    void Text(size_t id, const QString &value, const char *name)
    {
        const QByteArray utf8 = value.toUtf8();
        if (!freerdp_settings_set_string(fSettings, id, value.isEmpty() ? nullptr : utf8.constData()))
            Fail(name);
    }
    bool Ok() const { return fFailed.isEmpty(); }
    QString Failed() const { return fFailed; }

private:
    void Fail(const char *name)
    {
        if (fFailed.isEmpty())
            fFailed = QString::fromLatin1(name);
    }

    rdpSettings *fSettings;
    QString fFailed;
};

// The monitor layout of one desktop over several screens: positions relative to the primary screen, which
// the protocol wants at 0,0; the desktop is the area all of them cover.
void ApplyMonitors(const QList<QRect> &monitors, rdpSettings *settings, TWriter &w)
{
    if (monitors.size() < 2) {
        w.Bool(FreeRDP_UseMultimon, false, "UseMultimon");
        return;
    }
    const quint32 count = quint32(std::min<qsizetype>(monitors.size(), settings->MonitorDefArraySize));
    const QPoint origin = monitors.first().topLeft();
    QRect all;
    for (quint32 i = 0; i < count; ++i) {
        const QRect area = monitors.at(i).translated(-origin);
        rdpMonitor &monitor = settings->MonitorDefArray[i];
        monitor = rdpMonitor{};
        monitor.x = area.x();
        monitor.y = area.y();
        monitor.width = area.width();
        monitor.height = area.height();
        monitor.is_primary = i == 0 ? 1 : 0;
        monitor.orig_screen = i;
        all = all.united(area);
    }
    w.Bool(FreeRDP_UseMultimon, true, "UseMultimon");
    w.UInt(FreeRDP_MonitorCount, count, "MonitorCount");
    w.UInt(FreeRDP_DesktopWidth, quint32(all.width()), "DesktopWidth");
    w.UInt(FreeRDP_DesktopHeight, quint32(all.height()), "DesktopHeight");
}

} // namespace

void SplitGateway(const QString &gateway, QString *host, int *port)
{
    const QString text = gateway.trimmed();
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const int parsed = colon > 0 ? text.mid(colon + 1).toInt(&ok) : 0;
    if (ok && parsed > 0 && parsed < 65536) {
        *host = text.left(colon);
        *port = parsed;
    } else {
        *host = text;
        *port = 443;
    }
}

bool OffersH264(const TFreeRdpConnectionSettings &c)
{
    return c.GraphicsPipeline && c.GraphicsH264 && TFreeRdpCodecWatch::H264Available();
}

bool Apply(const TFreeRdpConnectionSettings &c, rdpSettings *settings, QString *error)
{
    TWriter w(settings);
    const TRdpAdvancedSettings &a = c.Advanced;
    const TRdpTransportSettings &t = c.Transport;

    // Target and account.
    w.Text(FreeRDP_ServerHostname, c.Server.trimmed(), "ServerHostname");
    w.UInt(FreeRDP_ServerPort, quint32(a.RDPPort > 0 ? a.RDPPort : 3389), "ServerPort");
    w.Text(FreeRDP_Username, c.UserName, "Username");
    w.Text(FreeRDP_Domain, c.Domain, "Domain");
    w.Text(FreeRDP_Password, a.ClearTextPassword, "Password");

    // Gateway: the usage method has the same numbering in FreeRDP (TSC_PROXY_MODE_*).
    QString gatewayHost;
    int gatewayPort = 443;
    SplitGateway(t.GatewayHostname, &gatewayHost, &gatewayPort);
    w.Text(FreeRDP_GatewayHostname, gatewayHost, "GatewayHostname");
    w.UInt(FreeRDP_GatewayPort, quint32(gatewayPort), "GatewayPort");
    w.Text(FreeRDP_GatewayUsername, t.GatewayUsername, "GatewayUsername");
    w.Text(FreeRDP_GatewayDomain, t.GatewayDomain, "GatewayDomain");
    w.Text(FreeRDP_GatewayPassword, t.GatewayPassword, "GatewayPassword");
    w.UInt(FreeRDP_GatewayCredentialsSource, quint32(t.GatewayCredsSource), "GatewayCredentialsSource");
    w.Bool(FreeRDP_GatewayUseSameCredentials, false, "GatewayUseSameCredentials");
    const quint32 usage = (gatewayHost.isEmpty() || t.GatewayUsageMethod < 0 || t.GatewayUsageMethod > 4)
                              ? 0u
                              : quint32(t.GatewayUsageMethod);
    if (!freerdp_set_gateway_usage_method(settings, usage))
        w.UInt(FreeRDP_GatewayUsageMethod, usage, "GatewayUsageMethod");
    // GatewayProfileUsageMethod and GatewayUserSelectedCredsSource have no FreeRDP counterpart.

    // Security: NLA only when CredSSP is allowed; TLS always; the old RDP security layer only when encryption
    // is not demanded.
    w.Bool(FreeRDP_NlaSecurity, a.EnableCredSspSupport, "NlaSecurity");
    w.Bool(FreeRDP_TlsSecurity, true, "TlsSecurity");
    w.Bool(FreeRDP_RdpSecurity, a.EncryptionEnabled == 0, "RdpSecurity");
    w.Bool(FreeRDP_NegotiateSecurityLayer, true, "NegotiateSecurityLayer");
    w.Bool(FreeRDP_DisableCredentialsDelegation, a.DisableCredentialsDelegation, "DisableCredentialsDelegation");
    // The certificate is checked against the known-hosts store and, when unknown, shown to the user.
    w.Bool(FreeRDP_IgnoreCertificate, false, "IgnoreCertificate");
    w.Bool(FreeRDP_AutoAcceptCertificate, false, "AutoAcceptCertificate");
    w.Bool(FreeRDP_AutoDenyCertificate, false, "AutoDenyCertificate");

    // Compression and caches.
    w.Bool(FreeRDP_CompressionEnabled, a.Compress != 0, "CompressionEnabled");
    w.Bool(FreeRDP_BitmapCachePersistEnabled, a.BitmapPeristence != 0 && !a.PublicMode, "BitmapCachePersistEnabled");

    // Redirections. Network auto-detection, heartbeat and multitransport would bring the device channel back,
    // so they stay off unless a device redirection is wanted anyway.
    const bool devices = a.RedirectDrives || a.RedirectPorts || a.RedirectDevices || a.RedirectPrinters;
    w.Bool(FreeRDP_RedirectClipboard, a.RedirectClipboard, "RedirectClipboard");
    w.Bool(FreeRDP_DeviceRedirection, devices, "DeviceRedirection");
    w.Bool(FreeRDP_RedirectDrives, a.RedirectDrives, "RedirectDrives");
    w.Bool(FreeRDP_RedirectSerialPorts, a.RedirectPorts, "RedirectSerialPorts");
    w.Bool(FreeRDP_RedirectParallelPorts, a.RedirectPorts, "RedirectParallelPorts");
    w.Bool(FreeRDP_RedirectPrinters, a.RedirectPrinters, "RedirectPrinters");
    w.Bool(FreeRDP_NetworkAutoDetect, devices, "NetworkAutoDetect");
    w.Bool(FreeRDP_SupportHeartbeatPdu, devices, "SupportHeartbeatPdu");
    w.Bool(FreeRDP_SupportMultitransport, devices, "SupportMultitransport");
    // Audio: 0 plays here, 1 leaves the sound on the remote computer, 2 plays nowhere.
    w.Bool(FreeRDP_AudioPlayback, a.AudioRedirectionMode == 0, "AudioPlayback");
    w.Bool(FreeRDP_RemoteConsoleAudio, a.AudioRedirectionMode == 1, "RemoteConsoleAudio");
    w.Bool(FreeRDP_AudioCapture, false, "AudioCapture");

    w.Bool(FreeRDP_AutoReconnectionEnabled, a.EnableAutoReconnect, "AutoReconnectionEnabled");
    w.UInt(FreeRDP_AutoReconnectMaxRetries, 5, "AutoReconnectMaxRetries");

    // Display: software GDI at 32 bits per pixel; the display-control channel for resizing.
    w.UInt(FreeRDP_DesktopWidth, quint32(c.DesktopWidth), "DesktopWidth");
    w.UInt(FreeRDP_DesktopHeight, quint32(c.DesktopHeight), "DesktopHeight");
    w.UInt(FreeRDP_ColorDepth, 32, "ColorDepth");
    w.Bool(FreeRDP_SoftwareGdi, true, "SoftwareGdi");
    w.Bool(FreeRDP_SupportDisplayControl, true, "SupportDisplayControl");
    w.Bool(FreeRDP_DynamicResolutionUpdate, true, "DynamicResolutionUpdate");
    w.Bool(FreeRDP_SupportGraphicsPipeline, c.GraphicsPipeline, "SupportGraphicsPipeline");
    // H.264 in both forms; the server picks AVC444 or AVC420, or declines and sends the other codecs.
    const bool h264 = OffersH264(c);
    w.Bool(FreeRDP_GfxH264, h264, "GfxH264");
    w.Bool(FreeRDP_GfxAVC444, h264, "GfxAVC444");
    w.Bool(FreeRDP_GfxAVC444v2, h264, "GfxAVC444v2");
    w.UInt(FreeRDP_KeyboardLayout, c.KeyboardLayout, "KeyboardLayout");
    // The connect phase of TCP is bounded here; what comes after it is bounded by the control's own time-out.
    w.UInt(FreeRDP_TcpConnectTimeout, quint32(std::clamp(a.overallConnectionTimeout, 1, 15) * 1000),
           "TcpConnectTimeout");
    if (!c.ConfigPath.isEmpty())
        w.Text(FreeRDP_ConfigPath, c.ConfigPath, "ConfigPath");
    ApplyMonitors(c.Monitors, settings, w);

    if (!w.Ok() && error)
        *error = QStringLiteral("FreeRDP refused the setting %1").arg(w.Failed());
    return w.Ok();
}

} // namespace TFreeRdpSettingsMap
