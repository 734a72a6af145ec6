#pragma once

#include <QCoreApplication>

struct TMainComponents;

// What keyboard and screen-reader users need beyond the design: the window's clickable panels and pictures
// that do the same as the panel they sit on, or nothing, are no tab stops of their own; the others get names
// and descriptions in the interface language where their caption or hint does not say what they do; the login
// fields are named by their captions.
class TMainAccessibility
{
    Q_DECLARE_TR_FUNCTIONS(TMainAccessibility)
public:
    // After the handlers are bound (a clickable component is one whose click is handled) and the language is
    // decided.
    static void Apply(TMainComponents &c);
};
