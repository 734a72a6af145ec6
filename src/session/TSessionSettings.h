#pragma once

#include <QString>

class SettingsStore;
class TRemoteDesktopControl;
class tQuenuClass;

// The session settings a connection hands to the control: each read where it is used, through the selected
// class's settings lookup (its "ClientSettings" item, then the settings value, then the default) or, with no
// class, from the settings store.
class TSessionSettings
{
public:
    TSessionSettings(const tQuenuClass *record, const SettingsStore *store);

    int Integer(const QString &name, int aDefault) const;
    bool Flag(const QString &name, bool aDefault) const;
    // The gateway: the internal one when the class's gateway is the service's domain and the probe found the
    // internal gateway; else the class's gateway, with no class the setting "RDGWHostName" or the service's domain.
    QString Gateway(const QString &internalGateway, bool internalAvailable) const;

    // The seventeen gateway and session settings, written to the control in their fixed order. A trainer
    // connection redirects drives, ports, devices and printers unless the settings say otherwise.
    void Apply(TRemoteDesktopControl &control, bool trainer) const;
    // The connection test's fixed values: no redirection, nothing taken from the settings.
    static void ApplyTest(TRemoteDesktopControl &control);

private:
    const tQuenuClass *fClass;
    const SettingsStore *fStore;
};
