// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

#include <QList>
#include <QtGlobal>

#include <deque>
#include <optional>

// Where a phone's press lies on BuzzClockNow()'s clock, and how sure that is.
struct TPhonePlace {
    qint64 Stamp = 0;
    // Half the width of the window the press lies in: two presses closer than
    // the sum of theirs cannot be told apart.
    qint64 UncertaintyNs = 0;
    // How far before its arrival the press was allowed to be placed: what a
    // page that lies about its time could gain at most.
    qint64 HeadStartNs = 0;
    // Held back by that bound, or from a phone whose timing answers are far
    // less regular than the room's: the presenter is told it was close.
    bool Doubtful = false;
    // The phone's player, where it gave a name; the server fills it in.
    QString Player{};
};

// A phone's clock against the show's, learnt from timing exchanges over the
// phone's own connection: the show sends at `sent`, the phone answers with its
// clock's reading, the answer arrives at `received`. The phone read its clock
// between the two, so every exchange bounds the offset from both sides, and
// the bounds of all recent exchanges are intersected: each side is set by the
// exchange whose one way was quickest, which Wi-Fi gives far more often than a
// round trip quick both ways. Exchanges older than a window are forgotten, so
// the clocks' drift stays small; one that contradicts the rest (a clock set,
// a phone woken from sleep) drops the older ones.
class TPhoneClock
{
public:
    static constexpr qint64 WindowNs = 30'000'000'000;
    // An estimate needs this many exchanges; before that, a press is placed by
    // its arrival alone.
    static constexpr int MinExchanges = 3;
    // Assumed for a phone that has finished no exchange at all.
    static constexpr qint64 UnknownUncertaintyNs = 150'000'000;
    // The most a press may be placed before its arrival, however slow the
    // phone's recent round trips were.
    static constexpr qint64 MaxHeadStartNs = 500'000'000;

    void Exchange(qint64 sent, double phoneMs, qint64 received);
    void Reset();

    bool HasEstimate() const;
    int Exchanges() const { return int(m_exchanges.size()); }
    // The shortest and the longest round trip of the exchanges kept, or
    // nothing before one.
    std::optional<qint64> ShortestRoundTrip() const;
    std::optional<qint64> LongestRoundTrip() const;
    // The phone's clock minus the show's, in milliseconds, with the estimate.
    std::optional<double> OffsetMs() const;
    qint64 UncertaintyNs() const;

    // A press the phone stamped at `phoneMs` and that arrived at `arrival`,
    // ranked in the arming that began at `armed`. Never later than its
    // arrival, never earlier than the arming, nor than its arrival less the
    // longest recent round trip (at most MaxHeadStartNs): a press's way here
    // is one leg of a round trip, so an honest one is hardly ever held back,
    // and a page that lies about its time gains that round trip at most.
    // Bounding by the shortest round trip instead would hold back almost
    // every press on a Wi-Fi whose delays vary, and rank them by arrival.
    // Nothing when the press was plainly made before the arming.
    // `roomBackLeg` is what the room's network takes from a phone to the show
    // (RoomBackLeg); a phone is given no more head start than that, and one
    // whose own is far longer is placed by its arrival, as a page answering
    // timing exchanges late on purpose would look.
    std::optional<TPhonePlace> Place(double phoneMs, qint64 arrival, qint64 armed,
                                     std::optional<qint64> roomBackLeg = std::nullopt) const;

    // How long this phone's messages take to reach the show, by its clock
    // as estimated: the longest way back of the exchanges kept, which over a
    // window's fifteen or more is about the 95th percentile of the network's.
    std::optional<qint64> BackLegNs() const;
    // The room's figure from its phones' BackLegNs: their lower median, so
    // that a minority of pages that answer late cannot lengthen it.
    static std::optional<qint64> RoomBackLeg(QList<qint64> backLegs);
    // A phone's back leg this much longer than the room's, and twice it, is irregular.
    static constexpr qint64 IrregularMarginNs = 20'000'000;
    // How far past its head start a press must claim to be held back as doubtful.
    static constexpr qint64 HeldBackMarginNs = 5'000'000;

private:
    struct TExchange {
        qint64 Sent = 0;
        qint64 Received = 0;
        double PhoneMs = 0;
    };

    // The offset's bounds in milliseconds, phone minus show.
    struct TBounds {
        double Low = 0;
        double High = 0;
    };
    std::optional<TBounds> bounds() const;
    static TBounds boundsOf(const TExchange &exchange);

    std::deque<TExchange> m_exchanges;
};
