#include "core/SettingsStore.h"

#include "core/TIniValueReader.h"
#include "platform/TFileChangeWatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <map>
#include <memory>

Q_LOGGING_CATEGORY(lcSettings, "quenvar.app.settings")

namespace {

// The parsed content of one settings file, re-read only when its watch reports a change.
class TSettingsFileView
{
public:
    explicit TSettingsFileView(const QString &path)
        : fPath(path)
        , fWatch(path)
    {}

    const QHash<QString, TIniValueReader::TValue> &Values()
    {
        if (fWatch.Changed())
            Reload();
        return fValues;
    }

    bool Exists()
    {
        Values();
        return fExists;
    }

private:
    void Reload()
    {
        fWatch.Rearm();
        QFile file(fPath);
        fExists = file.exists();
        if (fExists && file.open(QIODevice::ReadOnly)) {
            fValues = TIniValueReader::Read(file.readAll());
        } else {
            if (fExists)
                qCWarning(lcSettings) << "cannot read settings file" << fPath << file.errorString();
            fValues.clear();
        }
    }

    QString fPath;
    TFileChangeWatch fWatch;
    QHash<QString, TIniValueReader::TValue> fValues;
    bool fExists = false;
};

// One view per file for all stores of the run (user-interface thread only).
TSettingsFileView &ViewOf(const QString &path)
{
    static std::map<QString, std::unique_ptr<TSettingsFileView>> views;
    auto &slot = views[path];
    if (!slot)
        slot = std::make_unique<TSettingsFileView>(path);
    return *slot;
}

struct TKeyNames
{
    QString organization, application;
};

TKeyNames SplitKey(const QString &key)
{
    const QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // "\Software\Org\App": the last two parts name the file; a shorter path keeps what it has.
    TKeyNames names;
    if (parts.size() >= 2) {
        names.organization = parts.at(parts.size() - 2);
        names.application = parts.last();
    } else if (parts.size() == 1) {
        names.organization = parts.first();
    }
    return names;
}

} // namespace

namespace {
// Every lookup of a run names the same key: remember the last one's view instead of hashing the key and
// its file path on each read.
TSettingsFileView &ViewOfKey(const QString &key)
{
    static QString lastKey;
    static TSettingsFileView *lastView = nullptr;
    if (!lastView || key != lastKey) {
        lastView = &ViewOf(SettingsStore::FilePath(key));
        lastKey = key;
    }
    return *lastView;
}
} // namespace

QString SettingsStore::FilePath(const QString &key)
{
    static QHash<QString, QString> paths;
    auto it = paths.constFind(key);
    if (it != paths.constEnd())
        return *it;
    const TKeyNames names = SplitKey(key);
    const QString path =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, names.organization, names.application).fileName();
    paths.insert(key, path);
    return path;
}

bool SettingsStore::TryRead(const QString &key, const QString &name, QString *text) const
{
    const auto &values = ViewOfKey(key).Values();
    const auto it = values.constFind(name);
    if (it == values.constEnd())
        return false;
    if (it->kind == TIniValueReader::TKind::Other)
        throw ESettingsError("The setting \"" + name.toStdString() + "\" is not a text value.");
    // A hand-written value with commas reads back as a list in QSettings; it was meant as one text.
    if (text)
        *text = it->text;
    return true;
}

QString SettingsStore::ReadString(const QString &key, const QString &name, const QString &aDefault) const
{
    QString text;
    if (!TryRead(key, name, &text))
        return aDefault;
    return text;
}

bool ParseDecimalInteger(const QString &text, int *value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok, 10);
    // toInt accepts surrounding blanks; a decimal integer of the settings does not.
    if (!ok || text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    *value = parsed;
    return true;
}

int SettingsStore::ReadInteger(const QString &key, const QString &name, int aDefault) const
{
    QString text;
    int value = aDefault;
    if (TryRead(key, name, &text) && ParseDecimalInteger(text, &value))
        return value;
    return aDefault;
}

bool SettingsStore::ReadBool(const QString &key, const QString &name, bool aDefault) const
{
    return ReadInteger(key, name, aDefault ? 1 : 0) != 0;
}

namespace {

constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OwnerOnlyFolder = OwnerOnlyFile | QFileDevice::ExeOwner;

// The settings hold the encoded credentials: folder and file are the user's alone. The file is made (or
// narrowed) before the first value goes in, and the atomic save keeps the mode of the file it replaces.
void MakePrivate(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, OwnerOnlyFolder))
        qCWarning(lcSettings) << "cannot make the settings folder" << folder << "private";
    QFile file(path);
    if (!file.exists() && !file.open(QIODevice::WriteOnly, OwnerOnlyFile))
        qCWarning(lcSettings) << "cannot create the settings file" << path << file.errorString();
    file.close();
    if (!QFile::setPermissions(path, OwnerOnlyFile))
        qCWarning(lcSettings) << "cannot make the settings file" << path << "private";
}

} // namespace

void SettingsStore::WriteString(const QString &key, const QString &name, const QString &text)
{
    const TKeyNames names = SplitKey(key);
    MakePrivate(FilePath(key));
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, names.organization, names.application);
    settings.setValue(name, text);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcSettings) << "cannot write setting" << name << "to" << settings.fileName();
    // Whatever wrote the file last, it stays the user's alone.
    QFile::setPermissions(settings.fileName(), OwnerOnlyFile);
}

void SettingsStore::DeleteValue(const QString &key, const QString &name)
{
    if (!KeyExists(key))
        return;
    const TKeyNames names = SplitKey(key);
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, names.organization, names.application);
    if (!settings.contains(name))
        return;
    MakePrivate(FilePath(key));
    settings.remove(name);
    settings.sync();
}

bool SettingsStore::KeyExists(const QString &key) const
{
    return ViewOfKey(key).Exists();
}

bool ParseClassSettingBool(const QString &text, bool aDefault)
{
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    int value = 0;
    return ParseDecimalInteger(text, &value) ? value != 0 : aDefault;
}
