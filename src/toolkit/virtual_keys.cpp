/*
 * Translates between Windows virtual-key codes and Qt keys in both directions, and injects
 * synthetic key events. Runs of consecutive codes are computed by offset; the remaining keys come
 * from one table, whose row order decides which Qt key stands for a code listed twice. SendKey
 * turns a code into a Qt key, modifiers and text and delivers the event synchronously, and
 * PressKey sends a press and a release through it.
 */
#include "toolkit/virtual_keys.h"

#include "toolkit/control.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <array>

namespace tk {

namespace {

// A pair of qtKey and keypad occurs in one row, but a vk may occur in several, as Return and
// Decimal do.
struct KeyRow {
    int vk;
    int qtKey;
    bool keypad;
};

// Keys with a fixed code; letters, digits, numpad digits and F-keys are
// ranges handled in code.
constexpr std::array kKeys{
    KeyRow{vk::Back, Qt::Key_Backspace, false},
    KeyRow{vk::Tab, Qt::Key_Tab, false},
    KeyRow{vk::Return, Qt::Key_Return, false},
    KeyRow{vk::Return, Qt::Key_Enter, true},
    KeyRow{vk::Shift, Qt::Key_Shift, false},
    KeyRow{vk::Control, Qt::Key_Control, false},
    KeyRow{vk::Menu, Qt::Key_Alt, false},
    KeyRow{vk::Pause, Qt::Key_Pause, false},
    KeyRow{vk::Capital, Qt::Key_CapsLock, false},
    KeyRow{vk::Escape, Qt::Key_Escape, false},
    KeyRow{vk::Space, Qt::Key_Space, false},
    KeyRow{vk::Prior, Qt::Key_PageUp, false},
    KeyRow{vk::Next, Qt::Key_PageDown, false},
    KeyRow{vk::End, Qt::Key_End, false},
    KeyRow{vk::Home, Qt::Key_Home, false},
    KeyRow{vk::Left, Qt::Key_Left, false},
    KeyRow{vk::Up, Qt::Key_Up, false},
    KeyRow{vk::Right, Qt::Key_Right, false},
    KeyRow{vk::Down, Qt::Key_Down, false},
    KeyRow{vk::Insert, Qt::Key_Insert, false},
    KeyRow{vk::Delete, Qt::Key_Delete, false},
    KeyRow{vk::Multiply, Qt::Key_Asterisk, true},
    KeyRow{vk::Add, Qt::Key_Plus, true},
    KeyRow{vk::Subtract, Qt::Key_Minus, true},
    KeyRow{vk::Decimal, Qt::Key_Period, true},
    KeyRow{vk::Decimal, Qt::Key_Comma, true},
    KeyRow{vk::Divide, Qt::Key_Slash, true},
};

// Keys on the main block that only differ by the keypad flag from a keypad
// key above but have no code of their own here map to 0; the keypad's
// navigation keys (number lock off) map like the main block's.
int NavigationCode(int qtKey)
{
    for (const KeyRow& row : kKeys)
        if (row.qtKey == qtKey && !row.keypad)
            return row.vk;
    return 0;
}

} // namespace

int VirtualKeyFromQt(int qtKey, bool keypad)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vk::KeyA + (qtKey - Qt::Key_A);
    // The keypad flag picks the base: 7 on the keypad gives 96 + 7 = 103, on the main block 48 + 7
    // = 55.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (keypad ? vk::Numpad0 : vk::Digit0) + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return vk::F1 + (qtKey - Qt::Key_F1);
    for (const KeyRow& row : kKeys)
        if (row.qtKey == qtKey && row.keypad == keypad)
            return row.vk;
    // With number lock off, the keypad's Home arrives as Key_Home with the keypad flag, matches no
    // row exactly, and gets 36 from the main block's row. The reverse does not hold: a plus from
    // the main block ends at 0.
    if (keypad)
        return NavigationCode(qtKey);
    return 0;
}

int VirtualKeyFromEvent(const QKeyEvent& event)
{
    return VirtualKeyFromQt(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

bool QtKeyFromVirtualKey(int code, QtKey& out)
{
    if (code >= vk::KeyA && code < vk::KeyA + 26) {
        out = {Qt::Key_A + (code - vk::KeyA), false};
        return true;
    }
    if (code >= vk::Digit0 && code < vk::Digit0 + 10) {
        out = {Qt::Key_0 + (code - vk::Digit0), false};
        return true;
    }
    if (code >= vk::Numpad0 && code < vk::Numpad0 + 10) {
        out = {Qt::Key_0 + (code - vk::Numpad0), true};
        return true;
    }
    if (code >= vk::F1 && code <= vk::F12) {
        out = {Qt::Key_F1 + (code - vk::F1), false};
        return true;
    }
    // The first row of a code is its canonical key (Return before Enter,
    // period before comma).
    for (const KeyRow& row : kKeys) {
        if (row.vk == code) {
            out = {row.qtKey, row.keypad};
            return true;
        }
    }
    return false;
}

TShiftState ShiftFromQtModifiers(int modifiers)
{
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (modifiers & Qt::AltModifier) shift |= ssAlt;
    if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
    return shift;
}

namespace {

QString KeyText(const QtKey& key, TShiftState shift)
{
    // Shift affects letters alone; a shifted digit keeps its digit as text.
    if (key.key >= Qt::Key_A && key.key <= Qt::Key_Z) {
        const QChar letter(static_cast<char16_t>('a' + (key.key - Qt::Key_A)));
        return (shift & ssShift) ? QString(letter.toUpper()) : QString(letter);
    }
    // The cast works because Qt numbers these keys by their ASCII characters.
    if ((key.key >= Qt::Key_0 && key.key <= Qt::Key_9) || key.key == Qt::Key_Space ||
        key.key == Qt::Key_Asterisk || key.key == Qt::Key_Plus || key.key == Qt::Key_Minus ||
        key.key == Qt::Key_Period || key.key == Qt::Key_Slash)
        return QString(QChar(static_cast<char16_t>(key.key)));
    if (key.key == Qt::Key_Return || key.key == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (key.key == Qt::Key_Escape)
        return QString(QChar(27));
    if (key.key == Qt::Key_Tab)
        return QStringLiteral("\t");
    // Navigation, function and modifier keys carry no text, nor do Backspace and Delete.
    return {};
}

} // namespace

bool SendKey(QWidget* target, int code, bool down, TShiftState shift)
{
    QtKey key;
    if (!target || !QtKeyFromVirtualKey(code, key))
        return false;
    Qt::KeyboardModifiers modifiers;
    if (shift & ssShift) modifiers |= Qt::ShiftModifier;
    if (shift & ssAlt) modifiers |= Qt::AltModifier;
    if (shift & ssCtrl) modifiers |= Qt::ControlModifier;
    if (key.keypad) modifiers |= Qt::KeypadModifier;
    // Where the window system would deliver it: the focused widget of the
    // target's window when it lies inside the target.
    QWidget* receiver = target;
    // focusWidget() is the focus the window remembers, so this also works while the window is not
    // active. A focus outside the target is ignored and the target itself gets the event.
    if (QWidget* focus = target->window()->focusWidget())
        if (focus == target || target->isAncestorOf(focus))
            receiver = focus;
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key.key, modifiers,
                    KeyText(key, shift));
    QCoreApplication::sendEvent(receiver, &event);
    // True means that the event was sent, not that a widget accepted it.
    return true;
}

bool SendKey(TControl* target, int code, bool down, TShiftState shift)
{
    return target && SendKey(target->Widget(), code, down, shift);
}

bool PressKey(TControl* target, int code, TShiftState shift)
{
    // A failed press sends no release. The receiver is looked up again for the release, so if the
    // press moves the focus to another widget inside the target, that one gets the release. The
    // target must still exist after the press.
    return SendKey(target, code, true, shift) && SendKey(target, code, false, shift);
}

} // namespace tk
