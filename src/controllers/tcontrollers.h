// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"

#include <memory>

#include "tbuzzer.h"

#include <QString>

#include <functional>

// Game controllers (and buzzer boxes that show themselves as joysticks) as
// buzzers: every button of every controller, read on a thread of their own
// that stamps each press as it reads it, so a busy show does not delay the
// moment. Controllers plugged in later work at once. A controller is known by
// its kind and, among several of one kind, by the order they came in.
class TControllers
{
public:
    virtual ~TControllers() = default;

    // Both are called on the reading thread; set them before Start.
    std::function<void(const TBuzzerEvent &)> OnButton;
    // A controller plugged in (attached) or pulled out, with its name.
    std::function<void(const QString &device, const QString &name, bool attached)> OnDevice;

    // Starts reading; the reason when the controllers cannot be read.
    virtual TDone Start() = 0;
    // A controller's number among those plugged in, from 1; 0 when it is not.
    // Safe from any thread.
    virtual int Number(const QString &device) const = 0;
};

// The controllers of the module the program loads only for a show of teams,
// so that a start without teams loads no game-controller library; the
// reason when the module cannot be loaded.
TResult<std::unique_ptr<TControllers>> CreateControllers();

// Where the module is looked for, as the sound module is: beside the installed
// program's libraries, and where the build made it for the build's own programs.
QStringList ControllerModuleCandidates(const QString &applicationDir);

// The module's one exported function.
#define VORTENA_CONTROLLERS_ENTRY "vortena_create_controllers"
