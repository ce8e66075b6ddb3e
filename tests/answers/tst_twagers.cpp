// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "twagers.h"

#include <QStringList>
#include <QTest>

namespace {

// Modří have 500 points, Červení none, Zelení are 200 below zero.
const QList<qint64> Scores{500, 0, -200};

// Plays the steps: "T=TEXT" (team T's phone wagers TEXT as typed), "for T=N"
// (the presenter types N for team T), "close". Each wager's result as a
// letter: t taken, x not a number, r out of range, c closed, n no such team.
QString play(TWagers &wagers, const QStringList &steps)
{
    QString results;
    for (const QString &step : steps) {
        if (step == QLatin1String("close")) {
            // A close adds no letter, so the results can be shorter than the steps: four steps
            // with one close give "tcc".
            wagers.Close();
            continue;
        }
        const bool presenter = step.startsWith(QLatin1String("for "));
        // The prefix "for " is four characters long; what is left has the same form as a phone's
        // step.
        const QString pair = presenter ? step.mid(4) : step;
        const int team = pair.section(u'=', 0, 0).toInt();
        // Takes all that follows the first "=", spaces included, so Wager() gets the text as it
        // was typed.
        const QString amount = pair.section(u'=', 1);
        const TWagers::TWagerResult result = wagers.Wager(team, amount);
        // The letter is picked by the number of the result, so this string must follow the order
        // of the values in TWagerResult. A value added or moved there needs the same change here.
        results += QStringLiteral("txrcn").at(int(result));
    }
    return results;
}

// The wagers as shown: "?" for one not shown (or not made).
QString shown(const TWagers &wagers)
{
    QStringList amounts;
    for (int team = 0; team < wagers.Teams(); ++team) {
        // WagerOf() gives nothing for a wager that is in but not yet shown, so the "?" does not
        // tell whether the team has wagered.
        const std::optional<qint64> wager = wagers.WagerOf(team);
        amounts.append(wager ? QString::number(*wager) : QStringLiteral("?"));
    }
    return amounts.join(u',');
}

} // namespace

// Runs written steps through play() on teams with a positive, a zero and a negative score, then
// compares the result of each step with what shown() and Missing() say at the end. ranges() asks
// for the limits directly.
class tst_TWagers : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<QString>("missing");

        // Wagers of 0 for the other two teams. With them the round is complete, and the wager of
        // team 0 can be seen in the amounts.
        const QStringList others{"1=0", "2=0"};
        QTest::newRow("zero") << QStringList{"0=0"} + others << "ttt" << "0,0,0" << "";
        QTest::newRow("the whole score") << QStringList{"0=500"} + others << "ttt" << "500,0,0" << "";
        QTest::newRow("one over") << QStringList{"0=501"} << "r" << "?,?,?" << "";
        QTest::newRow("negative") << QStringList{"0=-5"} << "r" << "?,?,?" << "";
        QTest::newRow("a team at zero wagers nothing but 0") << QStringList{"1=1", "1=0"} << "rt" << "?,?,?" << "";
        QTest::newRow("a team below zero wagers nothing but 0") << QStringList{"2=1", "2=0"} << "rt" << "?,?,?" << "";
        // A plus sign is refused as not a number, though QString::toLongLong() would read "+5" as
        // 5. A minus sign is read, and "-5" is then out of range.
        QTest::newRow("not a number") << QStringList{"0=abc", "0=", "0=1.5", "0=1e3", "0=+5", "0=0x10"} << "xxxxxx"
                                      << "?,?,?" << "";
        // The text " 4 00 " is read as 400.
        QTest::newRow("spaces between thousands and round it")
            << QStringList{"0= 4 00 "} + others << "ttt" << "400,0,0" << "";
        // Twenty digits do not fit in a qint64, whose largest value has nineteen. The answer must
        // still be out of range, not "not a number".
        QTest::newRow("more digits than any score") << QStringList{"0=99999999999999999999"} << "r" << "?,?,?" << "";
        QTest::newRow("changed before the close: the last stands") << QStringList{"0=100", "0=200"} + others << "tttt"
                                                                   << "200,0,0" << "";
        QTest::newRow("the presenter's replaces the team's") << QStringList{"0=100", "for 0=300"} + others << "tttt"
                                                              << "300,0,0" << "";
        QTest::newRow("the presenter's is checked too") << QStringList{"for 0=501", "for 1=-1"} << "rr" << "?,?,?" << "";
        QTest::newRow("nothing shown until all are in") << QStringList{"0=100", "1=0"} << "tt" << "?,?,?" << "";
        // After the close a wager of 0 is refused as well, and teams 1 and 2 stay listed as
        // missing although both tried.
        QTest::newRow("closed: a missing wager is 0, and no more come")
            << QStringList{"0=100", "close", "1=0", "for 2=0"} << "tcc" << "100,0,0" << "1,2";
        // The game has teams 0 to 2, so both 3 and -1 are outside it, and the presenter has no way
        // round that either.
        QTest::newRow("a team the game does not have") << QStringList{"3=1", "-1=0", "for 5=0"} << "nnn" << "?,?,?" << "";
    }

    void rules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, results);
        QFETCH(QString, amounts);
        QFETCH(QString, missing);

        // Each row starts with fresh wagers, since a close or an earlier amount would change the
        // next row's results.
        TWagers wagers(Scores);
        QCOMPARE(play(wagers, steps), results);
        QCOMPARE(shown(wagers), amounts);
        QStringList gone;
        for (const int team : wagers.Missing())
            gone.append(QString::number(team));
        QCOMPARE(gone.join(u','), missing);
    }

    void ranges()
    {
        const TWagers wagers(Scores);
        QCOMPARE(wagers.RangeOf(0).High, 500);
        QCOMPARE(wagers.RangeOf(1).High, 0);
        QCOMPARE(wagers.RangeOf(2).High, 0);
        // A score of -200 does not pull the lower limit below zero: the range is 0 to 0, the same
        // as for a score of 0.
        QCOMPARE(wagers.RangeOf(2).Low, 0);
    }
};

QTEST_GUILESS_MAIN(tst_TWagers)
#include "tst_twagers.moc"
