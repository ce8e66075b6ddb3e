// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "buzzclock.h"
#include "jobthread.h"
#include "loopbackroom.h"
#include "openfiles.h"
#include "stepbound.h"
#include "tanswerround.h"
#include "twagers.h"
#include "testphone.h"
#include "websocketframe.h"
#include "tphonefront.h"
#include "tphoneserver.h"
#include "tphonethread.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Names and colours are kept in the order of the team numbers, so 0 and 1 are the valid choices.
// The second name carries markup on purpose: join() compares it with what a phone receives, so a
// name escaped or changed on the way would fail there.
const QList<TPhoneTeam> Teams = {{QStringLiteral("Modří"), QStringLiteral("#1e4fd8"), QStringLiteral("#ffffff")},
                                 {QStringLiteral("<b>Červení</b>"), QStringLiteral("#d81e1e"), QStringLiteral("#ffffff")}};

// The server listens here and the test clients come from here, so to the server they share one
// address. Tests with many phones must therefore widen the limits by address, or they meet those
// limits before the one they are about.
const QString Loopback = QStringLiteral("127.0.0.1");

// The whole answer to raw request bytes, read until the server closes; the
// server runs on this thread, so nothing here blocks.
QByteArray answer(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    QByteArray response;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { response += socket.readAll(); });
    socket.connectToHost(QHostAddress(Loopback), port);
    // connectToHost() only begins the connection. What is written before it is up stays in the
    // socket's buffer and goes out once connected, so no wait is needed between the two.
    socket.write(request);
    // This wait runs the event loop in which the server works too. When it times out, the text
    // returned begins with "still open: ", which no check for "HTTP/1.1 " accepts, so the caller
    // fails and prints what had arrived.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5 * StepBoundMs()))
        return "still open: " + response;
    // Bytes that came together with the close may not have been handed over by readyRead yet; they
    // are taken here, after those already gathered.
    return response + socket.readAll();
}

// The place in this list is the answer number a phone sends as "o": 0 is A, 3 is D. The text at
// place 1 carries markup, and everyTeamAnswersOnce() checks that it reaches the phone unchanged.
QList<TPhoneMarker> markers()
{
    return {{QStringLiteral("A"), QStringLiteral("Labe"), QStringLiteral("#ffd700"), QStringLiteral("#000000")},
            {QStringLiteral("B"), QStringLiteral("<b>Vltava</b>"), QStringLiteral("#ff6060"), QStringLiteral("#000000")},
            {QStringLiteral("C"), QStringLiteral("Odra"), QStringLiteral("#60d060"), QStringLiteral("#000000")},
            {QStringLiteral("D"), QStringLiteral("Morava"), QStringLiteral("#60b0ff"), QStringLiteral("#000000")}};
}

// The stamp is in the nanoseconds of BuzzClockNow() and need not be now. Tests pass one a second
// old when a press may claim an earlier touch, as a claim from before the arming does not count,
// or one still to come when the phone has to press before it.
TPhoneRound armed(qint64 stamp)
{
    TPhoneRound round;
    round.Armed = true;
    round.ArmedAt = stamp;
    // One flag for each entry of Teams; a third team there needs a third flag here.
    round.LockedOut = {false, false};
    return round;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so every row has a server of its own
// and nothing carries over. Apart from the two tests with a TPhoneThread, server and phones share
// this thread's event loop: waits must run that loop, as QTRY_ checks, qWait() and
// QSignalSpy::wait() do, since a blocking wait would stop the server as well. What the show would
// do, such as judging answers or naming a winner, is played by the tests through callbacks and
// setters.
class TstTPhoneServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void join_data();
    void join();
    void guessingIsLimited();
    void badMessagesClose_data();
    void badMessagesClose();
    void aFloodClosesTheConnection();
    void armingAgainAndAgainKeepsThePhones();
    void thePhonePastTheLimitIsTurnedAway();
    void pressesArePlacedByThePhonesClock();
    void aPhoneThatComesBackKeepsItsTeamAndState();
    void turnedOffThePhonesAreTold();
    void playersGiveTheirNames();
    void aRemovedPlayerMayNotRejoinTheTeam();
    void aPublicAddressThroughTheProxy_data();
    void aPublicAddressThroughTheProxy();
    void guessesBehindTheProxyAreLimitedByTheirForwardedAddress();
    void aPlayerFarAwayIsPlacedByItsOwnWay_data();
    void aPlayerFarAwayIsPlacedByItsOwnWay();
    void everyTeamAnswersOnce();
    void aTeamTakenMidQuestionPlaysFromTheNext();
    void aTeamTakenDuringTheWagersDoesNotWager();
    void theAudienceVotesOncePerPhone();
    void wagersAreCheckedByTheShow_data();
    void wagersAreCheckedByTheShow();
    void http_data();
    void http();
    void framesMustBeMasked_data();
    void framesMustBeMasked();
    void pingsWithoutReadingAreCutOff();
    void silentConnectionsAreClosed_data();
    void silentConnectionsAreClosed();
    void aTakenPortIsPassedOver();
    void earlyPressesLockThePhoneOut_data();
    void earlyPressesLockThePhoneOut();
    void oneAddressVotesOnceAQuestion_data();
    void oneAddressVotesOnceAQuestion();
    void aDeviceJoiningAgainAndAgainIsNotACrowd();
    void connectionsNotJoinedHaveAShareByAddress_data();
    void connectionsNotJoinedHaveAShareByAddress();
    void oneAddressHoldsOnlyItsShare();
    void connectionsGoneBeforeTheirWebSocketFreeTheirPlaces_data();
    void connectionsGoneBeforeTheirWebSocketFreeTheirPlaces();
    void aPageAnsweringLateBuysNoHeadStart();
    void pressesKeepTheirPlacesWhileTheShowIsHeld();
    void aHallJoiningWhileTheShowIsHeldIsToldAtOnce();
    void phonesFitTheOpenFiles_data();
    void phonesFitTheOpenFiles();

private:
    // Called from init() with the default limits, and again by tests that need others, which
    // replaces the server init() made. Phones already connected to the old one are of no use after
    // it.
    void start(const TPhoneLimits &limits);
    // A server of its own behind the host's proxy at that address, on the port given (0: the next free one).
    void startBehindProxy(const QString &publicAddress, quint16 port = 0);
    // Without a team the phone is let in but has chosen none. Null means that a step was not
    // reached in time, so callers check the pointer before they use it.
    std::unique_ptr<TTestPhone> joined(int team = -1);
    // Until the server has read everything the phone sent so far.
    bool settled(TTestPhone &phone);

    // The server of the current row. start() and startBehindProxy() replace it, so a pointer or
    // signal spy taken before such a call must not be used after it.
    std::unique_ptr<TPhoneServer> m_server;
    // The port the last started server really took, not the one asked for. It keeps its value
    // after Stop(), which lets tests start again on the same port or check that nothing answers
    // there.
    quint16 m_port = 0;
};

void TstTPhoneServer::init()
{
    start(TPhoneLimits());
}

void TstTPhoneServer::start(const TPhoneLimits &limits)
{
    // The old server goes first, so its port is given up before the new one looks for a port and
    // the two never stand side by side.
    m_server.reset();
    m_server = std::make_unique<TPhoneServer>();
    // Set before Start(), so that the first phone let in already finds the teams in its welcome.
    m_server->SetTeams(Teams);
    const TDone started = m_server->Start({{Loopback}, 0, limits});
    // QVERIFY returns only from the function it stands in. A failure here is recorded, but a test
    // that called start() itself goes on after the call.
    QVERIFY2(started, qPrintable(started.Reason()));
    m_port = m_server->Port();
    // Asked for port 0, the server tries PortsTried ports from DefaultPort upwards, so the end is
    // exclusive: ten tries from 8000, say, could give 8000 to 8009.
    QVERIFY(m_port >= TPhoneServer::DefaultPort && m_port < TPhoneServer::DefaultPort + TPhoneServer::PortsTried);
}

// The limits stay the defaults here. A port other than 0 is needed when the public address itself
// names the port, as in aPlayerFarAwayIsPlacedByItsOwnWay().
void TstTPhoneServer::startBehindProxy(const QString &publicAddress, quint16 port)
{
    m_server.reset();
    m_server = std::make_unique<TPhoneServer>();
    m_server->SetTeams(Teams);
    const TDone started = m_server->Start({{Loopback}, port, {}, ParsePublicAddress(publicAddress)});
    QVERIFY2(started, qPrintable(started.Reason()));
    m_port = m_server->Port();
}

// Runs after a failed row too, so its server, port and remembered phones do not reach the next
// one.
void TstTPhoneServer::cleanup()
{
    m_server.reset();
}

// Goes through the steps of a real phone, connection, hello and choice of team, each with a time
// limit of its own. With a team it waits for "ceka", the state of a phone with nothing to do yet.
// While a question or the wagers are on, the choice leads to another state, so those tests call
// joined() without a team and choose for themselves.
std::unique_ptr<TTestPhone> TstTPhoneServer::joined(int team)
{
    auto phone = std::make_unique<TTestPhone>(m_port);
    phone->Open();
    if (!QTest::qWaitFor([&] { return phone->Connected(); }, 5 * StepBoundMs()))
        return nullptr;
    phone->Hello(QString::fromLatin1(m_server->Token()));
    // The key stays empty until the server lets the phone in. A refused phone never gets one, so a
    // refusal ends here as a timeout and null.
    if (!QTest::qWaitFor([&] { return !phone->Key().isEmpty(); }, 5 * StepBoundMs()))
        return nullptr;
    // Team 0 is a real team, so the test is for 0 or more, not for a value other than zero.
    if (team >= 0) {
        phone->ChooseTeam(team);
        if (!QTest::qWaitFor([&] { return phone->State() == QLatin1String("ceka"); }, 5 * StepBoundMs()))
            return nullptr;
    }
    return phone;
}

// Lets a test show that nothing happened. A refused message often changes nothing that could be
// waited for; once this returns true, the server has dealt with it and a plain comparison is
// enough, without a guess at how long to sleep.
bool TstTPhoneServer::settled(TTestPhone &phone)
{
    // The server answers a ping after what it read before it, and its pong
    // comes after everything it sent back to those messages.
    QSignalSpy pong(&phone.Socket(), &QWebSocket::pong);
    phone.Socket().ping();
    // wait() runs the event loop, which the server needs to answer at all. It gives false when the
    // time runs out, also when the phone was cut off and no pong can come.
    return pong.wait(5 * StepBoundMs());
}

// The data function runs before init(), when there is no server yet. The real token and code are
// not known here, so the rows hold marks that join() replaces.
void TstTPhoneServer::join_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("refusal"); // empty: joined

    QTest::newRow("the token from the address") << QStringLiteral("TOKEN") << QString() << QString();
    QTest::newRow("the room's code") << QString() << QStringLiteral("CODE") << QString();
    QTest::newRow("the code typed in small letters with a dash") << QString() << QStringLiteral("code-") << QString();
    QTest::newRow("a wrong token") << QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA") << QString() << QStringLiteral("pristup");
    QTest::newRow("a wrong code") << QString() << QStringLiteral("ZZZZZZ") << QStringLiteral("pristup");
    // All but the last character is right: a beginning of the token must not pass for the whole.
    QTest::newRow("the token cut short") << QStringLiteral("TOKEN-1") << QString() << QStringLiteral("pristup");
}

void TstTPhoneServer::join()
{
    QFETCH(QString, token);
    QFETCH(QString, code);
    QFETCH(QString, refusal);
    const QString realToken = QString::fromLatin1(m_server->Token());
    const QString realCode = QString::fromLatin1(m_server->RoomCode());
    // The longer mark has to be replaced first. The other way round, "TOKEN-1" would become the
    // whole token followed by "-1", which is a wrong token but not one cut short.
    token.replace(QLatin1String("TOKEN-1"), realToken.left(realToken.size() - 1)).replace(QLatin1String("TOKEN"), realToken);
    code.replace(QLatin1String("CODE"), realCode);
    // The replacement above respects case, so "code-" came through untouched. The code is split
    // after three characters: ABCDEF would be sent as "abc-def".
    if (code == QLatin1String("code-"))
        code = realCode.left(3).toLower() + u'-' + realCode.mid(3).toLower();

    // Made before the phone connects, so that the change its joining causes cannot be missed.
    QSignalSpy changes(m_server.get(), &TPhoneServer::PhonesChanged);
    TTestPhone phone(m_port);
    phone.Open();
    QTRY_VERIFY(phone.Connected());
    phone.Hello(token, code);
    if (refusal.isEmpty()) {
        QTRY_COMPARE(phone.State(), QStringLiteral("vyber"));
        const QJsonObject welcome = phone.Last(QStringLiteral("vitej"));
        // The token is sent back in every row that joins, also to a phone that came with only the
        // room's code.
        QCOMPARE(welcome.value(QStringLiteral("token")).toString(), realToken);
        QVERIFY(welcome.value(QStringLiteral("telefon")).toString().size() >= 22);
        QCOMPARE(welcome.value(QStringLiteral("tymy")).toArray().at(1).toObject().value(QStringLiteral("jmeno")).toString(),
                 Teams.at(1).Name);
        QCOMPARE(m_server->Phones(), 1);
        QVERIFY(!changes.isEmpty());
    } else {
        // The reason is sent before the connection is closed, so once the close is seen the
        // "chyba" message is there and needs no wait of its own.
        QTRY_VERIFY(phone.Disconnects > 0);
        QCOMPARE(phone.Last(QStringLiteral("chyba")).value(QStringLiteral("duvod")).toString(), refusal);
        QCOMPARE(m_server->Phones(), 0);
    }
}

// The first rounds use wrong codes and are told "pristup". The one after them sends the right code
// and must still be refused, with "limit": with a limit of 5, attempts 0 to 4 guess and attempt 5
// is right but too late. A limiter asked only after the code was compared would let it in.
void TstTPhoneServer::guessingIsLimited()
{
    for (int attempt = 0; attempt < TAttemptLimiter::Failures + 1; ++attempt) {
        TTestPhone guesser(m_port);
        guesser.Open();
        QTRY_VERIFY(guesser.Connected());
        const bool last = attempt == TAttemptLimiter::Failures;
        // The number makes each guess a different code: AAAAA0, AAAAA1 and so on.
        guesser.Hello(QString(), last ? QString::fromLatin1(m_server->RoomCode()) : QStringLiteral("AAAAA%1").arg(attempt));
        QTRY_VERIFY(guesser.Disconnects > 0);
        QCOMPARE(guesser.Last(QStringLiteral("chyba")).value(QStringLiteral("duvod")).toString(),
                 last ? QStringLiteral("limit") : QStringLiteral("pristup"));
    }
}

void TstTPhoneServer::badMessagesClose_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("binary");

    // A valid press apart from its size. The 1100 letters in a field of their own take it over
    // 1024 bytes, so only the length can be the cause of the close.
    QTest::newRow("over 1 KiB") << QByteArray(R"({"t":"vim","c":1,"x":")" + QByteArray(1100, 'a') + R"("})") << false;
    QTest::newRow("not JSON") << QByteArray(R"({"t":"vim")") << false;
    QTest::newRow("not an object") << QByteArray(R"(["vim"])") << false;
    QTest::newRow("an unknown kind") << QByteArray(R"({"t":"smaz"})") << false;
    QTest::newRow("a press without a time") << QByteArray(R"({"t":"vim"})") << false;
    // The message is well formed, but Teams has only numbers 0 and 1.
    QTest::newRow("a team the quiz does not have") << QByteArray(R"({"t":"tym","tym":5})") << false;
    // The phone has joined already, so a hello is out of place whatever code it carries.
    QTest::newRow("a second hello") << QByteArray(R"({"t":"ahoj","kod":"AAAAAA"})") << false;
    QTest::newRow("a player's name too long") << QByteArray(R"({"t":"jmeno","jmeno":"Jana Marie Nováková-Dvořáková"})") << false;
    // The text of a valid press, sent in a binary frame: the kind of frame alone closes the
    // connection.
    QTest::newRow("binary") << QByteArray(R"({"t":"vim","c":1})") << true;
}

void TstTPhoneServer::badMessagesClose()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, binary);

    const std::unique_ptr<TTestPhone> phone = joined(0);
    QVERIFY(phone);
    // Counted in its team before the message goes out, so the count of 0 at the end shows that the
    // close took the phone away, not that it had never joined.
    QCOMPARE(m_server->PhonesPerTeam(), (QList<int>{1, 0}));
    if (binary)
        phone->Socket().sendBinaryMessage(message);
    else
        phone->Socket().sendTextMessage(QString::fromUtf8(message));
    QTRY_VERIFY(phone->Disconnects > 0);
    QTRY_COMPARE(m_server->Phones(), 0);
}

void TstTPhoneServer::aFloodClosesTheConnection()
{
    const std::unique_ptr<TTestPhone> phone = joined(0);
    QVERIFY(phone);
    // Every one of these messages is valid and changes the team. They are sent without running the
    // event loop in between, so they reach the server in one heap, and only their number can close
    // the connection.
    for (int i = 0; i < 100; ++i)
        phone->ChooseTeam(i % 2);
    QTRY_VERIFY(phone->Disconnects > 0);
    QCOMPARE(m_server->Phones(), 0);
}

// The show's own timing exchanges are answered as often as it asks: a
// presenter re-arming again and again must not make the phones look like a flood.
void TstTPhoneServer::armingAgainAndAgainKeepsThePhones()
{
    // Times are in nanoseconds: 10 s, 10 s and 20 s for what the server waits for, then 20 ms
    // between timing exchanges. The long ones keep a slow machine from being taken for a silent
    // phone; the short one makes the exchanges dense.
    m_server->SetTimeouts({10'000'000'000, 10'000'000'000, 20'000'000'000, 20'000'000});
    const std::unique_ptr<TTestPhone> phone = joined(1);
    QVERIFY(phone);
    // Sixty armings about 5 ms apart, each with a new stamp, so each is a new arming and not the
    // same round told again.
    for (int i = 0; i < 60; ++i) {
        m_server->SetRound(armed(BuzzClockNow()));
        QTest::qWait(5);
    }
    // Gives a late cut-off the time to show, as the checks after it are for something that must
    // not happen.
    QTest::qWait(500);
    QVERIFY(phone->Connected());
    QCOMPARE(m_server->Phones(), 1);
}

void TstTPhoneServer::thePhonePastTheLimitIsTurnedAway()
{
    // Each phone waits to say hello, so they fit the places of phones not yet joined.
    const int limit = TPhoneLimits().Unjoined - 50;
    // All phones here come from one address. The default limits would stop them by address long
    // before the room is full, so the wider limits of LoopbackRoom are used.
    start(LoopbackRoom(limit).Limits);
    std::vector<std::unique_ptr<TTestPhone>> phones;
    // One phone more than the limit: with a limit of 100, numbers 0 to 99 get in and number 100 is
    // the one turned away.
    for (int i = 0; i <= limit; ++i) {
        phones.push_back(std::make_unique<TTestPhone>(m_port));
        // These phones leave the timing exchanges unanswered, so the crowd adds no such traffic to
        // the one thread it shares with the server.
        phones.back()->AnswerExchanges = false;
        phones.back()->Open();
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(phones.cbegin(), phones.cend(), [](const auto &phone) { return phone->Connected(); }),
                             20 * StepBoundMs());
    for (int i = 0; i < limit; ++i)
        phones.at(i)->Hello(QString::fromLatin1(m_server->Token()));
    // The last phone may say hello only after the others are counted. Sent together, any of the
    // hellos could come last and the wrong phone would be refused.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->Phones(), limit, 20 * StepBoundMs());
    TTestPhone &last = *phones.back();
    last.Hello(QString::fromLatin1(m_server->Token()));
    QTRY_VERIFY(last.Disconnects > 0);
    QCOMPARE(last.Last(QStringLiteral("chyba")).value(QStringLiteral("duvod")).toString(), QStringLiteral("plno"));
    QCOMPARE(m_server->Phones(), limit);

    // One that leaves makes room again.
    phones.front()->Socket().close();
    QTRY_COMPARE(m_server->Phones(), limit - 1);
    TTestPhone next(m_port);
    next.Open();
    QTRY_VERIFY(next.Connected());
    next.Hello(QString::fromLatin1(m_server->Token()));
    QTRY_COMPARE(next.State(), QStringLiteral("vyber"));
}

void TstTPhoneServer::pressesArePlacedByThePhonesClock()
{
    // With 50 ms between exchanges, the 300 ms below hold about six quick ones, enough for the
    // server to estimate the phone's clock before its replies slow down.
    m_server->SetTimeouts({10'000'000'000, 10'000'000'000, 20'000'000'000, 50'000'000});
    QSignalSpy presses(m_server.get(), &TPhoneServer::Pressed);
    const std::unique_ptr<TTestPhone> phone = joined(1);
    QVERIFY(phone);
    // Quick exchanges, then slow ones: a network whose delays vary.
    QTest::qWait(300);
    phone->ReplyDelayMs = 60;
    QTest::qWait(400);

    qint64 armedAt = BuzzClockNow();
    m_server->SetRound(armed(armedAt));
    QTRY_COMPARE(phone->State(), QStringLiteral("pripraveno"));

    // Touched now, arriving 40 ms later: placed when it was touched, or, when
    // a busy machine sent it later than its head start, as early as that allows.
    const qint64 touched = BuzzClockNow();
    // The first argument is how many milliseconds ago the page says it was touched, the second how
    // long the message is held back before it is sent.
    phone->Press(0, 40);
    QTRY_COMPARE(presses.size(), 1);
    const qint64 arrived = BuzzClockNow();
    QCOMPARE(presses.at(0).at(0).toInt(), 1);
    auto place = presses.at(0).at(1).value<TPhonePlace>();
    // What the server itself admits it does not know about the phone's clock, and 2 ms more for
    // the time between reading the clock here and the press.
    const qint64 allowed = place.UncertaintyNs + 2'000'000;
    // The later bound has two cases. Arriving 41 ms after the touch with a head start of 60 ms,
    // the press can be placed at the touch itself, as 41 - 60 lies before it. Arriving after 100
    // ms, it can be moved back only to 40 ms after the touch, and that is then accepted.
    QVERIFY2(place.Stamp >= touched - allowed && place.Stamp <= std::max(touched, arrived - place.HeadStartNs) + allowed,
             qPrintable(QStringLiteral("%1 ms from the touch, uncertain by %2 ms, arrived %3 ms after it, head start %4 ms")
                            .arg(double(place.Stamp - touched) / 1e6)
                            .arg(double(place.UncertaintyNs) / 1e6)
                            .arg(double(arrived - touched) / 1e6)
                            .arg(double(place.HeadStartNs) / 1e6)));
    // The message was held for 40 ms, so a press placed simply at its arrival fails here even if
    // the window above was wide.
    QVERIFY(place.Stamp < arrived - 30'000'000);

    // A second press of the same arming is not counted; nor one when not
    // armed, which keeps the phone's next presses out for a while.
    phone->Press();
    m_server->SetRound({});
    const qint64 unarmedPress = BuzzClockNow();
    phone->Press();
    QTest::qWait(100);
    QCOMPARE(presses.size(), 1);
    // A press may be placed up to MaxHeadStartNs before it arrives. That time is added to the
    // lock, so the next press falls after the lock's end wherever it is placed.
    QVERIFY(QTest::qWaitFor(
        [&] { return BuzzClockNow() > unarmedPress + TPhoneLimits().EarlyPressLockNs + TPhoneClock::MaxHeadStartNs; },
        5 * StepBoundMs()));

    // A page that says it was touched 300 ms ago gains its longest round trip
    // at most: the 60 ms its answers took, and whatever a loaded machine added
    // to them, as the server measured it.
    armedAt = BuzzClockNow() - 1'000'000'000;
    m_server->SetRound(armed(armedAt));
    const qint64 sent = BuzzClockNow();
    phone->Press(300);
    QTRY_COMPARE(presses.size(), 2);
    place = presses.at(1).at(1).value<TPhonePlace>();
    // The replies are still delayed by 60 ms, so the longest round trip cannot be shorter. The
    // page claims 300 ms, but with a head start of 65 ms, for example, its press is placed at most
    // 65 ms before it was sent.
    QVERIFY2(place.HeadStartNs >= 60'000'000 && place.HeadStartNs <= TPhoneClock::MaxHeadStartNs,
             qPrintable(QString::number(double(place.HeadStartNs) / 1e6)));
    QVERIFY2(place.Stamp >= sent - place.HeadStartNs,
             qPrintable(QStringLiteral("%1 ms before it was sent, its longest round trip %2 ms")
                            .arg(double(sent - place.Stamp) / 1e6)
                            .arg(double(place.HeadStartNs) / 1e6)));

    // A press before the arming does not count.
    m_server->SetRound(armed(BuzzClockNow()));
    phone->Press(50);
    QTest::qWait(100);
    QCOMPARE(presses.size(), 2);
}

// A phone is known by its key, not by its connection: team, press and state must outlive a lost
// connection, while the counts include only phones that are connected.
void TstTPhoneServer::aPhoneThatComesBackKeepsItsTeamAndState()
{
    QSignalSpy presses(m_server.get(), &TPhoneServer::Pressed);
    const std::unique_ptr<TTestPhone> phone = joined(1);
    QVERIFY(phone);
    TPhoneRound round = armed(BuzzClockNow());
    m_server->SetRound(round);
    phone->Press();
    QTRY_COMPARE(presses.size(), 1);
    // The server only reports presses; deciding who was first is the show's part, played here. The
    // round goes back with the same ArmedAt, so to the server it is still the same arming and the
    // press already made stays used up.
    round.Winner = 1;
    round.Order = {{1, 0}};
    m_server->SetRound(round);
    QTRY_COMPARE(phone->State(), QStringLiteral("prvni"));
    const QString key = phone->Key();

    // abort() drops the connection without a WebSocket close, as a phone that loses its network
    // would.
    phone->Socket().abort();
    QTRY_COMPARE(m_server->Phones(), 0);
    QCOMPARE(m_server->PhonesPerTeam(), (QList<int>{0, 0}));

    TTestPhone back(m_port);
    back.Open();
    QTRY_VERIFY(back.Connected());
    // The token is needed again, and the key goes in as the third argument. Without the key this
    // would be a new phone that has to choose a team.
    back.Hello(QString::fromLatin1(m_server->Token()), QString(), key);
    QTRY_COMPARE(back.State(), QStringLiteral("prvni"));
    QCOMPARE(back.Key(), key);
    QCOMPARE(back.Last(QStringLiteral("vitej")).value(QStringLiteral("tym")).toInt(), 1);
    QCOMPARE(m_server->PhonesPerTeam(), (QList<int>{0, 1}));
    // Still this arming's press: no second one.
    back.Press();
    QTest::qWait(100);
    QCOMPARE(presses.size(), 1);

    // The same key twice at once: the newer connection is the phone.
    TTestPhone again(m_port);
    again.Open();
    QTRY_VERIFY(again.Connected());
    again.Hello(QString::fromLatin1(m_server->Token()), QString(), key);
    QTRY_COMPARE(again.State(), QStringLiteral("prvni"));
    QTRY_VERIFY(back.Disconnects > 0);
    // The count must stay at 1: the older connection is closed, not kept as a second phone of the
    // same key.
    QCOMPARE(m_server->Phones(), 1);
}

void TstTPhoneServer::turnedOffThePhonesAreTold()
{
    const std::unique_ptr<TTestPhone> phone = joined(0);
    QVERIFY(phone);
    // A request not finished yet was freed with its listener, then closed:
    // turning the phones off crashed the show.
    QTcpSocket asking;
    asking.connectToHost(QHostAddress(Loopback), m_port);
    // The empty line that ends a request head is left out, so the server keeps waiting for the
    // rest.
    asking.write("GET / HTTP/1.1\r\n");
    // The phone and the unfinished request. Stop() must come only once the server holds both, or
    // it would have no unfinished request to close.
    QTRY_COMPARE(m_server->Connections(), 2);
    m_server->Stop();
    QTRY_COMPARE(asking.state(), QAbstractSocket::UnconnectedState);
    // The phone hears "konec" before it is closed, so its page can tell the end of the show from a
    // lost network.
    QTRY_COMPARE(phone->State(), QStringLiteral("konec"));
    QTRY_VERIFY(phone->Disconnects > 0);
    QVERIFY(!m_server->Listening());
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(Loopback), m_port);
    QTRY_COMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
}

void TstTPhoneServer::playersGiveTheirNames()
{
    QSignalSpy presses(m_server.get(), &TPhoneServer::Pressed);
    const std::unique_ptr<TTestPhone> jana = joined(1);
    const std::unique_ptr<TTestPhone> petr = joined(1);
    const std::unique_ptr<TTestPhone> nameless = joined(0);
    QVERIFY(jana && petr && nameless);
    jana->Name(QStringLiteral(" Jana "));
    petr->Name(QStringLiteral("<b>Petr</b>"));
    // The names arrive trimmed and with their markup as typed. Each team's list is sorted, so
    // "<b>Petr</b>" stands before "Jana", as "<" sorts before letters; renamed to "Petr", it moves
    // behind her. The nameless phone counts as a phone but is not listed.
    QTRY_COMPARE(m_server->PlayersPerTeam(), (QList<QStringList>{{}, {QStringLiteral("<b>Petr</b>"), QStringLiteral("Jana")}}));
    // A name changed takes the old one's place; an empty one is none.
    petr->Name(QStringLiteral("Petr"));
    nameless->Name(QStringLiteral("  "));
    QTRY_COMPARE(m_server->PlayersPerTeam(), (QList<QStringList>{{}, {QStringLiteral("Jana"), QStringLiteral("Petr")}}));

    m_server->SetRound(armed(BuzzClockNow()));
    QTRY_COMPARE(jana->State(), QStringLiteral("pripraveno"));
    jana->Press();
    nameless->Press();
    QTRY_COMPARE(presses.size(), 2);
    QStringList players;
    for (const QList<QVariant> &press : presses)
        players.append(press.at(1).value<TPhonePlace>().Player);
    // The two presses come over separate connections and may arrive in either order, so they are
    // compared sorted. The press without a name counts too and sorts first as an empty string.
    players.sort();
    QCOMPARE(players, (QStringList{QString(), QStringLiteral("Jana")}));

    // Turned off and on again, the phones come back with their teams but no names.
    const QString key = jana->Key();
    m_server->Stop();
    QTRY_VERIFY(jana->Disconnects > 0);
    // The same server object starts again, on the port it had. It still knows the phone's key,
    // which puts the phone back in team 1 without another choice.
    QVERIFY(m_server->Start({{Loopback}, m_port, {}}).Ok());
    TTestPhone back(m_server->Port());
    back.Open();
    QTRY_VERIFY(back.Connected());
    back.Hello(QString::fromLatin1(m_server->Token()), QString(), key);
    QTRY_COMPARE(m_server->PhonesPerTeam(), (QList<int>{0, 1}));
    QCOMPARE(m_server->PlayersPerTeam(), (QList<QStringList>{{}, {}}));
}

// The removal holds for the phone's key and that one team: a new connection does not lift it, and
// only AllowRemoved() does.
void TstTPhoneServer::aRemovedPlayerMayNotRejoinTheTeam()
{
    QSignalSpy presses(m_server.get(), &TPhoneServer::Pressed);
    const std::unique_ptr<TTestPhone> rude = joined(1);
    const std::unique_ptr<TTestPhone> kind = joined(1);
    QVERIFY(rude && kind);
    rude->Name(QStringLiteral("Hulvát"));
    kind->Name(QStringLiteral("Jana"));
    QTRY_COMPARE(m_server->PlayersPerTeam().value(1).size(), 2);
    m_server->RemovePlayer(1, QStringLiteral("Hulvát"));
    QTRY_COMPARE(rude->State(), QStringLiteral("vyber"));
    QCOMPARE(rude->Last(QStringLiteral("odebran")).value(QStringLiteral("tym")).toInt(-1), 1);
    QCOMPARE(m_server->PhonesPerTeam(), (QList<int>{0, 1}));
    QCOMPARE(m_server->PlayersPerTeam().value(1), QStringList{QStringLiteral("Jana")});

    // Back to that team: refused, also with its key after a reload; another team: taken.
    rude->ChooseTeam(1);
    // A refused choice leaves the counts as they were, so there is nothing to wait for. Only after
    // settled() does an unchanged count mean that the choice was read and refused.
    QVERIFY(settled(*rude));
    QCOMPARE(m_server->PhonesPerTeam(), (QList<int>{0, 1}));
    const QString key = rude->Key();
    rude->Socket().abort();
    TTestPhone back(m_port);
    back.Open();
    QTRY_VERIFY(back.Connected());
    back.Hello(QString::fromLatin1(m_server->Token()), QString(), key);
    QTRY_COMPARE(back.State(), QStringLiteral("vyber"));
    back.ChooseTeam(1);
    QVERIFY(settled(back));
    QCOMPARE(m_server->PhonesPerTeam(), (QList<int>{0, 1}));
    m_server->SetRound(armed(BuzzClockNow()));
    back.Press();
    QVERIFY(settled(back));
    // The phone has no team at this moment, so its press in an armed round has no one to count
    // for.
    QCOMPARE(presses.size(), 0);

    // The host's consent lets it back.
    m_server->AllowRemoved();
    back.ChooseTeam(1);
    QTRY_COMPARE(m_server->PhonesPerTeam(), (QList<int>{0, 2}));
}

void TstTPhoneServer::aPublicAddressThroughTheProxy_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("contains");
    // Shared by the two rows that ask for a socket, so that they differ only in their Origin.
    const QByteArray upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
    QTest::newRow("the page at the public address, its socket a secure one")
        << QByteArray("GET / HTTP/1.1\r\nHost: kviz.example.org\r\nX-Forwarded-For: 203.0.113.5\r\n\r\n")
        << QByteArray("200 OK") << QByteArray("connect-src wss://kviz.example.org;");
    QTest::newRow("its socket from its own page")
        << "GET /ws HTTP/1.1\r\nHost: kviz.example.org\r\nOrigin: https://kviz.example.org\r\n" + upgrade + "\r\n"
        << QByteArray("101") << QByteArray();
    // The scheme is part of an origin: the right host with http in place of https is another site
    // and gets 403.
    QTest::newRow("its socket from the page over plain http")
        << "GET /ws HTTP/1.1\r\nHost: kviz.example.org\r\nOrigin: http://kviz.example.org\r\n" + upgrade + "\r\n"
        << QByteArray("403") << QByteArray();
    QTest::newRow("another host name") << QByteArray("GET / HTTP/1.1\r\nHost: jiny.example.org\r\n\r\n")
                                       << QByteArray("421") << QByteArray();
    QTest::newRow("the room's own address still served")
        << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n") << QByteArray("200 OK")
        << QByteArray("connect-src ws://127.0.0.1:PORT;");
}

// Behind the host's proxy on this computer at https://kviz.example.org.
void TstTPhoneServer::aPublicAddressThroughTheProxy()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, contains);
    startBehindProxy(QStringLiteral("https://kviz.example.org"));
    // The QR code holds the public address first.
    QCOMPARE(m_server->Addresses(), (QStringList{QStringLiteral("https://kviz.example.org"), Loopback}));
    // The token stands after the "#". Browsers do not send that part of an address, so it appears
    // neither in the request nor in a log of the proxy.
    QCOMPARE(m_server->JoinAddress(m_server->Addresses().constFirst()),
             QStringLiteral("https://kviz.example.org/#") + QString::fromLatin1(m_server->Token()));
    const QByteArray port = QByteArray::number(m_port);
    QTcpSocket socket;
    QByteArray response;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { response += socket.readAll(); });
    socket.connectToHost(QHostAddress(Loopback), m_port);
    socket.write(request.replace("PORT", port));
    // Waits for the end of the head only. After a 101 the connection stays open, so answer(),
    // which reads until the close, would run into its time limit.
    QTRY_VERIFY(response.contains("\r\n\r\n"));
    QVERIFY2(response.startsWith("HTTP/1.1 " + status), response.left(200).constData());
    // For rows without a text of their own the column is empty, and an empty array is contained in
    // any response, so this check passes for them.
    QVERIFY2(response.contains(contains.replace("PORT", port)), response.left(600).constData());
}

// Every phone behind the proxy comes from the loopback: a guesser is limited by
// the address the proxy says, and another phone's guesses go on.
void TstTPhoneServer::guessesBehindTheProxyAreLimitedByTheirForwardedAddress()
{
    startBehindProxy(QStringLiteral("https://kviz.example.org"));
    // Written by hand down to the frames, as the header with the forwarded address has to be set
    // for each guess. Returns the answer from "duvod" on, so the callers look at the reason alone,
    // or a text that matches no expected reason.
    const auto guess = [this](const QByteArray &from, const QByteArray &code) {
        QTcpSocket socket;
        QByteArray received;
        connect(&socket, &QTcpSocket::readyRead, this, [&] { received += socket.readAll(); });
        socket.connectToHost(QHostAddress(Loopback), m_port);
        socket.write("GET /ws HTTP/1.1\r\nHost: kviz.example.org\r\nOrigin: https://kviz.example.org\r\n"
                     "X-Forwarded-For: " + from + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
        if (!QTest::qWaitFor([&] { return received.contains("\r\n\r\n"); }, 5 * StepBoundMs()))
            return QByteArray("no handshake");
        socket.write(WebSocketFrame(TextFrame, R"({"t":"ahoj","kod":")" + code + R"("})"));
        // Frames from a server are not masked, so the JSON of the refusal can be found in the raw
        // bytes as it is.
        if (!QTest::qWaitFor([&] { return received.contains("duvod"); }, 5 * StepBoundMs()))
            return QByteArray("no answer");
        return received.mid(received.indexOf("\"duvod\""));
    };
    for (int attempt = 0; attempt < TAttemptLimiter::Failures; ++attempt)
        QVERIFY(guess("203.0.113.5", "AAAAA" + QByteArray::number(attempt)).contains("pristup"));
    // The guess after the last permitted one, from the same forwarded address: "limit" instead of
    // "pristup".
    const QByteArray stopped = guess("203.0.113.5", "AAAAAX");
    QVERIFY2(stopped.contains("limit"), stopped.constData());
    // The connection comes from the same loopback, only the forwarded address differs. "pristup"
    // means that its code was still looked at, so the limit was not counted for the proxy as a
    // whole.
    const QByteArray other = guess("198.51.100.7", "AAAAAY");
    QVERIFY2(other.contains("pristup"), other.constData());
}

void TstTPhoneServer::aPlayerFarAwayIsPlacedByItsOwnWay_data()
{
    QTest::addColumn<bool>("throughProxy");
    // The team placed first: 1 is the phone far away, 0 the near one.
    QTest::addColumn<int>("first");
    QTest::newRow("behind the proxy: by its own way, it was first") << true << 1;
    QTest::newRow("in the room: held to the room's way, by its arrival") << false << 0;
}

// A phone whose messages take 120 ms touches 40 ms before a phone next to the
// show: in the room that way is suspect, and the press is held back to near
// its arrival; a player far away, through the proxy, comes by such a way.
void TstTPhoneServer::aPlayerFarAwayIsPlacedByItsOwnWay()
{
    QFETCH(bool, throughProxy);
    QFETCH(int, first);
    if (throughProxy) {
        // The tests' phones name 127.0.0.1 and its port: as the public address, every one is the proxy's.
        startBehindProxy(QStringLiteral("http://127.0.0.1:%1").arg(m_port), m_port);
    }
    m_server->SetTimeouts({10'000'000'000, 10'000'000'000, 20'000'000'000, 50'000'000});
    QSignalSpy presses(m_server.get(), &TPhoneServer::Pressed);
    const std::unique_ptr<TTestPhone> near = joined(0);
    const std::unique_ptr<TTestPhone> far = joined(1);
    QVERIFY(near && far);
    // Set only after joining, so the hello and the choice of team were not slowed. From here on
    // the server measures round trips of at least 120 ms for this phone.
    far->ReplyDelayMs = 120;
    // Its long way measured, and the room's since.
    QTest::qWait(2000);
    m_server->SetRound(armed(BuzzClockNow() - 1'000'000'000));
    QTRY_COMPARE(far->State(), QStringLiteral("pripraveno"));
    QTRY_COMPARE(near->State(), QStringLiteral("pripraveno"));
    // Touched now, its message on the way 120 ms; the near one touches 40 ms later.
    far->Press(0, 120);
    const qint64 farTouched = BuzzClockNow();
    // The near phone touches at 40 ms and its message arrives almost at once, while the far one's
    // arrives at about 120 ms. By arrival the near phone is first, by touch the far one, and the
    // two rows expect one each.
    QVERIFY(QTest::qWaitFor([&] { return BuzzClockNow() >= farTouched + 40'000'000; }, 5 * StepBoundMs()));
    near->Press();
    QTRY_COMPARE(presses.size(), 2);
    // Looks a press up by its team, as the far phone's touch comes first but its signal second.
    // When the team has none, an empty place is returned.
    const auto placeOf = [&](int team) {
        for (const QList<QVariant> &press : presses) {
            if (press.at(0).toInt() == team)
                return press.at(1).value<TPhonePlace>();
        }
        return TPhonePlace();
    };
    const TPhonePlace farPlace = placeOf(1);
    const TPhonePlace nearPlace = placeOf(0);
    // Placed by its own way, the far press lies near 0 ms against the near one's 40, which gives
    // 1. Held to the room's short way, it can move back only a little from about 120 ms and stays
    // behind 40, which gives 0.
    QCOMPARE(farPlace.Stamp < nearPlace.Stamp ? 1 : 0, first);
}

void TstTPhoneServer::http_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("contains");

    // PORT is a mark: the port is known only once init() has run, and http() puts it in.
    const QByteArray host = "Host: 127.0.0.1:PORT\r\n";
    QTest::newRow("the page") << "GET / HTTP/1.1\r\n" + host + "\r\n" << QByteArray("200 OK")
                              << QByteArray("connect-src ws://127.0.0.1:PORT;");
    QTest::newRow("the page with a query") << "GET /?x=1 HTTP/1.1\r\n" + host + "\r\n" << QByteArray("200 OK")
                                           << QByteArray("text/html");
    QTest::newRow("its script") << "GET /telefon.js HTTP/1.1\r\n" + host + "\r\n" << QByteArray("200 OK")
                                << QByteArray("text/javascript");
    // The path climbs out of the page's folder and gets the same 404 as any name that is not one
    // of the page's files.
    QTest::newRow("a file that is not the page's") << "GET /../../etc/passwd HTTP/1.1\r\n" + host + "\r\n"
                                                   << QByteArray("404 Not Found") << QByteArray();
    QTest::newRow("a post") << "POST / HTTP/1.1\r\n" + host + "\r\n" << QByteArray("405") << QByteArray();
    QTest::newRow("a body") << "GET / HTTP/1.1\r\n" + host + "Content-Length: 3\r\n\r\nabc" << QByteArray("400")
                            << QByteArray();
    // The request reaches the right address and port but names another host. It is refused all the
    // same, so a foreign name that is made to lead to this computer does not get the page.
    QTest::newRow("a name for a host") << QByteArray("GET / HTTP/1.1\r\nHost: quiz.example:PORT\r\n\r\n")
                                       << QByteArray("421") << QByteArray();
    QTest::newRow("no host") << QByteArray("GET / HTTP/1.1\r\n\r\n") << QByteArray("421") << QByteArray();
    QTest::newRow("another port") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n") << QByteArray("421")
                                  << QByteArray();
    QTest::newRow("a socket from another site")
        << "GET /ws HTTP/1.1\r\n" + host + "Upgrade: websocket\r\nConnection: Upgrade\r\n"
           "Origin: http://quiz.example\r\nSec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n"
        << QByteArray("403") << QByteArray();
    // Browsers send an Origin with every WebSocket request, so one without it does not come from
    // the page.
    QTest::newRow("a socket without an origin")
        << "GET /ws HTTP/1.1\r\n" + host + "Upgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n"
        << QByteArray("403") << QByteArray();
    QTest::newRow("a head too long") << "GET / HTTP/1.1\r\n" + host + "X: " + QByteArray(9000, 'a') + "\r\n\r\n"
                                     << QByteArray("431") << QByteArray();
    // There is no Host here either, yet the answer is 400 and not 421: the version is judged
    // before the host.
    QTest::newRow("not HTTP/1.1") << QByteArray("GET / HTTP/1.0\r\n\r\n") << QByteArray("400") << QByteArray();
    // Two Host lines that agree are refused as well, so the server never has to choose which of
    // two counts.
    QTest::newRow("a header sent twice") << "GET / HTTP/1.1\r\n" + host + host + "\r\n" << QByteArray("400")
                                         << QByteArray();
}

void TstTPhoneServer::http()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, contains);
    const QByteArray port = QByteArray::number(m_port);
    // Reads until the server closes, so every row also checks that the connection is not kept open
    // after the answer.
    const QByteArray response = answer(m_port, request.replace("PORT", port));
    QVERIFY2(response.startsWith("HTTP/1.1 " + status), response.left(200).constData());
    QVERIFY2(response.contains(contains.replace("PORT", port)), response.left(1000).constData());
    // Asked of every row, so refusals must carry this header as well as the page does.
    QVERIFY(response.contains("X-Content-Type-Options: nosniff"));
}

void TstTPhoneServer::framesMustBeMasked_data()
{
    QTest::addColumn<bool>("masked");
    QTest::addColumn<bool>("withTheHead"); // in the same write as the request, or after the answer
    QTest::newRow("a masked hello joins") << true << false;
    QTest::newRow("an unmasked hello closes the connection") << false << false;
    QTest::newRow("an unmasked hello with the request closes it unanswered") << false << true;
}

// A raw client on the loopback: the protocol has a server close the
// connection of a client whose frame is not masked, and never read the frame.
void TstTPhoneServer::framesMustBeMasked()
{
    QFETCH(bool, masked);
    QFETCH(bool, withTheHead);
    const QByteArray request = WebSocketUpgradeRequest(m_port);
    const QByteArray hello = WebSocketFrame(
        TextFrame, R"({"t":"ahoj","token":")" + m_server->Token() + R"("})", masked);
    QTcpSocket socket;
    QByteArray received;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    socket.connectToHost(QHostAddress(Loopback), m_port);
    // Written in one piece, request and frame can reach the server in the same read, so the frame
    // may already wait in a buffer when the WebSocket is made. The rule on masking must hold for
    // it as well.
    socket.write(withTheHead ? request + hello : request);
    if (!withTheHead) {
        // Ends on a close too, so a refused request fails at the next check with its answer
        // printed, not after the whole time limit.
        QTRY_VERIFY_WITH_TIMEOUT(received.contains("\r\n\r\n") || socket.state() == QAbstractSocket::UnconnectedState,
                                 5 * StepBoundMs());
        QVERIFY2(received.startsWith("HTTP/1.1 101"), received.left(200).constData());
        socket.write(hello);
    }
    if (masked) {
        QTRY_COMPARE_WITH_TIMEOUT(m_server->Phones(), 1, 5 * StepBoundMs());
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 5 * StepBoundMs());
        QCOMPARE(m_server->Phones(), 0);
    }
}

// Pings were not counted as messages: a peer that sent them without pause
// and never read the answers grew the show by gigabytes and was never cut off.
void TstTPhoneServer::pingsWithoutReadingAreCutOff()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(Loopback), m_port);
    socket.write(WebSocketUpgradeRequest(m_port));
    QTRY_VERIFY_WITH_TIMEOUT(socket.bytesAvailable() > 0, 5 * StepBoundMs());
    // Joined, so no wait for a hello cuts it off.
    socket.write(WebSocketFrame(TextFrame, R"({"t":"ahoj","token":")" + m_server->Token() + R"("})"));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->Phones(), 1, 5 * StepBoundMs());
    // A control frame may carry at most 125 bytes, so with 100 each ping is valid by itself and
    // only their number can be the reason for the cut-off.
    const QByteArray ping = WebSocketFrame(PingFrame, QByteArray(100, 'p'));
    QElapsedTimer pinging;
    pinging.start();
    // At most 200 bursts of 50, which is 10,000 pings. The loop stops as soon as the server has
    // closed the connection, and the time limit ends it on a machine too slow for all of them.
    for (int burst = 0; burst < 200 && socket.state() == QAbstractSocket::ConnectedState
         && pinging.elapsed() < 10 * StepBoundMs(); ++burst) {
        for (int i = 0; i < 50; ++i)
            socket.write(ping);
        // Lets the server, on this same thread, read the burst. Without it the pings would only
        // pile up in the client's own buffer.
        QTest::qWait(10);
    }
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 5 * StepBoundMs());
    QTRY_COMPARE(m_server->Phones(), 0);
    // A phone that keeps to the page's pace stays.
    const std::unique_ptr<TTestPhone> phone = joined(0);
    QVERIFY(phone);
    for (int i = 0; i < 10; ++i) {
        phone->Socket().ping();
        QTest::qWait(20);
    }
    QVERIFY(settled(*phone));
    QVERIFY(phone->Connected());
}

void TstTPhoneServer::silentConnectionsAreClosed_data()
{
    QTest::addColumn<QString>("silence");
    QTest::newRow("a request never finished") << QStringLiteral("request");
    QTest::newRow("a socket that never says hello") << QStringLiteral("hello");
    QTest::newRow("a phone that stops answering") << QStringLiteral("phone");
}

void TstTPhoneServer::silentConnectionsAreClosed()
{
    QFETCH(QString, silence);
    // Short, yet a slow build answering every third exchange late is not silent.
    const qint64 Short = qint64(StepBoundMs()) * 300'000;
    m_server->SetTimeouts({Short, Short, Short, Short / 3});

    if (silence == QLatin1String("request")) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress(Loopback), m_port);
        socket.write("GET / HTTP/1.1\r\n");
        // The connection must be seen open first. One that was never made is also unconnected and
        // would pass the next check for the wrong reason.
        QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);
        QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        return;
    }
    if (silence == QLatin1String("hello")) {
        TTestPhone phone(m_port);
        phone.Open();
        QTRY_VERIFY(phone.Connected());
        QTRY_VERIFY(phone.Disconnects > 0);
        return;
    }
    const std::unique_ptr<TTestPhone> phone = joined(1);
    QVERIFY(phone);
    // Answering, it stays.
    QTest::qWait(2 * Short / 1'000'000);
    QVERIFY(phone->Connected());
    // The socket stays open and still receives; only the answers stop. So the server must notice
    // the missing answers itself, without a closed connection to tell it.
    phone->AnswerExchanges = false;
    QTRY_VERIFY(phone->Disconnects > 0);
    QCOMPARE(m_server->Phones(), 0);
}

// Port 0 leaves the choice to the server, which passes over the port that init()'s server holds. A
// port asked for by number is taken or refused, never swapped for another, as the host may have
// written it down or set a proxy to it.
void TstTPhoneServer::aTakenPortIsPassedOver()
{
    TPhoneServer second;
    const TDone started = second.Start({{Loopback}, 0, {}});
    QVERIFY2(started, qPrintable(started.Reason()));
    QVERIFY(second.Port() > m_port);
    QVERIFY(second.JoinAddress(Loopback).startsWith(QStringLiteral("http://127.0.0.1:%1/#").arg(second.Port())));

    TPhoneServer chosen;
    const TDone refused = chosen.Start({{Loopback}, m_port, {}});
    QVERIFY(!refused);
    QVERIFY2(refused.Reason().contains(QString::number(m_port)), qPrintable(refused.Reason()));
    QVERIFY(!chosen.Listening());
}


void TstTPhoneServer::everyTeamAnswersOnce()
{
    const std::unique_ptr<TTestPhone> blue = joined(0);
    const std::unique_ptr<TTestPhone> blueToo = joined(0);
    const std::unique_ptr<TTestPhone> red = joined(1);
    QVERIFY(blue && blueToo && red);
    // Two teams and four possible answers, to match Teams and markers().
    TAnswerRound round(2, 4);
    round.Open();
    // After the first flag come the question's number, whether it is open, the markers, each
    // team's choice and the right answer, which is not known yet. Only a new number makes it a new
    // question.
    TPhoneQuestion question{true, 1, true, markers(), {}, std::nullopt};
    // The server keeps to what it is told here: after every change of the round, the state has to
    // be pushed or the phones go on showing the old one.
    auto push = [&] {
        question.Open = round.IsOpen();
        question.Chosen = {round.AnswerOf(0), round.AnswerOf(1)};
        m_server->SetQuestion(question);
    };
    QList<int> heard;
    // The return value tells the server whether the answer was taken. The new state is pushed
    // before that, so the team's other phone learns of the choice as well.
    m_server->OnAnswered = [&](int team, int, int answer) {
        heard.append(team);
        const bool taken = round.Answer(team, answer) == TAnswerRound::TAnswerResult::Taken;
        push();
        return taken;
    };
    push();
    for (TTestPhone *phone : {blue.get(), blueToo.get(), red.get()})
        QTRY_COMPARE(phone->State(), QStringLiteral("odpovedi"));
    const QJsonArray shown = red->Last(QStringLiteral("stav")).value(QStringLiteral("znacky")).toArray();
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.at(1).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("<b>Vltava</b>"));

    // The first of a team's phones answers for the team; its other phone is told.
    blue->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 1}});
    QTRY_COMPARE(blueToo->State(), QStringLiteral("odpovezeno"));
    QCOMPARE(blueToo->Last(QStringLiteral("stav")).value(QStringLiteral("volba")).toInt(), 1);
    QCOMPARE(red->State(), QStringLiteral("odpovedi"));
    blueToo->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 2}});
    QVERIFY(settled(*blueToo));
    // The second 0 is the other blue phone's attempt. It did reach the show, and the round refused
    // it, as the team had its answer; so the list grows while the answer stays 1.
    QCOMPARE(heard, (QList<int>{0, 0}));
    QCOMPARE(round.AnswerOf(0), std::optional<int>(1));
    QCOMPARE(blue->Last(QStringLiteral("stav")).value(QStringLiteral("volba")).toInt(), 1);
    // Nor may a phone of a team that answered go over to answer for another.
    blueToo->ChooseTeam(1);
    QVERIFY(settled(*blueToo));
    QCOMPARE(m_server->PhonesPerTeam(), (QList<int>{2, 1}));

    // The timer's close: a later answer does not reach the show.
    round.Close();
    push();
    QTRY_COMPARE(red->State(), QStringLiteral("uzavreno"));
    red->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 1}});
    QVERIFY(settled(*red));
    // Still 2: once the question is closed, the server keeps the answer back and the show is not
    // even asked.
    QCOMPARE(heard.size(), 2);
    QCOMPARE(round.AnswerOf(1), std::nullopt);

    round.Reveal(1);
    question.Right = 1;
    push();
    QTRY_COMPARE(blue->State(), QStringLiteral("vysledek"));
    QCOMPARE(blue->Last(QStringLiteral("stav")).value(QStringLiteral("spravna")).toInt(), 1);
    QTRY_COMPARE(red->State(), QStringLiteral("vysledek"));
    // Red never answered, so the field is left out. A 0 in its place would read as answer A.
    QVERIFY(!red->Last(QStringLiteral("stav")).contains(QStringLiteral("volba")));
}

// One device once answered for every team by taking a team, answering,
// and coming back as a new phone for the next team.
void TstTPhoneServer::aTeamTakenMidQuestionPlaysFromTheNext()
{
    const std::unique_ptr<TTestPhone> red = joined(1);
    QVERIFY(red);
    QList<int> heard;
    // Accepts whatever comes, so an answer missing from the list was stopped by the server, not by
    // the show.
    m_server->OnAnswered = [&](int team, int, int) {
        heard.append(team);
        return true;
    };
    m_server->SetQuestion({true, 1, true, markers(), {std::nullopt, std::nullopt}, std::nullopt});
    QTRY_COMPARE(red->State(), QStringLiteral("odpovedi"));

    std::unique_ptr<TTestPhone> late = joined();
    QVERIFY(late);
    late->ChooseTeam(0);
    // Asked to choose here and not through joined(0), which would wait for "ceka" in vain while a
    // question is on.
    QTRY_COMPARE(late->State(), QStringLiteral("uzavreno"));
    late->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 1}});
    QVERIFY(settled(*late));
    // Coming back with its key does not make it early.
    const QString key = late->Key();
    late.reset();
    // The old connection has to be gone before the phone returns. Otherwise this would test a
    // second connection with the same key, which is another case.
    QTRY_COMPARE(m_server->PhonesPerTeam(), (QList<int>{0, 1}));
    TTestPhone back(m_port);
    back.Open();
    QTRY_VERIFY(back.Connected());
    back.Hello(QString::fromLatin1(m_server->Token()), QString(), key);
    QTRY_COMPARE(back.State(), QStringLiteral("uzavreno"));
    back.Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 2}});
    QVERIFY(settled(back));
    QCOMPARE(heard, QList<int>{});

    // The team's own phone answers; the next question, the late one too.
    red->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 0}});
    QTRY_COMPARE(heard, QList<int>{1});
    // Only the number has changed, from 1 to 2. That is enough for the phone that came late to
    // take part, and its answer is the second one heard.
    m_server->SetQuestion({true, 2, true, markers(), {std::nullopt, std::nullopt}, std::nullopt});
    QTRY_COMPARE(back.State(), QStringLiteral("odpovedi"));
    back.Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 3}});
    QTRY_COMPARE(heard, (QList<int>{1, 0}));
}

// A phone once wagered 0 for a team that had not yet wagered, after which
// the team's own wager was refused.
void TstTPhoneServer::aTeamTakenDuringTheWagersDoesNotWager()
{
    const std::unique_ptr<TTestPhone> blue = joined(0);
    QVERIFY(blue);
    QList<int> heard;
    // An empty string means the wager was accepted; any other text is the refusal that the phone
    // is shown.
    m_server->OnWagered = [&](int team, const QString &) {
        heard.append(team);
        return QString();
    };
    // The list of 500 and 300 holds each team's highest wager, and the empty values after it say
    // that neither has wagered yet.
    m_server->SetWagers({true, true, {500, 300}, {std::nullopt, std::nullopt}});
    QTRY_COMPARE(blue->State(), QStringLiteral("sazka"));
    const std::unique_ptr<TTestPhone> late = joined();
    QVERIFY(late);
    late->ChooseTeam(1);
    QTRY_COMPARE(late->State(), QStringLiteral("sazka"));
    late->Send({{QStringLiteral("t"), QStringLiteral("sazka")}, {QStringLiteral("s"), QStringLiteral("0")}});
    QVERIFY(settled(*late));
    QCOMPARE(late->Last(QStringLiteral("sazka")).value(QStringLiteral("chyba")).toString(),
             QStringLiteral("Tento telefon je u týmu až od sázek; vsadí jiný telefon týmu."));
    blue->Send({{QStringLiteral("t"), QStringLiteral("sazka")}, {QStringLiteral("s"), QStringLiteral("200")}});
    QTRY_COMPARE(heard, QList<int>{0});
    // Gives anything still on its way from the late phone a last chance to arrive, so the list
    // below holds the blue team's wager alone for good reason.
    QVERIFY(settled(*late));
    QCOMPARE(heard, QList<int>{0});
}

void TstTPhoneServer::theAudienceVotesOncePerPhone()
{
    // Both phones share one address, and the default is one vote an address. Without the wider
    // limits the second phone's vote would be refused for its address and not tell anything about
    // phones.
    start(LoopbackRoom().Limits);
    // With no teams the room is an audience: a phone waits in "ceka" as soon as it is let in and
    // has nothing to choose.
    m_server->SetTeams({});
    const std::unique_ptr<TTestPhone> one = joined();
    const std::unique_ptr<TTestPhone> two = joined();
    QVERIFY(one && two);
    QTRY_COMPARE(one->State(), QStringLiteral("ceka"));
    QList<std::pair<int, int>> votes;
    m_server->OnAnswered = [&](int team, int phone, int answer) {
        votes.append({phone, answer});
        // Votes come with team -1, and the second argument tells the phones apart; the check
        // further down needs it to differ between the two.
        return team == -1;
    };
    m_server->SetQuestion({true, 1, true, markers(), {}, std::nullopt});
    QTRY_COMPARE(one->State(), QStringLiteral("odpovedi"));
    QTRY_COMPARE(two->State(), QStringLiteral("odpovedi"));
    one->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 2}});
    QTRY_COMPARE(one->State(), QStringLiteral("odpovezeno"));
    QCOMPARE(one->Last(QStringLiteral("stav")).value(QStringLiteral("volba")).toInt(), 2);
    // A second vote of the same phone is not counted.
    one->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 3}});
    two->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 0}});
    QTRY_COMPARE(two->State(), QStringLiteral("odpovezeno"));
    QTRY_COMPARE(votes.size(), 2);
    QCOMPARE(votes.at(0).second, 2);
    QCOMPARE(votes.at(1).second, 0);
    QVERIFY(votes.at(0).first != votes.at(1).first);
    // A team's choice in a room without teams is not ours.
    one->ChooseTeam(0);
    QTRY_VERIFY(one->Disconnects > 0);
    // The next question: everyone votes again.
    m_server->SetQuestion({true, 2, true, markers(), {}, std::nullopt});
    QTRY_COMPARE(two->State(), QStringLiteral("odpovedi"));
}

void TstTPhoneServer::wagersAreCheckedByTheShow_data()
{
    QTest::addColumn<int>("team");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("refusal"); // the last one said
    QTest::addColumn<qint64>("wagered");  // -1: none

    // The thousands are set apart by a no-break space, so the expected text must hold that
    // character and not a plain space.
    const QString range = QStringLiteral("Sázka musí být celé číslo od 0 do 1\u00a0500.");
    // A plain space between the thousands is accepted in what a player types.
    QTest::newRow("the whole score") << 0 << QStringList{"1 500"} << QString() << qint64(1500);
    QTest::newRow("nothing") << 0 << QStringList{"0"} << QString() << qint64(0);
    QTest::newRow("one over, from a client that skips the page") << 0 << QStringList{"1501"} << range << qint64(-1);
    QTest::newRow("negative") << 0 << QStringList{"-5"} << range << qint64(-1);
    QTest::newRow("not a number") << 0 << QStringList{"pět set"} << range << qint64(-1);
    // The column holds the last refusal, and it stays after 700 is taken: an accepted wager shows
    // in the state and sends no new "sazka" message to replace the refusal.
    QTest::newRow("refused, then a wager in range") << 0 << QStringList{"9999", "700"} << range << qint64(700);
    // This team stands at -200, so its highest wager is 0 and it gets a text of its own instead of
    // a range.
    QTest::newRow("a team at 0 may wager nothing else") << 1 << QStringList{"1"}
                                                        << QStringLiteral("Váš tým může vsadit jen 0.") << qint64(-1);
    QTest::newRow("a changed wager replaces the first") << 0 << QStringList{"1000", "5"} << QString() << qint64(5);
}

void TstTPhoneServer::wagersAreCheckedByTheShow()
{
    QFETCH(int, team);
    QFETCH(QStringList, typed);
    QFETCH(QString, refusal);
    QFETCH(qint64, wagered);
    const std::unique_ptr<TTestPhone> phone = joined(team);
    QVERIFY(phone);
    // The scores of the teams. A score below zero still permits a wager of 0, which is why the
    // phone of team 1 is shown an upper bound of 0 and not -200.
    TWagers wagers({1500, -200});
    auto push = [&] {
        TPhoneWagers shown{true, !wagers.Closed(), {}, {}};
        for (int t = 0; t < wagers.Teams(); ++t) {
            shown.Highest.append(wagers.RangeOf(t).High);
            shown.Wagered.append(wagers.AmountOf(t));
        }
        m_server->SetWagers(shown);
    };
    m_server->OnWagered = [&](int from, const QString &text) {
        // The text goes to the rules as typed. The server neither parses nor corrects it, so the
        // limits hold for clients that do not use the page.
        const TWagers::TWagerResult result = wagers.Wager(from, text);
        push();
        return WagerRefusal(result, wagers.RangeOf(from));
    };
    push();
    QTRY_COMPARE(phone->State(), QStringLiteral("sazka"));
    QCOMPARE(phone->Last(QStringLiteral("stav")).value(QStringLiteral("do")).toInteger(), team == 0 ? 1500 : 0);
    // Sent one after another without waiting. One connection keeps their order, so the last
    // accepted one is the wager that stays.
    for (const QString &text : std::as_const(typed))
        phone->Send({{QStringLiteral("t"), QStringLiteral("sazka")}, {QStringLiteral("s"), text}});
    QVERIFY(settled(*phone));
    QCOMPARE(phone->Last(QStringLiteral("sazka")).value(QStringLiteral("chyba")).toString(), refusal);
    QCOMPARE(wagers.AmountOf(team).value_or(-1), wagered);
    // The test is for 0 or more, since a wager of 0 is a wager; -1 stands for none.
    QCOMPARE(phone->State(), wagered >= 0 ? QStringLiteral("vsazeno") : QStringLiteral("sazka"));
    if (wagered >= 0) {
        QCOMPARE(phone->Last(QStringLiteral("stav")).value(QStringLiteral("sazka")).toInteger(), wagered);
        // Still open after the wager, as the team may change it until the wagers are closed.
        QVERIFY(phone->Last(QStringLiteral("stav")).value(QStringLiteral("otevreno")).toBool());
    }
}

void TstTPhoneServer::earlyPressesLockThePhoneOut_data()
{
    QTest::addColumn<int>("earlyMs"); // how long before the arming it pressed; -1: it did not
    QTest::addColumn<int>("afterMs"); // when after the arming it pressed again
    QTest::addColumn<bool>("lockOn");
    QTest::addColumn<bool>("counted");

    // This row and the next stand on both sides of the lock's end: 100 + 100 = 200 ms after the
    // early press is still within it, 100 + 200 = 300 ms is past it. If the lock's length changes,
    // these numbers have to follow.
    QTest::newRow("pressed 100 ms early, again 100 ms after the arming: refused") << 100 << 100 << true << false;
    QTest::newRow("pressed 100 ms early, again 200 ms after the arming: counted") << 100 << 200 << true << true;
    QTest::newRow("not pressed early: counted at once") << -1 << 5 << true << true;
    QTest::newRow("the lockout off: pressed 100 ms early, again 100 ms after: counted") << 100 << 100 << false << true;
}

void TstTPhoneServer::earlyPressesLockThePhoneOut()
{
    QFETCH(int, earlyMs);
    QFETCH(int, afterMs);
    QFETCH(bool, lockOn);
    QFETCH(bool, counted);
    TPhoneLimits limits;
    if (!lockOn)
        limits.EarlyPressLockNs = 0;
    start(limits);
    m_server->SetTimeouts({10'000'000'000, 10'000'000'000, 20'000'000'000, 50'000'000});
    QSignalSpy presses(m_server.get(), &TPhoneServer::Pressed);
    const std::unique_ptr<TTestPhone> phone = joined(0);
    QVERIFY(phone);
    // Timing exchanges enough for the phone's clock to be known.
    QTest::qWait(300);
    const auto waitUntil = [](qint64 stamp) {
        return QTest::qWaitFor([stamp] { return BuzzClockNow() >= stamp; }, 5 * StepBoundMs());
    };
    const qint64 margin = 50'000'000;

    // A busy machine may press later than planned; the row is played again
    // when it did, as a press that lands past the lock's end shows nothing.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_server->SetRound({});
        // Waits out whatever lock the previous attempt left behind, with the longest head start
        // added, so that each attempt begins with a phone free to press.
        QVERIFY(waitUntil(BuzzClockNow() + TPhoneLimits().EarlyPressLockNs + TPhoneClock::MaxHeadStartNs));
        presses.clear();
        // Set 150 ms ahead, so that a press 100 ms early still lies 50 ms in the future and can be
        // waited for.
        const qint64 armedAt = BuzzClockNow() + 150'000'000;
        qint64 earlyPress = 0;
        if (earlyMs >= 0) {
            QVERIFY(waitUntil(armedAt - qint64(earlyMs) * 1'000'000));
            earlyPress = BuzzClockNow();
            phone->Press();
            QVERIFY(settled(*phone));
            // The phone hears of a lock exactly when there is one. With the lockout off, the early
            // press is passed over without a word.
            QCOMPARE(phone->Last(QStringLiteral("brzy")).isEmpty(), !lockOn);
        }
        // The server is told only now, though the stamp was chosen before the early press. That
        // press thus came while nothing was armed.
        m_server->SetRound(armed(armedAt));
        QTRY_COMPARE(phone->State(), QStringLiteral("pripraveno"));
        QVERIFY(waitUntil(armedAt + qint64(afterMs) * 1'000'000));
        const qint64 pressed = BuzzClockNow();
        phone->Press();
        QVERIFY(settled(*phone));
        // Compares the real distance of the two presses with the planned one. For the first row
        // 200 ms were planned, so beyond 250 ms the second press may lie past the lock and the
        // attempt is repeated.
        if (earlyMs >= 0 && pressed - earlyPress > qint64(earlyMs + afterMs) * 1'000'000 + margin)
            continue;
        // Nor may a busy machine's estimate of the phone's clock be within the
        // margin: a press that should count, refused, is played again too.
        if (earlyMs >= 0 && counted && presses.isEmpty() && attempt < 2)
            continue;
        QCOMPARE(presses.size(), counted ? 1 : 0);
        if (!counted) {
            // The phone is told how long, and may press once that has passed.
            QVERIFY(phone->Last(QStringLiteral("brzy")).value(QStringLiteral("ms")).toInt() > 0);
            // Measured from the early press, not from the refused one: a press refused during the
            // lock must not begin another lock.
            QVERIFY(waitUntil(earlyPress + TPhoneLimits().EarlyPressLockNs + margin));
            phone->Press();
            QTRY_COMPARE(presses.size(), 1);
        }
        return;
    }
    // Reached only when every attempt was given up as too late; an attempt that was judged has
    // returned already.
    QFAIL("the machine was too busy to press when planned, three times");
}

void TstTPhoneServer::oneAddressVotesOnceAQuestion_data()
{
    QTest::addColumn<int>("votesPerAddress");
    QTest::addColumn<int>("taken"); // of three phones on one address

    QTest::newRow("one vote an address, as the show starts") << 1 << 1;
    QTest::newRow("a device the audience shares, set to two") << 2 << 2;
}

void TstTPhoneServer::oneAddressVotesOnceAQuestion()
{
    QFETCH(int, votesPerAddress);
    QFETCH(int, taken);
    TPhoneLimits limits;
    // How many votes one address has for each question. The phones below all come from the
    // loopback, so they share this number.
    limits.VotesPerAddress = votesPerAddress;
    start(limits);
    m_server->SetTeams({});
    std::vector<std::unique_ptr<TTestPhone>> phones;
    for (int i = 0; i < 3; ++i) {
        phones.push_back(joined());
        QVERIFY(phones.back());
    }
    int votes = 0;
    m_server->OnAnswered = [&](int, int, int) {
        ++votes;
        return true;
    };
    // The second question shows that the votes are counted afresh for each one and not for the
    // whole show.
    for (const int question : {1, 2}) {
        votes = 0;
        m_server->SetQuestion({true, question, true, markers(), {}, std::nullopt});
        for (const auto &phone : phones) {
            QTRY_COMPARE(phone->State(), QStringLiteral("odpovedi"));
            phone->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 1}});
            QVERIFY(settled(*phone));
        }
        // The server turns the other votes away before it calls OnAnswered, which would have
        // counted them here.
        QCOMPARE(votes, taken);
        // The last phone is refused in both rows. It stays in "odpovedi", as its vote was not
        // taken, and gets the reason in a message of its own.
        QCOMPARE(phones.back()->State(), QStringLiteral("odpovedi"));
        QCOMPARE(phones.back()->Last(QStringLiteral("hlas")).value(QStringLiteral("chyba")).toString(),
                 QStringLiteral("Z tohoto zařízení už se v této otázce hlasovalo."));
        m_server->SetQuestion({});
    }
}

void TstTPhoneServer::aDeviceJoiningAgainAndAgainIsNotACrowd()
{
    m_server->SetTeams({});
    int votes = 0;
    m_server->OnAnswered = [&](int, int, int) {
        ++votes;
        return true;
    };
    m_server->SetQuestion({true, 1, true, markers(), {}, std::nullopt});
    const int newPhones = TPhoneLimits().NewPhonesPerAddressPerMinute;
    QString firstKey;
    int joins = 0;
    // Five attempts more than one address may make new phones in a minute. Each phone is gone at
    // the end of its round, so it is the number of new phones that is limited, not of those
    // connected together.
    for (int attempt = 0; attempt < newPhones + 5; ++attempt) {
        TTestPhone phone(m_port);
        phone.Open();
        QTRY_VERIFY(phone.Connected());
        phone.Hello(QString::fromLatin1(m_server->Token()));
        // Either outcome ends the wait: a key when the phone was let in, a close when it was
        // refused.
        QTRY_VERIFY(!phone.Key().isEmpty() || phone.Disconnects > 0);
        if (phone.Key().isEmpty()) {
            QCOMPARE(phone.Last(QStringLiteral("chyba")).value(QStringLiteral("duvod")).toString(), QStringLiteral("novy"));
            continue;
        }
        ++joins;
        if (firstKey.isEmpty())
            firstKey = phone.Key();
        phone.Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), attempt % 4}});
        QVERIFY(settled(phone));
    }
    QCOMPARE(joins, newPhones);
    // Every phone let in voted, but from one address, which has a single vote by default. Coming
    // back as a new phone does not give another.
    QCOMPARE(votes, 1);
    // A phone coming back with its key is not a new one.
    TTestPhone back(m_port);
    back.Open();
    QTRY_VERIFY(back.Connected());
    back.Hello(QString::fromLatin1(m_server->Token()), QString(), firstKey);
    QTRY_COMPARE(back.Key(), firstKey);
}

void TstTPhoneServer::connectionsNotJoinedHaveAShareByAddress_data()
{
    QTest::addColumn<QString>("elsewhere"); // the show's WebSockets not yet joined, "address=count ..."
    QTest::addColumn<QString>("outcome");   // of a new connection from the loopback: answered, cut off, waits

    const TPhoneLimits limits;
    const QString share = QString::number(limits.UnjoinedPerAddress);
    QTest::newRow("nobody else waiting") << QString() << "answered";
    QTest::newRow("another address holds its whole share") << QStringLiteral("192.0.2.7=") + share << "answered";
    // Its own share used up, an address is cut off at once. When all places are taken by others, a
    // new connection is made to wait instead, as the last row shows: it has done nothing to be
    // refused for.
    QTest::newRow("the loopback holds its whole share") << QStringLiteral("127.0.0.1=") + share << "cut off";
    // The new connection itself takes the last place of the share, so the limit is reached but not
    // passed.
    QTest::newRow("the loopback one short of its share")
        << QStringLiteral("127.0.0.1=%1").arg(limits.UnjoinedPerAddress - 1) << "answered";
    QTest::newRow("every place taken by others: it waits its turn, as in a join storm")
        << QStringLiteral("192.0.2.7=%1").arg(limits.Unjoined) << "waits";
}

// Drives a TPhoneFront by itself. The WebSockets it would have to count are made up here, which
// allows any number of them from any address, though the test can only connect from the loopback.
void TstTPhoneServer::connectionsNotJoinedHaveAShareByAddress()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, outcome);
    QHash<QString, int> held;
    int all = 0;
    for (const QString &pair : elsewhere.split(u' ', Qt::SkipEmptyParts)) {
        held.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1).toInt());
        all += pair.section(u'=', 1).toInt();
    }
    TPhoneFront front;
    // Both numbers are read anew on every call, so changing them here changes what the front is
    // told. An address not in the table holds 0.
    front.UnjoinedElsewhere = [&](const QString &peer) { return TPhoneFront::TUnjoined{all, held.value(peer)}; };
    QString error;
    // The first port is held by the server from init(), so several have to be tried.
    QVERIFY2(front.Listen({Loopback}, TPhoneServer::DefaultPort, TPhoneServer::PortsTried, &error), qPrintable(error));
    front.SetServed({Loopback}, false);

    QTcpSocket socket;
    QByteArray response;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { response += socket.readAll(); });
    socket.connectToHost(QHostAddress(Loopback), front.Port());
    socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(front.Port()) + "\r\n\r\n");
    const auto over = [&] { return socket.state() == QAbstractSocket::UnconnectedState; };
    if (outcome == QLatin1String("waits")) {
        // Long enough for an answer on the loopback, as the first rows measure.
        QVERIFY(!QTest::qWaitFor(over, StepBoundMs()));
        QVERIFY(response.isEmpty());
        // The places are free now, but the front is told so only by Resume(); a waiting connection
        // is looked at again from there.
        all = 0;
        front.Resume();
    }
    QTRY_VERIFY(over());
    // A connection cut off gets no answer at all, not even a refusal, while the one that waited is
    // answered in full.
    QCOMPARE(response.startsWith("HTTP/1.1 200"), outcome != QLatin1String("cut off"));
    if (outcome == QLatin1String("cut off"))
        QCOMPARE(response, QByteArray());
}

void TstTPhoneServer::oneAddressHoldsOnlyItsShare()
{
    // Requests never finished and WebSockets that never say hello, as many as
    // the server would once hold from anyone: the address keeps its share, the
    // rest are closed at once, and the joined phone plays on.
    const std::unique_ptr<TTestPhone> player = joined(0);
    QVERIFY(player);
    const TPhoneLimits limits;
    std::vector<std::unique_ptr<QTcpSocket>> halfSent;
    std::vector<std::unique_ptr<TTestPhone>> silent;
    // Two connections in each round, so six times the share: with a share of 20, 120 connections
    // would try for it. Both kinds have to come out of the same share.
    for (int i = 0; i < limits.UnjoinedPerAddress * 3; ++i) {
        halfSent.push_back(std::make_unique<QTcpSocket>());
        halfSent.back()->connectToHost(QHostAddress(Loopback), m_port);
        // Breaks off in the middle of a header name, so the request can never be taken for
        // complete.
        halfSent.back()->write("GET / HTTP/1.1\r\nHo");
        silent.push_back(std::make_unique<TTestPhone>(m_port));
        silent.back()->Open();
    }
    const auto open = [&] {
        int count = 0;
        for (const auto &socket : halfSent)
            count += socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        for (const auto &phone : silent)
            count += phone->Connected() ? 1 : 0;
        return count;
    };
    // A socket still connecting is not counted as open. Without this check the number could look
    // small enough only because the connections had not arrived yet.
    const auto settledAll = [&] {
        for (const auto &socket : halfSent) {
            if (socket->state() != QAbstractSocket::ConnectedState && socket->state() != QAbstractSocket::UnconnectedState)
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settledAll() && open() <= limits.UnjoinedPerAddress, 10 * StepBoundMs());
    // The share is kept, not taken away: a server that closed everything from a busy address would
    // shut out a hall behind one router.
    QVERIFY(open() > 0);
    QVERIFY(player->Connected());
    QCOMPARE(m_server->Phones(), 1);
    // Gone, they make room again.
    halfSent.clear();
    silent.clear();
    // The server notices the closed connections little by little, so a first try may still be
    // refused. Each repeat of this check makes a new phone.
    QTRY_VERIFY(joined(1) != nullptr);
}

void TstTPhoneServer::connectionsGoneBeforeTheirWebSocketFreeTheirPlaces_data()
{
    QTest::addColumn<int>("pings");
    QTest::addColumn<bool>("leave");
    QTest::newRow("left while they waited to be let in") << 0 << true;
    QTest::newRow("cut off for a flood while their WebSocket was being made") << 200 << false;
}

// Such connections kept their places until the request's timeout or twice
// that: after an attacker left, what it had waiting in the listening queue
// kept every new phone out for minutes.
void TstTPhoneServer::connectionsGoneBeforeTheirWebSocketFreeTheirPlaces()
{
    QFETCH(int, pings);
    QFETCH(bool, leave);
    TPhoneLimits limits;
    // Both limits are small and equal, so the 48 connections below are three times what there is
    // room for, and they all come from the one address.
    limits.Unjoined = limits.UnjoinedPerAddress = 16;
    start(limits);
    // The hello follows in the same write and carries neither token nor code, so none of these
    // connections can become a phone.
    QByteArray sent = WebSocketUpgradeRequest(m_port) + WebSocketFrame(TextFrame, R"({"t":"ahoj"})");
    for (int i = 0; i < pings; ++i)
        sent += WebSocketFrame(PingFrame, QByteArray(100, 'p'));
    std::vector<std::unique_ptr<QTcpSocket>> attackers;
    for (int i = 0; i < limits.Unjoined * 3; ++i) {
        attackers.push_back(std::make_unique<QTcpSocket>());
        attackers.back()->connectToHost(QHostAddress(Loopback), m_port);
        attackers.back()->write(sent);
    }
    // The bytes have to leave the clients before these are destroyed, or there would be
    // connections without anything to deal with. One already closed by the server counts as done.
    QTRY_VERIFY(std::all_of(attackers.cbegin(), attackers.cend(), [](const auto &socket) {
        return socket->bytesToWrite() == 0 || socket->state() == QAbstractSocket::UnconnectedState;
    }));
    if (leave)
        attackers.clear();
    // In the row that does not leave, the clients still hold their ends open, so the server must
    // give up these connections by itself. The bound is what makes the test: places freed only by
    // a timeout would come too late.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->Connections(), 0, 5 * StepBoundMs());
    QVERIFY(joined(0) != nullptr);
}

void TstTPhoneServer::aPageAnsweringLateBuysNoHeadStart()
{
    // A page that answers one timing exchange in four 300 ms late, which made
    // its longest round trip, and so its head start, 300 ms long; it presses
    // 200 ms after an honest phone and says it was touched 480 ms earlier.
    m_server->SetTimeouts({10'000'000'000, 10'000'000'000, 20'000'000'000, 50'000'000});
    QSignalSpy presses(m_server.get(), &TPhoneServer::Pressed);
    const std::unique_ptr<TTestPhone> honest = joined(0);
    const std::unique_ptr<TTestPhone> liar = joined(1);
    QVERIFY(honest && liar);
    // The two settings together make every fourth answer 300 ms late and leave the others quick,
    // so the phone's own short round trips speak against its long one.
    liar->LateEvery = 4;
    liar->LateMs = 300;
    // Its late answers kept, and the room measured since.
    QTest::qWait(2000);

    // Armed a while ago, so that what the page says is not before the arming.
    m_server->SetRound(armed(BuzzClockNow() - 1'000'000'000));
    QTRY_COMPARE(liar->State(), QStringLiteral("pripraveno"));
    QTRY_COMPARE(honest->State(), QStringLiteral("pripraveno"));
    const qint64 honestTouched = BuzzClockNow();
    honest->Press();
    QVERIFY(QTest::qWaitFor([&] { return BuzzClockNow() >= honestTouched + 200'000'000; }, 5 * StepBoundMs()));
    // Pressed 200 ms after the honest phone but claimed as 280 ms before it. With a head start of
    // 300 ms it could be placed at 200 - 300, which is 100 ms before the honest press, and would
    // win.
    liar->Press(480);
    QTRY_COMPARE(presses.size(), 2);
    QCOMPARE(presses.at(0).at(0).toInt(), 0);
    QCOMPARE(presses.at(1).at(0).toInt(), 1);
    const auto honestPlace = presses.at(0).at(1).value<TPhonePlace>();
    const auto liarPlace = presses.at(1).at(1).value<TPhonePlace>();
    QVERIFY2(liarPlace.Stamp > honestPlace.Stamp,
             qPrintable(QStringLiteral("the lying page placed %1 ms before the honest phone, with a head start of %2 ms")
                            .arg(double(honestPlace.Stamp - liarPlace.Stamp) / 1e6)
                            .arg(double(liarPlace.HeadStartNs) / 1e6)));
    // The claim is not only held back but marked, while the honest phone must not be marked along
    // with it.
    QVERIFY(liarPlace.Doubtful);
    QVERIFY(!honestPlace.Doubtful);
}

void TstTPhoneServer::aHallJoiningWhileTheShowIsHeldIsToldAtOnce()
{
    // Every join told on its own kept a held show busy for seconds after a
    // mass reconnect, one repaint of the counts a phone.
    constexpr int Hall = 50;
    TPhoneThread service;
    int told = 0;
    service.OnPhonesChanged = [&] { ++told; };
    // Fifty phones come from one address at once, so the limits by address have to be those of
    // LoopbackRoom.
    const TDone started = service.Start(LoopbackRoom(Hall));
    QVERIFY2(started, qPrintable(started.Reason()));

    TJobThread phonesThread;
    // Run() has to return only when the job is done: the jobs write into variables of this
    // function, which are read right after the call.
    const auto onPhones = [&](const std::function<void()> &job) { phonesThread.Run(job); };
    std::vector<std::unique_ptr<TTestPhone>> phones;
    // The phones are objects of the other thread and must be destroyed there. The guard does so
    // also when a check returns early, and as it is declared after the thread and the list, it
    // runs while both still exist.
    const auto cleanup = qScopeGuard([&] { onPhones([&] { phones.clear(); }); });
    const QString token = QString::fromLatin1(service.Token());
    onPhones([&] {
        for (int i = 0; i < Hall; ++i) {
            phones.push_back(std::make_unique<TTestPhone>(service.Port()));
            TTestPhone *phone = phones.back().get();
            // The hello is sent from the phone's own signal on its own thread, as this thread is
            // held and cannot wait for the connection.
            QObject::connect(&phone->Socket(), &QWebSocket::connected, phone, [phone, token] { phone->Hello(token); });
            phone->Open();
        }
    });
    // The show's thread is held, its loop not run, until every phone is welcome.
    const auto welcomed = [&] {
        bool all = true;
        onPhones([&] {
            for (const auto &phone : phones)
                all = all && !phone->Key().isEmpty();
        });
        return all;
    };
    QDeadlineTimer deadline(30'000);
    // Sleeps without running the event loop, as a held show would. A QTRY_ check here would let
    // the messages through one by one and hide what is tested.
    while (!welcomed() && !deadline.hasExpired())
        QThread::msleep(10);
    QVERIFY(welcomed());
    QTRY_COMPARE(service.Phones(), Hall);
    // Only now has this thread's loop run. Fifty joins have to be told in at most two calls, not
    // one for each phone.
    QVERIFY2(told <= 2, qPrintable(QStringLiteral("told %1 times").arg(told)));
}

void TstTPhoneServer::pressesKeepTheirPlacesWhileTheShowIsHeld()
{
    // The show's server on its own thread, and two phones on another, as
    // phones are devices of their own; this thread is the show's.
    TPhoneThread service;
    service.SetTeams(Teams);
    QList<std::pair<int, TPhonePlace>> presses;
    service.OnPressed = [&](int team, const TPhonePlace &place) { presses.append({team, place}); };
    const TDone started = service.Start({{Loopback}, 0, {}});
    QVERIFY2(started, qPrintable(started.Reason()));

    // Phones on this thread could neither send nor answer while it sleeps, and the presses would
    // come only after the hold.
    TJobThread phonesThread;
    const auto onPhones = [&](const std::function<void()> &job) { phonesThread.Run(job); };
    std::unique_ptr<TTestPhone> phones[2];
    qint64 pressedAt[2] = {0, 0};
    const auto cleanup = qScopeGuard([&] {
        onPhones([&] {
            for (auto &phone : phones)
                phone.reset();
        });
    });
    // The check runs on the phones' thread, as their state changes there and must not be read from
    // this one meanwhile.
    const auto allPhones = [&](const std::function<bool(TTestPhone &)> &test) {
        bool all = true;
        onPhones([&] {
            for (auto &phone : phones)
                all = all && test(*phone);
        });
        return all;
    };
    onPhones([&] {
        for (auto &phone : phones) {
            phone = std::make_unique<TTestPhone>(service.Port());
            phone->Open();
        }
    });
    QTRY_VERIFY(allPhones([](TTestPhone &phone) { return phone.Connected(); }));
    onPhones([&] {
        for (auto &phone : phones)
            phone->Hello(QString::fromLatin1(service.Token()));
    });
    QTRY_VERIFY(allPhones([](TTestPhone &phone) { return !phone.Key().isEmpty(); }));
    onPhones([&] {
        for (int team = 0; team < 2; ++team)
            phones[team]->ChooseTeam(team);
    });
    QTRY_COMPARE(service.PhonesPerTeam(), (QList<int>{1, 1}));
    service.SetRound(armed(BuzzClockNow() - 1'000'000'000));
    QTRY_VERIFY(allPhones([](TTestPhone &phone) { return phone.State() == QLatin1String("pripraveno"); }));
    // The exchanges after the arming are over, and the next are seconds away:
    // none is on its way while the show's thread is held.
    QTest::qWait(600);

    // Blue presses, red 50 ms later, while the show's thread is held for 200 ms.
    onPhones([&] {
        pressedAt[0] = BuzzClockNow();
        phones[0]->Press();
        // The timer belongs to the phones' thread and so fires during the hold. It is tied to the
        // phone and is dropped if the phone goes first.
        QTimer::singleShot(50, phones[1].get(), [&] {
            pressedAt[1] = BuzzClockNow();
            phones[1]->Press();
        });
    });
    // A plain sleep holds the thread with its event loop stopped. The red press, 50 ms in, falls
    // well inside it.
    QThread::msleep(200);
    const qint64 released = BuzzClockNow();
    QTRY_COMPARE(presses.size(), 2);
    QCOMPARE(presses.at(0).first, 0);
    QCOMPARE(presses.at(1).first, 1);
    const qint64 gap = presses.at(1).second.Stamp - presses.at(0).second.Stamp;
    const qint64 pressedGap = pressedAt[1] - pressedAt[0];
    // Read after the hold, both would be placed at their arrival, together;
    // a busy machine may still read one a few milliseconds late.
    QVERIFY2(qAbs(gap - pressedGap) < pressedGap / 2, qPrintable(QStringLiteral("placed %1 ms apart, pressed %2 ms apart")
                                                                     .arg(double(gap) / 1e6)
                                                                     .arg(double(pressedGap) / 1e6)));
    // Nearer its press than the hold's end, wherever the machine put the press in the hold.
    QVERIFY(presses.at(1).second.Stamp < pressedAt[1] + (released - pressedAt[1]) / 2);
}

void TstTPhoneServer::phonesFitTheOpenFiles_data()
{
    QTest::addColumn<long>("files");
    QTest::addColumn<int>("phones"); // held
    QTest::addColumn<bool>("said");

    const TPhoneLimits asked;
    const long wanted = FilesFor(asked);
    QTest::newRow("as many files as the phones need") << wanted << asked.Phones << false;
    // Each phone takes a file of its own, so one file less costs exactly one phone, and the host
    // is told.
    QTest::newRow("a file short: one phone fewer") << wanted - 1 << asked.Phones - 1 << true;
    // The places of connections not yet joined and the files the show uses for itself are taken
    // off first; the phones get what is left.
    QTest::newRow("Debian's default soft limit of 1024")
        << 1024L << int(1024 - asked.Unjoined - FilesBesidePhones) << true;
    // The files do not even cover what is taken off first. The result has to stop at 0 and not
    // turn negative.
    QTest::newRow("too few for any phone") << 100L << 0 << true;
}

void TstTPhoneServer::phonesFitTheOpenFiles()
{
    QFETCH(long, files);
    QFETCH(int, phones);
    QFETCH(bool, said);
    const TPhoneLimits asked;
    QString note;
    const TPhoneLimits held = LimitsWithinFiles(asked, files, &note);
    QCOMPARE(held.Phones, phones);
    // Only the phones are cut. With fewer places for connections on their way in, phones that
    // still have room could not get to it.
    QCOMPARE(held.Unjoined, asked.Unjoined);
    QCOMPARE(!note.isEmpty(), said);
    if (said)
        QVERIFY2(note.contains(QStringLiteral("nejvýš %1 telefonů místo %2").arg(phones).arg(asked.Phones)), qPrintable(note));

    // The server raised its own limit when it started, as far as the system let it.
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const long wanted = FilesFor(asked);
    // The hard limit is as far as a process can raise its own soft limit. Where it is lower than
    // what the phones need, reaching it is all that is asked.
    QVERIFY(limit.rlim_cur >= std::min<rlim_t>(limit.rlim_max, rlim_t(wanted)));
    // The note has to be there exactly when the hard limit is too low, so this check holds on
    // machines of either kind.
    QCOMPARE(m_server->LimitNote().isEmpty(), limit.rlim_max >= rlim_t(wanted));
}

// Makes an application object without a display, which is enough for sockets and timers. The moc
// file is included below because the class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TstTPhoneServer)
#include "tst_tphoneserver.moc"
