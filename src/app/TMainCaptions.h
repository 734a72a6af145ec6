#pragma once

#include <QCoreApplication>

struct TMainComponents;

// The window's texts in the interface language. The window is designed in English; for German, the creation
// replaces these texts with their translations.
class TMainCaptions
{
    Q_DECLARE_TR_FUNCTIONS(TMainCaptions)
public:
    static void ApplyTranslations(TMainComponents &c);
};
