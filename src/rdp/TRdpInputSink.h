#pragma once

#include <QPoint>
#include <Qt>

// Receives the user's input on the remote desktop view, in desktop coordinates. The backend turns it into
// protocol input; the fake records it.
class TRdpInputSink
{
public:
    virtual ~TRdpInputSink() = default;
    virtual void MouseMoved(QPoint desktopPos) = 0;
    virtual void MouseButton(Qt::MouseButton button, bool down, QPoint desktopPos) = 0;
    // angleDelta as Qt reports it (120 per notch); y vertical, x horizontal.
    virtual void MouseWheel(QPoint angleDelta, QPoint desktopPos) = 0;
    // nativeScanCode: the platform's key code (the X key code on X11, 0 where the platform gives none).
    virtual void Key(bool down, quint32 nativeScanCode, int qtKey, Qt::KeyboardModifiers modifiers) = 0;
    // The view lost the keyboard focus: keys held down must be released on the server.
    virtual void FocusLost() = 0;
};
