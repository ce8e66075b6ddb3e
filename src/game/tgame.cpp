// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tgame.h"

#include <QDateTime>

#include <algorithm>

// Mixes in exactly the fields that operator== compares, so equal keys hash alike. The holders,
// penalties, opened cubes and buzzes are all looked up through it.
size_t qHash(const TCubeKey &key, size_t seed)
{
    return qHashMulti(seed, key.Topic, key.Cube);
}

// Each name gets a score at the same index, and that pairing must last as long as the game. The
// clock is set here because Open and log call it unconditionally.
TGame::TGame(const QStringList &teamNames)
    : m_names(teamNames)
    , m_scores(teamNames.size(), 0)
    , m_now([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

// Sets the score outside the history: no step and no event is made, so Undo cannot take it back.
// Scores and steps may therefore disagree, which is why Undo and Redo check the range again.
bool TGame::SetScore(int team, qint64 score)
{
    if (team < 0 || team >= TeamCount() || score < -MaxScore || score > MaxScore)
        return false;
    m_scores[team] = score;
    return true;
}

bool TGame::Award(const TCubeKey &cube, qint64 points, int team)
{
    if (team < 0 || team >= TeamCount())
        return false;
    // The holder is read before push changes it and is stored in the step, so that an undo can
    // return cube and points. If team 0 holds a cube of 300 and team 1 is awarded it, 300 moves
    // from 0 to 1, and undoing moves it back.
    const int holder = Holder(cube);
    if (holder == team)
        return false;
    return push({TGameStep::Award, cube, team, points, holder, {}, false});
}

// The mark that blocks a second penalty is removed by an undo, after which the same team can be
// penalised for the cube again.
bool TGame::Penalise(const TCubeKey &cube, qint64 points, int team)
{
    if (team < 0 || team >= TeamCount() || Penalised(cube, team))
        return false;
    return push({TGameStep::Penalty, cube, team, points, -1, {}, false});
}

bool TGame::AwardShared(const TCubeKey &cube, qint64 points, const QList<int> &teams)
{
    // Emptiness is tested first because validShared accepts an empty list, and constFirst() below
    // needs an element. For a shared step the scoring reads Teams, not Team.
    if (teams.isEmpty() || !validShared(teams))
        return false;
    return push({TGameStep::Shared, cube, teams.constFirst(), points, -1, teams, false});
}

// The wager is passed as a non-negative amount whether won or lost; the won flag decides its sign.
// Holders and penalties are not touched.
bool TGame::SettleWager(const TCubeKey &cube, int team, qint64 wager, bool won)
{
    if (team < 0 || team >= TeamCount())
        return false;
    return push({TGameStep::Final, cube, team, wager, -1, {}, won});
}

// Repeats are refused because apply would pay such a team twice, while keepsScoresInRange looks at
// one payment at a time.
bool TGame::validShared(const QList<int> &teams) const
{
    QSet<int> seen;
    for (const int team : teams) {
        if (team < 0 || team >= TeamCount() || seen.contains(team))
            return false;
        seen.insert(team);
    }
    return true;
}

// Changes nothing, so callers can refuse a step before any score moves. Team numbers must already
// be valid, as they are used with at().
bool TGame::keepsScoresInRange(const TGameStep &step, int sign) const
{
    if (step.Points < 0 || step.Points > (step.Kind == TGameStep::Final ? MaxScore : MaxPoints))
        return false;
    // Both are bounded far below qint64's range, so the sums cannot overflow.
    auto fits = [this](int team, qint64 change) {
        const qint64 score = m_scores.at(team) + change;
        return score >= -MaxScore && score <= MaxScore;
    };
    // The sign turns the step round for an undo: undoing a penalty of 100 makes points -100, and
    // the penalty branch then tests the score plus 100.
    const qint64 points = sign * step.Points;
    if (step.Kind == TGameStep::Shared)
        return std::all_of(step.Teams.cbegin(), step.Teams.cend(), [&](int team) { return fits(team, points); });
    if (step.Kind == TGameStep::Final)
        return fits(step.Team, step.Won ? points : -points);
    if (step.Kind == TGameStep::Penalty)
        return fits(step.Team, -points);
    // An award that moves points must fit for both teams, or neither score changes.
    return fits(step.Team, points) && (step.PreviousHolder < 0 || fits(step.PreviousHolder, -points));
}

bool TGame::push(const TGameStep &step)
{
    // Checked before the list is cut, so a refused step leaves the redo steps in place. With steps
    // A, B, C and C undone, an accepted D gives A, B, D.
    if (!keepsScoresInRange(step, 1))
        return false;
    // A new step after an undo starts a new future: what was undone is gone.
    m_steps.resize(m_done);
    m_steps.append(step);
    apply(step);
    ++m_done;
    // Indexed by TGameStep::TKind, so the order here must follow that enum.
    static constexpr TGameEvent::TKind kinds[]{TGameEvent::Award, TGameEvent::Penalty, TGameEvent::Shared,
                                                TGameEvent::Final};
    log(kinds[step.Kind], step);
    return true;
}

// The kind may be Undo or Redo, so whether several teams are concerned is read from the step
// itself. Points are logged as the step holds them, without a sign, and an award names only the
// receiving team.
void TGame::log(TGameEvent::TKind kind, const TGameStep &step)
{
    const QList<int> teams = step.Kind == TGameStep::Shared ? step.Teams : QList<int>{step.Team};
    m_events.append({kind, step.Cube.Topic, step.Cube.Cube, teams, step.Points, step.Won, m_now()});
}

// Checks nothing; keepsScoresInRange must have passed first. Any change here needs its exact
// opposite in unapply, or undo and redo would drift apart.
void TGame::apply(const TGameStep &step)
{
    if (step.Kind == TGameStep::Shared) {
        for (const int team : step.Teams)
            m_scores[team] += step.Points;
    } else if (step.Kind == TGameStep::Final) {
        m_scores[step.Team] += step.Won ? step.Points : -step.Points;
    } else if (step.Kind == TGameStep::Award) {
        if (step.PreviousHolder >= 0)
            m_scores[step.PreviousHolder] -= step.Points;
        m_scores[step.Team] += step.Points;
        m_holders.insert(step.Cube, step.Team);
    } else {
        m_scores[step.Team] -= step.Points;
        m_penalties.insert({step.Cube, step.Team});
    }
}

void TGame::unapply(const TGameStep &step)
{
    if (step.Kind == TGameStep::Shared) {
        for (const int team : step.Teams)
            m_scores[team] -= step.Points;
    } else if (step.Kind == TGameStep::Final) {
        m_scores[step.Team] -= step.Won ? step.Points : -step.Points;
    } else if (step.Kind == TGameStep::Award) {
        m_scores[step.Team] -= step.Points;
        // Without an earlier holder the entry is removed altogether, so that Holder reports -1
        // again.
        if (step.PreviousHolder >= 0) {
            m_scores[step.PreviousHolder] += step.Points;
            m_holders.insert(step.Cube, step.PreviousHolder);
        } else {
            m_holders.remove(step.Cube);
        }
    } else {
        m_scores[step.Team] += step.Points;
        m_penalties.remove({step.Cube, step.Team});
    }
}

bool TGame::Undo()
{
    // CanUndo comes first, since with m_done at 0 the index would be -1.
    if (!CanUndo() || !keepsScoresInRange(m_steps.at(m_done - 1), -1))
        return false;
    // The step stays in the list for Redo; only the boundary m_done moves. From 3 it drops to 2,
    // step 2 is taken back, and the log reads that same index.
    unapply(m_steps.at(--m_done));
    log(TGameEvent::Undo, m_steps.at(m_done));
    return true;
}

bool TGame::Redo()
{
    if (!CanRedo() || !keepsScoresInRange(m_steps.at(m_done), 1))
        return false;
    // The mirror of Undo: with m_done at 2, step 2 is applied and m_done becomes 3, so the log has
    // to look at m_done - 1.
    apply(m_steps.at(m_done++));
    log(TGameEvent::Redo, m_steps.at(m_done - 1));
    return true;
}

// Scores and events are left as they are, so both have to be set separately. Nothing is logged,
// which keeps a restored record free of duplicates.
void TGame::Restore(const QList<TGameStep> &done, const QList<TGameStep> &redo)
{
    m_holders.clear();
    m_penalties.clear();
    m_steps.clear();
    auto fits = [this](const TGameStep &step) {
        if (step.Kind == TGameStep::Shared)
            return !step.Teams.isEmpty() && validShared(step.Teams) && step.Points >= 0 && step.Points <= MaxPoints;
        if (step.Kind == TGameStep::Final)
            return step.Team >= 0 && step.Team < TeamCount() && step.Points >= 0 && step.Points <= MaxScore;
        // An award whose previous holder is the team itself is refused, as Award never makes one.
        // Such checks keep later undo and redo within the score list.
        return step.Team >= 0 && step.Team < TeamCount() && step.PreviousHolder >= -1
            && step.PreviousHolder < TeamCount() && step.PreviousHolder != step.Team && step.Points >= 0
            && step.Points <= MaxPoints;
    };
    // The scores are the saved ones; the history only says who holds what.
    for (const TGameStep &step : done) {
        if (!fits(step))
            continue;
        m_steps.append(step);
        if (step.Kind == TGameStep::Award)
            m_holders.insert(step.Cube, step.Team);
        else if (step.Kind == TGameStep::Penalty)
            m_penalties.insert({step.Cube, step.Team});
    }
    // Set between the two loops, as it marks where the done steps end and the redo steps begin.
    // The latter leave no holder or penalty, being undone.
    m_done = m_steps.size();
    for (const TGameStep &step : redo) {
        if (fits(step))
            m_steps.append(step);
    }
}

bool TGame::Open(const TCubeKey &cube)
{
    if (m_openedSet.contains(cube))
        return false;
    // Only a start time of 0 is replaced, so one set through SetStartedAtMs survives further
    // openings.
    if (m_startedAtMs == 0)
        m_startedAtMs = m_now();
    // The set answers lookups and the list keeps the order; both must change together.
    m_openedSet.insert(cube);
    m_opened.append(cube);
    return true;
}

bool TGame::InProgress() const
{
    // The history is not consulted: with no cube opened and all scores back at 0, the game does
    // not count as in progress even if steps remain.
    return !m_opened.isEmpty() || std::any_of(m_scores.cbegin(), m_scores.cend(), [](qint64 s) { return s != 0; });
}

void TGame::Clear()
{
    // Refilled rather than emptied, to keep one score for each team. Names, colours and the clock
    // also stay.
    std::fill(m_scores.begin(), m_scores.end(), 0);
    m_holders.clear();
    m_penalties.clear();
    m_steps.clear();
    // Has to go with the steps; otherwise CanUndo would point into an empty list.
    m_done = 0;
    m_opened.clear();
    m_openedSet.clear();
    m_buzzes.clear();
    m_buzzed.clear();
    m_final.reset();
    m_startedAtMs = 0;
    m_plays.clear();
    m_events.clear();
}

bool TGame::EverAwarded() const
{
    // A restored game of an older file has its steps but no events; a newer one's events keep what was undone.
    const auto gave = [](bool awarding, qint64 points) { return awarding && points > 0; };
    // All steps are searched, including undone ones that wait for redo. Penalties, lost wagers and
    // awards of 0 points do not count, nor do scores set by SetScore.
    return std::any_of(m_steps.cbegin(), m_steps.cend(),
                       [&gave](const TGameStep &step) {
                           return gave(step.Kind != TGameStep::Penalty && (step.Kind != TGameStep::Final || step.Won),
                                       step.Points);
                       })
        || std::any_of(m_events.cbegin(), m_events.cend(), [&gave](const TGameEvent &event) {
               return gave(event.Kind == TGameEvent::Award || event.Kind == TGameEvent::Shared
                               || (event.Kind == TGameEvent::Final && event.Won),
                           event.Points);
           });
}

qsizetype TGame::playIndex(const TCubeKey &cube) const
{
    for (qsizetype i = 0; i < m_plays.size(); ++i) {
        if (m_plays.at(i).Topic == cube.Topic && m_plays.at(i).Cube == cube.Cube)
            return i;
    }
    return -1;
}

// Replacing in place keeps the play at its position, so the order of opening is preserved.
void TGame::SetPlay(const TCubePlay &play)
{
    if (const qsizetype i = playIndex({play.Topic, play.Cube}); i >= 0)
        m_plays[i] = play;
    else
        m_plays.append(play);
}

// The pointer leads into m_plays and must not be kept across SetPlay, SetPlays or Clear, which may
// move or destroy the entry.
const TCubePlay *TGame::PlayOf(const TCubeKey &cube) const
{
    const qsizetype i = playIndex(cube);
    return i >= 0 ? &m_plays.at(i) : nullptr;
}

TCubePlay *TGame::PlayOf(const TCubeKey &cube)
{
    const qsizetype i = playIndex(cube);
    return i >= 0 ? &m_plays[i] : nullptr;
}

void TGame::SetBuzzes(const TCubeKey &cube, const TCubeBuzzes &armings)
{
    if (armings.isEmpty()) {
        // m_buzzed lists exactly the cubes that have an entry in m_buzzes, so it is touched only
        // if something was removed.
        if (m_buzzes.remove(cube))
            m_buzzed.removeOne(cube);
        return;
    }
    // Asked before the insert below, which would make it true. A cube buzzed at again keeps its
    // first position, and its armings are replaced as a whole.
    if (!m_buzzes.contains(cube))
        m_buzzed.append(cube);
    m_buzzes.insert(cube, armings);
}

QList<TStanding> TGame::Standings() const
{
    QList<TStanding> standings;
    for (int team = 0; team < TeamCount(); ++team)
        standings.append({1, team, m_scores.at(team), false});
    // Stable: teams of equal score keep the order of their names.
    std::stable_sort(standings.begin(), standings.end(),
                     [](const TStanding &a, const TStanding &b) { return a.Score > b.Score; });
    for (qsizetype i = 0; i < standings.size(); ++i) {
        // Builds on the place just given to the entry before. Scores 50, 80, 80, 30 sort to teams
        // 1, 2, 0, 3 with places 1, 1, 3, 4: a tie shares a place and the next one is skipped.
        standings[i].Place = i > 0 && standings.at(i).Score == standings.at(i - 1).Score ? standings.at(i - 1).Place
                                                                                      : int(i) + 1;
        // Everyone tied for first is a leader, so at equal scores, as at the start, all teams are.
        standings[i].Leader = standings.at(i).Place == 1;
    }
    return standings;
}
