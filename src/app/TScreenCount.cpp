#include "app/TScreenCount.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int Override = 0;
}

int TScreenCount::MonitorCount()
{
    return Override > 0 ? Override : int(QGuiApplication::screens().size());
}

void TScreenCount::SetOverride(int count)
{
    Override = count > 0 ? count : 0;
}
