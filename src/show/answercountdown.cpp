// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "answercountdown.h"

#include <algorithm>

// Keeps the count as an end time while it runs and as milliseconds left while it stands, so
// nothing has to be decremented from tick to tick. The caller passes the time in, and one clock
// must serve all calls between a start and its readings. After Stop, TogglePause does nothing;
// Restart or Start gets it going again.
void TAnswerCountdown::Start(int seconds, qint64 now)
{
    m_seconds = seconds;
    Restart(now);
}

void TAnswerCountdown::Restart(qint64 now)
{
    if (!IsActive())
        return;
    m_running = true;
    m_stopped = false;
    m_endsAt = now + qint64(m_seconds) * 1000;
}

void TAnswerCountdown::TogglePause(qint64 now)
{
    if (!IsActive() || m_stopped)
        return;
    if (m_running) {
        m_left = leftMs(now);
        m_running = false;
    } else {
        m_endsAt = now + m_left;
        m_running = true;
    }
}

void TAnswerCountdown::Stop(qint64 now)
{
    if (!IsActive())
        return;
    m_left = leftMs(now);
    m_running = false;
    m_stopped = true;
}

void TAnswerCountdown::Clear()
{
    *this = TAnswerCountdown();
}

qint64 TAnswerCountdown::leftMs(qint64 now) const
{
    return std::max<qint64>(0, m_running ? m_endsAt - now : m_left);
}

int TAnswerCountdown::Remaining(qint64 now) const
{
    // Rounding up keeps 1 on show until the time is really over: 1 ms left gives 1000 / 1000 = 1,
    // 0 ms gives 999 / 1000 = 0.
    return IsActive() ? int((leftMs(now) + 999) / 1000) : 0;
}

std::optional<int> AnswerSeconds(const QString &value)
{
    const QString trimmed = value.trimmed();
    bool ok = false;
    const int seconds = trimmed.toInt(&ok);
    // Digits only: "+5", " 5 s" or "5.0" are not what the key asks for.
    if (!ok || trimmed.isEmpty() || !std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isDigit(); })
        || seconds < 1 || seconds > LongestAnswerTime)
        return std::nullopt;
    return seconds;
}
