// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "teamsetup.h"

#include "ttinistring.h"
#include "valuelist.h"

#include <array>
#include <cmath>

namespace {

// The relative luminance of a colour channel of 0 to 255, as WCAG defines it.
double channelLuminance(int value)
{
    const double c = value / 255.0;
    // The straight part covers channel values up to 10 (10 / 255 is about 0.0392); from 11 on the
    // power curve applies.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::int32_t colour)
{
    // Red is the lowest byte and blue the highest, so 0x009FE6 is red 0xE6, green 0x9F and blue 0.
    return 0.2126 * channelLuminance(colour & 0xFF) + 0.7152 * channelLuminance((colour >> 8) & 0xFF)
        + 0.0722 * channelLuminance((colour >> 16) & 0xFF);
}

} // namespace

std::int32_t PaletteColour(int team)
{
    // Orange, sky blue, bluish green, yellow, blue, vermillion, reddish purple, black.
    static constexpr std::array<std::int32_t, MostTeams> palette{0x009FE6, 0xE9B456, 0x739E00, 0x42E4F0,
                                                                 0xB27200, 0x005ED5, 0xA779CC, 0x000000};
    // Numbers past the palette start again: team 8 gets the colour of team 0.
    return palette.at(std::size_t(team) % palette.size());
}

std::int32_t ReadableTextColour(std::int32_t colour)
{
    // Contrast ratios against black (luminance 0) and white (1).
    const double l = luminance(colour);
    // The change comes at a luminance of about 0.179: at 0.18 black has 4.6 against 4.57 and wins,
    // at 0.17 white has 4.77 against 4.4. A tie goes to black.
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? 0x000000 : 0xFFFFFF;
}

QList<TTeamSetup> ReadTeams(TTIniString &settings)
{
    const ValueList names = SplitText(settings.ReadString(QString(), QStringLiteral("TYMY"), QString()),
                                      QStringLiteral(";"), true);
    const ValueList colours = SplitTextEx(settings.ReadString(QString(), QStringLiteral("TYMY_BARVY"), QString()),
                                          QStringLiteral(";"), 0, true, false, true);
    QList<TTeamSetup> teams;
    for (const QString &raw : names.value_or(QStringList())) {
        const QString name = raw.trimmed();
        if (name.isEmpty())
            continue;
        if (teams.size() == MostTeams)
            break;
        // Counts the names kept so far, so a blank name uses up neither a number nor a colour
        // entry.
        const int team = int(teams.size());
        const std::optional<int> colour =
            colours && team < colours->size() ? SettingToInteger(colours->at(team)) : std::nullopt;
        const bool readable = colour.has_value() && *colour >= 0 && *colour <= 0xFFFFFF;
        // A bad colour entry costs only its own team the set colour. The text colour follows the
        // colour really used.
        const std::int32_t back = readable ? *colour : PaletteColour(team);
        teams.append({name, back, ReadableTextColour(back)});
    }
    return teams;
}

std::optional<qint64> PointsSetting(const QString &text)
{
    bool ok = false;
    // ok is false for text that is no whole number and for one too large for qint64.
    const qint64 points = text.trimmed().toLongLong(&ok);
    if (!ok || points < 0 || points > MostPoints)
        return std::nullopt;
    return points;
}

qint64 CubePoints(const QString &topicPoints, const QString &cubePoints)
{
    // A cube's 0 is a valid setting and stays 0. With "x" for the cube and "5" for the topic the
    // result is 5.
    return PointsSetting(cubePoints).value_or(PointsSetting(topicPoints).value_or(DefaultPoints));
}
