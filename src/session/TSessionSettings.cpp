/*
 * Reads session settings from the selected class record or, if there is none, from the settings
 * store, and writes them to the remote desktop control. Apply reads each value with its default
 * into one TValues, while ApplyTest fills the same struct with fixed literals. Both hand it to
 * Write, which copies the fields in one order into the control's transport and advanced settings.
 * Each then sets H.264 on its own.
 */
#include "session/TSessionSettings.h"

#include "core/SettingsStore.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"
#include "rdp/TRemoteDesktopControl.h"

namespace {

// This is the section name for every store read made while no class is selected.
const QString Key = QLatin1String(QuenvarConstants::SettingsKey);

// The values in table order; used by Apply and ApplyTest alike so the order cannot drift apart.
struct TValues
{
    int CredsSource;
    int ProfileUsageMethod;
    int SelectedCredsSource;
    int BitmapPeristence;
    int Compress;
    bool ShowMinimizeButton;
    bool PinConnectionBar;
    bool EnableCredSspSupport;
    int EncryptionEnabled;
    bool RedirectClipboard;
    bool RedirectDrives;
    bool RedirectPorts;
    bool RedirectDevices;
    bool RedirectPrinters;
    bool EnableAutoReconnect;
    int AudioRedirectionMode;
    bool PublicMode;
};

// Gateway credential fields go to the transport settings, bitmap persistence and compression go to
// the base advanced settings, and the rest go to the newer advanced settings object.
void Write(TRemoteDesktopControl &control, const TValues &v)
{
    TRdpTransportSettings &transport = control.TransportSettings2();
    TRdpAdvancedSettings &advanced = control.AdvancedSettings9();
    transport.GatewayCredsSource = v.CredsSource;
    transport.GatewayProfileUsageMethod = v.ProfileUsageMethod;
    transport.GatewayUserSelectedCredsSource = v.SelectedCredsSource;
    control.AdvancedSettings().BitmapPeristence = v.BitmapPeristence;
    control.AdvancedSettings().Compress = v.Compress;
    advanced.ConnectionBarShowMinimizeButton = v.ShowMinimizeButton;
    advanced.PinConnectionBar = v.PinConnectionBar;
    advanced.EnableCredSspSupport = v.EnableCredSspSupport;
    advanced.EncryptionEnabled = v.EncryptionEnabled;
    advanced.RedirectClipboard = v.RedirectClipboard;
    advanced.RedirectDrives = v.RedirectDrives;
    advanced.RedirectPorts = v.RedirectPorts;
    advanced.RedirectDevices = v.RedirectDevices;
    advanced.RedirectPrinters = v.RedirectPrinters;
    advanced.EnableAutoReconnect = v.EnableAutoReconnect;
    advanced.AudioRedirectionMode = v.AudioRedirectionMode;
    advanced.PublicMode = v.PublicMode;
}

} // namespace

TSessionSettings::TSessionSettings(const tQuenuClass *record, const SettingsStore *store)
    : fClass(record)
    , fStore(store)
{}

int TSessionSettings::Integer(const QString &name, int aDefault) const
{
    // While a class is selected the store is never consulted, and a missing value falls back
    // through the class's own lookup with aDefault.
    if (fClass)
        return fClass->GetSettingValueAsInteger(name, aDefault);
    // With neither a class nor a store, the default comes back unchanged.
    return fStore ? fStore->ReadInteger(Key, name, aDefault) : aDefault;
}

bool TSessionSettings::Flag(const QString &name, bool aDefault) const
{
    if (fClass)
        return fClass->GetSettingValueAsBool(name, aDefault);
    return fStore ? fStore->ReadBool(Key, name, aDefault) : aDefault;
}

QString TSessionSettings::Gateway(const QString &internalGateway, bool internalAvailable) const
{
    const QString domain = QString::fromLatin1(QuenvarConstants::ServiceDomain);
    QString gateway;
    if (fClass)
        gateway = fClass->RDPGateway();
    else
        gateway = fStore ? fStore->ReadString(Key, QStringLiteral("RDGWHostName"), domain) : domain;
    // Only the gateway is lowercased before the comparison. If the class gateway equals the
    // domain, the probe found the internal gateway, and that gateway is "gw.local", the result is
    // "gw.local". An empty internal gateway keeps the original.
    if (gateway.toLower() == domain && internalAvailable && !internalGateway.isEmpty())
        return internalGateway;
    return gateway;
}

void TSessionSettings::Apply(TRemoteDesktopControl &control, bool trainer) const
{
    TValues v;
    v.CredsSource = Integer(QStringLiteral("RDGWCredsSource"), 0);
    v.ProfileUsageMethod = Integer(QStringLiteral("RDGWProfileUsageMethod"), 1);
    v.SelectedCredsSource = Integer(QStringLiteral("RDGWSelectedCredsSource"), 0);
    v.BitmapPeristence = Integer(QStringLiteral("RDPBitmapPeristence"), 1);
    v.Compress = Integer(QStringLiteral("RDPCompress"), 1);
    v.ShowMinimizeButton = Flag(QStringLiteral("RDPShowMinimizeButton"), false);
    v.PinConnectionBar = Flag(QStringLiteral("RDPPinConnectionBar"), false);
    v.EnableCredSspSupport = Flag(QStringLiteral("RDPEnableCredSSpSupport"), false);
    v.EncryptionEnabled = Integer(QStringLiteral("RDPEncryptionEnabled"), 1);
    v.RedirectClipboard = Flag(QStringLiteral("RDPRedirectClipBoard"), true);
    // These four redirections default to the trainer flag, so a trainer connection without these
    // settings redirects drives, ports, devices and printers, and a class connection does not.
    v.RedirectDrives = Flag(QStringLiteral("RDPRedirectDrives"), trainer);
    v.RedirectPorts = Flag(QStringLiteral("RDPRedirectPorts"), trainer);
    v.RedirectDevices = Flag(QStringLiteral("RDPRedirectDevices"), trainer);
    v.RedirectPrinters = Flag(QStringLiteral("RDPRedirectPrinters"), trainer);
    v.EnableAutoReconnect = Flag(QStringLiteral("RDPEnableAutoReconnect"), false);
    v.AudioRedirectionMode = Integer(QStringLiteral("RDPAudioRedirectionMode"), 0);
    v.PublicMode = Flag(QStringLiteral("RDPPublicMode"), false);
    Write(control, v);
    // Not one of the control's own members: the rdp backend offers H.264 unless this turns it off.
    control.SetGraphicsH264(Flag(QStringLiteral("RDPGraphicsH264"), true));
}

void TSessionSettings::ApplyTest(TRemoteDesktopControl &control)
{
    // The literals must follow the field order of TValues. Profile usage method, bitmap
    // persistence, compression and encryption get 1, the other integers get 0, and every flag is
    // false, so unlike Apply even the clipboard is not redirected.
    Write(control, TValues{0, 1, 0, 1, 1, false, false, false, 1, false, false, false, false, false, false, 0, false});
    control.SetGraphicsH264(true);
}
