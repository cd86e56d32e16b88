// Windows virtual-key codes and their mapping to and from Qt keys, so that
// key handlers speak the codes the module's key tables use, and tests and
// drivers can inject a key as a real key event.
#pragma once

#include "toolkit/types.h"

class QKeyEvent;
class QWidget;

namespace tk {

class TControl;

namespace vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18; // Alt
inline constexpr int Pause = 19;
inline constexpr int Capital = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Prior = 33; // Page Up
inline constexpr int Next = 34;  // Page Down
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48; // '0'..'9' are 48..57
inline constexpr int KeyA = 65;   // 'A'..'Z' are 65..90
inline constexpr int Numpad0 = 96; // numpad 0..9 are 96..105
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112; // F1..F12 are 112..123
inline constexpr int F12 = 123;
} // namespace vk

// The virtual-key code of a Qt key; `keypad` tells keys of the numeric
// keypad (Qt::KeypadModifier). 0 for keys without a code here.
int VirtualKeyFromQt(int qtKey, bool keypad);
// The virtual-key code of a key event (0 when it has none).
int VirtualKeyFromEvent(const QKeyEvent& event);

// The Qt key that produces a virtual-key code, and whether it comes from the
// keypad. False for codes without a Qt key here.
struct QtKey {
    int key = 0;
    bool keypad = false;
};
bool QtKeyFromVirtualKey(int vk, QtKey& out);

// Shift state of a key event's modifiers.
TShiftState ShiftFromQtModifiers(int modifiers);

// Delivers a real key press (down) or release to the widget, as the window
// system would deliver it to the focused widget: the form's key preview and
// the default/cancel buttons see it. Returns false for a code without a Qt
// key (nothing is sent).
bool SendKey(QWidget* target, int vk, bool down, TShiftState shift = 0);
bool SendKey(TControl* target, int vk, bool down, TShiftState shift = 0);
// Press then release.
bool PressKey(TControl* target, int vk, TShiftState shift = 0);

} // namespace tk
