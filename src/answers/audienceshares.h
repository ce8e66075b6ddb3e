// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>

// Each answer's share of the audience's votes in whole percent, adding up to
// 100 (the largest remainders rounded up, ties to the earlier answer); all
// zero when nobody voted.
QList<int> AudienceShares(const QList<int> &votes);
