#pragma once

#include <QString>

// The interface language. The interface is German exactly when the user's default language identifier
// equals LanguageId (1031 at start); the setting "Language" moves LanguageId so the test always or never holds.
class TLanguage
{
public:
    static constexpr int GermanGermany = 1031;

    static int LanguageId();
    static void SetLanguageId(int id);
    // The German test, made at the moment a text is shown.
    static bool IsGerman();
    // The decision at window creation from the setting "Language": "1" English, "2" German, else automatic.
    static void DecideFromSetting(const QString &languageSetting);
    // One of two texts by the German test.
    static QString Pick(const QString &english, const QString &german);

    // Installs the German translation when the interface is German; false when it could not be loaded.
    static bool InstallTranslator();
};
