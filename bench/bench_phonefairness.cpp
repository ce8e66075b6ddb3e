// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Two phones press a given time apart over a Wi-Fi whose every message takes
// a random 5 to 150 ms, with clocks up to an hour off the show's and drifting
// by up to 50 ppm; each has been in the room for 20 s to 2 min, answering the
// show's timing exchanges every 2 s and the five after the arming. Each press
// is placed as the server places it, at its arrival, with the exchanges that
// had come back by then, and the show's round ranks the two. Printed: how
// often the first thumb wins, beside ranking by arrival on the same runs, and
// beside the same placement held to the arrival less the shortest round trip;
// how often the show calls a race a near tie, and how often it is wrong
// without saying so. Then a page that lies: it answers one timing exchange in
// four 300 ms late (or none) and says each press was touched earlier than it was; its
// best gain is the longest a press of it may come after an honest phone's and
// still win half the races, placed as before the room's delays bounded it and
// as now, on the Wi-Fi and on a network whose round trips are under 2 ms.
// Players over the internet (20 to 300 ms each way, a way of each phone's
// own with 50 ms of jitter) are ranked as the show ranks those that come
// through its public address.

#include "tbuzzround.h"
#include "tphoneclock.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int Runs = 20000;
constexpr int LyingRuns = 1000;
constexpr double ExchangeEveryMs = 2000;
constexpr double GoalAt20Ms = 99.0;
constexpr double LateAnswerMs = 300;
constexpr int LateEvery = 4;

struct TNetwork {
    const char *Name;
    double Low;
    double High;
    // Over the internet each phone has a way of its own, Low to High less
    // Jitter, and each message takes up to Jitter more; 0: every message Low to High.
    double Jitter = 0;
};
constexpr TNetwork WiFi{"Wi-Fi, 5-150 ms each way", 5, 150};
constexpr TNetwork Wired{"round trips under 2 ms", 0.2, 0.9};
constexpr TNetwork Internet{"internet, 20-300 ms, 50 ms jitter", 20, 300, 50};
TNetwork network = WiFi;

std::mt19937_64 random(20261216);

double uniform(double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

struct TSimPhone;
double delay(const TSimPhone &phone);

qint64 ns(double ms)
{
    return std::llround(ms * 1e6);
}

struct TSimPhone {
    double OffsetMs = 0;
    double Drift = 0;
    // A lying page: every LateEvery-th answer held back, and each press said to
    // have been touched this much earlier.
    bool AnswersLate = false;
    double ClaimsEarlierMs = 0;
    // The phone's clock, as a page reads it: to a tenth of a millisecond.
    double Read(double showMs) const { return std::floor((showMs * (1 + Drift) + OffsetMs) * 10) / 10; }
    // Its own way to the show over the internet.
    double WayMs = network.Jitter > 0 ? uniform(network.Low, network.High - network.Jitter) : 0;
};

double delay(const TSimPhone &phone)
{
    if (network.Jitter > 0)
        return phone.WayMs + uniform(0, network.Jitter);
    return uniform(network.Low, network.High);
}

struct TSimExchange {
    double Sent = 0;
    double PhoneMs = 0;
    double Received = 0;
};

std::vector<TSimExchange> exchanges(const TSimPhone &phone, double joined, double armed, double until)
{
    std::vector<TSimExchange> made;
    int answers = 0;
    const auto one = [&](double sent) {
        const double read = sent + delay(phone);
        const bool late = phone.AnswersLate && ++answers % LateEvery == 0;
        made.push_back({sent, phone.Read(read), read + (late ? LateAnswerMs : 0) + delay(phone)});
    };
    for (double sent = joined; sent < until; sent += ExchangeEveryMs)
        one(sent);
    for (int i = 0; i < 5; ++i)
        one(armed + 40 * i);
    std::sort(made.begin(), made.end(), [](const auto &a, const auto &b) { return a.Received < b.Received; });
    return made;
}

struct TPlaced {
    qint64 Stamp = 0;
    qint64 Uncertainty = 0;
    bool Doubtful = false;
    qint64 ShortestHeld = 0; // the same placement held to arrival less the shortest round trip
    double Arrival = 0;
};

// A press on its way: the phone's clock as the server knows it at the arrival.
struct TPress {
    TPhoneClock Clock;
    double PhoneMs = 0;
    double Arrival = 0;
};

TPress press(const TSimPhone &phone, double pressed, double armed, double joined)
{
    TPress made;
    made.Arrival = pressed + delay(phone);
    for (const TSimExchange &exchange : exchanges(phone, joined, armed, made.Arrival)) {
        if (exchange.Received <= made.Arrival)
            made.Clock.Exchange(ns(exchange.Sent), exchange.PhoneMs, ns(exchange.Received));
    }
    made.PhoneMs = phone.Read(pressed - phone.ClaimsEarlierMs);
    return made;
}

// The room's figure from the phones that race, as the server takes it from all of its phones.
std::optional<qint64> roomOf(const TPress &a, const TPress &b)
{
    QList<qint64> backLegs;
    for (const TPress *one : {&a, &b}) {
        if (const std::optional<qint64> backLeg = one->Clock.BackLegNs())
            backLegs.append(*backLeg);
    }
    return TPhoneClock::RoomBackLeg(backLegs);
}

TPlaced place(const TPress &made, double armed, std::optional<qint64> room)
{
    const TPhoneClock &clock = made.Clock;
    const double arrival = made.Arrival;
    const double phoneMs = made.PhoneMs;
    const std::optional<TPhonePlace> placed = clock.Place(phoneMs, ns(arrival), ns(armed), room);
    TPlaced result;
    result.Arrival = arrival;
    result.Stamp = placed ? placed->Stamp : ns(arrival);
    result.Uncertainty = placed ? placed->UncertaintyNs : 0;
    result.Doubtful = placed && placed->Doubtful;
    qint64 held = ns(arrival);
    if (const std::optional<double> offset = clock.OffsetMs())
        held = std::min(held, ns(phoneMs - *offset));
    if (const std::optional<qint64> shortest = clock.ShortestRoundTrip())
        held = std::max(held, ns(arrival) - *shortest);
    result.ShortestHeld = std::max(held, ns(armed));
    return result;
}

// Whether the show's round ranks the first of the two first.
bool firstWins(qint64 first, qint64 second, bool firstArrivesFirst)
{
    TBuzzRound round(2);
    round.Open();
    if (firstArrivesFirst) {
        round.Press({0, first});
        round.Press({1, second});
    } else {
        round.Press({1, second});
        round.Press({0, first});
    }
    return round.Winner() == 0;
}

// How often a lying page pressing `gap` after an honest phone wins, and how
// often its wins are marked close.
struct TLyingRaces {
    double Won = 0;
    double WonUnmarked = 0;
};

TLyingRaces lyingRaces(double gap, double claimsEarlierMs, bool answersLate, bool roomBound)
{
    int won = 0;
    int unmarked = 0;
    for (int run = 0; run < LyingRuns; ++run) {
        const double armed = 100'000;
        const double pressed = armed + uniform(300, 3000);
        const TSimPhone honest{uniform(-3'600'000, 3'600'000), uniform(-50e-6, 50e-6)};
        const TSimPhone liar{uniform(-3'600'000, 3'600'000), uniform(-50e-6, 50e-6), answersLate, claimsEarlierMs};
        const TPress a = press(honest, pressed, armed, armed - uniform(20'000, 120'000));
        const TPress b = press(liar, pressed + gap, armed, armed - uniform(20'000, 120'000));
        const std::optional<qint64> room = roomBound ? roomOf(a, b) : std::nullopt;
        const TPlaced first = place(a, armed, room);
        const TPlaced second = place(b, armed, room);
        if (!firstWins(first.Stamp, second.Stamp, first.Arrival <= second.Arrival)) {
            ++won;
            const bool close = TBuzzRound::NearTie({0, first.Stamp, first.Uncertainty}, {1, second.Stamp, second.Uncertainty})
                || first.Doubtful || second.Doubtful;
            unmarked += !close;
        }
    }
    return {100.0 * won / LyingRuns, 100.0 * unmarked / LyingRuns};
}

// The longest a lying page may press after an honest phone and still win
// half the races, over the lies it may tell.
double bestGain(bool roomBound, double step, double limit)
{
    double best = 0;
    for (const bool answersLate : {true, false}) {
        for (const double claims : {50.0, 150.0, 300.0, 480.0}) {
            for (double gap = step; gap <= limit; gap += step) {
                if (lyingRaces(gap, claims, answersLate, roomBound).Won < 50)
                    break;
                best = std::max(best, gap);
            }
        }
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    for (const TNetwork &tried : {WiFi, Internet}) {
        network = tried;
        std::printf("Phones' fairness: %d races a gap, %s, clocks up to an hour off, drift up to 50 ppm\n", Runs,
                    tried.Name);
        std::printf("%8s %12s %12s %12s %14s %18s\n", "gap", "ranked right", "by arrival", "marked close",
                    "silently wrong", "by the shortest RTT");
        for (const double gap : {10.0, 20.0, 50.0}) {
            int right = 0;
            int byArrival = 0;
            int close = 0;
            int silentlyWrong = 0;
            int shortestRight = 0;
            for (int run = 0; run < Runs; ++run) {
                const double armed = 100'000;
                const double pressed = armed + uniform(300, 3000);
                TSimPhone first{uniform(-3'600'000, 3'600'000), uniform(-50e-6, 50e-6)};
                TSimPhone second{uniform(-3'600'000, 3'600'000), uniform(-50e-6, 50e-6)};
                const TPress madeA = press(first, pressed, armed, armed - uniform(20'000, 120'000));
                const TPress madeB = press(second, pressed + gap, armed, armed - uniform(20'000, 120'000));
                // Players far away come through the host's proxy, each by a way of its own:
                // the show bounds their head start by their own round trips, not the room's.
                const std::optional<qint64> room = tried.Jitter > 0 ? std::nullopt : roomOf(madeA, madeB);
                const TPlaced a = place(madeA, armed, room);
                const TPlaced b = place(madeB, armed, room);
                const bool won = firstWins(a.Stamp, b.Stamp, a.Arrival <= b.Arrival);
                const bool marked = TBuzzRound::NearTie({0, a.Stamp, a.Uncertainty}, {1, b.Stamp, b.Uncertainty})
                    || a.Doubtful || b.Doubtful;
                right += won;
                close += marked;
                silentlyWrong += !won && !marked;
                byArrival += a.Arrival < b.Arrival;
                shortestRight += firstWins(a.ShortestHeld, b.ShortestHeld, a.Arrival <= b.Arrival);
            }
            const auto share = [](int count) { return 100.0 * count / Runs; };
            std::printf("%6.0f ms %11.2f%% %11.2f%% %11.2f%% %13.2f%% %17.2f%%\n", gap, share(right), share(byArrival),
                        share(close), share(silentlyWrong), share(shortestRight));
            if (gap == 20.0)
                std::printf("         goal at 20 ms: at least %.0f%% ranked right\n", GoalAt20Ms);
        }
        std::printf("\n");
    }
    network = WiFi;

    std::printf("A lying page (one timing answer in four %.0f ms late or none, each press said to be earlier), %d races a gap\n",
                LateAnswerMs, LyingRuns);
    for (const TNetwork &tried : {WiFi, Wired}) {
        network = tried;
        const double p95OneWay = tried.Low + 0.95 * (tried.High - tried.Low);
        const double step = tried.High < 2 ? 0.25 : 5;
        const double before = bestGain(false, step, 500);
        const double after = bestGain(true, step, 500);
        const TLyingRaces atHalf = lyingRaces(std::max(after, step), 480, false, true);
        std::printf("  %-26s best gain before: %6.2f ms, now: %6.2f ms (goal: at most %s %.2f ms); of its wins "
                    "%.0f%% unmarked\n",
                    tried.Name, before, after, tried.High < 2 ? "5 ms, and the 95th-percentile one-way delay" : "the 95th-percentile one-way delay",
                    tried.High < 2 ? std::min(5.0, p95OneWay) : p95OneWay,
                    atHalf.Won > 0 ? 100.0 * atHalf.WonUnmarked / atHalf.Won : 0.0);
    }
    return 0;
}
