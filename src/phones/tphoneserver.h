// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "phonemessage.h"
#include "phoneservice.h"
#include "phoneshown.h"
#include "tattemptlimiter.h"
#include "tphoneclock.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <limits>
#include <memory>
#include <optional>

class QJsonObject;
class QWebSocket;
class TPhoneFront;

// The phones' server: the page on plain HTTP, then one WebSocket a phone
// (both through TPhoneFront). Nothing listens before Start. A phone joins with the room's token (from the
// address's fragment) or its code, is given a key of its own that keeps its
// team for the rest of the show, and has its clock learnt all the time, so
// its presses reach the show as stamps on BuzzClockNow()'s clock.
class TPhoneServer : public QObject, public TPhoneService
{
    Q_OBJECT

public:
    explicit TPhoneServer(QObject *parent = nullptr);
    ~TPhoneServer() override;

    TDone Start(const TPhoneServerOptions &options) override;
    void Stop() override;
    bool Listening() const override;
    quint16 Port() const override;
    QStringList Addresses() const override { return m_addresses; }
    QString JoinAddress(const QString &address) const override;
    QByteArray Token() const override { return m_token; }
    QByteArray RoomCode() const override { return m_roomCode; }
    TPhoneLimits Limits() const override { return m_limits; }
    QString LimitNote() const override { return m_limitNote; }

    void SetTimeouts(const TPhoneTimeouts &timeouts) override;
    void SetTeams(const QList<TPhoneTeam> &teams) override;
    void SetRound(const TPhoneRound &round) override;
    void SetQuestion(const TPhoneQuestion &question) override;
    void SetWagers(const TPhoneWagers &wagers) override;
    void SetPage(const TPhonePage &page) override;
    void SetPicture(int number, const QByteArray &jpeg) override;

    int Phones() const override;
    // Every connection the server holds, joined, not yet joined or still asking.
    int Connections() const;
    QList<int> PhonesPerTeam() const override;
    void RemovePlayer(int team, const QString &name) override;
    void AllowRemoved() override;
    QList<QStringList> PlayersPerTeam() const override;
    TQrMatrix QrCode(const QString &text) const override;

    // What the server asks the show of an answer or a wager, and hands back
    // with its verdict.
    struct TAsked {
        QByteArray Phone;
        QString Peer;
        int Question = 0;
    };
    // Set when the show is on another thread than the server: the server
    // asks, and the verdict comes later through AnswerHeard and WagerHeard;
    // unset, OnAnswered and OnWagered are asked at once.
    std::function<void(int team, int phone, int answer, const TAsked &asked)> AskAnswer;
    std::function<void(int team, const QString &typed, const TAsked &asked)> AskWager;
    void AnswerHeard(const TAsked &asked, int answer, bool taken);
    void WagerHeard(const TAsked &asked, const QString &refusal);

    // What a phone opens: http://ADDRESS:PORT/#TOKEN.
    static QString JoinAddressFor(const QString &address, quint16 port, const QByteArray &token);

signals:
    // As OnPressed and OnPhonesChanged are told.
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
    // A press while the buzzers are not armed keeps the phone's presses out for a while.
    void pressedEarly(QWebSocket *socket, TPhone &phone, TLink &link, const TPhoneBuzz &buzz, qint64 now);
    void tellLocked(QWebSocket *socket, const TPhone &phone, qint64 now);
    // Whether the address may cast one more vote in this question.
    bool mayVote(const QString &peer);
    void answer(QWebSocket *socket, TLink &link, const TPhoneAnswer &answer);
    void wager(QWebSocket *socket, TLink &link, const TPhoneWager &wager);
    void sendStates();
    void send(QWebSocket *socket, const QJsonObject &message);
    // Forgets the connection at once and closes it; its phone keeps its team.
    void drop(QWebSocket *socket);
    TPhone &newPhone();
    void tick();
    // What the room's network takes from a phone to the show, for placing presses.
    void measureRoom(qint64 now);
    void exchange(QWebSocket *socket, TLink &link, qint64 now);
    // What a phone is shown, encoded once for all the phones it is the same
    // for when `encoded` keeps them (a state sent to every phone).
    void sendState(QWebSocket *socket, TLink &link, QHash<QByteArray, QByteArray> *encoded = nullptr);
    QByteArray encodedState(const TPhone &phone) const;
    // Everything what the phone is shown depends on besides the show's state.
    QByteArray shownKey(const TPhone &phone) const;
    TPhoneScreen screenOf(const TPhone &phone) const;
    TPhoneScreen questionScreenOf(const TPhone &phone) const;
    // Whether the phone took its team during this question, and so does not answer it.
    bool lateToTheQuestion(const TPhone &phone) const;
    // The answer the phone's team (or, without teams, the phone) chose in this question.
    std::optional<int> choiceOf(const TPhone &phone) const;
    TPhone *phoneOf(const TLink &link) const;
    void exchangesAfterArming();
    void armingSlice();
    void stateSlice();
    void phonesChanged();
    // Holds to the limits asked for, as far as the process may open files.
    void applyLimits(const TPhoneLimits &limits);
    void forgetUnjoined(const TLink &link);

    std::unique_ptr<TPhoneFront> m_front;
    QHash<QWebSocket *, TLink *> m_links;
    QHash<QByteArray, TPhone *> m_phones;
    QList<QByteArray> m_phoneOrder;
    TAttemptLimiter m_limiter;
    TAttemptLimiter m_newPhones;
    TPhoneLimits m_limits;
    QString m_limitNote;
    // Links that have not joined yet, by their address.
    QHash<QString, int> m_unjoinedFrom;
    int m_unjoined = 0;
    // The audience's votes in the question m_votesIn, by address.
    QHash<QString, int> m_votesFrom;
    int m_votesIn = 0;
    TPhoneTimeouts m_timeouts;
    QTimer m_ticker;
    QTimer m_armingPacer;
    QList<QWebSocket *> m_armingPhones;
    int m_armingSlice = 0;
    QTimer m_statePacer;
    QList<QWebSocket *> m_statePhones;
    qsizetype m_stateSent = 0;
    QHash<QByteArray, QByteArray> m_statesEncoded;
    QList<TPhoneTeam> m_teams;
    TPhoneRound m_round;
    TPhoneQuestion m_question;
    TPhoneWagers m_wagers;
    // The room's page, encoded once for every phone, and a number for each
    // change: a phone is sent it with its next state when it has an older one.
    TPhonePage m_page;
    QByteArray m_pageMessage;
    int m_pageSerial = 0;
    int m_pictureNumber = 0;
    QByteArray m_picture;
    QByteArray pictureResponse(const QByteArray &path) const;
    int m_nextPhoneNumber = 1;
    std::optional<qint64> m_lastArmingExchanges;
    std::optional<qint64> m_roomBackLeg;
    qint64 m_roomMeasuredAt = std::numeric_limits<qint64>::min() / 2;
    QStringList m_addresses;
    bool m_everyAddress = false;
    QByteArray m_token;
    QByteArray m_roomCode;
};
