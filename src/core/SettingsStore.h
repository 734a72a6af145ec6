#pragma once

#include <QString>
#include <stdexcept>

// A value of another kind than text (a list of QSettings, a typed value) makes reading it fail.
class ESettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The per-user settings: string values under one key. The key path "\Software\Org\App" names the
// QSettings file of organisation Org and application App ($XDG_CONFIG_HOME/Org/App.conf on Linux).
// Every read sees the file as it is now: a change by any process shows at the next read.
class SettingsStore
{
public:
    // Text: the stored value; the default when the value is missing and the default is not empty.
    QString ReadString(const QString &key, const QString &name, const QString &aDefault) const;
    // Integer: decimal text; anything else, an empty and a missing value give the default.
    int ReadInteger(const QString &key, const QString &name, int aDefault) const;
    // Boolean: ReadInteger with 1 or 0 as default, then non-zero.
    bool ReadBool(const QString &key, const QString &name, bool aDefault) const;
    // Creates the key if needed, then writes the value as text.
    void WriteString(const QString &key, const QString &name, const QString &text);
    // Deletes the value; a missing key or value is no error.
    void DeleteValue(const QString &key, const QString &name);
    // Whether the key (the settings file) exists.
    bool KeyExists(const QString &key) const;

    // Whether the value exists, and its text when it does. Throws ESettingsError for a value of another kind.
    bool TryRead(const QString &key, const QString &name, QString *text) const;

    // The file that holds a key.
    static QString FilePath(const QString &key);
};

// Reads a decimal integer the way the settings do: optional sign, digits, nothing else.
bool ParseDecimalInteger(const QString &text, int *value);

// The class-setting Boolean rule: "false"/"true" in any letter case, else a decimal integer (non-zero is
// true), else the default.
bool ParseClassSettingBool(const QString &text, bool aDefault);
