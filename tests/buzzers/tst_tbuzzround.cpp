// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "buzzclock.h"
#include "buzzorder.h"
#include "tbuzzround.h"

#include <QStringList>
#include <QTest>
#include <QThread>

#include <cmath>
#include <memory>

namespace {

// "0+0 1+134": the order as team+gap in ms, "~" after a near tie.
QString orderText(const QList<TBuzzPlace> &order)
{
    // A near tie marks the later place: {0, 0} and {1, 7, true} give "0+0 1+7~". An empty order
    // gives an empty string.
    QStringList places;
    for (const TBuzzPlace &place : order)
        places.append(QStringLiteral("%1+%2%3").arg(place.Team).arg(place.GapMs).arg(place.NearTie ? "~" : ""));
    return places.join(u' ');
}

// Plays the steps on the round: "open", "close", "award", "rearm", "penalise N",
// and "T@MS", team T pressing at MS milliseconds (fractions allowed) on the
// clock, or "T@MS~U" for a stamp uncertain by U milliseconds, as a phone's is,
// with "?" after it for a press whose place may have been bought.
void play(TBuzzRound &round, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step == QLatin1String("open")) {
            round.Open();
        } else if (step == QLatin1String("close")) {
            round.Close();
        } else if (step == QLatin1String("award")) {
            round.Award();
        } else if (step == QLatin1String("rearm")) {
            round.Rearm();
        } else if (step.startsWith(QLatin1String("penalise "))) {
            round.Penalise(step.section(u' ', 1).toInt());
        } else {
            const QStringList parts = step.split(u'@');
            // A step that is no known word must be a press with exactly one "@". A failure here
            // marks the test as failed but returns only from play, so the caller carries on with
            // its own checks.
            QVERIFY2(parts.size() == 2, qPrintable(step));
            // The "?" has to come off before the stamp is split at "~": "900~1?" becomes doubtful,
            // time "900" and uncertainty "1".
            const bool doubtful = parts.at(1).endsWith(u'?');
            const QString stamp = doubtful ? parts.at(1).chopped(1) : parts.at(1);
            const QString time = stamp.section(u'~', 0, 0);
            const QString uncertainty = stamp.section(u'~', 1, 1);
            // The round takes nanoseconds: 1000.5 ms becomes 1000500000. Rounding keeps a fraction
            // that a double can't hold exactly from losing a unit. The result of Press is ignored
            // because many rows contain presses that must be refused; their effect shows in the
            // order.
            round.Press({parts.at(0).toInt(), qint64(std::llround(time.toDouble() * 1e6)),
                         qint64(std::llround(uncertainty.toDouble() * 1e6)), doubtful});
        }
    }
}

} // namespace

// Runs scripted rounds against expected results, then checks player names, the lines the host
// reads and the clock behind the stamps. In the scripts, the order describes the current arming
// while the record covers the armings since the page was opened, so a single press shows up in
// both.
class tst_TBuzzRound : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("winner"); // -1: none
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("lockedOut");
        QTest::addColumn<QString>("record"); // the armings' orders, " | " between them
        QTest::addColumn<bool>("armed");

        QTest::newRow("one press") << QStringList{"open", "0@1000"} << 0 << "0+0" << "" << "0+0" << true;
        QTest::newRow("two in order, with the gap")
            << QStringList{"open", "1@1000", "0@1134"} << 1 << "1+0 0+134" << "" << "1+0 0+134" << true;
        // Places follow the stamps, not the arrival. The gap of 199.5 ms is cut to 199, not
        // rounded up.
        QTest::newRow("an earlier stamp arriving later goes first")
            << QStringList{"open", "0@1200", "3@1000.5"} << 3 << "3+0 0+199" << "" << "3+0 0+199" << true;
        // Stamps are ranked by whole milliseconds: both of these count as 1000, so team 2 stays
        // first although its stamp is 0.7 ms later.
        QTest::newRow("the same millisecond, in arrival order")
            << QStringList{"open", "2@1000.9", "0@1000.2"} << 2 << "2+0 0+0" << "" << "2+0 0+0" << true;
        // Team 0's second press is ignored even though its stamp of 900 is earlier; its first
        // press stands, and team 1's gap is counted from 1000.
        QTest::newRow("a team presses once an arming")
            << QStringList{"open", "0@1000", "0@900", "1@1100"} << 0 << "0+0 1+100" << "" << "0+0 1+100" << true;
        // Teams 0 and 1 are 7 ms apart, less than team 0's uncertainty of 10, so team 1 gets the
        // mark. Team 2 comes 93 ms after team 1 and is clear. Its gap still reads 100, because
        // gaps are counted from the first place and not from the one before.
        QTest::newRow("phones closer than their uncertainties: a near tie")
            << QStringList{"open", "0@1000~10", "1@1007~6", "2@1100~10"} << 0 << "0+0 1+7~ 2+100" << "" << "0+0 1+7~ 2+100"
            << true;
        // A key has no uncertainty of its own, but the phone's 10 ms is enough to cover the 4 ms
        // between them.
        QTest::newRow("a phone's near tie with a key")
            << QStringList{"open", "1@1004~10", "0@1000"} << 0 << "0+0 1+4~" << "" << "0+0 1+4~" << true;
        // The uncertainties are not added together: 10 and 10 make 20, yet 11 ms apart counts as
        // decided.
        QTest::newRow("phones further apart than their uncertainties: decided")
            << QStringList{"open", "0@1000~10", "1@1011~10"} << 0 << "0+0 1+11" << "" << "0+0 1+11" << true;
        // By time alone, 100 ms with uncertainties of 1 would be decided. The doubtful press still
        // wins, but the second place is marked; the third is not.
        QTest::newRow("a winner whose place may be bought: its race with the second is close")
            << QStringList{"open", "1@900~1?", "0@1000~1", "2@1200~1"} << 1 << "1+0 0+100~ 2+300" << ""
            << "1+0 0+100~ 2+300" << true;
        QTest::newRow("a second whose place may be bought: close too")
            << QStringList{"open", "0@1000~1", "1@1050~1?"} << 0 << "0+0 1+50~" << "" << "0+0 1+50~" << true;
        QTest::newRow("a press before the page opens") << QStringList{"0@1000"} << -1 << "" << "" << "" << false;
        // Closing disarms the round but keeps its winner and order for reading.
        QTest::newRow("a press after the page is left")
            << QStringList{"open", "0@1000", "close", "1@1100"} << 0 << "0+0" << "" << "0+0" << false;
        // The round has teams 0 to 3, so 4 and -1 are both refused, and the round stays armed.
        QTest::newRow("a team outside the quiz")
            << QStringList{"open", "4@1000", "-1@1001"} << -1 << "" << "" << "" << true;
        // Penalising the winner starts a new arming. Team 1's press at 1040 stays behind in the
        // record and does not carry over, so it has to press again; team 0's press at 1100 is
        // refused.
        QTest::newRow("the answering team penalised: locked out, the others race again")
            << QStringList{"open", "0@1000", "1@1040", "penalise 0", "0@1100", "1@1200", "2@1230"} << 1 << "1+0 2+30"
            << "0" << "0+0 1+40 | 1+0 2+30" << true;
        // Penalising a team that isn't the winner only locks it out: no new arming begins, and its
        // press stays in the order.
        QTest::newRow("another team penalised: the answering one keeps the word")
            << QStringList{"open", "0@1000", "1@1050", "penalise 1"} << 0 << "0+0 1+50" << "1" << "0+0 1+50" << true;
        QTest::newRow("a re-arm clears the winner")
            << QStringList{"open", "0@1000", "1@1010", "rearm", "1@2000", "0@2300"} << 1 << "1+0 0+300" << ""
            << "0+0 1+10 | 1+0 0+300" << true;
        // The penalty already starts a new arming and the re-arm follows before anyone presses,
        // yet the record has two entries and not three: an arming without presses leaves no trace
        // in it.
        QTest::newRow("a re-arm keeps the lockouts")
            << QStringList{"open", "0@1000", "penalise 0", "rearm", "0@1200", "2@1300"} << 2 << "2+0" << "0"
            << "0+0 | 2+0" << true;
        // Unlike a re-arm, an award keeps the winner and the order but takes no further presses.
        QTest::newRow("an award ends the buzzing")
            << QStringList{"open", "0@1000", "award", "1@1100"} << 0 << "0+0" << "" << "0+0" << false;
        QTest::newRow("a re-arm after an award")
            << QStringList{"open", "0@1000", "award", "rearm", "1@1100"} << 1 << "1+0" << "" << "0+0 | 1+0" << true;
        // Opening again clears the lockouts and the record as well as the order, so only the press
        // of the new cube is left.
        QTest::newRow("the next cube starts clean")
            << QStringList{"open", "0@1000", "penalise 0", "close", "open", "0@2000"} << 0 << "0+0" << "" << "0+0"
            << true;
    }

    void rules()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, winner);
        QFETCH(QString, order);
        QFETCH(QString, lockedOut);
        QFETCH(QString, record);
        QFETCH(bool, armed);

        TBuzzRound round(4);
        play(round, steps);
        // The winner is optional; -1 can stand for none because it is never a valid team.
        QCOMPARE(round.Winner().value_or(-1), winner);
        QCOMPARE(orderText(round.Order()), order);
        QStringList locked;
        for (int team = 0; team < round.Teams(); ++team) {
            if (round.LockedOut(team))
                locked.append(QString::number(team));
        }
        QCOMPARE(locked.join(u','), lockedOut);
        QStringList armings;
        for (const QList<TBuzzPlace> &arming : round.Record())
            armings.append(orderText(arming));
        QCOMPARE(armings.join(QLatin1String(" | ")), record);
        QCOMPARE(round.Armed(), armed);
    }

    void orderAsTheHostReadsIt_data()
    {
        QTest::addColumn<QList<TBuzzPlace>>("order");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nobody") << QList<TBuzzPlace>{} << QStringList{};
        // Teams are counted from 0 and lines from 1, so team 1 takes the second name, "Modří".
        QTest::newRow("the first has no gap") << QList<TBuzzPlace>{{1, 0}} << QStringList{"1. Modří"};
        // The milliseconds are padded to three digits: 12005 becomes "12,005", just as 6 becomes
        // "0,006" further down.
        QTest::newRow("gaps in seconds with a decimal comma")
            << QList<TBuzzPlace>{{1, 0}, {0, 134}, {2, 12005}}
            << QStringList{"1. Modří", "2. Červení +0,134 s", "3. Zelení +12,005 s"};
        // There are only three names, so index 5 falls back to its number counted from 1, which is
        // 6.
        QTest::newRow("a team the quiz does not name") << QList<TBuzzPlace>{{5, 0}} << QStringList{"1. tým 6"};
        QTest::newRow("a near tie is said") << QList<TBuzzPlace>{{1, 0}, {0, 6, true}}
                                            << QStringList{"1. Modří", "2. Červení +0,006 s (těsně)"};
        // The player's name goes into the line as it is, angle brackets included. Team 0 has no
        // player and so gets no dash.
        QTest::newRow("a player a phone named, after the team")
            << QList<TBuzzPlace>{{1, 0, false, QStringLiteral("Jana")}, {0, 40}, {2, 41, true, QStringLiteral("<i>Petr</i>")}}
            << QStringList{"1. Modří – Jana", "2. Červení +0,040 s", "3. Zelení – <i>Petr</i> +0,041 s (těsně)"};
    }

    // The press's player is its place's in the order and the record.
    void thePlayerGoesWithThePress()
    {
        TBuzzRound round(3);
        round.Open();
        QVERIFY(round.Press({2, 1'000'000, 0, false, QStringLiteral("Jana")}));
        // 3'000'000 less 1'000'000 nanoseconds is the gap of 2 ms expected below. The player is
        // left out here and stays empty.
        QVERIFY(round.Press({0, 3'000'000}));
        QCOMPARE(round.Order(), (QList<TBuzzPlace>{{2, 0, false, QStringLiteral("Jana")}, {0, 2, false}}));
        // Team 2 is the winner, so this begins a second arming; the record must keep "Jana" in the
        // first and "Petr" in the second.
        round.Penalise(2);
        QVERIFY(round.Press({1, 9'000'000, 0, false, QStringLiteral("Petr")}));
        QCOMPARE(round.Record(), (QList<QList<TBuzzPlace>>{{{2, 0, false, QStringLiteral("Jana")}, {0, 2, false}},
                                                          {{1, 0, false, QStringLiteral("Petr")}}}));
    }

    void orderAsTheHostReadsIt()
    {
        QFETCH(QList<TBuzzPlace>, order);
        QFETCH(QStringList, lines);
        QCOMPARE(BuzzOrderLines(order, {QStringLiteral("Červení"), QStringLiteral("Modří"), QStringLiteral("Zelení")}),
                 lines);
    }

    // Stamps taken on two threads at once lie on one clock that never runs back.
    void oneMonotonicClock()
    {
        qint64 previous = BuzzClockNow();
        qint64 elsewhere = 0;
        std::unique_ptr<QThread> other(QThread::create([&elsewhere] { elsewhere = BuzzClockNow(); }));
        // Taken before the thread starts, as the lower bound for its stamp; the upper bound is
        // taken after it has ended.
        const qint64 before = BuzzClockNow();
        other->start();
        // Waiting for the thread to end makes its write to elsewhere visible here, so the variable
        // needs no lock.
        QVERIFY(other->wait(5000));
        const qint64 after = BuzzClockNow();
        QVERIFY(before >= previous);
        QVERIFY(elsewhere >= before && elsewhere <= after);
        for (int i = 0; i < 1000; ++i) {
            const qint64 now = BuzzClockNow();
            // Equal stamps are allowed: two calls in a row may fall on the same tick, and only a
            // step backwards fails.
            QVERIFY(now >= previous);
            previous = now;
        }
    }
};

QTEST_GUILESS_MAIN(tst_TBuzzRound)
#include "tst_tbuzzround.moc"
