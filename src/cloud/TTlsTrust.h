#pragma once

#include <QSslConfiguration>

class SettingsStore;

// The TLS rules of every service request: TLS 1.2 or newer, the system's certificate authorities and, only
// when the setting "TrustedCertificateFile" names one, the certificates of that PEM file besides them.
namespace TTlsTrust {

QSslConfiguration Configuration(const SettingsStore &settings);
// The configuration for an explicit extra certificate file (empty: the system's authorities only).
QSslConfiguration Configuration(const QString &trustedCertificateFile);

} // namespace TTlsTrust
