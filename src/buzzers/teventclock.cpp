// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "teventclock.h"

#include <algorithm>

namespace {

constexpr qint64 NanosecondsPerMs = 1000000;

} // namespace

qint64 TEventClock::Stamp(quint64 eventMs, qint64 arrival)
{
    if (eventMs == 0)
        return arrival;
    const qint64 arrivalMs = arrival / NanosecondsPerMs;
    // The monotonic clock's milliseconds cut to 32 bits: how long ago, modulo the cut.
    const quint32 waitedMs = quint32(quint64(arrivalMs) - eventMs);
    if (waitedMs <= quint32(LongestWaitMs))
        return std::min(arrival, (arrivalMs - qint64(waitedMs)) * NanosecondsPerMs);
    const qint64 offset = qint64(quint64(arrivalMs) - eventMs);
    // A shorter delay is a better estimate; a much longer one is a clock that
    // started again (or wrapped), which the old start no longer describes.
    if (!m_offsetMs || offset < *m_offsetMs || offset - *m_offsetMs > LongestWaitMs)
        m_offsetMs = offset;
    return std::min(arrival, qint64(eventMs + quint64(*m_offsetMs)) * NanosecondsPerMs);
}
