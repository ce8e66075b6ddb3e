// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "gamejson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// Tests refer to teams by their index here: 0 Červení, 1 Modří, 2 Zelení. The saved file names
// them instead, which is what lets a game be matched to a changed list of teams.
const QStringList Teams{QStringLiteral("Červení"), QStringLiteral("Modří"), QStringLiteral("Zelení")};
const TCubeKey Cube1{QStringLiteral("Zeměpis"), 1};
const TCubeKey Cube2{QStringLiteral("Zeměpis"), 2};
const TCubeKey Cube3{QStringLiteral("Zeměpis"), 3};

// Passed to GameFromJson as the check of whether a cube still exists. Saying yes to each one
// stands for a quiz whose cubes have not changed.
bool anyCube(const TCubeKey &)
{
    return true;
}

// Through the bytes of a file, as a restarted program reads it.
QJsonObject throughFile(const QJsonObject &object)
{
    // Comparing the object in memory would not show what is lost in the text. If the bytes could
    // not be parsed, the result would be an empty object and the checks after it would fail.
    return QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
}

} // namespace

// Drives a TGame through its changes, turns it into JSON with GameToJson and back with
// GameFromJson, and compares the two games. Most round trips pass through throughFile, so that
// they see what the text keeps. Other tests change the teams or cubes between saving and
// restoring, or start from JSON written by hand, to fix what is dropped, what is reported and what
// refuses the whole file.
class tst_GameJson : public QObject
{
    Q_OBJECT

private slots:
    void afterEachChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<qint64>>("scores");
        QTest::addColumn<int>("history");
        QTest::addColumn<int>("redo");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("lastStep"); // kind team from, of the last step done

        using S = QList<qint64>;
        QTest::newRow("an opened cube") << "open" << S{0, 0, 0} << 0 << 0 << 1 << "";
        QTest::newRow("an award") << "award" << S{300, 0, 0} << 1 << 0 << 1 << "award Červení -";
        // The dash stands for a step without a "from", that is, points not taken over from another
        // team.
        QTest::newRow("a move") << "move" << S{0, 300, 0} << 2 << 0 << 1 << "award Modří Červení";
        // The award of 300 to Červení stays, and Zelení go below zero: a penalty is a step of its
        // own and moves no points between teams.
        QTest::newRow("a penalty") << "penalty" << S{300, 0, -300} << 2 << 0 << 1 << "penalty Zelení -";
        // The move is taken back, so Červení hold the 300 again; one step is left in the history
        // and one waits in redo.
        QTest::newRow("an undo") << "undo" << S{300, 0, 0} << 1 << 1 << 1 << "award Červení -";
        QTest::newRow("a redo") << "redo" << S{0, 300, 0} << 2 << 0 << 1 << "award Modří Červení";
        QTest::newRow("a new game") << "new" << S{0, 0, 0} << 0 << 0 << 0 << "";
    }

    void afterEachChange()
    {
        QFETCH(QString, change);
        QFETCH(QList<qint64>, scores);
        QFETCH(int, history);
        QFETCH(int, redo);
        QFETCH(int, opened);
        QFETCH(QString, lastStep);
        TGame game(Teams);
        game.Open(Cube1);
        // All rows but the first start from 300 points for Červení; the changes below build on
        // that award.
        if (change != QLatin1String("open"))
            game.Award(Cube1, 300, 0);
        // Awarding the same cube to a second team moves the points: Červení fall from 300 to 0 and
        // Modří rise to 300. The redo row needs this step as well, to have something to take back
        // and repeat.
        if (change == QLatin1String("move") || change == QLatin1String("redo"))
            game.Award(Cube1, 300, 1);
        if (change == QLatin1String("penalty"))
            game.Penalise(Cube1, 300, 2);
        if (change == QLatin1String("undo")) {
            game.Award(Cube1, 300, 1);
            game.Undo();
        }
        if (change == QLatin1String("redo"))
            game.Undo(), game.Redo();
        // A new game also forgets the opened cubes, so that row expects empty lists throughout and
        // scores of zero.
        if (change == QLatin1String("new"))
            game.Clear();

        const QJsonObject object = throughFile(GameToJson(game, QStringLiteral("/kvizy/nastaveni.dat")));
        QCOMPARE(object.value(QStringLiteral("version")).toInt(), 1);
        QCOMPARE(object.value(QStringLiteral("content")).toString(), QStringLiteral("/kvizy/nastaveni.dat"));
        const QJsonArray teams = object.value(QStringLiteral("teams")).toArray();
        QCOMPARE(teams.size(), 3);
        QList<qint64> seen;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(teams.at(i).toObject().value(QStringLiteral("name")).toString(), Teams.at(i));
            // Read as a 64-bit integer, the type the scores have in the game.
            seen.append(teams.at(i).toObject().value(QStringLiteral("score")).toInteger());
        }
        QCOMPARE(seen, scores);
        QCOMPARE(object.value(QStringLiteral("history")).toArray().size(), history);
        QCOMPARE(object.value(QStringLiteral("redo")).toArray().size(), redo);
        QCOMPARE(object.value(QStringLiteral("opened")).toArray().size(), opened);
        if (opened > 0) {
            const QJsonObject cube = object.value(QStringLiteral("opened")).toArray().first().toObject();
            QCOMPARE(cube.value(QStringLiteral("topic")).toString(), Cube1.Topic);
            QCOMPARE(cube.value(QStringLiteral("cube")).toInt(), 1);
        }
        if (history > 0) {
            // The history runs from the oldest step to the newest, so the last entry is the latest
            // step still in force. An undone step is not here but in the redo list.
            const QJsonObject step = object.value(QStringLiteral("history")).toArray().last().toObject();
            QCOMPARE(step.value(QStringLiteral("topic")).toString(), Cube1.Topic);
            QCOMPARE(step.value(QStringLiteral("points")).toInteger(), 300);
            // A missing "from" is read as "-", which makes the three parts comparable with the
            // row's text.
            QCOMPARE(QStringList({step.value(QStringLiteral("kind")).toString(), step.value(QStringLiteral("team")).toString(),
                                  step.value(QStringLiteral("from")).toString(QStringLiteral("-"))})
                         .join(u' '),
                     lastStep);
        }
    }

    // What the report needs comes back from the file as it went in; a cube
    // that is gone takes its entries with it, a team that is gone its answer.
    void theRecordOutlivesTheFile()
    {
        TGame game(Teams);
        // A fixed clock makes the start time a known number that can be compared after the
        // restore.
        game.SetClock([] { return qint64(1'767'600'000'000); });
        game.SetTeamColours({0x0000FF, 0x00FF00, 0xFF0000});
        game.Open(Cube1);
        game.Open(Cube2);
        // The list at the end has one place for each team: Modří gave no answer, which must come
        // back as nothing and not as the answer 0 that Zelení gave.
        TCubePlay first{Cube1.Topic, Cube1.Cube, QStringLiteral("Hlavní město?"), QStringLiteral("B: Praha"), 1,
                        1'767'600'000'500, 1234, {1, std::nullopt, 0}};
        // The sparse case: an empty text, -1 as an index, no value for the optional number and no
        // answers at all.
        TCubePlay second{Cube2.Topic, Cube2.Cube, QStringLiteral("Řeka?"), QString(), -1, 1'767'600'060'000,
                         std::nullopt, {}};
        game.SetPlay(first);
        game.SetPlay(second);
        QVERIFY(game.Award(Cube1, 100, 0));
        QVERIFY(game.AwardShared(Cube2, 50, {1, 2}));
        QVERIFY(game.Undo());
        // Undo adds an event where it would shorten the history: the award, the shared award and
        // the undo make three.
        QCOMPARE(game.Events().size(), 3);
        const QJsonObject object = throughFile(GameToJson(game, QStringLiteral("/kvizy/nastaveni.dat")));

        const TResult<TRestoredGame> all = GameFromJson(object, Teams, anyCube);
        QVERIFY(all.Ok());
        QCOMPARE(all->Game.StartedAtMs(), qint64(1'767'600'000'000));
        QCOMPARE(all->Game.TeamColours(), (QList<std::int32_t>{0x0000FF, 0x00FF00, 0xFF0000}));
        QCOMPARE(all->Game.Plays(), (QList<TCubePlay>{first, second}));
        // The record of events is compared whole, so the undone award and its undo must both
        // survive.
        QCOMPARE(all->Game.Events(), game.Events());
        QCOMPARE(all->RecordDropped, 0);

        const QStringList withoutBlue{Teams.at(0), Teams.at(2)};
        const TResult<TRestoredGame> fewer =
            GameFromJson(object, withoutBlue, [](const TCubeKey &cube) { return cube != Cube2; });
        QVERIFY(fewer.Ok());
        QCOMPARE(fewer->Game.Plays().size(), 1);
        // With Modří gone their empty place is cut out, and {1, nothing, 0} becomes {1, 0}, in
        // line with the new team indexes.
        QCOMPARE(fewer->Game.Plays().constFirst().Answers, (QList<std::optional<int>>{1, 0}));
        // Only the award for the first cube is left; the shared award and its undo both belong to
        // the second.
        QCOMPARE(fewer->Game.Events().size(), 1);
        // One play and two events went with the second cube, which makes three.
        QCOMPARE(fewer->RecordDropped, 3);
        // The teams still there keep their own colours, not their places'.
        QCOMPARE(fewer->Game.TeamColours(), (QList<std::int32_t>{0x0000FF, 0xFF0000}));
    }

    void restoredGameGoesOn()
    {
        TGame game(Teams);
        game.Open(Cube1);
        game.Open(Cube2);
        game.Open(Cube3);
        // The scores go as follows: Červení 100, then 150 with the shared cube, which also gives
        // Zelení 50. Modří drop to -200, Zelení rise to 250, and the undo puts Zelení back to 50.
        game.Award(Cube1, 100, 0);
        // Every team answered: the two that were right, in one step.
        QVERIFY(game.AwardShared(Cube3, 50, {0, 2}));
        game.Penalise(Cube2, 200, 1);
        game.Award(Cube2, 200, 2);
        game.Undo();

        const QJsonObject saved = throughFile(GameToJson(game, QString()));
        // The shared award was the second step done, so it is at index 1.
        const QJsonObject shared = saved.value(QStringLiteral("history")).toArray().at(1).toObject();
        QCOMPARE(shared.value(QStringLiteral("kind")).toString(), QStringLiteral("shared"));
        // A shared step lists its teams by name and in one entry, so that a single undo takes the
        // points from both.
        QCOMPARE(shared.value(QStringLiteral("teams")).toArray(), QJsonArray({Teams.at(0), Teams.at(2)}));
        const TResult<TRestoredGame> restored = GameFromJson(saved, Teams, anyCube);
        QVERIFY2(restored, qPrintable(restored.Reason()));
        QCOMPARE(restored->Dropped, QStringList());
        // Redo and Undo change the game, while the restored result is const, so they work on a
        // copy.
        TGame again = restored->Game;
        for (int team = 0; team < 3; ++team)
            QCOMPARE(again.Score(team), game.Score(team));
        QCOMPARE(again.Opened(), game.Opened());
        QCOMPARE(again.History(), game.History());
        QCOMPARE(again.RedoSteps(), game.RedoSteps());
        // Who holds a cube and who was penalised at it must be known again after the restore, not
        // just the scores.
        QCOMPARE(again.Holder(Cube1), 0);
        QVERIFY(again.Penalised(Cube2, 1));
        // It goes on as the game would have: redo, then undo back to the start.
        QVERIFY(again.Redo());
        QCOMPARE(again.Holder(Cube2), 2);
        // 50 from the shared cube and 200 from the step done again.
        QCOMPARE(again.Score(2), 250);
        // Undo returns false once no step is left, which ends the loop.
        while (again.Undo()) {
        }
        // Zeros here mean that each restored step took back just what it had given, for the
        // penalty and the shared award too.
        QCOMPARE(QList<qint64>({again.Score(0), again.Score(1), again.Score(2)}), QList<qint64>({0, 0, 0}));
    }

    // A crash in the middle of the final: its wagers, answers and verdicts
    // and the reveal's place come back, and so do its settled wagers.
    void theFinalIsKept()
    {
        TGame game(Teams);
        game.Open(Cube1);
        // The lists have one place for each team, in the order of Teams. Empty places stand beside
        // a real 0 and a real false, so the file has to keep "not given yet" apart from both.
        TFinalRecord final{Cube1,
                           {300, 100, -50},
                           {qint64(250), std::nullopt, qint64(0)},
                           true,
                           {1},
                           {1, std::nullopt, 3},
                           {true, std::nullopt, false},
                           true,
                           1};
        game.SetFinal(final);
        // A wager of 0 that was lost changes no score but is still settled as a step.
        QVERIFY(game.SettleWager(Cube1, 2, 0, false));
        // Settled last on purpose: the undo after the restore must take back these 250 points and
        // bring Červení from 250 to 0.
        QVERIFY(game.SettleWager(Cube1, 0, 250, true));
        const QJsonObject saved = throughFile(GameToJson(game, QString()));
        TResult<TRestoredGame> restored = GameFromJson(saved, Teams, anyCube);
        QVERIFY2(restored, qPrintable(restored.Reason()));
        // Wrapped in an optional because Final() returns one, empty when there is no final.
        QCOMPARE(restored->Game.Final(), std::optional<TFinalRecord>(final));
        QCOMPARE(restored->Game.History(), game.History());
        QCOMPARE(restored->Game.Score(0), 250);
        QVERIFY(restored->Game.Undo());
        QCOMPARE(restored->Game.Score(0), 0);

        // A team renamed in the quiz since: the final starts afresh.
        restored = GameFromJson(saved, {Teams.at(0), Teams.at(1), QStringLiteral("Žlutí")}, anyCube);
        QVERIFY(restored);
        // The lists of the final make sense only with all their teams, so the whole record is
        // dropped and not just the place of the missing team.
        QCOMPARE(restored->Game.Final(), std::nullopt);
        // The loss is named by topic and cube among the things dropped, so that it can be shown to
        // the user.
        QVERIFY(restored->Dropped.contains(QStringLiteral("finále „Zeměpis“, kostka 1")));
        // A new game forgets it.
        game.Clear();
        QCOMPARE(game.Final(), std::nullopt);
        // Without a final the key is left out altogether, not written as null.
        QVERIFY(!throughFile(GameToJson(game, QString())).contains(QStringLiteral("final")));
    }

    void buzzesAreKeptForADispute()
    {
        TGame game(Teams);
        // Likewise a game without presses has no "buzzes" key.
        QVERIFY(!GameToJson(game, QString()).contains(QStringLiteral("buzzes")));
        game.Open(Cube2);
        game.Open(Cube1);
        // Zelení first at cube 2, then, after their penalty, Modří alone.
        game.SetBuzzes(Cube2, {{{2, 0}, {0, 134}, {1, 1500}}, {{1, 0}, {2, 3, true}}});
        // Only Červení pressed at this cube, which matters below when they are taken out.
        game.SetBuzzes(Cube1, {{{0, 0}}});
        const QJsonObject object = throughFile(GameToJson(game, QString()));
        const QJsonArray buzzes = object.value(QStringLiteral("buzzes")).toArray();
        QCOMPARE(buzzes.size(), 2);
        const QJsonObject first = buzzes.at(0).toObject();
        // Cube 2 comes first though its number is higher: the order is that of play, not of the
        // numbers.
        QCOMPARE(first.value(QStringLiteral("cube")).toInt(), 2);
        const QJsonArray arming = first.value(QStringLiteral("armings")).toArray().at(0).toArray();
        // The second press of the first arming is {0, 134}: team 0 is written as its name and 134
        // as the gap in milliseconds.
        QCOMPARE(arming.at(1).toObject().value(QStringLiteral("team")).toString(), QStringLiteral("Červení"));
        QCOMPARE(arming.at(1).toObject().value(QStringLiteral("gap_ms")).toInt(), 134);
        // The mark of a near tie is written only where it is true; a press without the key is an
        // ordinary one.
        QVERIFY(!arming.at(1).toObject().contains(QStringLiteral("near_tie")));
        const QJsonArray second = first.value(QStringLiteral("armings")).toArray().at(1).toArray();
        QCOMPARE(second.at(1).toObject().value(QStringLiteral("near_tie")), QJsonValue(true));

        const TResult<TRestoredGame> restored = GameFromJson(object, Teams, anyCube);
        QVERIFY(restored);
        QCOMPARE(restored->Game.BuzzedCubes(), (QList<TCubeKey>{Cube2, Cube1}));
        QCOMPARE(restored->Game.Buzzes(Cube2), game.Buzzes(Cube2));
        // A team that is gone leaves the others' presses as they were.
        const TResult<TRestoredGame> withoutReds =
            GameFromJson(object, {Teams.at(1), Teams.at(2)}, anyCube);
        QVERIFY(withoutReds);
        // Modří and Zelení move from 1 and 2 to 0 and 1, so {2, 0} becomes {1, 0} and {1, 1500}
        // becomes {0, 1500}. The gaps are not counted anew.
        QCOMPARE(withoutReds->Game.Buzzes(Cube2), (TCubeBuzzes{{{1, 0}, {0, 1500}}, {{0, 0}, {1, 3, true}}}));
        // The first cube had a press by Červení alone; with nothing left it is no longer listed.
        QCOMPARE(withoutReds->Game.BuzzedCubes(), QList<TCubeKey>{Cube2});
        game.Clear();
        QVERIFY(game.BuzzedCubes().isEmpty());
    }

    void contentChangedSince()
    {
        TGame game(Teams);
        const TCubeKey gone{QStringLiteral("Staré téma"), 4};
        game.Open(Cube1);
        game.Open(gone);
        // Before saving, Červení have 100 and Modří 300: 400 for the old topic less the penalty of
        // 100.
        game.Award(Cube1, 100, 0);
        game.Award(gone, 400, 1);
        game.Penalise(Cube1, 100, 1);

        // Modří left, Žlutí joined; the old topic is gone.
        const QStringList now{QStringLiteral("Zelení"), QStringLiteral("Červení"), QStringLiteral("Žlutí")};
        const TResult<TRestoredGame> restored = GameFromJson(
            throughFile(GameToJson(game, QString())), now, [](const TCubeKey &cube) { return cube.Topic == QStringLiteral("Zeměpis"); });
        QVERIFY(restored);
        QCOMPARE(restored->Game.Score(1), 100); // Červení, matched by name
        // Zelení now stand where Červení stood; matching by place would have given them the 100
        // points.
        QCOMPARE(restored->Game.Score(0), 0);
        QCOMPARE(restored->Game.Score(2), 0);
        QCOMPARE(restored->Game.Opened(), QList<TCubeKey>{Cube1});
        // The holder is index 1, the new place of Červení, though it was saved when they were at
        // 0.
        QCOMPARE(restored->Game.Holder(Cube1), 1);
        // Of three steps only the award to Červení stays: one went with its cube, the penalty with
        // Modří.
        QCOMPARE(restored->Game.History().size(), 1);
        // The penalty of Modří has no line of its own; the line about the team covers it.
        QCOMPARE(restored->Dropped, (QStringList{QStringLiteral("tým „Modří“"), QStringLiteral("„Staré téma“, kostka 4"),
                                                 QStringLiteral("body za „Staré téma“, kostka 4")}));
    }

    void notAGame_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("problem");
        QTest::newRow("another version") << QByteArray(R"({"version": 2, "teams": [], "opened": [], "history": []})")
                                         << "je ve verzi 2, tento program čte verzi 1";
        QTest::newRow("no version") << QByteArray(R"({"teams": [], "opened": [], "history": []})") << "chybí v něm verze";
        QTest::newRow("a version that is not a whole number")
            << QByteArray(R"({"version": 1.5, "teams": [], "opened": [], "history": []})") << "chybí v něm verze";
        // The number is whole but far beyond 64 bits, so it has to be refused before it is turned
        // into an integer, where the result would mean nothing.
        QTest::newRow("a version beyond any whole number the file holds")
            << QByteArray(R"({"version": 1.7e36, "teams": [], "opened": [], "history": []})") << "chybí v něm verze";
        // The version is right here, so the check gets as far as the lists and names the one that
        // is wrong.
        QTest::newRow("teams that are not a list") << QByteArray(R"({"version": 1, "teams": 3, "opened": [], "history": []})")
                                                   << "chybí v něm seznam „teams“";
    }

    void notAGame()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, problem);
        const TResult<TRestoredGame> restored = GameFromJson(QJsonDocument::fromJson(json).object(), Teams, anyCube);
        QVERIFY(!restored);
        // The whole message is compared, not just its start as when a file is read.
        QCOMPARE(restored.Reason(), problem);
    }

    // A hand-made file of steps worth 9·10¹⁵ points: they are no steps, and
    // walking back what is left keeps every score in range.
    void stepsBeyondAnyCubeAreDropped()
    {
        // 9·10¹⁵ lies just below 2⁵³, so a double holds it exactly. These steps can therefore be
        // refused only for their size, not for being no whole number.
        const QByteArray json = R"({"version": 1, "teams": [{"name": "Modří", "score": 9000000000000000},
                                                             {"name": "Zelení", "score": 300}],
            "opened": [],
            "history": [{"kind": "award", "topic": "Zeměpis", "cube": 2, "team": "Zelení", "points": 9000000000000000},
                        {"kind": "penalty", "topic": "Zeměpis", "cube": 2, "team": "Modří", "points": 9000000000000000},
                        {"kind": "award", "topic": "Zeměpis", "cube": 2, "team": "Zelení", "points": 300}]})";
        const TResult<TRestoredGame> restored = GameFromJson(QJsonDocument::fromJson(json).object(), Teams, anyCube);
        QVERIFY(restored);
        TGame game = restored->Game;
        QCOMPARE(game.Score(1), 0); // beyond the range: no score
        // The two huge steps are gone and the award of 300 to Zelení is left.
        QCOMPARE(game.History().size(), 1);
        while (game.Undo()) {
        }
        // The bound must hold for every team once all steps are undone, Červení included, who are
        // not in the file.
        for (int team = 0; team < game.TeamCount(); ++team)
            QVERIFY(std::abs(game.Score(team)) <= TGame::MaxScore);
        // The saved 300 less the one award that was kept.
        QCOMPARE(game.Score(2), 0);
    }

    void oddEntriesAreSkipped()
    {
        // Written by hand or by something else: what cannot be a step or a cube is left out.
        const QByteArray json = R"({"version": 1, "teams": [{"name": "Modří", "score": 1e300}, {"name": "Zelení", "score": 5}],
            "opened": [{"topic": "Zeměpis", "cube": -1}, {"topic": 7, "cube": 1}, {"topic": "Zeměpis", "cube": 2}],
            "history": [{"kind": "steal", "topic": "Zeměpis", "cube": 2, "team": "Zelení", "points": 5},
                        {"kind": "award", "topic": "Zeměpis", "cube": 2, "team": "Zelení", "points": 2.5},
                        {"kind": "award", "topic": "Zeměpis", "cube": 2, "team": "Zelení", "points": 5, "from": "Zelení"},
                        {"kind": "award", "topic": "Zeměpis", "cube": 2, "team": "Zelení", "points": 5}]})";
        const TResult<TRestoredGame> restored = GameFromJson(QJsonDocument::fromJson(json).object(), Teams, anyCube);
        QVERIFY(restored);
        QCOMPARE(restored->Game.Score(1), 0); // an absurd score is no score
        // The bad score of Modří does not harm its neighbour: each entry is judged by itself.
        QCOMPARE(restored->Game.Score(2), 5);
        // A negative cube number and a topic that is not text are passed over, while the good
        // third entry is kept.
        QCOMPARE(restored->Game.Opened(), QList<TCubeKey>{Cube2});
        // Left out are an unknown kind, points that are not whole, and an award that takes from
        // the very team it goes to. The fourth entry is the same award without "from", and it
        // stays.
        QCOMPARE(restored->Game.History().size(), 1);
        QCOMPARE(restored->Game.Holder(Cube2), 2);
    }
};

QTEST_GUILESS_MAIN(tst_GameJson)
#include "tst_gamejson.moc"
