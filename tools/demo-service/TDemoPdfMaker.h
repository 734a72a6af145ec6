#pragma once

#include <QByteArray>

// Writes the user guide of the demo as a real PDF document, in English or German. Needs a QGuiApplication
// (fonts); the offscreen platform is enough.
class TDemoPdfMaker
{
public:
    static QByteArray Make(bool german);
};
