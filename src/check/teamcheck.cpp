// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "teamcheck.h"

#include "contentcheck.h"
#include "teamsetup.h"
#include "ttinistring.h"
#include "valuelist.h"

#include <algorithm>

// Reads the two team keys from the ini and hands each finding to report as it is met, with the
// line of the key. The names kept from TYMY are then paired by position with the entries of
// TYMY_BARVY, so the names must be gathered before the colours are looked at. Without a TYMY key
// the check ends at once, and the colours are not checked either.
void CheckTeamKeys(TTIniString &ini, const TFindingSink &report)
{
    const int teamsLine = ini.FindKey(QString(), QStringLiteral("TYMY"), false);
    if (teamsLine < 0)
        return;
    const ValueList written = SplitTextEx(ini.ValueAt(teamsLine), QStringLiteral(";"), 0, true, false, true);
    // The teams as the player takes them: every name that is not empty, in order.
    QStringList names;
    for (const QString &raw : written.value_or(QStringList())) {
        const QString name = raw.trimmed();
        if (name.isEmpty()) {
            // An empty name takes no place in names: A, an empty one and B leave A and B, so B is
            // paired with the second colour entry.
            report(teamsLine, false, QStringLiteral("prázdné jméno týmu se vynechá"));
            continue;
        }
        // Runs before the append, or each name would find itself. Case counts, and a repeated name
        // is still appended, so it adds to the count and keeps its colour position.
        if (names.contains(name))
            report(teamsLine, true, QStringLiteral("tým „%1“ je v TYMY dvakrát: uložená hra je neumí rozlišit").arg(name));
        names.append(name);
    }
    if (names.size() > MostTeams)
        report(teamsLine, true,
               QStringLiteral("TYMY jmenuje %1, hraje jich nejvýš %2: ostatní se vynechají")
                   .arg(CzechCount(int(names.size()), QStringLiteral("tým"), QStringLiteral("týmy"), QStringLiteral("týmů")))
                   .arg(MostTeams));
    const int coloursLine = ini.FindKey(QString(), QStringLiteral("TYMY_BARVY"), false);
    if (coloursLine < 0)
        return;
    const ValueList colours = SplitTextEx(ini.ValueAt(coloursLine), QStringLiteral(";"), 0, true, false, true);
    // A null split skips the loop. Colours beyond the last name or beyond MostTeams belong to no
    // playing team and are not reported.
    for (qsizetype i = 0; colours && i < colours->size() && i < std::min<qsizetype>(names.size(), MostTeams); ++i) {
        // A missing entry is the palette's by design; one that is there must be a colour.
        const QString entry = colours->at(i).trimmed();
        const std::optional<int> colour = SettingToInteger(entry);
        if (!entry.isEmpty() && (!colour || *colour < 0 || *colour > 0xFFFFFF))
            report(coloursLine, false,
                   QStringLiteral("barva týmu „%1“ „%2“ není barva: tým dostane barvu z palety").arg(names.at(i), entry));
    }
}
