// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "answercountdown.h"

#include <QTest>

using Steps = QList<QPair<QString, qint64>>;

// The answer timer's count, on a clock the test moves.
class tst_AnswerCountdown : public QObject
{
    Q_OBJECT

private slots:
    void seconds_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("seconds"); // 0: no timer

        QTest::newRow("thirty") << "30" << 30;
        QTest::newRow("the shortest") << "1" << 1;
        QTest::newRow("the longest, an hour") << "3600" << 3600;
        QTest::newRow("spaces around") << " 45 " << 45;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("over an hour") << "3601" << 0;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("a plus sign") << "+5" << 0;
        QTest::newRow("a fraction") << "2.5" << 0;
        QTest::newRow("a unit") << "30 s" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("beyond any integer") << "99999999999999999999" << 0;
    }

    void seconds()
    {
        // An empty result is folded into 0, so a refused value and a returned 0 look alike here;
        // both mean no timer.
        QFETCH(QString, value);
        QFETCH(int, seconds);
        QCOMPARE(AnswerSeconds(value).value_or(0), seconds);
    }

    void counts_data()
    {
        QTest::addColumn<Steps>("steps"); // an action at a time in ms
        QTest::addColumn<QList<int>>("remaining");                // after each step

        // The count starts at 30 s. With 1 ms gone 29.999 s are left and with 999 ms gone 29.001
        // s, both read as 30. At 1000 ms exactly 29 are left, and at 9001 ms 20.999, read as 21.
        QTest::newRow("counts down, rounding up") << Steps{{"start", 0}, {"read", 1}, {"read", 999}, {"read", 1000}, {"read", 9001}}
                                                  << QList<int>{30, 30, 30, 29, 21};
        QTest::newRow("never below zero") << Steps{{"start", 0}, {"read", 30000}, {"read", 45000}} << QList<int>{30, 0, 0};
        // The pause at 5500 ms keeps 24.5 s, read as 25 however late it is. The second "pause" at
        // 20000 resumes from those 24.5 s, so a second later 23.5 s read as 24.
        QTest::newRow("a pause holds the count, a resume goes on")
            << Steps{{"start", 0}, {"pause", 5500}, {"read", 20000}, {"pause", 20000}, {"read", 21000}}
            << QList<int>{30, 25, 25, 25, 24};
        QTest::newRow("a restart is the full time, running")
            << Steps{{"start", 0}, {"restart", 12000}, {"read", 12000}, {"read", 13500}} << QList<int>{30, 30, 30, 29};
        QTest::newRow("a restart while paused runs")
            << Steps{{"start", 0}, {"pause", 3000}, {"restart", 4000}, {"read", 6000}} << QList<int>{30, 27, 30, 28};
        // 22.8 s are left at the stop, read as 23. The later "pause" must not set the count going,
        // which the last read, 8 s on, would show.
        QTest::newRow("a stop stands where it was, and no pause moves it")
            << Steps{{"start", 0}, {"stop", 7200}, {"read", 20000}, {"pause", 21000}, {"read", 29000}}
            << QList<int>{30, 23, 23, 23, 23};
    }

    void counts()
    {
        QFETCH(Steps, steps);
        QFETCH(QList<int>, remaining);
        TAnswerCountdown countdown;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            // The action comes first, then the count is read at the same moment. "read" matches no
            // branch, so it only moves the time; a misspelt action would pass as a read too.
            const auto &[action, now] = steps.at(i);
            if (action == QLatin1String("start"))
                countdown.Start(30, now);
            else if (action == QLatin1String("pause"))
                countdown.TogglePause(now);
            else if (action == QLatin1String("restart"))
                countdown.Restart(now);
            else if (action == QLatin1String("stop"))
                countdown.Stop(now);
            QVERIFY2(countdown.Remaining(now) == remaining.at(i),
                     qPrintable(QStringLiteral("step %1: %2").arg(i).arg(countdown.Remaining(now))));
        }
    }

    void clearedIsNoTimer()
    {
        TAnswerCountdown countdown;
        countdown.Start(10, 0);
        countdown.Clear();
        QVERIFY(!countdown.IsActive());
        // Neither a pause nor a restart may bring a cleared countdown back: its 10 s are
        // forgotten, not just halted.
        countdown.TogglePause(100);
        countdown.Restart(100);
        QVERIFY(!countdown.IsRunning());
        QCOMPARE(countdown.Remaining(100), 0);
    }
};

// The countdown gets its time as an argument, so no window and no display is needed.
QTEST_GUILESS_MAIN(tst_AnswerCountdown)
#include "tst_answercountdown.moc"
