// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tfinalround.h"

#include <QTest>

using Scores = QList<qint64>;

// Plays a final round from the wagers through the verdicts to the reveal, and checks the order in
// which the teams come out and how much each score changes. The rows of reveal_data() share one
// body, which keeps the order the round needs: wagers in or closed, verdicts set, StartReveal(),
// then RevealNext() until it gives nothing. restored() puts saved state back with Restore()
// instead, the wagers first, because a saved reveal is accepted only when the wagers are shown.
class tst_TFinalRound : public QObject
{
    Q_OBJECT

private slots:
    void reveal_data()
    {
        QTest::addColumn<Scores>("scores");
        QTest::addColumn<QString>("wagers");  // each team's, "-" none; "close" closes them first
        QTest::addColumn<QString>("verdicts"); // r right, w wrong, - none
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<Scores>("changes");  // in the reveal's order

        // Scores 100, 200, 300 give the order 1, 2, 0. Team 1 is wrong and loses 50, team 2 is
        // right with a wager of 0, team 0 wins 300, so the changes read -50, 0, 300.
        QTest::newRow("the lowest score first") << Scores{300, 100, 200} << "300 50 0" << "rwr" << QList<int>{1, 2, 0}
                                                << Scores{-50, 0, 300};
        QTest::newRow("equal scores in the teams' order") << Scores{100, 100, -20} << "100 100 0" << "wrw"
                                                          << QList<int>{2, 0, 1} << Scores{0, -100, 100};
        // Team 0 never wagers, so its right answer changes nothing, while team 1 wins 200.
        QTest::newRow("a missing wager is 0 once closed") << Scores{500, 200} << "- 200 close" << "rr"
                                                          << QList<int>{1, 0} << Scores{200, 0};
        QTest::newRow("no verdict loses the wager") << Scores{500, 200} << "400 200" << "r-" << QList<int>{1, 0}
                                                    << Scores{-200, 400};
    }

    void reveal()
    {
        QFETCH(Scores, scores);
        QFETCH(QString, wagers);
        QFETCH(QString, verdicts);
        QFETCH(QList<int>, order);
        QFETCH(Scores, changes);
        TFinalRound final(scores);
        // With no wager in yet the reveal must be refused; the same call succeeds further down.
        QVERIFY(!final.StartReveal());
        // The word "close" becomes one more item after the teams' amounts. The loop stops at
        // Teams(), so it is never taken for a wager.
        const QStringList amounts = wagers.split(u' ');
        for (int team = 0; team < final.Teams(); ++team) {
            if (amounts.at(team) != QLatin1String("-"))
                QCOMPARE(final.Wagers().Wager(team, amounts.at(team).toLongLong()), TWagers::TWagerResult::Taken);
        }
        if (amounts.contains(QStringLiteral("close")))
            final.Wagers().Close();
        for (int team = 0; team < final.Teams(); ++team) {
            if (verdicts.at(team) != u'-')
                QVERIFY(final.SetRight(team, verdicts.at(team) == u'r'));
        }
        // An undecided team does not hold back the reveal: StartReveal() must succeed in the "r-"
        // row too.
        QCOMPARE(final.AllDecided(), !verdicts.contains(u'-'));
        QCOMPARE(final.RevealOrder(), order);
        QVERIFY(final.StartReveal());
        // The verdicts stand once the reveal begins.
        QVERIFY(!final.SetRight(order.first(), std::nullopt));
        Scores seen;
        // RevealNext() gives the team it has just revealed and an empty optional after the last
        // one, which ends the loop.
        while (const std::optional<int> team = final.RevealNext())
            seen.append(final.Change(*team));
        QCOMPARE(seen, changes);
        QVERIFY(final.AllRevealed());
        QCOMPARE(final.RevealNext(), std::nullopt);
    }

    // A saved final goes on where it stood, its wagers still checked.
    void restored()
    {
        TFinalRound final({500, 200, 0});
        // 999 is more than team 1's score of 200, so it is dropped, while the 400 of team 0 stays.
        final.Wagers().Restore({qint64(400), qint64(999), std::nullopt}, false, {});
        QCOMPARE(final.Wagers().AmountOf(0), std::optional<qint64>(400));
        QCOMPARE(final.Wagers().AmountOf(1), std::nullopt);
        QVERIFY(!final.Wagers().Closed());
        // Once closed, the two teams without an amount count as 0, and that completes the wagers.
        final.Wagers().Restore({qint64(400), std::nullopt, std::nullopt}, true, {1, 2});
        QVERIFY(final.Wagers().Shown());
        QCOMPARE(final.Wagers().Missing(), (QList<int>{1, 2}));
        QCOMPARE(final.Wagers().AmountOf(2), std::optional<qint64>(0));
        // Scores 500, 200, 0 are revealed as 2, 1, 0. With two already revealed, the next is team
        // 0, which is right and wins its 400.
        final.Restore({true, false, std::nullopt}, true, 2);
        QVERIFY(final.Revealing());
        QCOMPARE(final.Revealed(), 2);
        QCOMPARE(final.RevealNext(), std::optional<int>(0));
        QCOMPARE(final.Change(0), 400);
        // A reveal saved before the wagers were shown cannot have begun.
        TFinalRound early({500, 200});
        early.Restore({true, true}, true, 1);
        QVERIFY(!early.Revealing());
        QCOMPARE(early.Revealed(), 0);
    }
};

QTEST_APPLESS_MAIN(tst_TFinalRound)
#include "tst_tfinalround.moc"
