// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tphoneclock.h"

#include <QTest>

namespace {

// The phone's clock runs an hour and a bit ahead of the show's.
constexpr double Ahead = 3'600'000.25;

// Milliseconds to the clock's nanoseconds: 2.5 becomes 2'500'000. What is left below a nanosecond
// is cut off.
qint64 ns(double ms)
{
    return qint64(ms * 1e6);
}

// Times are in milliseconds. The phone's reading is written on the show's clock to keep the rows
// legible, and exchange() shifts it to the phone's.
struct TTrip {
    double Sent;
    double PhoneRead; // on the show's clock
    double Received;
};

// The show's two times go in as nanoseconds, the phone's reading as milliseconds on its own clock.
// Another value for ahead plays a phone whose clock was set.
void exchange(TPhoneClock &clock, const TTrip &trip, double ahead = Ahead)
{
    clock.Exchange(ns(trip.Sent), trip.PhoneRead + ahead, ns(trip.Received));
}

// Three exchanges: a symmetric one of 20 ms, one whose way out took 2 ms and
// one whose way back took 3 ms. Together they bound the offset to 5 ms.
const QList<TTrip> Trips = {{1000, 1010, 1020}, {2000, 2002, 2100}, {3000, 3097, 3100}};

} // namespace

Q_DECLARE_METATYPE(QList<TTrip>)

class TstTPhoneClock : public QObject
{
    Q_OBJECT

private slots:
    void estimate_data();
    void estimate();
    void place_data();
    void place();
    void placedWithinTheRoomsDelays_data();
    void placedWithinTheRoomsDelays();
    void theRoomsDelayIsItsPhonesLowerMedian_data();
    void theRoomsDelayIsItsPhonesLowerMedian();
    void aSetClockDropsTheOlderExchanges();
    void oldExchangesAreForgotten();
};

void TstTPhoneClock::estimate_data()
{
    QTest::addColumn<QList<TTrip>>("trips");
    QTest::addColumn<bool>("estimated");
    // Compared just in the rows with an estimate. In the others the 0.0 is a filler.
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("uncertaintyMs");
    QTest::addColumn<double>("shortestRoundTripMs");
    QTest::addColumn<double>("longestRoundTripMs");

    // With nothing measured the uncertainty is 150 ms, and -1 stands for a round trip that does
    // not exist.
    QTest::newRow("no exchange: nothing known") << QList<TTrip>{} << false << 0.0 << 150.0 << -1.0 << -1.0;
    // Sent at 1000 and received at 1020: the uncertainty is 20 / 2 = 10 ms, but one exchange is
    // not yet enough for an offset.
    QTest::newRow("one exchange: half its round trip") << Trips.mid(0, 1) << false << 0.0 << 10.0 << 20.0 << 20.0;
    // The quickest way out, 2 ms, puts the offset at most at Ahead + 2; the quickest way back, 3
    // ms, at least at Ahead - 3. The middle is Ahead - 0.5, uncertain by half of 5 ms.
    QTest::newRow("each side set by the quickest way there")
        << Trips << true << Ahead - 0.5 << 2.5 << 20.0 << 100.0;
    // Received at 990 but sent at 1000: the result must be the same as with no exchange at all.
    QTest::newRow("an exchange reported before it was sent is ignored")
        << QList<TTrip>{{1000, 1010, 990}} << false << 0.0 << 150.0 << -1.0 << -1.0;
}

void TstTPhoneClock::estimate()
{
    QFETCH(QList<TTrip>, trips);
    QFETCH(bool, estimated);
    QFETCH(double, offset);
    QFETCH(double, uncertaintyMs);
    QFETCH(double, shortestRoundTripMs);
    QFETCH(double, longestRoundTripMs);

    TPhoneClock clock;
    for (const TTrip &trip : trips)
        exchange(clock, trip);
    QCOMPARE(clock.HasEstimate(), estimated);
    // The flag and the optional have to agree, as callers may ask either.
    QCOMPARE(clock.OffsetMs().has_value(), estimated);
    if (estimated)
        QCOMPARE(*clock.OffsetMs(), offset);
    QCOMPARE(clock.UncertaintyNs(), ns(uncertaintyMs));
    // An absent round trip becomes -1'000'000 ns, which is what ns() makes of the -1 in the rows.
    QCOMPARE(clock.ShortestRoundTrip().value_or(-1'000'000), ns(shortestRoundTripMs));
    QCOMPARE(clock.LongestRoundTrip().value_or(-1'000'000), ns(longestRoundTripMs));
}

void TstTPhoneClock::place_data()
{
    QTest::addColumn<QList<TTrip>>("trips");
    QTest::addColumn<double>("pressed"); // on the show's clock, as the phone says
    QTest::addColumn<double>("arrival");
    QTest::addColumn<double>("armed");
    QTest::addColumn<double>("stamp"); // negative: the press does not count
    QTest::addColumn<double>("uncertaintyMs");
    QTest::addColumn<double>("headStartMs"); // the most it could have been placed before its arrival

    // 5000 on the phone's clock less the estimated offset of Ahead - 0.5 gives 5000.5. The
    // earliest allowed is 5100 - 100 = 5000, so it stands.
    QTest::newRow("judged by its own time, not its arrival") << Trips << 5000.0 << 5100.0 << 4000.0 << 5000.5 << 2.5 << 100.0;
    // The claim comes to 4500.5, earlier than the arrival less the longest round trip, 5100 - 100
    // = 5000, and is moved up to that.
    QTest::newRow("a page that says it pressed earlier gains its longest round trip")
        << Trips << 4500.0 << 5100.0 << 4000.0 << 5000.0 << 2.5 << 100.0;
    // The added exchange took 1000 ms, yet the head start stops at 500: 5100 - 500 = 4600. It has
    // no quicker way out or back, so the uncertainty stays 2.5.
    QTest::newRow("and never more than half a second")
        << (Trips + QList<TTrip>{{3200, 3210, 4200}}) << 4000.0 << 5100.0 << 2000.0 << 4600.0 << 2.5 << 500.0;
    QTest::newRow("a time after the arrival is the arrival") << Trips << 6000.0 << 5100.0 << 4000.0 << 5100.0 << 2.5 << 100.0;
    // Even held to the earliest time allowed, 4010 - 100 = 3910, the press lies further before
    // 4000 than the 2.5 ms of uncertainty.
    QTest::newRow("pressed before the arming: does not count") << Trips << 3900.0 << 4010.0 << 4000.0 << -1.0 << 2.5 << 100.0;
    // The claim comes to 3998.5, which is 1.5 ms before the arming and within the 2.5 ms, so it
    // counts and is lifted to 4000.
    QTest::newRow("within its uncertainty of the arming: at the arming")
        << Trips << 3998.0 << 4010.0 << 4000.0 << 4000.0 << 2.5 << 100.0;
    // Far outside what nanoseconds in a qint64 can hold. The press is refused, not moved to its
    // arrival as a moderately late claim is.
    QTest::newRow("a time beyond any clock does not count") << Trips << 1e300 << 5100.0 << 4000.0 << -1.0 << 2.5 << 100.0;
    QTest::newRow("no exchange yet: at its arrival") << QList<TTrip>{} << 5000.0 << 5100.0 << 4000.0 << 5100.0 << 150.0 << 0.0;
    // Without an offset the claimed time is not used: 5100 less half of 20 is 5090. The head start
    // is still the whole round trip.
    QTest::newRow("too few exchanges: arrival less half the round trip")
        << Trips.mid(0, 1) << 4000.0 << 5100.0 << 4000.0 << 5090.0 << 10.0 << 20.0;
    // 4005 - 10 = 3995 falls before the arming but within the 10 ms of uncertainty, so the stamp
    // becomes 4000.
    QTest::newRow("too few exchanges, arrival at the arming: at the arming")
        << Trips.mid(0, 1) << 4000.0 << 4005.0 << 4000.0 << 4000.0 << 10.0 << 20.0;
}

void TstTPhoneClock::place()
{
    QFETCH(QList<TTrip>, trips);
    QFETCH(double, pressed);
    QFETCH(double, arrival);
    QFETCH(double, armed);
    QFETCH(double, stamp);
    QFETCH(double, uncertaintyMs);
    QFETCH(double, headStartMs);

    TPhoneClock clock;
    for (const TTrip &trip : trips)
        exchange(clock, trip);
    // The press goes in as the phone's own clock reads it, in milliseconds; the arrival and the
    // arming are nanoseconds on the show's clock.
    const std::optional<TPhonePlace> place = clock.Place(pressed + Ahead, ns(arrival), ns(armed));
    // The rows write a press that does not count as a negative stamp, and Place() returns it as an
    // empty optional.
    QCOMPARE(place.has_value(), stamp >= 0);
    if (place) {
        QCOMPARE(place->Stamp, ns(stamp));
        QCOMPARE(place->UncertaintyNs, ns(uncertaintyMs));
        QCOMPARE(place->HeadStartNs, ns(headStartMs));
    }
}

void TstTPhoneClock::placedWithinTheRoomsDelays_data()
{
    QTest::addColumn<double>("roomMs"); // the room's way back; negative: not known
    QTest::addColumn<double>("pressed");
    QTest::addColumn<double>("stamp");
    QTest::addColumn<double>("headStartMs");
    QTest::addColumn<bool>("doubtful");

    // Trips' ways back, by the estimated clock, are 9.5, 97.5 and 2.5 ms.
    QTest::newRow("no room's figure: its longest round trip, as alone") << -1.0 << 4500.0 << 5000.0 << 100.0 << false;
    QTest::newRow("touched within the room's way back: by its own time") << 50.0 << 5070.0 << 5070.5 << 50.0 << false;
    // The room allows no earlier than 5100 - 50 = 5050. The claim of 4500.5 is about 550 ms before
    // that, far enough to be marked doubtful.
    QTest::newRow("says it was touched earlier than the room allows: held back, close")
        << 50.0 << 4500.0 << 5050.0 << 50.0 << true;
    QTest::newRow("a little beyond the room's way back: held back, not flagged") << 50.0 << 5040.0 << 5050.0 << 50.0
                                                                                 << false;
    // This phone's longest way back is 97.5 ms against the room's 20. Its head start falls to 0,
    // so the arrival stands although the claimed time was only 29.5 ms before it.
    QTest::newRow("its way back far longer than the room's: by its arrival, close") << 20.0 << 5070.0 << 5100.0 << 0.0
                                                                                  << true;
}

void TstTPhoneClock::placedWithinTheRoomsDelays()
{
    QFETCH(double, roomMs);
    QFETCH(double, pressed);
    QFETCH(double, stamp);
    QFETCH(double, headStartMs);
    QFETCH(bool, doubtful);

    TPhoneClock clock;
    for (const TTrip &trip : Trips)
        exchange(clock, trip);
    // The longest of the three ways back, which is what the rows set against the room's figure.
    QCOMPARE(clock.BackLegNs(), std::optional<qint64>(ns(97.5)));
    const std::optional<TPhonePlace> place = clock.Place(pressed + Ahead, ns(5100), ns(4000),
                                                         roomMs < 0 ? std::nullopt : std::optional<qint64>(ns(roomMs)));
    QVERIFY(place);
    QCOMPARE(place->Stamp, ns(stamp));
    QCOMPARE(place->HeadStartNs, ns(headStartMs));
    QCOMPARE(place->Doubtful, doubtful);
}

void TstTPhoneClock::theRoomsDelayIsItsPhonesLowerMedian_data()
{
    QTest::addColumn<QList<qint64>>("phones");
    QTest::addColumn<qint64>("room"); // negative: none

    QTest::newRow("no phone with a known clock") << QList<qint64>{} << qint64(-1);
    QTest::newRow("one phone: its own") << QList<qint64>{40} << qint64(40);
    // With an even count the lower of the two middle values is taken, so a single long delay among
    // two phones cannot raise the room's figure.
    QTest::newRow("an honest phone and a lying page: the honest one's") << QList<qint64>{40, 300} << qint64(40);
    // Sorted, 40, 60 and 300 have 60 in the middle. The list comes in unsorted.
    QTest::newRow("a lying page among three") << QList<qint64>{300, 40, 60} << qint64(60);
    // Sorted, 40, 55, 60, 300 and 500 again give 60: two long delays out of five do not move the
    // middle to one of theirs.
    QTest::newRow("two lying pages among five") << QList<qint64>{300, 40, 60, 500, 55} << qint64(60);
}

void TstTPhoneClock::theRoomsDelayIsItsPhonesLowerMedian()
{
    QFETCH(QList<qint64>, phones);
    QFETCH(qint64, room);
    QCOMPARE(TPhoneClock::RoomBackLeg(phones), room < 0 ? std::nullopt : std::optional<qint64>(room));
}

void TstTPhoneClock::aSetClockDropsTheOlderExchanges()
{
    TPhoneClock clock;
    for (const TTrip &trip : Trips)
        exchange(clock, trip);
    // The phone's clock jumps by a minute, which no offset can reconcile with the exchanges before
    // it. One exchange is left and the estimate is gone.
    exchange(clock, {4000, 4010, 4020}, Ahead + 60'000);
    QCOMPARE(clock.Exchanges(), 1);
    QVERIFY(!clock.HasEstimate());
    // Two more symmetric exchanges of 20 ms bring back an estimate. With 10 ms each way the middle
    // is exactly the new offset.
    for (const TTrip &trip : {TTrip{5000, 5010, 5020}, TTrip{6000, 6010, 6020}})
        exchange(clock, trip, Ahead + 60'000);
    QCOMPARE(*clock.OffsetMs(), Ahead + 60'000);
}

void TstTPhoneClock::oldExchangesAreForgotten()
{
    TPhoneClock clock;
    for (const TTrip &trip : Trips)
        exchange(clock, trip);
    exchange(clock, {33'000, 33'050, 33'100});
    // Two of the four exchanges are left. The shortest round trip is now 100 ms, so the first one,
    // of 20 ms, is among those dropped.
    QCOMPARE(clock.Exchanges(), 2);
    QCOMPARE(*clock.ShortestRoundTrip(), ns(100));
}

QTEST_GUILESS_MAIN(TstTPhoneClock)
#include "tst_tphoneclock.moc"
