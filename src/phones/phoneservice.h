// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"

#include "publicaddress.h"
#include "qrmatrix.h"
#include "tbuzzround.h"
#include "tphoneclock.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A team as the phones show it: its name and its colours as "#rrggbb".
struct TPhoneTeam {
    QString Name;
    QString Colour;
    QString TextColour;
};

// The show's buzzing, as the phones are told it.
struct TPhoneRound {
    bool Armed = false;
    // BuzzClockNow() when this arming began: a press before it does not count.
    qint64 ArmedAt = 0;
    std::optional<int> Winner;
    QList<TBuzzPlace> Order;
    QList<bool> LockedOut;

    friend bool operator==(const TPhoneRound &, const TPhoneRound &) = default;
};

// A marker of the question's page as the phones show it: its caption, its
// answer's text and its colours as "#rrggbb".
struct TPhoneMarker {
    QString Caption;
    QString Text;
    QString Colour;
    QString TextColour;

    friend bool operator==(const TPhoneMarker &, const TPhoneMarker &) = default;
};

// A question every team answers at once (or, without teams, the audience
// votes on), as the phones are told it.
struct TPhoneQuestion {
    // Not shown: the phones are buzzers.
    bool Shown = false;
    // A new number for each question, so that a phone's vote counts in one alone.
    int Id = 0;
    bool Open = false;
    QList<TPhoneMarker> Markers;
    // Each team's answer, told to that team's phones alone.
    QList<std::optional<int>> Chosen;
    // After the reveal.
    std::optional<int> Right;

    friend bool operator==(const TPhoneQuestion &, const TPhoneQuestion &) = default;
};

// The page the room sees, as every joined phone shows it above its buttons,
// for whoever cannot read the screen; its texts are the quiz's, set as text.
struct TPhonePage {
    // Nothing of it on the phones: no cube's page, or a round "only on the screen".
    bool Shown = false;
    // "otazka" (a question and its answers) or "tema" (a theme's text).
    QString Kind;
    QString Number;
    QString Text;
    // The question's answers as the page shows them.
    QList<TPhoneMarker> Answers;
    // After the first "?": the right answer's place among Answers.
    std::optional<int> Right;
    // After the second "?".
    QString Justification;
    // The page's picture, by the number SetPicture gave it; 0 for none.
    int Picture = 0;

    friend bool operator==(const TPhonePage &, const TPhonePage &) = default;
};

// The final's wagers as the phones are told them.
struct TPhoneWagers {
    bool Shown = false;
    bool Open = false;
    // Each team's highest wager (the lowest is 0), and its wager once taken,
    // told to that team's phones alone.
    QList<qint64> Highest;
    QList<std::optional<qint64>> Wagered;

    friend bool operator==(const TPhoneWagers &, const TPhoneWagers &) = default;
};

// What one phone, one address and all of them may hold at once. On a room's
// Wi-Fi each phone has an address of its own, so what one address may do is
// what one device may do; the tests, all on the loopback, raise them.
struct TPhoneLimits {
    int Phones = 2000;
    // Connections that have not joined yet (a page loading, a WebSocket
    // before its hello), in all and from one address: joined phones never
    // count against them, so a device holding its share keeps nobody out.
    int Unjoined = 256;
    int UnjoinedPerAddress = 16;
    // Phones joining without a key of their own, from one address in a minute.
    int NewPhonesPerAddressPerMinute = 12;
    // Without teams: votes one address casts in a question, more only for a
    // device the audience shares.
    int VotesPerAddress = 1;
    // A press while the buzzers are not armed keeps that phone's presses out
    // this long, so mashing "Vím!" before the question does not pay; zero: off.
    qint64 EarlyPressLockNs = 250'000'000;
};

struct TPhoneServerOptions {
    // IPv4 addresses served, printed and drawn alone; empty: every
    // address of the machine's.
    QStringList Only;
    // Zero: DefaultPort, or the next free one.
    quint16 Port = 0;
    TPhoneLimits Limits;
    // Served behind a web server of the host's own at this address as well: the
    // QR code and the join page show it, and a request naming it is taken from
    // that server alone, which must be on this computer.
    std::optional<TPublicAddress> Public{};
};

// How long the server waits; the tests shorten them.
struct TPhoneTimeouts {
    qint64 RequestNs = 10'000'000'000;
    qint64 HelloNs = 10'000'000'000;
    // A phone heard from neither press nor timing answer for this long has
    // gone (asleep, out of range, or a connection half open) and is closed;
    // it keeps its team and comes back with its key.
    qint64 IdleNs = 20'000'000'000;
    qint64 ExchangeNs = 2'000'000'000;
};

// Phones as buzzers, as the show sees them: the server lives in a module the
// program loads only when phones are turned on, so a show that never uses
// them loads no network library. Nothing listens before Start. A phone joins
// with the room's token (from the address's fragment) or its code, keeps its
// team for the rest of the show, and has its clock learnt all the time, so its
// presses reach OnPressed as stamps on BuzzClockNow()'s clock.
class TPhoneService
{
public:
    static constexpr quint16 DefaultPort = 8642;
    static constexpr int PortsTried = 20;

    virtual ~TPhoneService() = default;

    // Listening, or the reason in the program's words; already listening is done.
    virtual TDone Start(const TPhoneServerOptions &options) = 0;
    // The port closed, and every phone told that the game has ended.
    virtual void Stop() = 0;
    virtual bool Listening() const = 0;
    virtual quint16 Port() const = 0;
    virtual QStringList Addresses() const = 0;
    // What a phone opens: http://ADDRESS:PORT/#TOKEN.
    virtual QString JoinAddress(const QString &address) const = 0;
    virtual QByteArray Token() const = 0;
    virtual QByteArray RoomCode() const = 0;
    // The limits the server holds to since Start; fewer phones than asked for
    // when the system lets the process open too few files, with LimitNote
    // saying so (empty otherwise).
    virtual TPhoneLimits Limits() const = 0;
    virtual QString LimitNote() const = 0;

    virtual void SetTimeouts(const TPhoneTimeouts &timeouts) = 0;
    virtual void SetTeams(const QList<TPhoneTeam> &teams) = 0;
    virtual void SetRound(const TPhoneRound &round) = 0;
    virtual void SetQuestion(const TPhoneQuestion &question) = 0;
    virtual void SetWagers(const TPhoneWagers &wagers) = 0;
    virtual void SetPage(const TPhonePage &page) = 0;
    // The page's picture as the phones are sent it (a JPEG the show made, never
    // the quiz's file), under a number; only the newest is served, and only
    // to a joined phone asking with its own key.
    virtual void SetPicture(int number, const QByteArray &jpeg) = 0;

    virtual int Phones() const = 0;
    virtual QList<int> PhonesPerTeam() const = 0;
    // The names the joined phones of each team gave, in order; a phone without one is not listed.
    virtual QList<QStringList> PlayersPerTeam() const = 0;
    // The presenter takes a player (every phone of the team under that name)
    // out of the team: the phone must choose a team again, and may not take
    // that one until AllowRemoved. A device can still come back as a new
    // phone, as far as the limits on new phones let it.
    virtual void RemovePlayer(int team, const QString &name) = 0;
    // The host's consent: the removed may take their teams again.
    virtual void AllowRemoved() = 0;
    // The text as a QR code (see qrmatrix.h).
    virtual TQrMatrix QrCode(const QString &text) const = 0;

    // A press of a phone whose team was armed, placed on BuzzClockNow()'s clock.
    std::function<void(int team, const TPhonePlace &place)> OnPressed;
    // Phones joined, left or changed teams.
    std::function<void()> OnPhonesChanged;
    // A marker touched on an open question: the phone's team, or -1 for one of
    // the audience, with a number the server gives each phone; true when the
    // show took it.
    std::function<bool(int team, int phone, int answer)> OnAnswered;
    // A wager typed on a team's phone: empty when the show took it, else why
    // not, which that phone shows.
    std::function<QString(int team, const QString &typed)> OnWagered;
};

// An address of the server's as a player types it: the machine's address and
// the port, or the public address as it stands.
QString TypedAddress(const QString &address, quint16 port);

// The server from its module; the reason when the module is missing or cannot be loaded.
TResult<std::unique_ptr<TPhoneService>> CreatePhoneService();

// The module's one entry, returning a new server.
#define VORTENA_PHONES_ENTRY "vortena_create_phone_service"
