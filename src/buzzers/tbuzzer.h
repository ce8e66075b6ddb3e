// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

// One thing a team presses: a key of the show's keyboard (its key code, as the
// show's keys are compared) or a button of a game controller, known by an
// identity that outlasts unplugging it.
struct TBuzzer {
    enum TKind { Key, Button };
    TKind Kind = Key;
    int KeyCode = 0;
    QString Device;
    int ButtonIndex = -1;

    static TBuzzer OfKey(int keyCode) { return {Key, keyCode, {}, -1}; }
    static TBuzzer OfButton(const QString &device, int button) { return {Button, 0, device, button}; }

    friend bool operator==(const TBuzzer &, const TBuzzer &) = default;
};
size_t qHash(const TBuzzer &buzzer, size_t seed = 0);

// A press or a release of a buzzer, as a source hands it to the show: the
// stamp is BuzzClockNow()'s when it reached the program. A held key's repeats
// come as presses marked Repeat, which count for nothing.
struct TBuzzerEvent {
    TBuzzer Buzzer;
    bool Down = true;
    qint64 Stamp = 0;
    bool Repeat = false;
};
