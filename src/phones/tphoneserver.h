// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "phonemessage.h"
#include "tattemptlimiter.h"
#include "tbuzzround.h"
#include "tphoneclock.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QJsonObject;
class QWebSocket;
class TPhoneFront;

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
};

struct TPhoneServerOptions {
    // IPv4 addresses served, printed and drawn alone; empty: every address
    // ServedAddresses() finds.
    QStringList Only;
    // Zero: DefaultPort, or the next free one.
    quint16 Port = 0;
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

// The phones' server: the page on plain HTTP, then one WebSocket a phone
// (both through TPhoneFront). Nothing listens before Start. A phone joins with the room's token (from the
// address's fragment) or its code, is given a key of its own that keeps its
// team for the rest of the show, and has its clock learnt all the time, so
// its presses reach the show as stamps on BuzzClockNow()'s clock.
class TPhoneServer : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 8642;
    static constexpr int PortsTried = 20;
    static constexpr int MaxPhones = 500;
    // Sockets in every state at once, so a flood of half-open requests cannot
    // take the place of the room's phones.
    static constexpr int MaxSockets = MaxPhones + 100;

    explicit TPhoneServer(QObject *parent = nullptr);
    ~TPhoneServer() override;

    bool Start(const TPhoneServerOptions &options, QString *problem);
    // The port closed, and every phone told that the game has ended.
    void Stop();
    bool Listening() const;
    quint16 Port() const;
    QStringList Addresses() const { return m_addresses; }
    // What a phone opens: http://ADDRESS:PORT/#TOKEN.
    QString JoinAddress(const QString &address) const;
    QByteArray Token() const { return m_token; }
    QByteArray RoomCode() const { return m_roomCode; }

    void SetTimeouts(const TPhoneTimeouts &timeouts);
    void SetTeams(const QList<TPhoneTeam> &teams);
    void SetRound(const TPhoneRound &round);

    int Phones() const;
    QList<int> PhonesPerTeam() const;

signals:
    // A press of a phone whose team was armed, placed on BuzzClockNow()'s clock.
    void Pressed(int team, const TPhonePlace &place);
    void PhonesChanged();

private:
    struct TPhone;
    struct TLink;

    void accept(QWebSocket *socket);
    void receive(QWebSocket *socket, const QString &text);
    void hello(QWebSocket *socket, TLink &link, const TPhoneHello &hello, qint64 now);
    void refuse(QWebSocket *socket, const char *reason);
    void press(QWebSocket *socket, TLink &link, const TPhoneBuzz &buzz, qint64 now);
    void send(QWebSocket *socket, const QJsonObject &message);
    // Forgets the connection at once and closes it; its phone keeps its team.
    void drop(QWebSocket *socket);
    TPhone &newPhone();
    void tick();
    void exchange(QWebSocket *socket, TLink &link, qint64 now);
    void sendState(QWebSocket *socket, TLink &link);
    QString stateOf(const TPhone &phone) const;
    TPhone *phoneOf(const TLink &link) const;
    void exchangesAfterArming();

    std::unique_ptr<TPhoneFront> m_front;
    QHash<QWebSocket *, TLink *> m_links;
    QHash<QByteArray, TPhone *> m_phones;
    QList<QByteArray> m_phoneOrder;
    TAttemptLimiter m_limiter;
    TPhoneTimeouts m_timeouts;
    QTimer m_ticker;
    QList<TPhoneTeam> m_teams;
    TPhoneRound m_round;
    std::optional<qint64> m_lastArmingExchanges;
    QStringList m_addresses;
    bool m_everyAddress = false;
    QByteArray m_token;
    QByteArray m_roomCode;
};
