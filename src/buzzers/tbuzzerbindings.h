// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"

#include "tbuzzer.h"

#include <QByteArray>
#include <QList>

#include <optional>

// Which buzzers are whose: a list for each team's place (0 to 7), not for a
// team's name, since a room's tables keep their buzzers from quiz to quiz. A
// buzzer belongs to one place at most.
class TBuzzerBindings
{
public:
    static constexpr int Places = 8;
    // More than a table can hold, and a bound on what a file can make us keep.
    static constexpr int MostPerPlace = 16;

    // The buzzer becomes the place's, leaving the place it had; that place, or
    // -1. Nothing changes (and -1) for a place out of range or a full place.
    int Bind(int place, const TBuzzer &buzzer);
    void Clear(int place);
    // The place the buzzer is bound to, or -1.
    int PlaceOf(const TBuzzer &buzzer) const;
    QList<TBuzzer> Buzzers(int place) const;
    bool IsEmpty() const;

    // {"version": 1, "places": [{"place": 1 to 8, "buzzers": [{"key": code} or
    // {"controller": identity, "button": n}]}]}; places without buzzers left out.
    QByteArray ToJson() const;
    // A failure, saying why in Czech, when the bytes are not bindings of this
    // version; entries that are not buzzers are skipped.
    static TResult<TBuzzerBindings> FromJson(const QByteArray &json);

    friend bool operator==(const TBuzzerBindings &, const TBuzzerBindings &) = default;

private:
    QList<TBuzzer> m_places[Places];
};
