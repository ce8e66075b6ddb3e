// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <SDL.h>

#include <QString>

// A game controller made up in SDL itself, so a test has one on any machine
// and touches none of the machine's; SDL must have been started (the show's
// controllers start it).
struct VirtualPad {
    int index = -1;
    SDL_Joystick *joystick = nullptr;

    explicit VirtualPad(int buttons = 8)
    {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, buttons, 0);
        if (index >= 0)
            joystick = SDL_JoystickOpen(index);
    }
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;
    ~VirtualPad() { detach(); }

    // Its identity as the controllers know it, while no other of its kind is plugged in.
    QString device() const
    {
        char guid[33] = {};
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), guid, sizeof guid);
        return QString::fromLatin1(guid);
    }
    void press(int button, bool down) { SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0); }
    void detach()
    {
        if (joystick)
            SDL_JoystickClose(joystick);
        joystick = nullptr;
        if (index >= 0)
            SDL_JoystickDetachVirtual(index);
        index = -1;
    }
};
