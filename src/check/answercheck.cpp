// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "answercheck.h"

#include "answersettings.h"
#include "contentcheck.h"
#include "ttinistring.h"

// Warns about two settings whose value will not take effect, and says how the show plays instead.
// Each check finds its key's line first and stays silent when the key is absent. The value is then
// judged by AnswerModeSetting, FinalSetting and PlaysAsFinal, and the finding goes to the caller's
// sink with the 0-based line and false, for a warning.
void CheckAnswerMode(TTIniString &ini, const TFindingSink &report)
{
    const int line = ini.FindKey(QString(), QStringLiteral("ODPOVIDAJI"), false);
    if (line >= 0 && !AnswerModeSetting(ini.ValueAt(line)))
        report(line, false,
               QStringLiteral("ODPOVIDAJI „%1“ neznám (bzucak nebo vsichni): týmy budou odpovídat bzučákem")
                   .arg(ini.ValueAt(line)));
}

void CheckFinal(TTIniString &ini, const QString &topic, const QString &behaviour, int cubes, bool teams,
                const TFindingSink &report)
{
    const int line = ini.FindKey(topic, QStringLiteral("FINALE"), false);
    if (line < 0)
        return;
    const std::optional<bool> final = FinalSetting(ini.ValueAt(line));
    if (!final) {
        report(line, false, QStringLiteral("FINALE „%1“ není 0 ani 1: téma se hraje jako ostatní").arg(ini.ValueAt(line)));
        return;
    }
    // A plain 0 asks for nothing, and a final that does play as one needs no warning.
    if (!*final || PlaysAsFinal(true, teams, behaviour, cubes))
        return;
    // The causes are tried one at a time. Asking PlaysAsFinal again with teams and a single cube
    // leaves the behaviour as the only thing that can fail; if that passes, the number of cubes is
    // to blame.
    if (!teams)
        report(line, false, QStringLiteral("FINALE se hraje jen s týmy (TYMY): téma se hraje jako ostatní"));
    else if (!PlaysAsFinal(true, true, behaviour, 1))
        report(line, false, QStringLiteral("finále je otázka nebo téma (TEMA), ne příběh: téma se hraje jako ostatní"));
    else
        report(line, false,
               QStringLiteral("finále má jednu kostku, toto téma má %1: hraje se jako ostatní")
                   .arg(CzechCount(cubes, QStringLiteral("kostku"), QStringLiteral("kostky"), QStringLiteral("kostek"))));
}
