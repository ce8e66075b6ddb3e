// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "audienceshares.h"

#include <algorithm>
#include <numeric>

// Turns vote counts into whole percentages by the largest-remainder method, counting a negative
// vote as none.
QList<int> AudienceShares(const QList<int> &votes)
{
    QList<int> shares(votes.size(), 0);
    qint64 total = 0;
    for (const int count : votes)
        total += std::max(count, 0);
    if (total == 0)
        return shares;
    QList<qint64> remainders(votes.size(), 0);
    int given = 0;
    for (qsizetype i = 0; i < votes.size(); ++i) {
        // Widened before multiplying, so a large count cannot overflow int.
        const qint64 scaled = qint64(std::max(votes.at(i), 0)) * 100;
        shares[i] = int(scaled / total);
        remainders[i] = scaled % total;
        given += shares.at(i);
    }
    QList<qsizetype> order(votes.size());
    std::iota(order.begin(), order.end(), 0);
    // Votes 1, 1, 1 give 33 each with equal remainders; the missing point goes to the first,
    // making 34, 33, 33.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return remainders.at(a) > remainders.at(b); });
    for (qsizetype i = 0; given < 100 && i < order.size(); ++i, ++given)
        ++shares[order.at(i)];
    return shares;
}
