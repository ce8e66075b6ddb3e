// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tattemptlimiter.h"

// Keeps the times of each address's latest counted attempts and holds the address back while
// m_attempts of them are younger than a period. Allowed records nothing, so a caller has to Count
// as well; both take the time from the caller, and forget makes room when the table is full.
void TAttemptLimiter::forget(qint64 now)
{
    for (auto it = m_failures.begin(); it != m_failures.end();) {
        QList<qint64> &times = it.value();
        times.removeIf([now](qint64 time) { return time <= now - PeriodNs; });
        it = times.isEmpty() ? m_failures.erase(it) : std::next(it);
    }
}

bool TAttemptLimiter::Allowed(const QString &address, qint64 now)
{
    auto found = m_failures.find(address);
    if (found == m_failures.end()) {
        if (m_failures.size() < Addresses)
            return true;
        forget(now);
        return m_failures.size() < Addresses;
    }
    found->removeIf([now](qint64 time) { return time <= now - PeriodNs; });
    return found->size() < m_attempts;
}

void TAttemptLimiter::Count(const QString &address, qint64 now)
{
    if (!m_failures.contains(address) && m_failures.size() >= Addresses) {
        forget(now);
        if (m_failures.size() >= Addresses)
            return;
    }
    QList<qint64> &times = m_failures[address];
    times.append(now);
    // The newest m_attempts times are enough for Allowed to decide, so a persistent address cannot
    // grow its list.
    while (times.size() > m_attempts)
        times.removeFirst();
}
