// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Attempts counted by the address they came from (as text): past a few in a
// period, that address may not try again until the period has passed. Failed
// joins are counted so the room's six-character code cannot be guessed by
// trying, and new phones so one device cannot become a crowd.
class TAttemptLimiter
{
public:
    static constexpr int Failures = 5;
    static constexpr qint64 PeriodNs = 60'000'000'000;
    // Addresses remembered at once; past that, an address not yet known is
    // refused until older ones are forgotten, rather than let a flood of
    // addresses push out the ones being held back.
    static constexpr int Addresses = 4096;

    explicit TAttemptLimiter(int attempts = Failures)
        : m_attempts(attempts)
    {
    }

    bool Allowed(const QString &address, qint64 now);
    void Count(const QString &address, qint64 now);
    void SetAttempts(int attempts) { m_attempts = attempts; }

private:
    void forget(qint64 now);

    int m_attempts = Failures;

    QHash<QString, QList<qint64>> m_failures;
};
