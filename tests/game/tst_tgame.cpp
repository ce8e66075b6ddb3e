// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tgame.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Plays a history on a game of three teams, each word one step: "a2.3" gives
// cube 3 (worth 100 × 3) to team 2, "p1.3" takes it from team 1, "u" undoes,
// "r" redoes, "n" starts a new game. Teams count from 1 as the keys do.
// Returns how many steps changed something.
int play(TGame &game, const QString &history)
{
    // Refused steps are not counted, so the tables can tell a step that did nothing from one whose
    // effects cancel out.
    int changed = 0;
    for (const QString &word : history.split(u' ', Qt::SkipEmptyParts)) {
        bool done = false;
        // The one-letter words are compared whole and first; the remaining words are told apart by
        // their first letter.
        if (word == QLatin1String("u")) {
            done = game.Undo();
        } else if (word == QLatin1String("r")) {
            done = game.Redo();
        } else if (word == QLatin1String("n")) {
            game.Clear();
            // Clear reports nothing back, so a new game always counts as a change.
            done = true;
        } else if (word.startsWith(u'f')) {
            // f2+300: team 2 wins its wager of 300 in the final; f2-300 loses it.
            const qsizetype sign = word.indexOf(QRegularExpression(QStringLiteral("[+-]")));
            // In "f2+300" the sign is at index 2: the text between gives team 2, passed as 1, the
            // text after gives 300, and the plus means won. "f0-1" passes team -1, which the game
            // must refuse.
            done = game.SettleWager({QStringLiteral("Finále"), 1}, word.mid(1, sign - 1).toInt() - 1,
                                    word.mid(sign + 1).toLongLong(), word.at(sign) == u'+');
        } else if (word.startsWith(u's')) {
            QList<int> teams;
            // From "s1+3.2" this takes "1+3" and so teams 0 and 2. "s.1" yields an empty list,
            // which is how the table asks for an award to nobody.
            for (const QString &team : word.mid(1).section(u'.', 0, 0).split(u'+', Qt::SkipEmptyParts))
                teams.append(team.toInt() - 1);
            const int cube = word.section(u'.', 1).toInt();
            // The points are not divided: "s1+3.2" gives both teams the full 200.
            done = game.AwardShared({QStringLiteral("Téma"), cube}, 100 * cube, teams);
        } else {
            // "p2.3" becomes team 1, cube 3 and 300 points. Numbers outside the three teams are
            // passed on as they are, to test that the game turns them down.
            const int team = word.mid(1).section(u'.', 0, 0).toInt() - 1;
            const int cube = word.section(u'.', 1).toInt();
            const TCubeKey key{QStringLiteral("Téma"), cube};
            // Whatever does not start with "a" is a penalty by now, so a mistyped word in a table
            // would be played as one.
            done = word.startsWith(u'a') ? game.Award(key, 100 * cube, team) : game.Penalise(key, 100 * cube, team);
        }
        changed += done ? 1 : 0;
    }
    return changed;
}

} // namespace

// Tests the game's rules without any file: steps with undo and redo, the limits on scores, the
// opened cubes, and the standings. Every test and every table row starts from a fresh TGame.
class tst_TGame : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a history in the words play understands, with the number of steps that took
    // effect and the scores and holders at the end.
    void histories_data()
    {
        QTest::addColumn<QString>("history");
        QTest::addColumn<int>("changed");
        QTest::addColumn<QList<qint64>>("scores");
        QTest::addColumn<QList<int>>("holders"); // of cubes 1 to 3, team from 1; 0 none

        using S = QList<qint64>;
        using H = QList<int>;
        QTest::newRow("nothing played") << "" << 0 << S{0, 0, 0} << H{0, 0, 0};
        QTest::newRow("an award") << "a1.2" << 1 << S{200, 0, 0} << H{0, 1, 0};
        QTest::newRow("the same team again changes nothing") << "a1.2 a1.2" << 1 << S{200, 0, 0} << H{0, 1, 0};
        // Team 1 loses the 200 it got and team 3 gains them, in one step.
        QTest::newRow("another team's key moves the points") << "a1.2 a3.2" << 2 << S{0, 0, 200} << H{0, 3, 0};
        QTest::newRow("moved and moved back") << "a1.2 a3.2 a1.2" << 3 << S{200, 0, 0} << H{0, 1, 0};
        QTest::newRow("a penalty") << "p2.3" << 1 << S{0, -300, 0} << H{0, 0, 0};
        // The limit is per team and cube: the repeat for team 2 is refused, while team 3 can still
        // be penalised for the same cube. That makes two changes out of three.
        QTest::newRow("a penalty once per team and cube") << "p2.3 p2.3 p3.3" << 2 << S{0, -300, -300} << H{0, 0, 0};
        QTest::newRow("penalised, then the right answer") << "p2.1 a1.1" << 2 << S{100, -100, 0} << H{1, 0, 0};
        QTest::newRow("undo an award") << "a1.2 u" << 2 << S{0, 0, 0} << H{0, 0, 0};
        QTest::newRow("undo a move gives the points back") << "a1.2 a3.2 u" << 3 << S{200, 0, 0} << H{0, 1, 0};
        QTest::newRow("undo a penalty") << "p2.3 u" << 2 << S{0, 0, 0} << H{0, 0, 0};
        QTest::newRow("a penalty undone can be given again") << "p2.3 u p2.3" << 3 << S{0, -300, 0} << H{0, 0, 0};
        // Three steps and three undos make six changes; the fourth undo finds nothing and returns
        // false.
        QTest::newRow("undo back to the start, and no further") << "a1.1 a2.2 p3.3 u u u u" << 6 << S{0, 0, 0}
                                                                << H{0, 0, 0};
        // Three steps, three undos and three redos make nine; the fourth redo has nothing left to
        // do.
        QTest::newRow("redo all of it") << "a1.1 a2.2 a3.2 u u u r r r r" << 9 << S{100, 0, 200} << H{1, 3, 0};
        // The award to team 3 empties the redo list, so the final "r" does nothing and team 2's
        // award stays undone.
        QTest::newRow("a new step after undo drops the redo") << "a1.1 a2.2 u a3.3 r" << 4 << S{100, 0, 300}
                                                              << H{1, 0, 3};
        QTest::newRow("no such team") << "a4.1 a0.1 p9.1" << 0 << S{0, 0, 0} << H{0, 0, 0};
        QTest::newRow("every team right shares the points, nobody holds") << "s1+3.2" << 1 << S{200, 0, 200}
                                                                           << H{0, 0, 0};
        QTest::newRow("a shared award is undone whole") << "a2.1 s1+3.2 u" << 3 << S{0, 100, 0} << H{2, 0, 0};
        QTest::newRow("and redone whole") << "s1+2+3.1 u r" << 3 << S{100, 100, 100} << H{0, 0, 0};
        // Team 1 keeps the cube and its first 200, and the shared award adds 200 to each team: 400
        // and 200. A shared award neither takes points from the holder nor changes who holds.
        QTest::newRow("a shared award beside a held cube") << "a1.2 s1+2.2" << 2 << S{400, 200, 0} << H{0, 1, 0};
        QTest::newRow("a wager won and one lost in the final") << "a1.1 f1+300 f2-200" << 3 << S{400, -200, 0}
                                                                << H{1, 0, 0};
        QTest::newRow("a final's wager undone and redone") << "f3-5000000 u r" << 3 << S{0, 0, -5000000} << H{0, 0, 0};
        QTest::newRow("no such team settles nothing") << "f4+1 f0-1" << 0 << S{0, 0, 0} << H{0, 0, 0};
        // The step is refused as a whole: in "s1+4.1" team 1 gets nothing either, although it
        // exists.
        QTest::newRow("no team, a team twice or no such team shares nothing") << "s.1 s1+1.1 s1+4.1" << 0
                                                                               << S{0, 0, 0} << H{0, 0, 0};
        // Two steps and the new game make three changes; the undo after it must not bring back
        // anything from the old game.
        QTest::newRow("a new game clears all, undo has nothing") << "a1.1 p2.2 n u" << 3 << S{0, 0, 0}
                                                                 << H{0, 0, 0};
    }

    void histories()
    {
        QFETCH(QString, history);
        QFETCH(int, changed);
        QFETCH(QList<qint64>, scores);
        QFETCH(QList<int>, holders);
        TGame game({QStringLiteral("Červení"), QStringLiteral("Modří"), QStringLiteral("Zelení")});
        QCOMPARE(play(game, history), changed);
        QList<qint64> seenScores;
        QList<int> seenHolders;
        for (int team = 0; team < 3; ++team)
            seenScores.append(game.Score(team));
        // Holder gives a team from 0, or -1 for none, so adding one matches the table, where 0
        // means nobody. The topic must be the one play uses.
        for (int cube = 1; cube <= 3; ++cube)
            seenHolders.append(game.Holder({QStringLiteral("Téma"), cube}) + 1);
        QCOMPARE(seenScores, scores);
        QCOMPARE(seenHolders, holders);
        // Whatever was undone and redone, the history adds up to the scores.
        QList<qint64> fromHistory(3, 0);
        for (const TGameStep &step : game.History()) {
            // Teams lists those who share an award. It has to be empty for the other kinds of
            // step, or their points would be counted twice here.
            for (const int team : step.Teams)
                fromHistory[team] += step.Points;
            // A wager goes up or down by its own result, so it cannot be summed by kind like
            // awards and penalties.
            if (step.Kind == TGameStep::Final)
                fromHistory[step.Team] += step.Won ? step.Points : -step.Points;
            else if (step.Kind != TGameStep::Shared)
                fromHistory[step.Team] += step.Kind == TGameStep::Award ? step.Points : -step.Points;
            // A moved cube also takes the points from its former holder. For "a1.2 a3.2" the sum
            // is +200 for team 1, then +200 for team 3 and -200 for team 1, which gives 0, 0, 200.
            if (step.PreviousHolder >= 0)
                fromHistory[step.PreviousHolder] -= step.Points;
        }
        QCOMPARE(fromHistory, scores);
    }

    // A score never leaves the range the standings show: a step that would
    // take one past it is refused, whether done, undone or done again.
    void scoresStayInRange_data()
    {
        QTest::addColumn<qint64>("start"); // team 1's score before
        // "a" awards, "p" penalises, "u" undoes, "r" redoes (team 1, cube 1); "top-N"
        // sets team 1's score to N below the top, as a restored game's saved scores do.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<qint64>("points");
        QTest::addColumn<qint64>("score");
        const qint64 top = TGame::MaxScore;
        // The limit itself is allowed: top - 100 plus 100 is exactly the top.
        QTest::newRow("an award up to the top") << top - 100 << "a" << qint64(100) << top;
        // One point more than fits, as top - 99 plus 100 is top + 1. The award is refused and not
        // cut down to the limit, so the score stays put.
        QTest::newRow("an award past the top is refused") << top - 99 << "a" << qint64(100) << top - 99;
        QTest::newRow("a shared award past the top is refused for every team") << top - 99 << "s" << qint64(100)
                                                                                 << top - 99;
        QTest::newRow("a penalty past the bottom is refused") << -top + 99 << "p" << qint64(100) << -top + 99;
        // The penalty takes 100, then the score is set to top - 99. Giving the 100 back would pass
        // the top, so undo has to refuse, although the step itself was valid when made.
        QTest::newRow("undoing a penalty past the top is refused") << qint64(0) << "p top-99 u" << qint64(100) << top - 99;
        QTest::newRow("redoing an award past the top is refused") << qint64(0) << "a u top-99 r" << qint64(100) << top - 99;
        // Here the score has plenty of room; it is the size of the points that is refused.
        QTest::newRow("points beyond any cube's are refused") << qint64(0) << "a" << TGame::MaxPoints + 1 << qint64(0);
        QTest::newRow("negative points are refused") << qint64(0) << "a" << qint64(-5) << qint64(0);
    }

    void scoresStayInRange()
    {
        QFETCH(qint64, start);
        QFETCH(QString, steps);
        QFETCH(qint64, points);
        QFETCH(qint64, score);
        TGame game({QStringLiteral("Červení"), QStringLiteral("Modří")});
        game.SetScore(0, start);
        const TCubeKey cube{QStringLiteral("Téma"), 1};
        // A word other than the four single letters and "s" is taken as "top-N"; mid(4) skips
        // "top-" and leaves the number.
        for (const QString &step : steps.split(u' ')) {
            if (step == QLatin1String("a"))
                game.Award(cube, points, 0);
            else if (step == QLatin1String("s"))
                game.AwardShared(cube, points, {1, 0});
            else if (step == QLatin1String("p"))
                game.Penalise(cube, points, 0);
            else if (step == QLatin1String("u"))
                game.Undo();
            else if (step == QLatin1String("r"))
                game.Redo();
            else
                game.SetScore(0, TGame::MaxScore - step.mid(4).toLongLong());
        }
        QCOMPARE(game.Score(0), score);
        // The shared award names this team first, and it has room for the points. It must still
        // end at zero, so all teams have to be checked before any is paid.
        QCOMPARE(game.Score(1), qint64(0));
    }

    // Covers which cubes are opened and when a game counts as being in progress.
    void board()
    {
        TGame game({QStringLiteral("A")});
        QVERIFY(!game.InProgress());
        QVERIFY(game.Open({QStringLiteral("Zeměpis"), 3}));
        // Opening the same cube again is refused and adds no second entry, which is why only two
        // are counted below.
        QVERIFY(!game.Open({QStringLiteral("Zeměpis"), 3}));
        // The same number under another topic is a different cube; the key is both parts together.
        QVERIFY(game.Open({QStringLiteral("Příroda"), 3}));
        QVERIFY(game.IsOpened({QStringLiteral("Zeměpis"), 3}));
        QVERIFY(!game.IsOpened({QStringLiteral("Zeměpis"), 4}));
        QCOMPARE(game.Opened().size(), 2);
        QVERIFY(game.InProgress());
        game.Clear();
        QVERIFY(!game.InProgress());
        QVERIFY(!game.IsOpened({QStringLiteral("Zeměpis"), 3}));
        // A score alone is a game in progress too.
        game.SetScore(0, -5);
        QVERIFY(game.InProgress());
    }

    // The scores are given by team, while places and teams are given in the order of the ranking,
    // so the two kinds of column do not line up.
    void standings_data()
    {
        QTest::addColumn<QList<qint64>>("scores");
        QTest::addColumn<QList<int>>("places"); // of the ranked teams
        QTest::addColumn<QList<int>>("teams");  // the ranked teams, from 0
        QTest::addColumn<int>("leaders");

        using S = QList<qint64>;
        using I = QList<int>;
        QTest::newRow("all different") << S{100, 300, 200} << I{1, 2, 3} << I{1, 2, 0} << 1;
        // Two teams share first place and the next one is third, as places count the teams ahead.
        // Both at the top are leaders.
        QTest::newRow("a tie at the top shares the lead") << S{300, 300, 200} << I{1, 1, 3} << I{0, 1, 2} << 2;
        // The teams with 50 points share second place and the last is fourth. Equal scores keep
        // the order of the teams, so 0 comes before 2.
        QTest::newRow("a tie below the leader") << S{50, 300, 50, 10} << I{1, 2, 2, 4} << I{1, 0, 2, 3} << 1;
        // Zero is a score like any other: with nothing played yet, every team is first and every
        // team leads.
        QTest::newRow("all at zero") << S{0, 0, 0} << I{1, 1, 1} << I{0, 1, 2} << 3;
        QTest::newRow("negative scores come last") << S{-100, 0, 100} << I{1, 2, 3} << I{2, 1, 0} << 1;
        QTest::newRow("one team") << S{7} << I{1} << I{0} << 1;
    }

    void standings()
    {
        QFETCH(QList<qint64>, scores);
        QFETCH(QList<int>, places);
        QFETCH(QList<int>, teams);
        QFETCH(int, leaders);
        QStringList names;
        for (int i = 0; i < scores.size(); ++i)
            names.append(QString::number(i));
        TGame game(names);
        // Sets the scores directly, without steps, as only the ranking is tested here.
        for (int i = 0; i < scores.size(); ++i)
            game.SetScore(i, scores.at(i));
        QList<int> seenPlaces;
        QList<int> seenTeams;
        int seenLeaders = 0;
        for (const TStanding &standing : game.Standings()) {
            seenPlaces.append(standing.Place);
            seenTeams.append(standing.Team);
            // Ties each entry's score to the team it names, which comparing places and teams
            // separately would not show.
            QCOMPARE(standing.Score, scores.at(standing.Team));
            seenLeaders += standing.Leader ? 1 : 0;
        }
        QCOMPARE(seenPlaces, places);
        QCOMPARE(seenTeams, teams);
        QCOMPARE(seenLeaders, leaders);
    }
};

// The generated moc source is included after the class, because a class with Q_OBJECT that is
// defined in a .cpp file has no header for moc to work from.
QTEST_GUILESS_MAIN(tst_TGame)
#include "tst_tgame.moc"
