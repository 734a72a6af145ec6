#pragma once

#include "app/TLoginClient.h"
#include "app/TQuenuCloudMain.h"
#include "core/SettingsStore.h"
#include "platform/QuenvarConstants.h"

#include <QFile>
#include <QList>
#include <QPointer>
#include <memory>

// Stands in for the service login: records who started a login.
class TRecordingLoginClient : public TLoginClient
{
public:
    explicit TRecordingLoginClient(QList<QPointer<QObject>> *calls)
        : fCalls(calls)
    {}
    void ActionLoginExecute(QObject *sender) override { fCalls->append(QPointer<QObject>(sender)); }

private:
    QList<QPointer<QObject>> *fCalls;
};

namespace TWindowTestSupport {

inline QString Key()
{
    return QLatin1String(QuenvarConstants::SettingsKey);
}

// Removes the settings file, so the key does not exist; the status check goes to a closed loopback port.
inline void ResetSettings(bool keepKey = true)
{
    QFile::remove(SettingsStore::FilePath(Key()));
    if (keepKey) {
        SettingsStore settings;
        settings.WriteString(Key(), QStringLiteral("CloudStatusUrl"), QStringLiteral("http://127.0.0.1:1/status"));
    }
}

inline void WriteSetting(const QString &name, const QString &value)
{
    SettingsStore settings;
    settings.WriteString(Key(), name, value);
}

inline QString ReadSetting(const QString &name, bool *exists = nullptr)
{
    SettingsStore settings;
    QString text;
    const bool found = settings.TryRead(Key(), name, &text);
    if (exists)
        *exists = found;
    return text;
}

// A window with the recording login client and the given command line, shown.
inline std::unique_ptr<TQuenuCloudMain> NewWindow(QList<QPointer<QObject>> *logins,
                                                  const QStringList &commandLine = {QStringLiteral("app")})
{
    auto window = std::make_unique<TQuenuCloudMain>();
    window->SetLoginClient(std::make_unique<TRecordingLoginClient>(logins));
    window->CommandLine = commandLine;
    window->resize(1180, 661);
    window->show();
    return window;
}

} // namespace TWindowTestSupport
