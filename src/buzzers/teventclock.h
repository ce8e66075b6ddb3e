// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QtGlobal>

#include <optional>

// Maps the time a window system puts on an input event, in milliseconds on a
// clock of its own, to BuzzClockNow()'s, so a key press that waited in the
// show's queue behind a long paint keeps the moment it was made. X servers and
// Wayland compositors stamp on the monotonic clock, cut to 32 bits; that is
// recognised at once. A clock of another start is learnt from the shortest
// delay seen between an event's time and its handling.
class TEventClock
{
public:
    // The longest an event is taken to have waited on the monotonic clock;
    // beyond it the event's clock is taken to be another.
    static constexpr qint64 LongestWaitMs = 60000;

    // The event's moment on BuzzClockNow()'s clock: eventMs is its time (0 when
    // it carries none: then its arrival), arrival the clock when it was handled.
    // Never later than its arrival.
    qint64 Stamp(quint64 eventMs, qint64 arrival);

private:
    // Another clock's start: the least arrival minus event time seen, in ms.
    std::optional<qint64> m_offsetMs;
};
