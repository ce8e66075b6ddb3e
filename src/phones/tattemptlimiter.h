// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Failed attempts to join, counted by the address they came from (as text): past a few
// in a period, that address may not try again until the period has passed,
// so the room's six-character code cannot be guessed by trying.
class TAttemptLimiter
{
public:
    static constexpr int Failures = 5;
    static constexpr qint64 PeriodNs = 60'000'000'000;
    // Addresses remembered at once; past that, an address not yet known is
    // refused until older ones are forgotten, rather than let a flood of
    // addresses push out the ones being held back.
    static constexpr int Addresses = 4096;

    bool Allowed(const QString &address, qint64 now);
    void Failed(const QString &address, qint64 now);

private:
    void forget(qint64 now);

    QHash<QString, QList<qint64>> m_failures;
};
