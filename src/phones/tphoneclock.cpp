// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tphoneclock.h"

#include <algorithm>
#include <cmath>

namespace {

// Estimates how far a phone's clock is ahead of the show's and uses that to place a press on the
// show's clock. Each exchange bounds the offset from both sides; Exchange keeps only recent ones
// whose bounds share a point, OffsetMs takes the middle of what they share and UncertaintyNs half
// its width. Place then limits what the phone claims by the press's arrival, the arming and a head
// start drawn from measured travel times. Phone times are milliseconds, show times nanoseconds.
constexpr double NanosecondsPerMs = 1e6;

double toMs(qint64 ns)
{
    return double(ns) / NanosecondsPerMs;
}

} // namespace

TPhoneClock::TBounds TPhoneClock::boundsOf(const TExchange &exchange)
{
    // The phone read its clock somewhere between sending and receiving. Sent at 100 ms, received
    // at 140 with the phone saying 1120, the offset lies between 980 and 1020.
    return {exchange.PhoneMs - toMs(exchange.Received), exchange.PhoneMs - toMs(exchange.Sent)};
}

void TPhoneClock::Exchange(qint64 sent, double phoneMs, qint64 received)
{
    if (received < sent || !std::isfinite(phoneMs))
        return;
    while (!m_exchanges.empty() && m_exchanges.front().Received < received - WindowNs)
        m_exchanges.pop_front();
    m_exchanges.push_back({sent, received, phoneMs});
    // Clocks drift, so old bounds may stop meeting new ones; the oldest go until the rest agree,
    // and the newest exchange stays.
    while (m_exchanges.size() > 1 && !bounds())
        m_exchanges.pop_front();
}

void TPhoneClock::Reset()
{
    m_exchanges.clear();
}

std::optional<TPhoneClock::TBounds> TPhoneClock::bounds() const
{
    if (m_exchanges.empty())
        return std::nullopt;
    TBounds all = boundsOf(m_exchanges.front());
    for (const TExchange &exchange : m_exchanges) {
        const TBounds one = boundsOf(exchange);
        all.Low = std::max(all.Low, one.Low);
        all.High = std::min(all.High, one.High);
    }
    if (all.Low > all.High)
        return std::nullopt;
    return all;
}

bool TPhoneClock::HasEstimate() const
{
    return int(m_exchanges.size()) >= MinExchanges;
}

std::optional<qint64> TPhoneClock::ShortestRoundTrip() const
{
    if (m_exchanges.empty())
        return std::nullopt;
    qint64 shortest = m_exchanges.front().Received - m_exchanges.front().Sent;
    for (const TExchange &exchange : m_exchanges)
        shortest = std::min(shortest, exchange.Received - exchange.Sent);
    return shortest;
}

std::optional<qint64> TPhoneClock::LongestRoundTrip() const
{
    if (m_exchanges.empty())
        return std::nullopt;
    qint64 longest = 0;
    for (const TExchange &exchange : m_exchanges)
        longest = std::max(longest, exchange.Received - exchange.Sent);
    return longest;
}

std::optional<double> TPhoneClock::OffsetMs() const
{
    const std::optional<TBounds> found = HasEstimate() ? bounds() : std::nullopt;
    if (!found)
        return std::nullopt;
    return (found->Low + found->High) / 2;
}

qint64 TPhoneClock::UncertaintyNs() const
{
    const std::optional<TBounds> found = HasEstimate() ? bounds() : std::nullopt;
    if (!found) {
        // Before there is an estimate, half the shortest round trip stands in, and a fixed value
        // when there was no exchange at all.
        const std::optional<qint64> roundTrip = ShortestRoundTrip();
        return roundTrip ? *roundTrip / 2 : UnknownUncertaintyNs;
    }
    return std::llround((found->High - found->Low) / 2 * NanosecondsPerMs);
}

std::optional<qint64> TPhoneClock::BackLegNs() const
{
    const std::optional<double> offset = OffsetMs();
    if (!offset)
        return std::nullopt;
    qint64 longest = 0;
    // The phone's time less the offset is when it answered by the show's clock. Received at 140
    // ms, with 1120 on the phone and an offset of 1000, the answer left at 120 and took 20 ms.
    for (const TExchange &exchange : m_exchanges)
        longest = std::max(longest, exchange.Received - std::llround((exchange.PhoneMs - *offset) * NanosecondsPerMs));
    return longest;
}

std::optional<qint64> TPhoneClock::RoomBackLeg(QList<qint64> backLegs)
{
    if (backLegs.isEmpty())
        return std::nullopt;
    // The lower middle for an even count: of four values, index (4 - 1) / 2 = 1, the second
    // smallest. The list is taken by value because nth_element reorders it.
    const auto middle = backLegs.begin() + (backLegs.size() - 1) / 2;
    std::nth_element(backLegs.begin(), middle, backLegs.end());
    return *middle;
}

std::optional<TPhonePlace> TPhoneClock::Place(double phoneMs, qint64 arrival, qint64 armed,
                                              std::optional<qint64> roomBackLeg) const
{
    const std::optional<qint64> roundTrip = ShortestRoundTrip();
    const qint64 uncertainty = UncertaintyNs();
    qint64 stamp = arrival;
    if (const std::optional<double> offset = OffsetMs(); offset && std::isfinite(phoneMs)) {
        const double showMs = phoneMs - *offset;
        // Far outside the show's clock is no time at all, and would overflow.
        if (std::abs(showMs - toMs(arrival)) > 1e9)
            return std::nullopt;
        stamp = std::llround(showMs * NanosecondsPerMs);
        // Even at the late end of its uncertainty the press came before the arming, so it gets no
        // place.
        if (stamp + uncertainty < armed)
            return std::nullopt;
    } else if (roundTrip) {
        // Without an offset the message is taken to have travelled for half the shortest round
        // trip.
        stamp = arrival - *roundTrip / 2;
    }
    stamp = std::min(stamp, arrival);
    qint64 headStart = 0;
    if (const std::optional<qint64> longest = LongestRoundTrip())
        headStart = std::min(*longest, MaxHeadStartNs);
    bool irregular = false;
    if (roomBackLeg) {
        const std::optional<qint64> own = BackLegNs();
        // A phone whose messages come back far later than the room's gets no head start, so its
        // press counts from its arrival.
        irregular = own && *own > 2 * *roomBackLeg + IrregularMarginNs;
        headStart = irregular ? 0 : std::min(headStart, *roomBackLeg);
    }
    // Kept as it was before the limits below, for heldBack to compare.
    const qint64 claimed = stamp;
    // With arrival at 500 ms and a head start of 30, a claim of 450 becomes 470; an arming at 480
    // then moves it to 480.
    stamp = std::max(stamp, arrival - headStart);
    stamp = std::max(stamp, armed);
    // Held back well past its head start: it says it was touched far earlier
    // than the room's network lets a message take. An honest press beyond the
    // room's 95th percentile is held back by a little, and not flagged.
    const bool heldBack = roomBackLeg && claimed < arrival - headStart - std::max(HeldBackMarginNs, headStart / 2);
    return TPhonePlace{stamp, uncertainty, headStart, irregular || heldBack};
}
