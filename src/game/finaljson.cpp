// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "finaljson.h"

#include "gamejson.h"

#include <QJsonArray>

#include <climits>

// Turns a final into JSON and back. In memory a team is an index into the record's lists, in JSON
// it is a name, so reading finds each name in teamNames and the order of the teams may differ
// between the two. Reading is strict about the cube and the scores, without which it gives no
// record, and lenient about the other values, which are left out or take a default.
QJsonObject FinalToJson(const TFinalRecord &final, const QStringList &teamNames)
{
    QJsonArray teams;
    for (int team = 0; team < teamNames.size(); ++team) {
        QJsonObject written{{QStringLiteral("name"), teamNames.at(team)},
                            {QStringLiteral("score"), final.Scores.value(team)}};
        // value() past the end of a list gives an empty optional, so a short list only leaves the
        // key out.
        if (const std::optional<qint64> wager = final.Wagers.value(team))
            written.insert(QStringLiteral("wager"), *wager);
        if (final.Missing.contains(team))
            written.insert(QStringLiteral("missing"), true);
        if (const std::optional<int> answer = final.Answers.value(team))
            written.insert(QStringLiteral("answer"), *answer);
        if (const std::optional<bool> right = final.Right.value(team))
            written.insert(QStringLiteral("right"), *right);
        teams.append(written);
    }
    return {{QStringLiteral("topic"), final.Cube.Topic},
            {QStringLiteral("cube"), final.Cube.Cube},
            {QStringLiteral("closed"), final.WagersClosed},
            {QStringLiteral("revealing"), final.Revealing},
            {QStringLiteral("revealed"), final.Revealed},
            {QStringLiteral("teams"), teams}};
}

std::optional<TFinalRecord> FinalFromJson(const QJsonObject &object, const QStringList &teamNames,
                                          const std::function<bool(const TCubeKey &)> &cubeExists)
{
    const std::optional<qint64> cube = JsonWholeNumber(object.value(QStringLiteral("cube")));
    // The range is checked before the number is narrowed to int: 3000000000 is a whole number but
    // would not fit.
    if (!object.value(QStringLiteral("topic")).isString() || !cube || *cube < 1 || *cube > INT_MAX)
        return std::nullopt;
    TFinalRecord final;
    final.Cube = {object.value(QStringLiteral("topic")).toString(), int(*cube)};
    if (!cubeExists(final.Cube))
        return std::nullopt;
    const qsizetype count = teamNames.size();
    // Every list gets one entry per team, so the indexed writes below stay in range.
    final.Scores = QList<qint64>(count, 0);
    final.Wagers = QList<std::optional<qint64>>(count);
    final.Answers = QList<std::optional<int>>(count);
    final.Right = QList<std::optional<bool>>(count);
    QList<bool> found(count, false);
    for (const QJsonValue &value : object.value(QStringLiteral("teams")).toArray()) {
        const QJsonObject written = value.toObject();
        const int team = int(teamNames.indexOf(written.value(QStringLiteral("name")).toString()));
        const std::optional<qint64> score = JsonWholeNumber(written.value(QStringLiteral("score")));
        // The first usable entry of a name wins: with A 100 and then A 300, A keeps 100. An entry
        // refused for its score does not mark the team as found, so a later one may still count.
        if (team < 0 || found.at(team) || !score || *score < -TGame::MaxScore || *score > TGame::MaxScore)
            continue;
        found[team] = true;
        final.Scores[team] = *score;
        if (const std::optional<qint64> wager = JsonWholeNumber(written.value(QStringLiteral("wager"))))
            final.Wagers[team] = *wager;
        if (written.value(QStringLiteral("missing")).toBool())
            final.Missing.append(team);
        // An answer outside 0 to 3 is dropped alone; the team's score and wager stay.
        if (const std::optional<qint64> answer = JsonWholeNumber(written.value(QStringLiteral("answer")));
            answer && *answer >= 0 && *answer < 4)
            final.Answers[team] = int(*answer);
        // An absent value must stay unset; toBool alone would turn it into false.
        if (written.value(QStringLiteral("right")).isBool())
            final.Right[team] = written.value(QStringLiteral("right")).toBool();
    }
    // The reveal's order rests on every team's score as the final began.
    if (found.contains(false))
        return std::nullopt;
    final.WagersClosed = object.value(QStringLiteral("closed")).toBool();
    final.Revealing = object.value(QStringLiteral("revealing")).toBool();
    // Clamped as a 64-bit number before the narrowing: with three teams 7 becomes 3, -1 becomes 0,
    // and a missing value counts as 0.
    final.Revealed = int(std::clamp<qint64>(JsonWholeNumber(object.value(QStringLiteral("revealed"))).value_or(0), 0, count));
    return final;
}
