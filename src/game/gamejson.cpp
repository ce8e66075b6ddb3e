// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "gamejson.h"

#include "finaljson.h"
#include "playername.h"
#include "recordjson.h"

#include <QJsonArray>

#include <algorithm>
#include <climits>

namespace {

// Teams are written by name, not index, so a step finds its team again when the order of the teams
// has changed.
QJsonObject stepToJson(const TGame &game, const TGameStep &step)
{
    // The step's kind is the index into this list, so its order must match the values of the enum,
    // and a new kind needs its word here. GameFromJson compares with the same words; one it does
    // not know makes it leave the step out.
    static const QStringList kinds{QStringLiteral("award"), QStringLiteral("penalty"), QStringLiteral("shared"),
                                   QStringLiteral("final")};
    QJsonObject object{{QStringLiteral("kind"), kinds.at(step.Kind)},
                       {QStringLiteral("topic"), step.Cube.Topic},
                       {QStringLiteral("cube"), step.Cube.Cube},
                       {QStringLiteral("points"), step.Points}};
    if (step.Kind == TGameStep::Shared) {
        QJsonArray teams;
        for (const int team : step.Teams)
            teams.append(game.TeamNames().value(team));
        object.insert(QStringLiteral("teams"), teams);
    } else {
        object.insert(QStringLiteral("team"), game.TeamNames().value(step.Team));
    }
    // A negative holder means there was none, and the key is then left out; GameFromJson reads the
    // missing key back as -1.
    if (step.PreviousHolder >= 0)
        object.insert(QStringLiteral("from"), game.TeamNames().value(step.PreviousHolder));
    if (step.Kind == TGameStep::Final)
        object.insert(QStringLiteral("won"), step.Won);
    return object;
}

// The teams of a shared step by name; those gone are left out, and so is the
// step when none is left.
QList<int> sharedTeams(const QJsonObject &step, const QStringList &teamNames)
{
    // A name written twice counts once: "Red", "Gone", "Red" in a game of Red and Blue gives just
    // the index of Red. The order of the file is kept.
    QList<int> teams;
    for (const QJsonValue &name : step.value(QStringLiteral("teams")).toArray()) {
        const int team = int(teamNames.indexOf(name.toString()));
        if (team >= 0 && !teams.contains(team))
            teams.append(team);
    }
    return teams;
}

QJsonArray stepsToJson(const TGame &game, const QList<TGameStep> &steps)
{
    QJsonArray array;
    for (const TGameStep &step : steps)
        array.append(stepToJson(game, step));
    return array;
}

// Nests three levels: cubes, the armings of a cube, and the presses of an arming in their order.
// That order is carried by the arrays alone, with no rank written, so it must not be changed on
// the way.
QJsonArray buzzesToJson(const TGame &game)
{
    QJsonArray cubes;
    for (const TCubeKey &cube : game.BuzzedCubes()) {
        QJsonArray armings;
        for (const QList<TBuzzPlace> &order : game.Buzzes(cube)) {
            QJsonArray places;
            for (const TBuzzPlace &place : order) {
                QJsonObject written{{QStringLiteral("team"), game.TeamNames().value(place.Team)},
                                    {QStringLiteral("gap_ms"), place.GapMs}};
                // The two optional keys are written only when they say something; reading takes
                // their absence as no near tie and no player.
                if (place.NearTie)
                    written.insert(QStringLiteral("near_tie"), true);
                if (!place.Player.isEmpty())
                    written.insert(QStringLiteral("player"), place.Player);
                places.append(written);
            }
            armings.append(places);
        }
        cubes.append(QJsonObject{{QStringLiteral("topic"), cube.Topic},
                                 {QStringLiteral("cube"), cube.Cube},
                                 {QStringLiteral("armings"), armings}});
    }
    return cubes;
}

QString cubeName(const TCubeKey &cube)
{
    return QStringLiteral("„%1“, kostka %2").arg(cube.Topic).arg(cube.Cube);
}

} // namespace

std::optional<qint64> JsonWholeNumber(const QJsonValue &value)
{
    // A number in quotes is no number here: "3" gives none, while 3 and 3.0 both give 3.
    if (!value.isDouble())
        return std::nullopt;
    // Up to 9e15, just below 2 to the 53rd, a double holds whole numbers exactly, so what passes
    // is the number that was written. 3.5 fails because it comes back from qint64 as 3, and the
    // negated range test turns NaN away too.
    const double number = value.toDouble();
    // The range first: converting a double beyond qint64's is undefined.
    if (!(number >= -9e15 && number <= 9e15) || number != double(qint64(number)))
        return std::nullopt;
    return qint64(number);
}

QJsonObject GameToJson(const TGame &game, const QString &contentPath)
{
    QJsonArray teams;
    for (int team = 0; team < game.TeamCount(); ++team) {
        QJsonObject written{{QStringLiteral("name"), game.TeamNames().at(team)},
                            {QStringLiteral("score"), game.Score(team)}};
        // The list of colours may be shorter than the list of teams; a team beyond its end is
        // written without one.
        if (team < game.TeamColours().size())
            written.insert(QStringLiteral("colour"), game.TeamColours().at(team));
        teams.append(written);
    }
    QJsonArray opened;
    for (const TCubeKey &cube : game.Opened())
        opened.append(QJsonObject{{QStringLiteral("topic"), cube.Topic}, {QStringLiteral("cube"), cube.Cube}});
    // These keys are in every saved game, with empty arrays where there is nothing; those added
    // below appear only when the game has such data, so a reader must cope without them.
    QJsonObject object{{QStringLiteral("version"), GameFileVersion},
                       {QStringLiteral("content"), contentPath},
                       {QStringLiteral("teams"), teams},
                       {QStringLiteral("opened"), opened},
                       {QStringLiteral("history"), stepsToJson(game, game.History())},
                       {QStringLiteral("redo"), stepsToJson(game, game.RedoSteps())}};
    if (game.Final())
        object.insert(QStringLiteral("final"), FinalToJson(*game.Final(), game.TeamNames()));
    // A game played without buzzers is written as before them.
    if (!game.BuzzedCubes().isEmpty())
        object.insert(QStringLiteral("buzzes"), buzzesToJson(game));
    if (game.StartedAtMs() > 0)
        object.insert(QStringLiteral("started_ms"), game.StartedAtMs());
    if (!game.Plays().isEmpty())
        object.insert(QStringLiteral("plays"), PlaysToJson(game.Plays(), game.TeamNames()));
    if (!game.Events().isEmpty())
        object.insert(QStringLiteral("events"), EventsToJson(game.Events(), game.TeamNames()));
    return object;
}

// Fails only when the file as a whole is unusable: a wrong version or a main list missing. A
// single entry that no longer fits the present teams or cubes is left out and the rest is
// restored. Names in the file are matched against teamNames, so the indices in the result are
// those of the present game.
TResult<TRestoredGame> GameFromJson(const QJsonObject &object, const QStringList &teamNames,
                                    const std::function<bool(const TCubeKey &)> &cubeExists)
{
    auto fail = [](const QString &why) -> TResult<TRestoredGame> { return TFailure{why}; };
    const std::optional<qint64> version = JsonWholeNumber(object.value(QStringLiteral("version")));
    if (!version)
        return fail(QStringLiteral("chybí v něm verze"));
    if (*version != GameFileVersion)
        return fail(QStringLiteral("je ve verzi %1, tento program čte verzi %2").arg(*version).arg(GameFileVersion));
    // Redo is not among the required lists: without it toArray gives an empty one and the game
    // merely has nothing to redo.
    for (const char *key : {"teams", "opened", "history"}) {
        if (!object.value(QLatin1String(key)).isArray())
            return fail(QStringLiteral("chybí v něm seznam „%1“").arg(QLatin1String(key)));
    }

    // Starts from a new game of the present teams, so a team the file does not know keeps the
    // score TGame gave it.
    TRestoredGame restored{TGame(teamNames), {}};
    TGame &game = restored.Game;
    // One slot per present team, empty until a valid colour is read for it.
    QList<std::optional<std::int32_t>> colours(teamNames.size());
    for (const QJsonValue &value : object.value(QStringLiteral("teams")).toArray()) {
        const QString name = value.toObject().value(QStringLiteral("name")).toString();
        const int team = int(teamNames.indexOf(name));
        const std::optional<qint64> score = JsonWholeNumber(value.toObject().value(QStringLiteral("score")));
        // A name that is unknown, a score that is not whole and a score SetScore refuses all end
        // in the same message. The colour is looked at only once the score is in, and one outside
        // 0 to 0xFFFFFF is passed over without a word.
        if (team < 0 || !score || !game.SetScore(team, *score))
            restored.Dropped.append(QStringLiteral("tým „%1“").arg(name));
        else if (const std::optional<qint64> colour = JsonWholeNumber(value.toObject().value(QStringLiteral("colour")));
                 colour && *colour >= 0 && *colour <= 0xFFFFFF)
            colours[team] = std::int32_t(*colour);
    }
    // Colours are set for all teams or for none: with three teams and two known colours
    // SetTeamColours is not called, since a shorter list could not say whose colour is missing.
    if (std::all_of(colours.cbegin(), colours.cend(), [](const std::optional<std::int32_t> &c) { return bool(c); })) {
        QList<std::int32_t> known;
        for (const std::optional<std::int32_t> &colour : colours)
            known.append(*colour);
        game.SetTeamColours(known);
    }
    // Reads the cube key shared by opened cubes, steps, buzzes and the final. It checks form
    // alone; whether the cube still exists is asked separately, so a cube that is gone can still
    // be named in a message.
    auto cubeOf = [](const QJsonObject &o) -> std::optional<TCubeKey> {
        const std::optional<qint64> number = JsonWholeNumber(o.value(QStringLiteral("cube")));
        // Cubes count from 1, and the upper bound keeps the cast to int from changing the number.
        if (!o.value(QStringLiteral("topic")).isString() || !number || *number < 1 || *number > INT_MAX)
            return std::nullopt;
        return TCubeKey{o.value(QStringLiteral("topic")).toString(), int(*number)};
    };
    for (const QJsonValue &value : object.value(QStringLiteral("opened")).toArray()) {
        const std::optional<TCubeKey> cube = cubeOf(value.toObject());
        // An entry without a readable key is skipped silently, as there is no cube to name.
        if (cube && cubeExists(*cube))
            game.Open(*cube);
        else if (cube)
            restored.Dropped.append(cubeName(*cube));
    }
    // Turns a list of steps back into TGameStep values in the file's order, leaving out those that
    // do not fit. The report flag is set for the history only, so steps lost from redo are not
    // listed.
    auto stepsOf = [&](const QString &key, bool report) {
        QList<TGameStep> steps;
        for (const QJsonValue &value : object.value(key).toArray()) {
            const QJsonObject o = value.toObject();
            const std::optional<TCubeKey> cube = cubeOf(o);
            const int team = int(teamNames.indexOf(o.value(QStringLiteral("team")).toString()));
            const std::optional<qint64> points = JsonWholeNumber(o.value(QStringLiteral("points")));
            const QString kind = o.value(QStringLiteral("kind")).toString();
            const bool award = kind == QLatin1String("award");
            const bool shared = kind == QLatin1String("shared");
            const bool final = kind == QLatin1String("final");
            const QList<int> teams = shared ? sharedTeams(o, teamNames) : QList<int>();
            // A shared step needs at least one team that is still here, any other kind its one
            // team.
            const bool teamKnown = shared ? !teams.isEmpty() : team >= 0;
            // The order matters: cube must be known to hold a value before it is dereferenced for
            // cubeExists.
            if (!cube || !cubeExists(*cube) || !teamKnown || !points
                || (!award && !shared && !final && kind != QLatin1String("penalty"))) {
                // A team that is gone is listed once, as a team.
                if (report && cube && !cubeExists(*cube))
                    restored.Dropped.append(QStringLiteral("body za %1").arg(cubeName(*cube)));
                continue;
            }
            // A previous holder who is gone becomes -1, the same as none, and the step itself
            // stays.
            const int from = o.contains(QStringLiteral("from"))
                ? int(teamNames.indexOf(o.value(QStringLiteral("from")).toString()))
                : -1;
            // The test above has made sure teams is not empty, so constFirst has something to
            // return. If Red and Blue shared a step and Red is gone, Blue becomes its team and the
            // points stay as written. The previous holder is passed on only for awards and
            // penalties.
            if (shared)
                steps.append({TGameStep::Shared, *cube, teams.constFirst(), *points, -1, teams, false});
            else if (final)
                steps.append({TGameStep::Final, *cube, team, *points, -1, {}, o.value(QStringLiteral("won")).toBool()});
            else
                steps.append({award ? TGameStep::Award : TGameStep::Penalty, *cube, team, *points, from, {}, false});
        }
        return steps;
    };
    // C++ leaves open which argument is evaluated first. That does no harm, as only the history's
    // call adds to Dropped.
    game.Restore(stepsOf(QStringLiteral("history"), true), stepsOf(QStringLiteral("redo"), false));
    // A press of a team that is gone is left out; the gaps of the others stand.
    for (const QJsonValue &value : object.value(QStringLiteral("buzzes")).toArray()) {
        const std::optional<TCubeKey> cube = cubeOf(value.toObject());
        if (!cube || !cubeExists(*cube))
            continue;
        TCubeBuzzes armings;
        for (const QJsonValue &arming : value.toObject().value(QStringLiteral("armings")).toArray()) {
            QList<TBuzzPlace> order;
            for (const QJsonValue &place : arming.toArray()) {
                const int team = int(teamNames.indexOf(place.toObject().value(QStringLiteral("team")).toString()));
                const std::optional<qint64> gap = JsonWholeNumber(place.toObject().value(QStringLiteral("gap_ms")));
                // A player name that PlayerName refuses becomes empty, but the press itself is
                // kept with its team and gap.
                if (team >= 0 && gap && *gap >= 0)
                    order.append({team, *gap, place.toObject().value(QStringLiteral("near_tie")).toBool(),
                                  PlayerName(place.toObject().value(QStringLiteral("player")).toString()).value_or(QString())});
            }
            // An arming that has lost all its presses is dropped, so no empty order reaches the
            // game.
            if (!order.isEmpty())
                armings.append(order);
        }
        game.SetBuzzes(*cube, armings);
    }
    if (object.contains(QStringLiteral("final"))) {
        const QJsonObject final = object.value(QStringLiteral("final")).toObject();
        // When FinalFromJson gives none, the game is left without a final. The loss is listed only
        // if the object still names a cube, since the message is built from it.
        if (std::optional<TFinalRecord> record = FinalFromJson(final, teamNames, cubeExists))
            game.SetFinal(record);
        else if (const std::optional<TCubeKey> cube = cubeOf(final))
            restored.Dropped.append(QStringLiteral("finále %1").arg(cubeName(*cube)));
    }
    // Zero and below count as no start, just as GameToJson writes the key only for a start above
    // zero.
    if (const std::optional<qint64> started = JsonWholeNumber(object.value(QStringLiteral("started_ms")));
        started && *started > 0)
        game.SetStartedAtMs(*started);
    // The record serves the report alone: what no longer fits is left out unsaid.
    auto stillThere = [&cubeExists](const QString &topic, int cube) { return cubeExists({topic, cube}); };
    // Files without these keys give empty arrays. What both readers leave out goes to
    // RecordDropped and not to Dropped, so losses in the record stay apart from losses in the
    // game.
    game.SetPlays(PlaysFromJson(object.value(QStringLiteral("plays")).toArray(), teamNames, stillThere,
                                restored.RecordDropped));
    game.SetEvents(EventsFromJson(object.value(QStringLiteral("events")).toArray(), teamNames, stillThere,
                                  restored.RecordDropped));
    // Several steps may name one lost cube: three awards for it add the same line three times, and
    // one remains.
    restored.Dropped.removeDuplicates();
    return restored;
}
