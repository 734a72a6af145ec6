#pragma once

#include <QtGlobal>

// Keys to RDP scan codes through FreeRDP's keyboard mapping: the X key code where the platform gives one (xcb),
// otherwise the Qt key through its Windows virtual-key code. Extended keys carry 0x100, as FreeRDP expects.
namespace TFreeRdpKeyboard {

// 0 when the key has no scan code.
quint32 ScanCode(quint32 nativeScanCode, int qtKey, bool keypad);

} // namespace TFreeRdpKeyboard
