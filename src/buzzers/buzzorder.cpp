// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "buzzorder.h"

#include <QLocale>

// Puts an arming's order into Czech text. BuzzOrderLines writes one line per place, taking the
// name from BuzzerName and, after the first place, the gap from BuzzGapText, where 1250 ms reads
// "+1,250 s".
QString BuzzGapText(qint64 gapMs)
{
    static const QLocale czech(QLocale::Czech);
    return QStringLiteral("+%1 s").arg(czech.toString(double(gapMs) / 1000.0, 'f', 3));
}

QString BuzzerName(const QString &team, const QString &player)
{
    return player.isEmpty() ? team : QStringLiteral("%1 – %2").arg(team, player);
}

QStringList BuzzOrderLines(const QList<TBuzzPlace> &order, const QStringList &teamNames)
{
    QStringList lines;
    for (qsizetype i = 0; i < order.size(); ++i) {
        const TBuzzPlace &place = order.at(i);
        // Team counts from 0, so index 3 outside the names reads "tým 4".
        const QString name = BuzzerName(place.Team >= 0 && place.Team < teamNames.size()
                                            ? teamNames.at(place.Team)
                                            : QStringLiteral("tým %1").arg(place.Team + 1),
                                        place.Player);
        // The two-argument arg fills both marks in one pass, so a "%3" inside a name stays as
        // typed.
        QString line = i == 0 ? QStringLiteral("1. %1").arg(name)
                              : QStringLiteral("%1. %2 %3").arg(i + 1).arg(name, BuzzGapText(place.GapMs));
        if (place.NearTie)
            line += QStringLiteral(" (těsně)");
        lines.append(line);
    }
    return lines;
}
