#pragma once

#include <functional>

class QWidget;
class TRemoteDesktopControl;

// Makes the remote desktop control for the session window: the FreeRDP control, unless a test installed another.
class TRemoteDesktopControlFactory
{
public:
    using TCreator = std::function<TRemoteDesktopControl *(QWidget *parent)>;

    static TRemoteDesktopControl *Create(QWidget *parent);
    // An empty creator brings the FreeRDP control back.
    static void SetCreator(TCreator creator);
    // Makes Create return TFakeRemoteDesktopControl instances.
    static void InstallFake();
    // FreeRDP's first-use work, done at program start so the first connection is not slowed by it.
    static void WarmUp();
};
