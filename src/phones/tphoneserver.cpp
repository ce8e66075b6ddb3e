// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tphoneserver.h"

#include "buzzclock.h"
#include "openfiles.h"
#include "qrmatrix.h"
#include "phonepage.h"
#include "phonesecrets.h"
#include "servedaddresses.h"
#include "tepolldispatcher.h"
#include "tphonefront.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QWebSocket>

#include <algorithm>
#include <limits>
#include <variant>

namespace {

// Runs the quiz for the phones: it lets them in, places their presses on the show's clock, passes
// answers and wagers to the owner, and sends each phone the screen it should show. A TLink is one
// connection and a TPhone an identity that outlives it; hello ties them together, and until then
// receive accepts no other message. The owner's SetRound, SetQuestion and SetWagers replace the
// shared state and send screens through sendStates, whereas SetTeams sends nothing itself. Three
// timers carry the rest: timeouts and regular clock exchanges, the exchanges after an arming, and
// screens for a large hall.
constexpr int TokenBytes = 16;
constexpr int PhoneKeyBytes = 16;
// Phones remembered with their teams, in joined phones; past this the longest
// gone is forgotten.
constexpr int RememberedPerPhone = 4;

// Answers to timing exchanges awaited at once from one phone.
constexpr int OutstandingExchanges = 8;
// A phone sends a timing answer every few seconds and a press now and then;
// a page that sends more than this is not ours.
constexpr double MessageBurst = 40;
// The burst drains at the difference of the rates: a page sending 30 messages a second uses up its
// 40 in about four seconds.
constexpr double MessagesPerSecond = 20;
// The exchanges sent again just after an arming, and how far apart: the
// players are still reading the question when they are answered.
constexpr int ArmingExchanges = 5;
constexpr int ArmingExchangeGapMs = 100;
// Each round goes out in slices this far apart, so a hall's answers come back
// spread over the gap and a press never queues behind all of them at once.
constexpr int ArmingSliceMs = 5;
// 100 ms in slices of 5 ms makes 20 slices a round, so five rounds are 100 slices over about half
// a second, and one slice serves every twentieth phone.
constexpr int ArmingSlicesPerRound = ArmingExchangeGapMs / ArmingSliceMs;
constexpr qint64 ArmingExchangesApartNs = 1'000'000'000;
// A state for every phone goes out this many phones a turn of the loop, so a
// press that comes meanwhile waits for a slice and not for the whole hall.
constexpr qsizetype StatesPerTurn = 200;
constexpr int ClosingGraceMs = 2000;
// How often the room's network is measured again from its phones' clocks.
constexpr qint64 RoomMeasuredEveryNs = 1'000'000'000;

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

struct TPhoneServer::TPhone {
    QByteArray Key;
    // What the show knows the phone by: its key is the phone's secret.
    int Number = 0;
    int Team = -1;
    // The player's name the phone gave; empty for none.
    QString Player;
    // The teams the presenter took it out of, which it may not take again.
    QSet<int> RemovedFrom;
    // A phone of the audience: its vote, and the question it was in.
    std::optional<int> Vote;
    // The vote counts while this equals the current question's number, so nothing has to be
    // cleared when the question changes.
    int VotedIn = 0;
    // The arming this phone last pressed in, by its start.
    std::optional<qint64> PressedIn;
    // Its presses placed before this are not counted: it pressed before the arming.
    qint64 LockedUntil = std::numeric_limits<qint64>::min();
    // The question (by its number) or the wagers during which the phone took
    // its team: it plays for that team from the next one, so a device cannot
    // join team after team to answer or wager for each of them.
    int TeamTakenInQuestion = 0;
    bool TeamTakenInWagers = false;
    // Not owned, and null while the phone is away; newPhone forgets phones in that state alone.
    QWebSocket *Link = nullptr;
};

struct TPhoneServer::TLink {
    QString Peer;
    QByteArray Phone;
    TPhoneClock Clock;
    qint64 Opened = 0;
    qint64 LastHeard = 0;
    qint64 LastExchange = 0;
    qint64 NextExchange = 1;
    QHash<qint64, qint64> Outstanding;
    QByteArray LastState;
    // Through the host's proxy: a player far away, on a way of its own.
    bool Proxied = false;
    // The room's page this phone was last sent, by its number.
    int PageSent = 0;
    double Allowance = MessageBurst;
    qint64 AllowanceAt = 0;
};

TPhoneServer::TPhoneServer(QObject *parent)
    : QObject(parent)
    , m_front(std::make_unique<TPhoneFront>())
    , m_token(NewSecret(TokenBytes))
    , m_roomCode(NewRoomCode())
{
    m_front->PictureResponse = [this](const QByteArray &path) { return pictureResponse(path); };
    m_front->UnjoinedElsewhere = [this](const QString &peer) {
        return TPhoneFront::TUnjoined{m_unjoined, m_unjoinedFrom.value(peer)};
    };
    connect(m_front.get(), &TPhoneFront::Arrived, this, &TPhoneServer::accept);
    connect(&m_ticker, &QTimer::timeout, this, &TPhoneServer::tick);
    m_armingPacer.setTimerType(Qt::PreciseTimer);
    m_armingPacer.setInterval(ArmingSliceMs);
    connect(&m_armingPacer, &QTimer::timeout, this, &TPhoneServer::armingSlice);
    m_statePacer.setInterval(0);
    connect(&m_statePacer, &QTimer::timeout, this, &TPhoneServer::stateSlice);
    SetTimeouts(m_timeouts);
}

TPhoneServer::~TPhoneServer()
{
    for (auto it = m_links.begin(); it != m_links.end(); ++it) {
        // Without this, abort could bring drop in through the disconnected signal and change
        // m_links while it is walked.
        it.key()->disconnect(this);
        it.key()->abort();
        delete it.value();
    }
    qDeleteAll(m_phones);
}

void TPhoneServer::SetTimeouts(const TPhoneTimeouts &timeouts)
{
    m_timeouts = timeouts;
    m_front->SetRequestTimeoutNs(timeouts.RequestNs);
    const qint64 shortest = std::min({timeouts.RequestNs, timeouts.HelloNs, timeouts.IdleNs, timeouts.ExchangeNs});
    // A quarter of the shortest timeout, from nanoseconds to milliseconds, kept between 20 and
    // 500: a shortest of 1 s gives 250 ms, one of 5 s would give 1250 and is held at 500.
    m_ticker.setInterval(int(std::clamp<qint64>(shortest / 4'000'000, 20, 500)));
}

bool TPhoneServer::Listening() const
{
    return m_front->Listening();
}

quint16 TPhoneServer::Port() const
{
    return m_front->Port();
}

QString TPhoneServer::JoinAddress(const QString &address) const
{
    return JoinAddressFor(address, Port(), m_token);
}

QString TPhoneServer::JoinAddressFor(const QString &address, quint16 port, const QByteArray &token)
{
    // The public address is a whole origin already, the proxy's port its own.
    if (address.contains(QLatin1String("://")))
        return QStringLiteral("%1/#%2").arg(address, QString::fromLatin1(token));
    return QStringLiteral("http://%1:%2/#%3").arg(address).arg(port).arg(QString::fromLatin1(token));
}

TDone TPhoneServer::Start(const TPhoneServerOptions &options)
{
    if (Listening())
        return {};
    applyLimits(options.Limits);
    m_everyAddress = options.Only.isEmpty();
    m_addresses.clear();
    for (const QHostAddress &address : m_everyAddress ? ServedAddresses() : QList<QHostAddress>())
        m_addresses.append(address.toString());
    if (!m_everyAddress)
        m_addresses = options.Only;
    if (m_addresses.isEmpty())
        return TFailure{tr("Počítač není připojen k žádné síti, a telefony se tak nemají kam připojit. "
                           "Připojte ho k Wi-Fi, nebo na něm zapněte hotspot, a zkuste to znovu.")};
    // Every address at once, so a network that comes up later is served too.
    const QStringList binds = m_everyAddress ? QStringList{QString()} : m_addresses;
    const quint16 first = options.Port ? options.Port : DefaultPort;
    const int tries = options.Port ? 1 : PortsTried;
    QString lastError;
    if (m_front->Listen(binds, first, tries, &lastError)) {
        m_front->SetServed(m_addresses, m_everyAddress);
        m_front->SetPublic(options.Public);
        // Shown first, so the QR code holds it: players far away cannot reach the room's own.
        if (options.Public)
            m_addresses.prepend(options.Public->Origin);
        m_ticker.start();
        return {};
    }
    return TFailure{options.Port
                        ? tr("Telefony nelze zapnout: port %1 nelze otevřít (%2).").arg(first).arg(lastError)
                        : tr("Telefony nelze zapnout: žádný z portů %1 až %2 nelze otevřít (%3).")
                              .arg(first)
                              .arg(first + tries - 1)
                              .arg(lastError)};
}

void TPhoneServer::applyLimits(const TPhoneLimits &limits)
{
    m_limits = LimitsWithinFiles(limits, RaiseOpenFileLimit(FilesFor(limits)), &m_limitNote);
    m_newPhones.SetAttempts(m_limits.NewPhonesPerAddressPerMinute);
    m_front->SetLimits(m_limits);
}

// No connection is counted twice: the front lets go of its socket before Arrived brings the
// WebSocket into m_links.
int TPhoneServer::Connections() const
{
    return int(m_links.size()) + m_front->Sockets();
}

void TPhoneServer::Stop()
{
    if (!Listening())
        return;
    m_ticker.stop();
    m_armingPacer.stop();
    m_armingPhones.clear();
    m_statePacer.stop();
    m_statePhones.clear();
    m_front->Close();
    TPhoneShown ended;
    ended.Screen = TPhoneScreen::Ended;
    const QString endedMessage = QString::fromUtf8(EncodePhoneShown(ended));
    const QList<QWebSocket *> sockets = m_links.keys();
    for (QWebSocket *socket : sockets) {
        socket->sendTextMessage(endedMessage);
        socket->flush();
        drop(socket);
    }
    // The players' names live as long as the phones do: turned on again, they are asked anew.
    for (TPhone *phone : std::as_const(m_phones))
        phone->Player.clear();
    phonesChanged();
}

void TPhoneServer::accept(QWebSocket *socket)
{
    socket->setParent(this);
    auto *link = new TLink;
    const TPhoneFront::TPeer peer = m_front->PeerOf(socket);
    link->Peer = peer.Address;
    link->Proxied = peer.Proxied;
    link->Opened = link->LastHeard = link->AllowanceAt = BuzzClockNow();
    m_links.insert(socket, link);
    ++m_unjoinedFrom[link->Peer];
    ++m_unjoined;
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString &text) { receive(socket, text); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket] { drop(socket); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { drop(socket); });
}

void TPhoneServer::send(QWebSocket *socket, const QJsonObject &message)
{
    socket->sendTextMessage(QString::fromUtf8(compact(message)));
}

// Ends in drop, which deletes the link, so the caller must return without touching it again.
void TPhoneServer::refuse(QWebSocket *socket, const char *reason)
{
    send(socket, {{QStringLiteral("t"), QStringLiteral("chyba")}, {QStringLiteral("duvod"), QLatin1StringView(reason)}});
    drop(socket);
}

// Can be called repeatedly for one socket: the first call takes the link out, and later ones find
// none and return. The link is deleted here, so references to it die with the call, while the
// TPhone stays remembered.
void TPhoneServer::drop(QWebSocket *socket)
{
    TLink *link = m_links.take(socket);
    if (!link)
        return;
    TPhone *phone = phoneOf(*link);
    // The phone is marked as away only if this socket is still its connection.
    const bool joined = phone && phone->Link == socket;
    if (joined)
        phone->Link = nullptr;
    if (link->Phone.isEmpty())
        forgetUnjoined(*link);
    delete link;
    // From here on nothing the socket says reaches the server; it lives just long enough to close.
    socket->disconnect(this);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    // A peer that never answers the closing is cut off.
    QTimer::singleShot(ClosingGraceMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->close(QWebSocketProtocol::CloseCodeNormal);
    else
        socket->deleteLater();
    // Announced last, when the link is gone and the closing has begun, so that a listener sees the
    // finished state.
    if (joined)
        phonesChanged();
}

void TPhoneServer::forgetUnjoined(const TLink &link)
{
    --m_unjoined;
    // An address is erased at zero, so the hash holds no more than the addresses with unjoined
    // links.
    if (const auto found = m_unjoinedFrom.find(link.Peer); found != m_unjoinedFrom.end() && --found.value() <= 0)
        m_unjoinedFrom.erase(found);
    // Once this turn is over: a join is still being answered.
    QMetaObject::invokeMethod(m_front.get(), &TPhoneFront::Resume, Qt::QueuedConnection);
}

void TPhoneServer::phonesChanged()
{
    emit PhonesChanged();
    if (OnPhonesChanged)
        OnPhonesChanged();
}

TPhoneServer::TPhone *TPhoneServer::phoneOf(const TLink &link) const
{
    return link.Phone.isEmpty() ? nullptr : m_phones.value(link.Phone);
}

// m_phoneOrder runs by first joining, and the first phone in it without a connection makes room:
// with a limit of 100 phones, that starts at 400 remembered. A forgotten phone's key is unknown
// afterwards, so its return counts as a new phone without a team.
TPhoneServer::TPhone &TPhoneServer::newPhone()
{
    if (m_phones.size() >= RememberedPerPhone * m_limits.Phones) {
        const auto gone = std::find_if(m_phoneOrder.begin(), m_phoneOrder.end(),
                                       [this](const QByteArray &key) { return !m_phones.value(key)->Link; });
        if (gone != m_phoneOrder.end()) {
            delete m_phones.take(*gone);
            m_phoneOrder.erase(gone);
        }
    }
    auto *phone = new TPhone;
    phone->Key = NewSecret(PhoneKeyBytes);
    // Numbers run on and are not given again when a phone is forgotten.
    phone->Number = m_nextPhoneNumber++;
    m_phones.insert(phone->Key, phone);
    m_phoneOrder.append(phone->Key);
    return *phone;
}

void TPhoneServer::receive(QWebSocket *socket, const QString &text)
{
    TLink *link = m_links.value(socket);
    if (!link)
        return;
    const qint64 now = BuzzClockNow();
    const std::optional<TPhoneMessage> message = ParsePhoneMessage(text);
    if (!message) {
        drop(socket);
        return;
    }
    // An answer to the show's own exchange was asked for, however often the
    // show asks; everything else is the phone's own doing, and limited.
    const auto *reply = std::get_if<TPhoneClockReply>(&*message);
    if (!reply || !link->Outstanding.contains(reply->Exchange)) {
        link->Allowance = std::min(MessageBurst, link->Allowance + double(now - link->AllowanceAt) / 1e9 * MessagesPerSecond);
        link->AllowanceAt = now;
        link->Allowance -= 1;
        if (link->Allowance < 0) {
            drop(socket);
            return;
        }
    }
    link->LastHeard = now;
    if (link->Phone.isEmpty()) {
        if (const auto *greeting = std::get_if<TPhoneHello>(&*message))
            hello(socket, *link, *greeting, now);
        else
            drop(socket);
        return;
    }
    TPhone *phone = phoneOf(*link);
    if (std::holds_alternative<TPhoneHello>(*message) || !phone) {
        drop(socket);
    } else if (const auto *choice = std::get_if<TPhoneTeamChoice>(&*message)) {
        if (choice->Team >= m_teams.size()) {
            drop(socket);
            return;
        }
        if (phone->RemovedFrom.contains(choice->Team)) {
            send(socket, {{QStringLiteral("t"), QStringLiteral("odebran")}, {QStringLiteral("tym"), choice->Team}});
            sendState(socket, *link);
            return;
        }
        // While every team answers or wagers, a phone would answer for a second team.
        if (phone->Team < 0 || !(m_question.Shown || m_wagers.Shown)) {
            phone->Team = choice->Team;
            phone->TeamTakenInQuestion = m_question.Shown && m_question.Open ? m_question.Id : 0;
            phone->TeamTakenInWagers = m_wagers.Shown && m_wagers.Open;
        }
        sendState(socket, *link);
        phonesChanged();
    } else if (reply) {
        if (const auto sent = link->Outstanding.find(reply->Exchange); sent != link->Outstanding.end()) {
            link->Clock.Exchange(sent.value(), reply->PhoneMs, now);
            link->Outstanding.erase(sent);
        }
    } else if (const auto *buzz = std::get_if<TPhoneBuzz>(&*message)) {
        press(socket, *link, *buzz, now);
    } else if (const auto *choice = std::get_if<TPhoneAnswer>(&*message)) {
        answer(socket, *link, *choice);
    } else if (const auto *typed = std::get_if<TPhoneWager>(&*message)) {
        wager(socket, *link, *typed);
    } else if (const auto *named = std::get_if<TPhonePlayerName>(&*message)) {
        if (phone->Player != named->Name) {
            phone->Player = named->Name;
            phonesChanged();
        }
    }
}

void TPhoneServer::hello(QWebSocket *socket, TLink &link, const TPhoneHello &greeting, qint64 now)
{
    // Checked before the secrets are compared, so an address over the limit learns nothing, not
    // even from a right token.
    if (!m_limiter.Allowed(link.Peer, now)) {
        refuse(socket, "limit");
        return;
    }
    const bool byToken = !greeting.Token.isEmpty() && SameSecret(greeting.Token, m_token);
    const bool byCode = !byToken && !greeting.Code.isEmpty() && SameSecret(NormalisedRoomCode(greeting.Code), m_roomCode);
    if (!byToken && !byCode) {
        // Failed attempts alone are counted, so a room full of phones behind one address may join
        // with the right code.
        m_limiter.Count(link.Peer, now);
        refuse(socket, "pristup");
        return;
    }
    TPhone *phone = greeting.Phone.isEmpty() ? nullptr : m_phones.value(greeting.Phone);
    QWebSocket *previous = phone ? phone->Link : nullptr;
    // The phone's own old connection is not held against it: with a limit of 100 and 100
    // connected, one of them coming back counts 99 and gets in.
    if (Phones() - (previous ? 1 : 0) >= m_limits.Phones) {
        refuse(socket, "plno");
        return;
    }
    // A phone coming back with its key is not a new one.
    if (!phone && !m_newPhones.Allowed(link.Peer, now)) {
        refuse(socket, "novy");
        return;
    }
    // Before the new link is set, since drop clears phone->Link while it still names the old
    // socket.
    if (previous)
        drop(previous);
    if (!phone) {
        m_newPhones.Count(link.Peer, now);
        phone = &newPhone();
    }
    phone->Link = socket;
    forgetUnjoined(link);
    // From here the link counts as joined, so a later drop will not reduce the unjoined count a
    // second time.
    link.Phone = phone->Key;
    // The TCP socket is found as a child because the front made the WebSocket its parent; the
    // phone is now served along with the playing ones.
    if (const auto *connection = socket->findChild<QTcpSocket *>())
        TEpollDispatcher::SetDeferred(connection->socketDescriptor(), false);

    QJsonArray teams;
    for (const TPhoneTeam &team : std::as_const(m_teams)) {
        teams.append(QJsonObject{{QStringLiteral("jmeno"), team.Name},
                                 {QStringLiteral("barva"), team.Colour},
                                 {QStringLiteral("pismo"), team.TextColour}});
    }
    // The welcome goes before the first state, since it brings the teams and the key with which
    // the phone can come back.
    send(socket, {{QStringLiteral("t"), QStringLiteral("vitej")},
                  {QStringLiteral("token"), QString::fromLatin1(m_token)},
                  {QStringLiteral("telefon"), QString::fromLatin1(phone->Key)},
                  {QStringLiteral("tymy"), teams},
                  {QStringLiteral("tym"), phone->Team}});
    sendState(socket, link);
    // Begun at once, because the clock needs MinExchanges of them before a press can be placed by
    // more than its arrival.
    exchange(socket, link, now);
    phonesChanged();
}

void TPhoneServer::press(QWebSocket *socket, TLink &link, const TPhoneBuzz &buzz, qint64 now)
{
    TPhone *phone = phoneOf(link);
    if (phone && phone->Team >= 0 && !m_round.Armed && !m_round.Winner)
        pressedEarly(socket, *phone, link, buzz, now);
    if (!phone || phone->Team < 0 || !m_round.Armed || phone->PressedIn == m_round.ArmedAt) {
        sendState(socket, link);
        return;
    }
    // A player far away comes by a way of its own, longer than the room's: its
    // head start is bounded by its own longest round trip alone.
    const std::optional<TPhonePlace> place =
        link.Clock.Place(buzz.PhoneMs, now, m_round.ArmedAt, link.Proxied ? std::nullopt : m_roomBackLeg);
    if (!place) {
        pressedEarly(socket, *phone, link, buzz, now);
        return;
    }
    if (place->Stamp < phone->LockedUntil) {
        tellLocked(socket, *phone, now);
        return;
    }
    phone->PressedIn = m_round.ArmedAt;
    TPhonePlace named = *place;
    named.Player = phone->Player;
    emit Pressed(phone->Team, named);
    if (OnPressed)
        OnPressed(phone->Team, named);
}

void TPhoneServer::pressedEarly(QWebSocket *socket, TPhone &phone, TLink &link, const TPhoneBuzz &buzz, qint64 now)
{
    if (m_limits.EarlyPressLockNs <= 0)
        return;
    // There is no arming to bound the press, so the lowest value stands in for its start.
    const std::optional<TPhonePlace> place = link.Clock.Place(buzz.PhoneMs, now, std::numeric_limits<qint64>::min());
    // The lock runs from when the press was made and is only ever lengthened: one placed at 10.0 s
    // with a lock of 0.5 s holds until 10.5 s. Without a place, the arrival is used.
    phone.LockedUntil = std::max(phone.LockedUntil, (place ? place->Stamp : now) + m_limits.EarlyPressLockNs);
    tellLocked(socket, phone, now);
}

void TPhoneServer::tellLocked(QWebSocket *socket, const TPhone &phone, qint64 now)
{
    // How long the page says so; at least a glimpse, for a press that arrived late.
    const qint64 leftMs = std::max<qint64>((phone.LockedUntil - now) / 1'000'000, 100);
    // A phone with 250 ms left is told 250; one whose lock has already ended is told 100.
    send(socket, {{QStringLiteral("t"), QStringLiteral("brzy")}, {QStringLiteral("ms"), leftMs}});
}

// The counts start afresh at the first vote asked for in a new question. Phones behind one address
// share its allowance.
bool TPhoneServer::mayVote(const QString &peer)
{
    if (m_votesIn != m_question.Id) {
        m_votesIn = m_question.Id;
        m_votesFrom.clear();
    }
    return m_votesFrom.value(peer) < m_limits.VotesPerAddress;
}

void TPhoneServer::answer(QWebSocket *socket, TLink &link, const TPhoneAnswer &choice)
{
    TPhone *phone = phoneOf(link);
    const bool audience = m_teams.isEmpty();
    // An audience phone may answer while it has no vote in this question; a team's phone needs a
    // team that it did not take during this question.
    const bool may = phone && m_question.Shown && m_question.Open && choice.Answer < m_question.Markers.size()
        && (audience ? !choiceOf(*phone) : phone->Team >= 0 && !lateToTheQuestion(*phone));
    if (may && audience && !mayVote(link.Peer)) {
        send(socket, {{QStringLiteral("t"), QStringLiteral("hlas")},
                      {QStringLiteral("chyba"), tr("Z tohoto zařízení už se v této otázce hlasovalo.")}});
    } else if (may) {
        // Counted when asked, so that votes on their way cannot pass the address's share.
        if (audience)
            ++m_votesFrom[link.Peer];
        // Holds the key, address and question by value, because the verdict may come after the
        // phone has gone or the question has changed.
        const TAsked asked{phone->Key, link.Peer, m_question.Id};
        const int team = audience ? -1 : phone->Team;
        if (AskAnswer)
            AskAnswer(team, phone->Number, choice.Answer, asked);
        else
            AnswerHeard(asked, choice.Answer, OnAnswered && OnAnswered(team, phone->Number, choice.Answer));
        return;
    }
    sendState(socket, link);
}

// The verdict on an answer, called directly by answer or later by whoever took AskAnswer. It finds
// the phone by its key and does nothing if that phone has been forgotten.
void TPhoneServer::AnswerHeard(const TAsked &asked, int answer, bool taken)
{
    TPhone *phone = m_phones.value(asked.Phone);
    if (!phone)
        return;
    const bool audience = m_teams.isEmpty();
    // A verdict on an earlier question changes no votes: the counts it belonged to were cleared
    // when the next question's first vote came.
    if (audience && asked.Question == m_votesIn) {
        if (taken) {
            phone->Vote = answer;
            phone->VotedIn = asked.Question;
        } else if (const auto counted = m_votesFrom.find(asked.Peer); counted != m_votesFrom.end() && --counted.value() <= 0) {
            m_votesFrom.erase(counted);
        }
    }
    // A team's answer reaches its phones through SetQuestion; this one hears at once.
    if (TLink *link = phone->Link ? m_links.value(phone->Link) : nullptr)
        sendState(phone->Link, *link);
}

void TPhoneServer::wager(QWebSocket *socket, TLink &link, const TPhoneWager &typed)
{
    TPhone *phone = phoneOf(link);
    // Checked apart from the other conditions, because this refusal is explained to the player
    // while the others just bring the screen up to date.
    if (phone && phone->TeamTakenInWagers && m_wagers.Shown && m_wagers.Open) {
        send(socket, {{QStringLiteral("t"), QStringLiteral("sazka")},
                      {QStringLiteral("chyba"), tr("Tento telefon je u týmu až od sázek; vsadí jiný telefon týmu.")}});
        sendState(socket, link);
        return;
    }
    if (!phone || !m_wagers.Shown || !m_wagers.Open || phone->Team < 0 || phone->Team >= m_wagers.Highest.size()
        || !(OnWagered || AskWager)) {
        sendState(socket, link);
        return;
    }
    // The question is 0, since a wager belongs to none and WagerHeard does not look at it.
    const TAsked asked{phone->Key, link.Peer, 0};
    if (AskWager)
        AskWager(phone->Team, typed.Typed, asked);
    else
        WagerHeard(asked, OnWagered(phone->Team, typed.Typed));
}

// An empty refusal means the wager was accepted. The link is looked up anew from the phone, so the
// verdict reaches a phone that has reconnected meanwhile.
void TPhoneServer::WagerHeard(const TAsked &asked, const QString &refusal)
{
    const TPhone *phone = m_phones.value(asked.Phone);
    TLink *link = phone && phone->Link ? m_links.value(phone->Link) : nullptr;
    if (!link)
        return;
    if (!refusal.isEmpty())
        send(phone->Link, {{QStringLiteral("t"), QStringLiteral("sazka")}, {QStringLiteral("chyba"), refusal}});
    sendState(phone->Link, *link);
}

void TPhoneServer::exchange(QWebSocket *socket, TLink &link, qint64 now)
{
    if (link.Outstanding.size() >= OutstandingExchanges) {
        // Numbers only rise, so the smallest is the oldest. If its answer still comes, it counts
        // as unasked and does not reach the clock.
        const auto oldest = std::min_element(link.Outstanding.keyBegin(), link.Outstanding.keyEnd());
        link.Outstanding.remove(*oldest);
    }
    const qint64 number = link.NextExchange++;
    // Also puts off the next regular exchange in tick, so a phone just asked after an arming is
    // not asked again straight away.
    link.LastExchange = now;
    // Written out: a hall's phones are sent a thousand of these a second.
    const QByteArray message = R"({"n":)" + QByteArray::number(number) + R"(,"t":"cas"})";
    // Read anew and not taken from `now`, which a slice reads once for many phones: an old reading
    // would lengthen the round trip and widen the clock's bounds.
    link.Outstanding.insert(number, BuzzClockNow());
    socket->sendTextMessage(QString::fromLatin1(message));
}

void TPhoneServer::exchangesAfterArming()
{
    // Armings in quick succession (R pressed again and again) share one set.
    const qint64 now = BuzzClockNow();
    if (m_lastArmingExchanges && now - *m_lastArmingExchanges < ArmingExchangesApartNs)
        return;
    m_lastArmingExchanges = now;
    m_armingPhones.clear();
    for (auto it = m_links.cbegin(); it != m_links.cend(); ++it) {
        if (!it.value()->Phone.isEmpty())
            m_armingPhones.append(it.key());
    }
    m_armingSlice = 0;
    // The first slice goes out at once, and the pacer sends the rest.
    armingSlice();
    m_armingPacer.start();
}

void TPhoneServer::armingSlice()
{
    if (m_armingSlice >= ArmingExchanges * ArmingSlicesPerRound) {
        m_armingPacer.stop();
        m_armingPhones.clear();
        return;
    }
    const qint64 now = BuzzClockNow();
    // With 50 phones, slice 3 serves those at 3, 23 and 43, and slice 23 serves the same ones in
    // the second round.
    for (qsizetype i = m_armingSlice % ArmingSlicesPerRound; i < m_armingPhones.size(); i += ArmingSlicesPerRound) {
        // A phone gone since the arming is not in the links any more.
        QWebSocket *socket = m_armingPhones.at(i);
        // The stored pointer is used as a key alone until the lookup shows that the socket is
        // still there.
        if (TLink *link = m_links.value(socket); link && !link->Phone.isEmpty())
            exchange(socket, *link, now);
    }
    ++m_armingSlice;
}

void TPhoneServer::measureRoom(qint64 now)
{
    if (now - m_roomMeasuredAt < RoomMeasuredEveryNs)
        return;
    m_roomMeasuredAt = now;
    QList<qint64> backLegs;
    // The room's own phones: players far away would lengthen it for everyone.
    for (const TLink *link : std::as_const(m_links)) {
        if (const std::optional<qint64> backLeg =
                link->Phone.isEmpty() || link->Proxied ? std::nullopt : link->Clock.BackLegNs())
            backLegs.append(*backLeg);
    }
    m_roomBackLeg = TPhoneClock::RoomBackLeg(backLegs);
}

void TPhoneServer::tick()
{
    const qint64 now = BuzzClockNow();
    m_front->Tick(now);
    measureRoom(now);
    // Collected first and dropped afterwards, as drop takes entries out of the hash being walked.
    QList<QWebSocket *> gone;
    for (auto it = m_links.begin(); it != m_links.end(); ++it) {
        TLink &link = *it.value();
        // An unjoined link is timed from its opening, so sending something does not buy it more
        // time; a joined one is timed from its last accepted message.
        if (link.Phone.isEmpty() ? now - link.Opened > m_timeouts.HelloNs : now - link.LastHeard > m_timeouts.IdleNs)
            gone.append(it.key());
        else if (!link.Phone.isEmpty() && now - link.LastExchange >= m_timeouts.ExchangeNs)
            exchange(it.key(), link, now);
    }
    for (QWebSocket *socket : std::as_const(gone)) {
        socket->abort();
        drop(socket);
    }
}

// Phones hold their team as an index into this list, so a new order moves them between teams, and
// one whose index no longer fits is asked to choose again. The change shows with the next state
// sent.
void TPhoneServer::SetTeams(const QList<TPhoneTeam> &teams)
{
    m_teams = teams;
}

void TPhoneServer::SetRound(const TPhoneRound &round)
{
    // Compared before m_round is replaced: an update within the same arming, with the same start,
    // does not set off new clock exchanges.
    const bool newArming = round.Armed && (!m_round.Armed || round.ArmedAt != m_round.ArmedAt);
    m_round = round;
    if (newArming)
        exchangesAfterArming();
    sendStates();
}

void TPhoneServer::SetQuestion(const TPhoneQuestion &question)
{
    m_question = question;
    sendStates();
}

void TPhoneServer::SetWagers(const TPhoneWagers &wagers)
{
    m_wagers = wagers;
    sendStates();
}

void TPhoneServer::SetPicture(int number, const QByteArray &jpeg)
{
    m_pictureNumber = number;
    m_picture = jpeg;
}

QByteArray TPhoneServer::pictureResponse(const QByteArray &path) const
{
    // /obrazek/NUMBER/KEY: the newest picture, to a joined phone's own key alone.
    const QList<QByteArray> parts = path.split('/');
    if (parts.size() != 4 || m_picture.isEmpty() || parts.at(2) != QByteArray::number(m_pictureNumber))
        return PhoneRefusal("403 Forbidden");
    const TPhone *phone = m_phones.value(parts.at(3));
    if (!phone || !phone->Link)
        return PhoneRefusal("403 Forbidden");
    return PhonePictureResponse(m_picture);
}

void TPhoneServer::SetPage(const TPhonePage &page)
{
    if (page == m_page)
        return;
    m_page = page;
    m_pageMessage = EncodePhonePage(page);
    ++m_pageSerial;
    sendStates();
}

void TPhoneServer::sendStates()
{
    // A state still going out is overtaken: every phone is sent the newest.
    m_statePhones.clear();
    m_stateSent = 0;
    // The encoded texts belong to the old round, question or wagers, so they must not outlive the
    // change.
    m_statesEncoded.clear();
    for (auto it = m_links.cbegin(); it != m_links.cend(); ++it) {
        if (!it.value()->Phone.isEmpty())
            m_statePhones.append(it.key());
    }
    // Up to 200 phones are finished here without the timer; 450 take this slice and two more
    // turns, of 200 and 50.
    stateSlice();
    if (!m_statePhones.isEmpty())
        m_statePacer.start();
}

void TPhoneServer::stateSlice()
{
    const qsizetype end = std::min(m_statePhones.size(), m_stateSent + StatesPerTurn);
    for (; m_stateSent < end; ++m_stateSent) {
        // A phone gone since is not in the links any more.
        QWebSocket *socket = m_statePhones.at(m_stateSent);
        if (TLink *link = m_links.value(socket); link && !link->Phone.isEmpty())
            sendState(socket, *link, &m_statesEncoded);
    }
    if (m_stateSent < m_statePhones.size())
        return;
    m_statePacer.stop();
    m_statePhones.clear();
    m_statesEncoded.clear();
}

// An audience phone has its own vote, valid for the current question alone; a team's phones share
// the team's choice, whichever of them made it.
std::optional<int> TPhoneServer::choiceOf(const TPhone &phone) const
{
    if (m_teams.isEmpty())
        return phone.VotedIn == m_question.Id ? phone.Vote : std::nullopt;
    return m_question.Chosen.value(phone.Team);
}

bool TPhoneServer::lateToTheQuestion(const TPhone &phone) const
{
    return !m_teams.isEmpty() && phone.TeamTakenInQuestion != 0 && phone.TeamTakenInQuestion == m_question.Id;
}

// The order matters: once the right answer is known the result is shown to all, and a choice
// already made outranks the question being open or shut.
TPhoneScreen TPhoneServer::questionScreenOf(const TPhone &phone) const
{
    if (m_question.Right)
        return TPhoneScreen::Result;
    if (choiceOf(phone))
        return TPhoneScreen::Answered;
    return m_question.Open && !lateToTheQuestion(phone) ? TPhoneScreen::Answers : TPhoneScreen::AnswersShut;
}

// The first match wins: wagers cover a question, a question covers the buzzer round, and within
// the round a team locked out sees that before it sees who won.
TPhoneScreen TPhoneServer::screenOf(const TPhone &phone) const
{
    if (m_teams.isEmpty())
        return m_question.Shown ? questionScreenOf(phone) : TPhoneScreen::Waiting;
    if (phone.Team < 0 || phone.Team >= m_teams.size())
        return TPhoneScreen::ChooseTeam;
    if (m_wagers.Shown) {
        const std::optional<qint64> wagered = m_wagers.Wagered.value(phone.Team);
        return wagered || !m_wagers.Open ? TPhoneScreen::Wagered : TPhoneScreen::Wager;
    }
    if (m_question.Shown)
        return questionScreenOf(phone);
    if (m_round.LockedOut.value(phone.Team))
        return TPhoneScreen::AnsweredOnce;
    if (m_round.Winner)
        return *m_round.Winner == phone.Team ? TPhoneScreen::First : TPhoneScreen::Beaten;
    return m_round.Armed ? TPhoneScreen::Ready : TPhoneScreen::Waiting;
}

// Phones with equal keys share one encoded text, so the key must cover whatever encodedState reads
// from the phone itself. A phone of team 2 whose team chose 1, in time and without a press, gives
// "2,1,00"; anything more that encodedState takes from TPhone has to be added here.
QByteArray TPhoneServer::shownKey(const TPhone &phone) const
{
    const std::optional<int> choice = choiceOf(phone);
    return QByteArray::number(phone.Team) + ',' + (choice ? QByteArray::number(*choice) : QByteArray("-")) + ','
        + (lateToTheQuestion(phone) ? '1' : '0') + (phone.PressedIn == m_round.ArmedAt ? '1' : '0');
}

void TPhoneServer::sendState(QWebSocket *socket, TLink &link, QHash<QByteArray, QByteArray> *encoded)
{
    const TPhone *phone = phoneOf(link);
    if (!phone)
        return;
    // The page before the state, which the page draws below it.
    if (link.PageSent != m_pageSerial) {
        link.PageSent = m_pageSerial;
        socket->sendTextMessage(QString::fromUtf8(m_pageMessage));
    }
    QByteArray text;
    if (encoded) {
        const QByteArray key = shownKey(*phone);
        const auto found = encoded->constFind(key);
        text = found != encoded->cend() ? found.value() : *encoded->insert(key, encodedState(*phone));
    } else {
        text = encodedState(*phone);
    }
    if (text == link.LastState)
        return;
    link.LastState = text;
    socket->sendTextMessage(QString::fromUtf8(text));
}

QByteArray TPhoneServer::encodedState(const TPhone &phone) const
{
    TPhoneShown shown;
    shown.Screen = screenOf(phone);
    // Only the fields the screen uses are filled in, so a change elsewhere leaves the text the
    // same and nothing is sent.
    switch (shown.Screen) {
    case TPhoneScreen::Answers:
    case TPhoneScreen::Answered:
    case TPhoneScreen::AnswersShut:
    case TPhoneScreen::Result:
        shown.Markers = m_question.Markers;
        shown.Chosen = choiceOf(phone);
        shown.Right = m_question.Right;
        break;
    case TPhoneScreen::Wager:
    case TPhoneScreen::Wagered:
        shown.Highest = m_wagers.Highest.value(phone.Team);
        shown.Wager = m_wagers.Wagered.value(phone.Team).value_or(0);
        shown.WagerOpen = m_wagers.Open;
        break;
    case TPhoneScreen::Beaten:
        // The winner can be read without a check, since screenOf gives Beaten only when there is
        // one.
        shown.Winner = m_teams.value(*m_round.Winner).Name;
        // The gap is given only to a phone that pressed in this arming, not to teammates who did
        // not.
        if (phone.PressedIn == m_round.ArmedAt) {
            for (const TBuzzPlace &place : std::as_const(m_round.Order)) {
                if (place.Team == phone.Team)
                    shown.GapMs = place.GapMs;
            }
        }
        break;
    default:
        break;
    }
    return EncodePhoneShown(shown);
}

// Counts the connected phones; m_phones also holds those that have gone.
int TPhoneServer::Phones() const
{
    return int(std::count_if(m_phones.cbegin(), m_phones.cend(), [](const TPhone *phone) { return phone->Link; }));
}

TQrMatrix TPhoneServer::QrCode(const QString &text) const
{
    return QrMatrix(text);
}

void TPhoneServer::RemovePlayer(int team, const QString &name)
{
    bool removed = false;
    for (TPhone *phone : std::as_const(m_phones)) {
        if (phone->Team != team || phone->Player != name || name.isEmpty())
            continue;
        phone->RemovedFrom.insert(team);
        phone->Team = -1;
        removed = true;
        if (TLink *link = phone->Link ? m_links.value(phone->Link) : nullptr) {
            send(phone->Link, {{QStringLiteral("t"), QStringLiteral("odebran")}, {QStringLiteral("tym"), team}});
            sendState(phone->Link, *link);
        }
    }
    if (removed)
        phonesChanged();
}

void TPhoneServer::AllowRemoved()
{
    for (TPhone *phone : std::as_const(m_phones))
        phone->RemovedFrom.clear();
}

QList<QStringList> TPhoneServer::PlayersPerTeam() const
{
    QList<QStringList> players(m_teams.size());
    for (const TPhone *phone : m_phones) {
        if (phone->Link && phone->Team >= 0 && phone->Team < players.size() && !phone->Player.isEmpty())
            players[phone->Team].append(phone->Player);
    }
    for (QStringList &names : players)
        names.sort(Qt::CaseInsensitive);
    return players;
}

QList<int> TPhoneServer::PhonesPerTeam() const
{
    QList<int> counts(m_teams.size(), 0);
    for (const TPhone *phone : m_phones) {
        // Phones that are away, have no team, or hold an index past the current teams are left
        // out, so the sum can be less than Phones().
        if (phone->Link && phone->Team >= 0 && phone->Team < counts.size())
            ++counts[phone->Team];
    }
    return counts;
}
