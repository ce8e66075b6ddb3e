// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tbuzzround.h"

#include <QStringList>

// The order of an arming as the host reads it: "1. Modří", "2. Červení +0,134 s",
// with the player where a phone named one ("1. Modří – Jana"); a team without
// a name as "tým 4".
QStringList BuzzOrderLines(const QList<TBuzzPlace> &order, const QStringList &teamNames);
// Who pressed as the header's mark says it: "Modří – Jana", or the team alone.
QString BuzzerName(const QString &team, const QString &player);
// A gap after the first press: "+0,134 s", in seconds to the millisecond.
QString BuzzGapText(qint64 gapMs);
