// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "recordjson.h"

#include "gamejson.h"

#include <QJsonObject>

#include <climits>

namespace {

// The position of each name must equal the value of its TGameEvent::TKind enumerator: EventsToJson
// indexes the list by kind, and EventsFromJson casts the found position back to a kind. Reordering
// either one alone would give saved events another meaning; a new kind needs its name at the same
// place here.
const QStringList &eventKinds()
{
    static const QStringList kinds{QStringLiteral("award"), QStringLiteral("penalty"), QStringLiteral("shared"),
                                   QStringLiteral("final"), QStringLiteral("undo"),    QStringLiteral("redo")};
    return kinds;
}

// The cube an entry names, when it is a cube at all and it still is one.
bool readCube(const QJsonObject &entry, const std::function<bool(const QString &, int)> &cubeExists, QString &topic,
              int &cube)
{
    // The range is tested on the 64-bit number, before int(*number) narrows it, so a huge value in
    // the file is refused instead of wrapping to some other cube.
    const std::optional<qint64> number = JsonWholeNumber(entry.value(QStringLiteral("cube")));
    if (!entry.value(QStringLiteral("topic")).isString() || !number || *number < 1 || *number > INT_MAX)
        return false;
    // Both outputs are filled before cubeExists is asked, so they may hold a vanished cube when
    // the result is false. Callers must drop the entry then.
    topic = entry.value(QStringLiteral("topic")).toString();
    cube = int(*number);
    return cubeExists(topic, cube);
}

// An absent, fractional or negative time becomes 0 and does not cost the entry its place in the
// record.
qint64 readTime(const QJsonObject &entry, const QString &key)
{
    const std::optional<qint64> ms = JsonWholeNumber(entry.value(key));
    return ms && *ms >= 0 ? *ms : 0;
}

} // namespace

QJsonArray PlaysToJson(const QList<TCubePlay> &plays, const QStringList &teamNames)
{
    QJsonArray array;
    for (const TCubePlay &play : plays) {
        QJsonObject written{{QStringLiteral("topic"), play.Topic},
                            {QStringLiteral("cube"), play.Cube},
                            {QStringLiteral("question"), play.Question},
                            {QStringLiteral("right"), play.RightAnswer},
                            {QStringLiteral("opened_ms"), play.OpenedAtMs}};
        // Optional keys are written only when they hold something; PlaysFromJson then leaves the
        // field at its default, -1 here and no value for the first press.
        if (play.RightIndex >= 0)
            written.insert(QStringLiteral("right_index"), play.RightIndex);
        if (play.FirstBuzzMs)
            written.insert(QStringLiteral("first_buzz_ms"), *play.FirstBuzzMs);
        if (!play.Answers.isEmpty()) {
            QJsonArray answers;
            // Bounded by the shorter of the two lists, since at() must not be called past the end
            // of either.
            for (int team = 0; team < play.Answers.size() && team < teamNames.size(); ++team) {
                QJsonObject answer{{QStringLiteral("team"), teamNames.at(team)}};
                // A team that chose nothing is still written, with its name alone. With teams A
                // and B and answers {2, none} the array is [{"team": "A", "answer": 2}, {"team":
                // "B"}]. Even a cube nobody answered thus keeps a non-empty array and is read back
                // as one where all teams were asked.
                if (const std::optional<int> chosen = play.Answers.at(team))
                    answer.insert(QStringLiteral("answer"), *chosen);
                answers.append(answer);
            }
            written.insert(QStringLiteral("answers"), answers);
        }
        array.append(written);
    }
    return array;
}

QJsonArray EventsToJson(const QList<TGameEvent> &events, const QStringList &teamNames)
{
    QJsonArray array;
    for (const TGameEvent &event : events) {
        QJsonArray teams;
        // value() gives an empty name for a number outside the list, where at() would assert.
        for (const int team : event.Teams)
            teams.append(teamNames.value(team));
        QJsonObject written{{QStringLiteral("kind"), eventKinds().at(event.Kind)},
                            {QStringLiteral("topic"), event.Topic},
                            {QStringLiteral("cube"), event.Cube},
                            {QStringLiteral("teams"), teams},
                            {QStringLiteral("points"), event.Points},
                            {QStringLiteral("at_ms"), event.AtMs}};
        if (event.Won)
            written.insert(QStringLiteral("won"), true);
        array.append(written);
    }
    return array;
}

// Adds to dropped without resetting it, so one counter can run through this and EventsFromJson.
QList<TCubePlay> PlaysFromJson(const QJsonArray &array, const QStringList &teamNames,
                               const std::function<bool(const QString &, int)> &cubeExists, int &dropped)
{
    QList<TCubePlay> plays;
    for (const QJsonValue &value : array) {
        // A value that is no object turns into an empty one here, fails readCube and is counted as
        // dropped.
        const QJsonObject entry = value.toObject();
        TCubePlay play;
        if (!readCube(entry, cubeExists, play.Topic, play.Cube)) {
            ++dropped;
            continue;
        }
        play.Question = entry.value(QStringLiteral("question")).toString();
        play.RightAnswer = entry.value(QStringLiteral("right")).toString();
        play.OpenedAtMs = readTime(entry, QStringLiteral("opened_ms"));
        // An index outside 0 to 3 leaves RightIndex at -1; the rest of the play is kept.
        if (const std::optional<qint64> right = JsonWholeNumber(entry.value(QStringLiteral("right_index")));
            right && *right >= 0 && *right < 4)
            play.RightIndex = int(*right);
        if (const std::optional<qint64> first = JsonWholeNumber(entry.value(QStringLiteral("first_buzz_ms")));
            first && *first >= 0)
            play.FirstBuzzMs = *first;
        const QJsonArray answers = entry.value(QStringLiteral("answers")).toArray();
        if (!answers.isEmpty()) {
            // One empty slot for each team of the present game, filled by name, so a changed team
            // order is followed: A with 0 and C with 2, read into a game of C, A, gives {2, 0}.
            // Teams not in the file stay without an answer, and a name listed twice keeps its last
            // valid one.
            play.Answers.resize(teamNames.size());
            for (const QJsonValue &answer : answers) {
                const int team = int(teamNames.indexOf(answer.toObject().value(QStringLiteral("team")).toString()));
                const std::optional<qint64> chosen = JsonWholeNumber(answer.toObject().value(QStringLiteral("answer")));
                if (team >= 0 && chosen && *chosen >= 0 && *chosen < 4)
                    play.Answers[team] = int(*chosen);
            }
        }
        plays.append(play);
    }
    return plays;
}

QList<TGameEvent> EventsFromJson(const QJsonArray &array, const QStringList &teamNames,
                                 const std::function<bool(const QString &, int)> &cubeExists, int &dropped)
{
    QList<TGameEvent> events;
    for (const QJsonValue &value : array) {
        const QJsonObject entry = value.toObject();
        TGameEvent event;
        const qsizetype kind = eventKinds().indexOf(entry.value(QStringLiteral("kind")).toString());
        const std::optional<qint64> points = JsonWholeNumber(entry.value(QStringLiteral("points")));
        for (const QJsonValue &name : entry.value(QStringLiteral("teams")).toArray()) {
            const int team = int(teamNames.indexOf(name.toString()));
            // A repeated name counts once, and a team no longer in the game is passed over; the
            // event survives as long as one team remains.
            if (team >= 0 && !event.Teams.contains(team))
                event.Teams.append(team);
        }
        // MaxScore is the limit for every kind because a wager may go that far. The test of kind
        // also guards the cast below, and readCube runs last, only for entries that are otherwise
        // acceptable.
        if (kind < 0 || !points || *points < 0 || *points > TGame::MaxScore || event.Teams.isEmpty()
            || !readCube(entry, cubeExists, event.Topic, event.Cube)) {
            ++dropped;
            continue;
        }
        event.Kind = TGameEvent::TKind(kind);
        event.Points = *points;
        event.Won = entry.value(QStringLiteral("won")).toBool();
        event.AtMs = readTime(entry, QStringLiteral("at_ms"));
        events.append(event);
    }
    return events;
}
