// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "teventclock.h"

#include <QTest>

namespace {

constexpr qint64 Ms = 1000000;
// Some days into a machine's uptime, and past 32 bits of milliseconds.
constexpr qint64 Uptime = (qint64(1) << 32) * Ms + 123456789 * Ms;

} // namespace

class tst_TEventClock : public QObject
{
    Q_OBJECT

private slots:
    // Each row hands the clock events in turn: an event's time as the window
    // system gave it, and when the show got round to it (ns); the last one's
    // stamp is checked.
    void stamp_data()
    {
        QTest::addColumn<QList<quint64>>("eventMs");
        QTest::addColumn<QList<qint64>>("arrivals");
        QTest::addColumn<qint64>("stamp");

        const quint64 now32 = quint64(Uptime / Ms) & 0xffffffffu;
        QTest::newRow("no time: its arrival") << QList<quint64>{0} << QList<qint64>{Uptime + 500} << Uptime + 500;
        QTest::newRow("monotonic in 32 bits, handled at once")
            << QList<quint64>{now32} << QList<qint64>{Uptime + 400000} << Uptime;
        QTest::newRow("monotonic in 32 bits, after a 300 ms paint")
            << QList<quint64>{now32} << QList<qint64>{Uptime + 300 * Ms + 7} << Uptime;
        QTest::newRow("monotonic in 64 bits")
            << QList<quint64>{quint64(Uptime / Ms)} << QList<qint64>{Uptime + 20 * Ms} << Uptime;
        QTest::newRow("monotonic across the 32-bit wrap")
            << QList<quint64>{0xffffffffu} << QList<qint64>{(qint64(1) << 32) * Ms + 5 * Ms} << (qint64(1) << 32) * Ms - Ms;
        // A clock that started with the session: 1000 s ago.
        const quint64 session = 1000000;
        QTest::newRow("another clock, its first event")
            << QList<quint64>{session} << QList<qint64>{Uptime + 2 * Ms} << Uptime + 2 * Ms;
        QTest::newRow("another clock, learnt from a quick event before a slow one")
            << QList<quint64>{session, session + 5000} << QList<qint64>{Uptime + 2 * Ms, Uptime + 5300 * Ms}
            << Uptime + 5002 * Ms;
        QTest::newRow("another clock, a quicker event corrects it")
            << QList<quint64>{session, session + 100, session + 200}
            << QList<qint64>{Uptime + 40 * Ms, Uptime + 101 * Ms, Uptime + 400 * Ms} << Uptime + 201 * Ms;
        QTest::newRow("another clock that started again")
            << QList<quint64>{session, 500} << QList<qint64>{Uptime, Uptime + 10 * Ms} << Uptime + 10 * Ms;
        QTest::newRow("a quicker event than any before is placed at its arrival")
            << QList<quint64>{session, session + 100} << QList<qint64>{Uptime + 50 * Ms, Uptime + 60 * Ms}
            << Uptime + 60 * Ms;
    }

    void stamp()
    {
        QFETCH(QList<quint64>, eventMs);
        QFETCH(QList<qint64>, arrivals);
        QFETCH(qint64, stamp);
        TEventClock clock;
        qint64 last = 0;
        for (qsizetype i = 0; i < eventMs.size(); ++i) {
            last = clock.Stamp(eventMs.at(i), arrivals.at(i));
            QVERIFY(last <= arrivals.at(i));
        }
        QCOMPARE(last, stamp);
    }
};

QTEST_APPLESS_MAIN(tst_TEventClock)
#include "tst_teventclock.moc"
