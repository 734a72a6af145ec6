#include "TFreeRdpKeyboard.h"

#include <QGuiApplication>

#include <winpr/input.h>

namespace TFreeRdpKeyboard {

namespace {

DWORD VirtualKeyFromQtKey(int key, bool keypad)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return DWORD('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? DWORD(VK_NUMPAD0 + (key - Qt::Key_0)) : DWORD('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return DWORD(VK_F1 + (key - Qt::Key_F1));
    // Extended keys (the navigation block, right-hand modifiers, ...) carry KBDEXT, as FreeRDP's table wants.
    switch (key) {
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Return:
        return VK_RETURN;
    case Qt::Key_Enter:
        return keypad ? (VK_RETURN | KBDEXT) : VK_RETURN;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Insert:
        return VK_INSERT | KBDEXT;
    case Qt::Key_Delete:
        return VK_DELETE | KBDEXT;
    case Qt::Key_Home:
        return VK_HOME | KBDEXT;
    case Qt::Key_End:
        return VK_END | KBDEXT;
    case Qt::Key_PageUp:
        return VK_PRIOR | KBDEXT;
    case Qt::Key_PageDown:
        return VK_NEXT | KBDEXT;
    case Qt::Key_Left:
        return VK_LEFT | KBDEXT;
    case Qt::Key_Up:
        return VK_UP | KBDEXT;
    case Qt::Key_Right:
        return VK_RIGHT | KBDEXT;
    case Qt::Key_Down:
        return VK_DOWN | KBDEXT;
    case Qt::Key_Shift:
        return VK_LSHIFT;
    case Qt::Key_Control:
        return VK_LCONTROL;
    case Qt::Key_Alt:
        return VK_LMENU;
    case Qt::Key_AltGr:
        return VK_RMENU | KBDEXT;
    case Qt::Key_Meta:
        return VK_LWIN | KBDEXT;
    case Qt::Key_Menu:
        return VK_APPS | KBDEXT;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_NumLock:
        return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
        return VK_SCROLL;
    case Qt::Key_Print:
        return VK_SNAPSHOT | KBDEXT;
    case Qt::Key_Pause:
        return VK_PAUSE;
    case Qt::Key_Minus:
        return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Plus:
        return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Equal:
        return VK_OEM_PLUS;
    case Qt::Key_Asterisk:
        return VK_MULTIPLY;
    case Qt::Key_Comma:
        return VK_OEM_COMMA;
    case Qt::Key_Period:
        return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Slash:
        return keypad ? (VK_DIVIDE | KBDEXT) : VK_OEM_2;
    case Qt::Key_Semicolon:
        return VK_OEM_1;
    case Qt::Key_Apostrophe:
        return VK_OEM_7;
    case Qt::Key_BracketLeft:
        return VK_OEM_4;
    case Qt::Key_Backslash:
        return VK_OEM_5;
    case Qt::Key_BracketRight:
        return VK_OEM_6;
    case Qt::Key_QuoteLeft:
        return VK_OEM_3;
    default:
        return 0;
    }
}

} // namespace

quint32 ScanCode(quint32 nativeScanCode, int qtKey, bool keypad)
{
    DWORD vk = 0;
    // On X11 the native code is the X key code of the evdev key map, which FreeRDP's table knows.
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (x11 && nativeScanCode > 8)
        vk = GetVirtualKeyCodeFromKeycode(nativeScanCode, KEYCODE_TYPE_EVDEV);
    if (vk == 0)
        vk = VirtualKeyFromQtKey(qtKey, keypad);
    if (vk == 0)
        return 0;
    return GetVirtualScanCodeFromVirtualKeyCode(vk, 4);
}

} // namespace TFreeRdpKeyboard
