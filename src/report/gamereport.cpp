// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "gamereport.h"

#include "gamearchive.h"
#include "gamefile.h"
#include "gamejson.h"
#include "teamsetup.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace {

// Puts one cube's figures together from the game's records in a fixed order: the play gives the
// texts and times, the armings give the buzzes, the history gives verdicts and points, and the
// answers fill in verdicts the history left open. The counts come last, as they rest on the
// settled verdicts. Teams has an entry for each team, so a team's number is its index here as in
// the report's Teams.
TQuestionFigures questionOf(const TGame &game, const TCubeKey &cube)
{
    TQuestionFigures question;
    question.Topic = cube.Topic;
    question.Cube = cube.Cube;
    question.Teams.resize(game.TeamCount());
    const TCubePlay *play = game.PlayOf(cube);
    // A cube may have no play; its texts and times then keep their defaults and no answers are
    // read below.
    if (play) {
        question.Question = play->Question;
        question.RightAnswer = play->RightAnswer;
        question.OpenedAtMs = play->OpenedAtMs;
        question.FirstBuzzMs = play->FirstBuzzMs;
    }
    const TCubeBuzzes armings = game.Buzzes(cube);
    for (const QList<TBuzzPlace> &arming : armings) {
        for (qsizetype i = 0; i < arming.size(); ++i) {
            TTeamOutcome &outcome = question.Teams[arming.at(i).Team];
            // A place of 0 marks a team not yet met, so only the first arming it pressed in
            // counts. A team second in one arming and first in the next keeps place 2.
            if (outcome.BuzzPlace == 0) {
                outcome.BuzzPlace = int(i) + 1;
                outcome.Player = arming.at(i).Player;
            }
        }
    }
    // Points add up over the steps while a later verdict replaces an earlier one: a penalty of 200
    // followed by an award of 300 to the same team leaves it Right with 100 points.
    for (const TGameStep &step : game.History()) {
        if (step.Cube != cube)
            continue;
        switch (step.Kind) {
        case TGameStep::Award:
            question.Teams[step.Team].Verdict = TTeamOutcome::Right;
            question.Teams[step.Team].Points += step.Points;
            // The points moved: the presenter took back the first verdict.
            if (step.PreviousHolder >= 0) {
                // If team 0 held 300 and they move to team 1, team 1 gains 300, team 0 falls back
                // to 0 and its verdict is open again. A negative PreviousHolder means nobody held
                // them.
                question.Teams[step.PreviousHolder].Points -= step.Points;
                question.Teams[step.PreviousHolder].Verdict = TTeamOutcome::None;
            }
            break;
        case TGameStep::Penalty:
            question.Teams[step.Team].Verdict = TTeamOutcome::Wrong;
            question.Teams[step.Team].Points -= step.Points;
            break;
        case TGameStep::Shared:
            for (const int team : step.Teams) {
                question.Teams[team].Verdict = TTeamOutcome::Right;
                question.Teams[team].Points += step.Points;
            }
            break;
        case TGameStep::Final:
            question.Teams[step.Team].Verdict = step.Won ? TTeamOutcome::Right : TTeamOutcome::Wrong;
            // The same amount is won or lost, so a lost step of 500 counts as -500.
            question.Teams[step.Team].Points += step.Won ? step.Points : -step.Points;
            break;
        }
    }
    if (play) {
        // The answers may be fewer than the teams, so both sizes bound the loop.
        for (int team = 0; team < play->Answers.size() && team < question.Teams.size(); ++team) {
            TTeamOutcome &outcome = question.Teams[team];
            outcome.Answer = play->Answers.at(team);
            // A verdict from the history wins over the answer. The answer decides only where none
            // was given and the right index is known, and it changes no points.
            if (outcome.Verdict == TTeamOutcome::None && outcome.Answer && play->RightIndex >= 0)
                outcome.Verdict = *outcome.Answer == play->RightIndex ? TTeamOutcome::Right : TTeamOutcome::Wrong;
        }
    }
    for (const TTeamOutcome &outcome : question.Teams) {
        question.RightCount += outcome.Verdict == TTeamOutcome::Right ? 1 : 0;
        question.Played = question.Played || outcome.Verdict != TTeamOutcome::None || outcome.Answer
            || outcome.BuzzPlace > 0;
    }
    return question;
}

// Counted at each call, not stored; it breaks ties when the hardest questions are sorted.
int wrongCount(const TQuestionFigures &question)
{
    return int(std::count_if(question.Teams.cbegin(), question.Teams.cend(),
                             [](const TTeamOutcome &o) { return o.Verdict == TTeamOutcome::Wrong; }));
}

} // namespace

// Teams are appended in the game's order first, because the standings, outcomes and armings all
// refer to a team by its index in that list. The cubes are then added up into the teams' totals,
// and the hardest are picked from the finished Questions.
TGameReport MakeGameReport(const TGame &game, const QString &contentPath)
{
    TGameReport report;
    report.QuizName = GameArchive::QuizName(contentPath);
    report.StartedAtMs = game.StartedAtMs();
    report.Standings = game.Standings();
    for (int team = 0; team < game.TeamCount(); ++team) {
        const std::int32_t colour = team < game.TeamColours().size() ? game.TeamColours().at(team) : PaletteColour(team);
        TTeamFigures figures;
        figures.Name = game.TeamNames().at(team);
        figures.Colour = colour;
        figures.TextColour = ReadableTextColour(colour);
        figures.Score = game.Score(team);
        report.Teams.append(figures);
    }
    for (const TStanding &standing : report.Standings)
        report.Teams[standing.Team].Place = standing.Place;
    // Cubes opened in order, then any the record has that the board lost.
    QList<TCubeKey> cubes = game.Opened();
    for (const TCubePlay &play : game.Plays()) {
        // The check runs against the growing list, so a cube played twice in the record is still
        // added once.
        if (!cubes.contains(TCubeKey{play.Topic, play.Cube}))
            cubes.append({play.Topic, play.Cube});
    }
    for (const TCubeKey &cube : cubes) {
        TQuestionFigures question = questionOf(game, cube);
        for (int team = 0; team < question.Teams.size(); ++team) {
            const TTeamOutcome &outcome = question.Teams.at(team);
            report.Teams[team].Right += outcome.Verdict == TTeamOutcome::Right ? 1 : 0;
            report.Teams[team].Wrong += outcome.Verdict == TTeamOutcome::Wrong ? 1 : 0;
            if (outcome.BuzzPlace == 1 && question.FirstBuzzMs) {
                std::optional<qint64> &fastest = report.Teams[team].FastestBuzzMs;
                // With no time yet, value_or yields the new time itself, so the first one is taken
                // as it is. After 1800 ms, a press at 1250 ms lowers it to 1250.
                fastest = std::min(fastest.value_or(*question.FirstBuzzMs), *question.FirstBuzzMs);
            }
        }
        // Every arming counts here, unlike BuzzPlace: a team first in two armings of one cube
        // gains 2. An arming nobody pressed in has no first entry to read.
        for (const QList<TBuzzPlace> &arming : game.Buzzes(cube)) {
            if (!arming.isEmpty() && arming.constFirst().Team < report.Teams.size())
                ++report.Teams[arming.constFirst().Team].BuzzesWon;
        }
        report.Questions.append(question);
    }
    for (int i = 0; i < report.Questions.size(); ++i) {
        // An unplayed cube has no team right and would otherwise sort among the hardest.
        if (report.Questions.at(i).Played)
            report.Hardest.append(i);
    }
    // Indexes are sorted, so Questions keeps its opening order. With right counts 2, 0, 0 and
    // wrong counts 1, 1, 3 the order becomes 2, 1, 0; full ties stay in opening order.
    std::stable_sort(report.Hardest.begin(), report.Hardest.end(), [&report](int a, int b) {
        const TQuestionFigures &one = report.Questions.at(a);
        const TQuestionFigures &other = report.Questions.at(b);
        if (one.RightCount != other.RightCount)
            return one.RightCount < other.RightCount;
        return wrongCount(one) > wrongCount(other);
    });
    report.Hardest = report.Hardest.mid(0, HardestShown);
    report.Undos = int(std::count_if(game.Events().cbegin(), game.Events().cend(),
                                     [](const TGameEvent &event) { return event.Kind == TGameEvent::Undo; }));
    return report;
}

// Fails only where no game can be made: the file is missing or broken, no team has a usable name,
// or the restoring fails. Lesser damage is gathered in problems and handed over with the report.
TResult<TGameReport> ReadGameReport(const QString &path)
{
    const TGameFile file = ReadGameFile(path);
    if (file.Status == TGameFile::Missing)
        return TFailure{QStringLiteral("soubor neexistuje")};
    if (file.Status == TGameFile::Broken)
        return TFailure{file.Problem};
    QJsonObject object = file.Object;
    QStringList teamNames;
    QStringList problems;
    for (const QJsonValue &team : object.value(QStringLiteral("teams")).toArray()) {
        const QString name = team.toObject().value(QStringLiteral("name")).toString();
        // An entry that is not an object reads as an empty name and is reported the same way.
        if (!name.isEmpty() && !teamNames.contains(name))
            teamNames.append(name);
        else
            problems.append(QStringLiteral("tým bez jména nebo podruhé"));
    }
    if (teamNames.isEmpty())
        return TFailure{QStringLiteral("nejsou v něm týmy")};
    // A list the game cannot do without is taken as empty, and said.
    for (const char *key : {"opened", "history"}) {
        if (!object.value(QLatin1String(key)).isArray()) {
            problems.append(QStringLiteral("seznam „%1“ chybí nebo je poškozený").arg(QLatin1String(key)));
            // Only the copy in memory is mended. The empty list also counts as 0 entries below, so
            // its loss is not reported twice.
            object.insert(QLatin1String(key), QJsonArray());
        }
    }
    const TResult<TRestoredGame> restored = GameFromJson(object, teamNames, [](const TCubeKey &) { return true; });
    if (!restored)
        return TFailure{restored.Reason()};
    const auto listed = [&object](const char *key) { return object.value(QLatin1String(key)).toArray().size(); };
    const qsizetype stepsRead = restored->Game.History().size() + restored->Game.RedoSteps().size();
    // Entries in the file less entries restored: 12 in history and 2 in redo with 13 read back
    // gives 1 lost.
    if (const qsizetype lost = listed("history") + listed("redo") - stepsRead; lost > 0)
        problems.append(QStringLiteral("nečitelné změny bodů: %1").arg(lost));
    if (const qsizetype lost = listed("opened") - restored->Game.Opened().size(); lost > 0)
        problems.append(QStringLiteral("nečitelné otevřené kostky: %1").arg(lost));
    if (restored->RecordDropped > 0)
        problems.append(QStringLiteral("nečitelné záznamy průběhu hry: %1").arg(restored->RecordDropped));
    if (object.contains(QStringLiteral("final")) && !restored->Game.Final())
        problems.append(QStringLiteral("finále nešlo přečíst"));
    TGameReport report = MakeGameReport(restored->Game, object.value(QStringLiteral("content")).toString());
    report.Problems = problems;
    // A game of a file from before the start was kept is dated by its last change.
    if (report.StartedAtMs == 0)
        report.StartedAtMs = QFileInfo(path).lastModified().toMSecsSinceEpoch();
    return report;
}
