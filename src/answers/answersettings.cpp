// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "answersettings.h"

namespace {

// Reads a quiz's setting texts into typed values and decides from the topic's settings whether it
// plays as the final. Unknown words give an empty optional, so the caller picks the default.
QString plainLower(const QString &value)
{
    QString plain;
    // Form D splits an accented letter into its base and a combining mark; dropping the marks
    // turns "Všichni" into "vsichni".
    for (const QChar c : value.trimmed().toLower().normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain;
}

} // namespace

std::optional<TAnswerMode> AnswerModeSetting(const QString &value)
{
    const QString plain = plainLower(value);
    if (plain == QLatin1String("bzucak"))
        return TAnswerMode::Buzzer;
    if (plain == QLatin1String("vsichni"))
        return TAnswerMode::Everyone;
    return std::nullopt;
}

std::optional<bool> FinalSetting(const QString &value)
{
    const QString trimmed = value.trimmed();
    if (trimmed == QLatin1String("1"))
        return true;
    if (trimmed == QLatin1String("0"))
        return false;
    return std::nullopt;
}

bool PlaysAsFinal(bool final, bool teams, const QString &behaviour, int cubes)
{
    const QString kind = behaviour.trimmed().toUpper();
    return final && teams && (kind == QLatin1String("OTAZKY") || kind == QLatin1String("TEMA")) && cubes == 1;
}
