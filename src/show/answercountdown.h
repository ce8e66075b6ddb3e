// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

#include <optional>

// The answer timer's count of whole seconds against a monotonic clock in
// milliseconds: started from the full time, paused and resumed, started again,
// and stopped, which leaves it standing where it was.
class TAnswerCountdown
{
public:
    void Start(int seconds, qint64 now);
    // From the full time again, running.
    void Restart(qint64 now);
    void TogglePause(qint64 now);
    void Stop(qint64 now);
    // No count at all.
    void Clear();

    bool IsActive() const { return m_seconds > 0; }
    bool IsRunning() const { return m_running; }
    bool IsPaused() const { return IsActive() && !m_running && !m_stopped; }
    bool IsStopped() const { return m_stopped; }
    int Seconds() const { return m_seconds; }
    // Whole seconds left, rounded up, never below 0.
    int Remaining(qint64 now) const;

private:
    qint64 leftMs(qint64 now) const;

    int m_seconds = 0;
    bool m_running = false;
    bool m_stopped = false;
    // While running the time it ends at, otherwise what was left.
    qint64 m_endsAt = 0;
    qint64 m_left = 0;
};

// A topic's CAS_ODPOVEDI as the answer time: 1 to 3600 whole seconds; anything
// else is no timer.
std::optional<int> AnswerSeconds(const QString &value);

// The answer time's bounds.
constexpr int LongestAnswerTime = 3600;
