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
// without saying so.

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
constexpr double ExchangeEveryMs = 2000;
constexpr double GoalAt20Ms = 99.0;

std::mt19937_64 random(20261216);

double uniform(double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

double delay()
{
    return uniform(5, 150);
}

qint64 ns(double ms)
{
    return std::llround(ms * 1e6);
}

struct TSimPhone {
    double OffsetMs = 0;
    double Drift = 0;
    // The phone's clock, as a page reads it: to a tenth of a millisecond.
    double Read(double showMs) const { return std::floor((showMs * (1 + Drift) + OffsetMs) * 10) / 10; }
};

struct TSimExchange {
    double Sent = 0;
    double PhoneMs = 0;
    double Received = 0;
};

std::vector<TSimExchange> exchanges(const TSimPhone &phone, double joined, double armed, double until)
{
    std::vector<TSimExchange> made;
    const auto one = [&](double sent) {
        const double read = sent + delay();
        made.push_back({sent, phone.Read(read), read + delay()});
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
    qint64 ShortestHeld = 0; // the same placement held to arrival less the shortest round trip
    double Arrival = 0;
};

TPlaced place(const TSimPhone &phone, double pressed, double armed, double joined)
{
    const double arrival = pressed + delay();
    TPhoneClock clock;
    for (const TSimExchange &exchange : exchanges(phone, joined, armed, arrival)) {
        if (exchange.Received <= arrival)
            clock.Exchange(ns(exchange.Sent), exchange.PhoneMs, ns(exchange.Received));
    }
    const double phoneMs = phone.Read(pressed);
    const std::optional<TPhonePlace> placed = clock.Place(phoneMs, ns(arrival), ns(armed));
    TPlaced result;
    result.Arrival = arrival;
    result.Stamp = placed ? placed->Stamp : ns(arrival);
    result.Uncertainty = placed ? placed->UncertaintyNs : 0;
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::printf("Phones' fairness: %d races a gap, delays 5-150 ms each way, clocks up to an hour off, drift up to 50 ppm\n",
                Runs);
    std::printf("%8s %12s %12s %12s %14s %18s\n", "gap", "ranked right", "by arrival", "near tie",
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
            const TPlaced a = place(first, pressed, armed, armed - uniform(20'000, 120'000));
            const TPlaced b = place(second, pressed + gap, armed, armed - uniform(20'000, 120'000));
            const bool won = firstWins(a.Stamp, b.Stamp, a.Arrival <= b.Arrival);
            const bool nearTie = TBuzzRound::NearTie({0, a.Stamp, a.Uncertainty}, {1, b.Stamp, b.Uncertainty});
            right += won;
            close += nearTie;
            silentlyWrong += !won && !nearTie;
            byArrival += a.Arrival < b.Arrival;
            shortestRight += firstWins(a.ShortestHeld, b.ShortestHeld, a.Arrival <= b.Arrival);
        }
        const auto share = [](int count) { return 100.0 * count / Runs; };
        std::printf("%6.0f ms %11.2f%% %11.2f%% %11.2f%% %13.2f%% %17.2f%%\n", gap, share(right), share(byArrival),
                    share(close), share(silentlyWrong), share(shortestRight));
        if (gap == 20.0)
            std::printf("         goal at 20 ms: at least %.0f%% ranked right\n", GoalAt20Ms);
    }
    return 0;
}
