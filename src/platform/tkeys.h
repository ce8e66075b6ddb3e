// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QFlags>

class QKeyEvent;

// Key codes of the keyboard messages, as the forms' key handlers compare them.
enum TVirtualKey : int {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_NUMPAD0 = 0x60,
    VK_NUMPAD9 = 0x69,
    VK_F1 = 0x70,
    VK_F5 = 0x74,
    VK_F11 = 0x7A,
    VK_F12 = 0x7B,
    VK_OEM_PERIOD = 0xBE,
};

enum TShiftFlag { ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4 };
Q_DECLARE_FLAGS(TShiftState, TShiftFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// The key code of a Qt key event: letters as their upper-case character code,
// following the layout; the number row's keys as the digits '0' to '9' by
// their place on the keyboard, whatever the layout types on them (the Czech
// one types + ě š …); the keypad's digits as VK_NUMPAD0 to VK_NUMPAD9; named
// keys as above; 0 for keys without a code.
int VirtualKeyFromQt(const QKeyEvent &event);
TShiftState ShiftStateFromQt(const QKeyEvent &event);
