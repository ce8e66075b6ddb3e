// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tbuzzer.h"

#include <QString>

// A key by the name printed on it: "Q", "Mezerník", "F5", "Num 3".
QString KeyName(int key);
// What the show does with the key, for telling why it cannot be a buzzer
// ("zatemňuje obrazovku"); empty for a key the show leaves alone.
QString ShowKeyUse(int key);
// "Klávesu B nelze použít jako bzučák: zatemňuje obrazovku."; empty for a free key.
QString BuzzerKeyRefusal(int key);
// A buzzer as the test page lists it: "klávesa Q", "ovladač 1, tlačítko 3";
// controller is the controller's number among those plugged in (from 1), or 0
// when it is not plugged in.
QString BuzzerName(const TBuzzer &buzzer, int controller);
