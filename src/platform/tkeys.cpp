// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tkeys.h"

#include <QKeyEvent>

namespace {

// The key codes of the number row on X11 and Wayland (evdev's codes plus 8):
// "1" to "9", then "0". Keys made up without a native code carry 0.
constexpr quint32 NumberRowFirst = 10;
constexpr quint32 NumberRowZero = 19;

} // namespace

// The checks run from the most specific to the most general, and the first match wins: keypad
// digits, the number row by its place, letters and digits by Qt's code, function keys, then the
// table of named keys. A key that none of them claims gives 0.
int VirtualKeyFromQt(const QKeyEvent &event)
{
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // This has to come before the letter and digit check, which would turn keypad digits into '0'
    // to '9'. Keypad 7 gives 0x60 + 7 = 0x67.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return VK_NUMPAD0 + (key - Qt::Key_0);
    // Code 11 gives '1' + 1 = '2'; 19 is singled out because the zero stands after the nine. An
    // event with native code 0 falls below the range and is judged by its Qt code instead.
    if (const quint32 scanCode = event.nativeScanCode(); !keypad && scanCode >= NumberRowFirst && scanCode <= NumberRowZero)
        return scanCode == NumberRowZero ? '0' : int('1' + (scanCode - NumberRowFirst));
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // Qt's codes for these are their upper-case ASCII values.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Period: return VK_OEM_PERIOD;
    default: return 0;
    }
}

TShiftState ShiftStateFromQt(const QKeyEvent &event)
{
    TShiftState state;
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Only these three modifiers are carried over; others, such as the keypad's, leave no trace in
    // the result.
    if (mods & Qt::ShiftModifier)
        state |= ssShift;
    if (mods & Qt::AltModifier)
        state |= ssAlt;
    if (mods & Qt::ControlModifier)
        state |= ssCtrl;
    return state;
}
