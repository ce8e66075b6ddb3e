// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "audienceshares.h"
#include "tanswerround.h"

#include <QStringList>
#include <QTest>

namespace {

// Plays short scripts of steps against an answer round and compares what is left afterwards, then
// checks how votes become percentages. A script drives a fresh round through play(), which
// collects a letter per answer and the teams named by a reveal, while chosen() writes the round's
// final state as text. Teams and answers count from zero, so the valid teams here are 0 to 2.
constexpr int Teams = 3;
// Valid answers are 0 to 3, which is why the rows use 4 as the first one refused.
constexpr int Answers = 4;

// Plays the steps: "open", "close", "reveal R", "T:A" (team T's phone answers
// A), "for T:A" (the presenter answers for T), "clear T". Each answer's result
// is written as a letter: t taken, c closed, a already answered, n no such
// team, x no such answer.
QString play(TAnswerRound &round, const QStringList &steps, QString *revealed)
{
    QString results;
    for (const QString &step : steps) {
        if (step == QLatin1String("open")) {
            round.Open();
        } else if (step == QLatin1String("close")) {
            round.Close();
        } else if (step.startsWith(QLatin1String("reveal "))) {
            QStringList teams;
            for (const int team : round.Reveal(step.section(u' ', 1).toInt()))
                teams.append(QString::number(team));
            *revealed = teams.join(u',');
        } else if (step.startsWith(QLatin1String("clear "))) {
            round.Clear(step.section(u' ', 1).toInt());
        } else {
            // Whatever matched no step above is read as an answer. toInt() gives 0 for text that
            // is not a number, so a misspelt step would play as "0:0" instead of failing.
            const bool presenter = step.startsWith(QLatin1String("for "));
            const QString pair = presenter ? step.mid(4) : step;
            const int team = pair.section(u':', 0, 0).toInt();
            const int answer = pair.section(u':', 1).toInt();
            const TAnswerRound::TAnswerResult result = presenter ? round.AnswerFor(team, answer) : round.Answer(team, answer);
            // The letters follow the order of TAnswerResult's values, so a change to that enum
            // needs the same change here.
            results += QStringLiteral("tcanx").at(int(result));
        }
    }
    return results;
}

QString chosen(const TAnswerRound &round)
{
    QStringList answers;
    for (int team = 0; team < round.Teams(); ++team) {
        const std::optional<int> answer = round.AnswerOf(team);
        // Tests whether there is an answer, not its value, so answer 0 is written as "0" and not
        // as "-".
        answers.append(answer ? QString::number(*answer) : QStringLiteral("-"));
    }
    return answers.join(u',');
}

} // namespace

class tst_TAnswerRound : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("answered");
        QTest::addColumn<QString>("revealed");

        QTest::newRow("each team once: its first phone stands")
            << QStringList{"open", "0:1", "0:2", "1:3"} << "tat" << "1,3,-" << 2 << "";
        QTest::newRow("a team or an answer the question does not have")
            << QStringList{"open", "5:1", "0:4", "-1:0", "0:-1"} << "nxnx" << "-,-,-" << 0 << "";
        QTest::newRow("before the page opens") << QStringList{"0:1", "for 0:1"} << "cc" << "-,-,-" << 0 << "";
        QTest::newRow("the timer closes answering")
            << QStringList{"open", "0:1", "close", "1:2"} << "tc" << "1,-,-" << 1 << "";
        // Closing stops the phones only; the presenter is refused before opening and after a
        // reveal.
        QTest::newRow("the presenter answers for a team without phones, after the timer too")
            << QStringList{"open", "close", "for 1:2"} << "t" << "-,2,-" << 1 << "";
        QTest::newRow("the presenter changes a team's answer")
            << QStringList{"open", "0:1", "for 0:3"} << "tt" << "3,-,-" << 1 << "";
        QTest::newRow("a cleared team answers again")
            << QStringList{"open", "0:1", "clear 0", "0:2"} << "tt" << "2,-,-" << 1 << "";
        // After the reveal both kinds of answer give c and clearing does nothing, so team 0 keeps
        // its 1 and all three still count.
        QTest::newRow("the reveal closes and names the teams that were right")
            << QStringList{"open", "0:1", "1:1", "2:0", "reveal 1", "2:1", "for 2:1", "clear 0"} << "tttcc" << "1,1,0"
            << 3 << "0,1";
        QTest::newRow("nobody right") << QStringList{"open", "0:2", "reveal 1"} << "t" << "2,-,-" << 1 << "";
        // Opening again drops team 0's answer. The revealed text is still "0" because play()
        // writes it only at a reveal.
        QTest::newRow("the next question starts clean")
            << QStringList{"open", "0:1", "reveal 1", "open", "1:2"} << "tt" << "-,2,-" << 1 << "0";
    }

    void rules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, results);
        QFETCH(QString, chosen);
        QFETCH(int, answered);
        QFETCH(QString, revealed);

        TAnswerRound round(Teams, Answers);
        QString said;
        // Has to come first: it plays the steps and fills said, which the comparisons below read.
        QCOMPARE(play(round, steps, &said), results);
        // The :: is needed because the fetched column hides the function of the same name.
        QCOMPARE(::chosen(round), chosen);
        QCOMPARE(round.Answered(), answered);
        QCOMPARE(said, revealed);
    }

    void audienceShares_data()
    {
        QTest::addColumn<QList<int>>("votes");
        QTest::addColumn<QList<int>>("shares");

        // No votes give zeros rather than a division by zero.
        QTest::newRow("nobody voted") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0};
        QTest::newRow("one vote") << QList<int>{0, 1, 0, 0} << QList<int>{0, 100, 0, 0};
        QTest::newRow("thirds: the first gets the odd percent") << QList<int>{1, 1, 1} << QList<int>{34, 33, 33};
        // 2, 2 and 3 of 7 are 28.57, 28.57 and 42.86. Rounded down they make 98; the two missing
        // percents go to the third and, on a tie, the first.
        QTest::newRow("the largest remainders rounded up") << QList<int>{2, 2, 3} << QList<int>{29, 28, 43};
        QTest::newRow("a class of 23") << QList<int>{17, 5, 0, 1} << QList<int>{74, 22, 0, 4};
        QTest::newRow("exact shares stay") << QList<int>{1, 3} << QList<int>{25, 75};
    }

    void audienceShares()
    {
        QFETCH(QList<int>, votes);
        QFETCH(QList<int>, shares);
        QCOMPARE(AudienceShares(votes), shares);
    }
};

QTEST_GUILESS_MAIN(tst_TAnswerRound)
#include "tst_tanswerround.moc"
