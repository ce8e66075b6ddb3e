// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// 2 000 phones in the room, on the loopback: the teams demo's show with its
// phones on, and a second process of this program playing the phones' pages.
// Printed: the time for all of them to join, a cube's click to its question on
// every phone, a press to the show's repainted
// mark (at any time, during the timing burst after an arming, and while most
// phones reconnect at once as after the Wi-Fi dropped), the show's memory a
// phone, and the processor the show takes while the phones idle (answering
// their timing exchanges). With --audience, a quiz without teams instead: the
// 2 000 phones vote in one second, and printed are whether every vote was
// counted and how soon, and the reveal's shares to their first paint. With
// --hostile, every phone is hostile: all of them join and ping at the most the
// show lets a connection, with the largest pings, never reading the answers,
// beside silent connections holding every place for those not joined; printed
// are the show's memory at its peak beside its bound, and how soon a hall of
// honest phones joins once the attack stops. Run it on the offscreen platform
// (make bench does); nothing but 127.0.0.1 is used.
#include "buzzclock.h"
#include "phoneservice.h"
#include "tbutton.h"
#include "teamsshow.h"
#include "tepolldispatcher.h"
#include "teveryoneanswers.h"
#include "tbuzzerinputs.h"
#include "tifohlavni.h"
#include "ttanswertally.h"
#include "ttbitbtn.h"
#include "ttlabel.h"

#include "httprequesthead.h"
#include "loopbackroom.h"
#include "openfiles.h"
#include "phonemessage.h"
#include "stdinlines.h"
#include "testphone.h"
#include "tframewatch.h"
#include "websocketframe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <numeric>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Phones = 2000;
constexpr int Presses = 100;
constexpr int BurstPresses = 20;
constexpr int ReconnectPresses = 30;
// The pressing phones are every fifth; the others are the ones that reconnect.
constexpr int PressingEvery = 5;
constexpr int IdleSeconds = 10;
constexpr int AttackSeconds = 20;
// Just under what the show lets a connection send: pings of the largest size.
constexpr int PingEveryMs = 20;

// The phones' side: every phone joins and chooses a team, then "press N"
// on standard input has phone N touch "Vím!" and says when, and "reconnect"
// has every phone but the pressing ones drop its connection and come back
// with its key. In an audience, no phone chooses a team, and "vote" has
// every phone vote within one second.
int playPhones(quint16 port, const QString &token, bool audience)
{
    RaiseOpenFileLimit(Phones + FilesBesidePhones);
    std::vector<std::unique_ptr<TTestPhone>> phones;
    // When each phone was first shown the room's question, on the show's clock.
    std::vector<qint64> pageAt(Phones, 0);
    for (int i = 0; i < Phones; ++i) {
        phones.push_back(std::make_unique<TTestPhone>(port, nullptr, 3'600'000.0 + i));
        TTestPhone *phone = phones.back().get();
        QObject::connect(&phone->Socket(), &QWebSocket::textMessageReceived, phone, [&pageAt, i](const QString &text) {
            if (!pageAt[i] && text.contains(QLatin1String("\"t\":\"stranka\"")) && text.contains(QLatin1String("\"druh\"")))
                pageAt[i] = BuzzClockNow();
        });
        QObject::connect(&phone->Socket(), &QWebSocket::connected, phone, [phone, token, i, audience] {
            if (!phone->Key().isEmpty()) {
                phone->Hello(token, QString(), phone->Key());
                return;
            }
            phone->Hello(token);
            if (!audience)
                phone->ChooseTeam(i % 3);
        });
        phone->Open();
    }
    const TStdinLines input([&](const QString &line) {
        if (line == QLatin1String("vote")) {
            for (int i = 0; i < Phones; ++i) {
                TTestPhone *phone = phones.at(i).get();
                QTimer::singleShot(i * 1000 / Phones, phone, [phone, i] {
                    phone->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), i % 4}});
                });
            }
            return;
        }
        if (line == QLatin1String("pages")) {
            std::vector<qint64> shown;
            for (const qint64 at : pageAt) {
                if (at)
                    shown.push_back(at);
            }
            std::sort(shown.begin(), shown.end());
            std::printf("pages %zu %lld %lld\n", shown.size(), shown.empty() ? 0LL : static_cast<long long>(shown[shown.size() / 2]),
                        shown.empty() ? 0LL : static_cast<long long>(shown.back()));
            std::fflush(stdout);
            return;
        }
        if (line == QLatin1String("reconnect")) {
            for (int i = 0; i < Phones; ++i) {
                if (i % PressingEvery != 0) {
                    phones.at(i)->Socket().abort();
                    phones.at(i)->Open();
                }
            }
            return;
        }
        const int index = line.section(u' ', 1).toInt();
        const qint64 sent = BuzzClockNow();
        phones.at(index)->Press();
        std::printf("sent %lld\n", static_cast<long long>(sent));
        std::fflush(stdout);
    });
    return QCoreApplication::exec();
}

// The attacker's side: every place the show has, joined and pinging without
// reading, and every place for connections not joined held by silent ones,
// each opened again when the show cuts it off.
int attackShow(quint16 port, const QString &token, int unjoined)
{
    RaiseOpenFileLimit(Phones + unjoined + FilesBesidePhones);
    const QByteArray upgrade = WebSocketUpgradeRequest(port);
    const QByteArray hello = WebSocketFrame(TextFrame, R"({"t":"ahoj","token":")" + token.toLatin1() + R"("})");
    const QByteArray ping = WebSocketFrame(PingFrame, QByteArray(125, 'p'));
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    const std::function<void(QTcpSocket *, bool)> open = [&](QTcpSocket *socket, bool joins) {
        // Never read: what the show sends stays in the show and the kernel.
        socket->setReadBufferSize(1);
        QObject::connect(socket, &QTcpSocket::connected, socket, [socket, joins, &upgrade, &hello] {
            socket->write(upgrade);
            if (joins)
                QTimer::singleShot(500, socket, [socket, &hello] { socket->write(hello); });
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, joins, &open] {
            QTimer::singleShot(100, socket, [socket, joins, &open] {
                socket->disconnect();
                open(socket, joins);
            });
        });
        socket->connectToHost(QHostAddress::LocalHost, port);
    };
    for (int i = 0; i < Phones + unjoined; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        open(sockets.back().get(), i < Phones);
    }
    QTimer pinger;
    QObject::connect(&pinger, &QTimer::timeout, [&] {
        for (int i = 0; i < Phones; ++i) {
            if (sockets.at(i)->state() == QAbstractSocket::ConnectedState)
                sockets.at(i)->write(ping);
        }
    });
    QTimer::singleShot(1000, &pinger, [&pinger] { pinger.start(PingEveryMs); });
    const TStdinLines input([](const QString &) {});
    return QCoreApplication::exec();
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The time of the mark's first paint after it is armed.
class MarkPaint : public QObject
{
public:
    qint64 PaintedAt = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !PaintedAt)
            PaintedAt = BuzzClockNow();
        return false;
    }
};

// The show's own event loop, waiting as it waits for the room.
void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits in the show's own event loop, looking every millisecond: a loop that
// spun instead would take a core from the phones' thread and from the phones.
bool waitFor(const std::function<bool()> &done, int ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    look.start();
    loop.exec();
    return done();
}

// The show's phones turned on for the room's phones on the loopback; null,
// said, when they cannot be.
const TPhoneService *phonesOn(TTIFoHlavni &form)
{
    form.PhoneOptions = LoopbackRoom(Phones);
    form.PhonesKey();
    if (!form.PhonesOn())
        std::fprintf(stderr, "the phones could not be turned on\n");
    return form.PhonesOn() ? form.Phones() : nullptr;
}

// Whether every phone of the room has joined and chosen its team.
bool hallJoined(const TPhoneService &server)
{
    const QList<int> teams = server.PhonesPerTeam();
    return std::accumulate(teams.cbegin(), teams.cend(), 0) == Phones;
}

// A second process of this program playing the room's phones against the show's server.
void startPhones(QProcess &phones, const TPhoneService &server, bool audience)
{
    QStringList arguments{QStringLiteral("--phones"), QString::number(server.Port()), QString::fromLatin1(server.Token())};
    if (audience)
        arguments.append(QStringLiteral("audience"));
    phones.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    phones.start(QCoreApplication::applicationFilePath(), arguments);
}

} // namespace

// The audience's vote: the room's phones join a quiz without teams and vote
// in one second on its question.
int audienceVotes(QPointer<TTIFoHlavni> form)
{
    const TPhoneService *server = phonesOn(*form);
    if (!server)
        return 1;
    QProcess phones;
    startPhones(phones, *server, true);
    if (!waitFor([&] { return server->Phones() == Phones; }, 60'000)) {
        std::fprintf(stderr, "only %d phones joined\n", server->Phones());
        return 1;
    }
    form->PhonesKey();
    qobject_cast<TButton *>(form->TopicButtons->Item(0))->Click();
    qobject_cast<TButton *>(form->CubeButtons->Item(0))->Click();
    idleFor(1000);

    const auto counted = [&] {
        const QList<int> votes = form->Everyone()->AudienceVotes();
        return std::accumulate(votes.cbegin(), votes.cend(), 0);
    };
    const qint64 voting = BuzzClockNow();
    phones.write("vote\n");
    const bool all = waitFor([&] { return counted() == Phones; }, 30'000);
    const double countedMs = (BuzzClockNow() - voting) / 1e6;
    const int votes = counted();
    idleFor(500);

    MarkPaint tally;
    form->Everyone()->AnswerTallies.at(0)->installEventFilter(&tally);
    const qint64 revealed = BuzzClockNow();
    form->IBtnOdpoved->Click();
    waitFor([&] { return tally.PaintedAt != 0; }, 5000);
    form->Everyone()->AnswerTallies.at(0)->removeEventFilter(&tally);
    phones.write("quit\n");
    phones.waitForFinished(10'000);

    std::printf("An audience of %d phones voting in one second:\n", Phones);
    std::printf("  votes counted: %d of %d%s, the last %.0f ms after the first was sent (goal: every vote, within the second)\n",
                votes, Phones, all ? "" : " (NOT ALL)", countedMs);
    std::printf("  \"?\" to the shares painted: %.2f ms (goal: 16.7 ms, one 60 Hz frame)\n",
                tally.PaintedAt ? (tally.PaintedAt - revealed) / 1e6 : -1.0);
    form->Free();
    return all ? 0 : 1;
}

// Every phone hostile: the show's memory under the attack beside its bound,
// and the honest hall joining after it.
int hostilePhones(QPointer<TTIFoHlavni> form)
{
    const TPhoneService *server = phonesOn(*form);
    if (!server)
        return 1;
    idleFor(200);
    const qint64 before = residentBytes();
    const int unjoined = server->Limits().Unjoined;
    QProcess attacker;
    attacker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    attacker.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--attack"), QString::number(server->Port()), QString::fromLatin1(server->Token()),
                    QString::number(unjoined)});
    qint64 peak = before;
    int mostJoined = 0;
    QElapsedTimer attack;
    attack.start();
    while (attack.elapsed() < AttackSeconds * 1000) {
        idleFor(100);
        peak = std::max(peak, residentBytes());
        mostJoined = std::max(mostJoined, server->Phones());
    }
    const int joinedAtTheEnd = server->Phones();
    attacker.write("quit\n");
    attacker.waitForFinished(10'000);
    waitFor([&] { return server->Phones() == 0; }, 30'000);
    idleFor(3000);
    const qint64 after = residentBytes();

    QProcess phones;
    QElapsedTimer joining;
    joining.start();
    startPhones(phones, *server, false);
    const bool all = waitFor([&] { return hallJoined(*server); }, 15'000);
    const double joinMs = joining.nsecsElapsed() / 1e6;
    phones.write("quit\n");
    phones.waitForFinished(10'000);

    // What a connection may hold in the show: what waits to be sent to it,
    // the frames it may send in a burst, and what a joined phone costs.
    const qint64 perConnection = TFrameWatch::MostQueuedBytes + qint64(TFrameWatch::FrameBurst) * MaxPhoneMessageBytes
                                 + MaxRequestHeadBytes + 32 * 1024;
    const qint64 bound = qint64(Phones + unjoined) * perConnection;
    std::printf("Every phone hostile (%d joined, pinging every %d ms with 125-byte pings and never reading, and %d silent "
                "connections), %d s:\n",
                Phones, PingEveryMs, unjoined, AttackSeconds);
    std::printf("  phones joined at most %d, at the end %d (cut off when what waits for them passes %lld KiB)\n", mostJoined,
                joinedAtTheEnd, static_cast<long long>(TFrameWatch::MostQueuedBytes / 1024));
    std::printf("  the show's memory: %.1f MB more at its peak (bound: %.0f MB, %lld KiB a connection), %.1f MB more once "
                "they were gone\n",
                double(peak - before) / 1e6, double(bound) / 1e6, static_cast<long long>(perConnection / 1024),
                double(after - before) / 1e6);
    std::printf("  after the attack, %d honest phones joined with their teams in %.0f ms%s (goal: 3 s)\n",
                all ? Phones : server->Phones(), joinMs, all ? "" : " (NOT ALL)");
    form->Free();
    return 0;
}

int main(int argc, char **argv)
{
    if ((argc == 4 || argc == 5) && QByteArray(argv[1]) == "--phones") {
        // 2 000 sockets in one loop: the phones' own loop serves them as the show's does.
        QCoreApplication::setEventDispatcher(TEpollDispatcher::Make().release());
        QCoreApplication application(argc, argv);
        return playPhones(quint16(QByteArray(argv[2]).toUInt()), QString::fromLatin1(argv[3]), argc == 5);
    }
    if (argc == 5 && QByteArray(argv[1]) == "--attack") {
        QCoreApplication::setEventDispatcher(TEpollDispatcher::Make().release());
        QCoreApplication application(argc, argv);
        return attackShow(quint16(QByteArray(argv[2]).toUInt()), QString::fromLatin1(argv[3]), QByteArray(argv[4]).toInt());
    }
    if (argc == 2 && QByteArray(argv[1]) == "--hostile") {
        TBenchHome home;
        QApplication application(argc, argv);
        return hostilePhones(home.Show(QStringLiteral(TEAMS_QUIZ)));
    }
    if (argc == 2 && QByteArray(argv[1]) == "--audience") {
        TBenchHome home;
        QApplication application(argc, argv);
        return audienceVotes(home.Show(QStringLiteral(AUDIENCE_QUIZ)));
    }

    TBenchHome home;
    QApplication application(argc, argv);
    QPointer<TTIFoHlavni> form = home.Show(QStringLiteral(TEAMS_QUIZ));
    waitFor([&] { return form->BuzzerInputs()->ControllersReady(); }, 5000);

    const TPhoneService *server = phonesOn(*form);
    if (!server)
        return 1;
    idleFor(200);
    const qint64 before = residentBytes();

    QProcess phones;
    QElapsedTimer joining;
    joining.start();
    startPhones(phones, *server, false);
    const auto joined = [&] { return hallJoined(*server); };
    if (!waitFor(joined, 60'000)) {
        std::fprintf(stderr, "only %d phones joined\n", server->Phones());
        return 1;
    }
    const double joinMs = joining.nsecsElapsed() / 1e6;
    idleFor(1000);
    const qint64 after = residentBytes();

    const double idleStart = processorSeconds();
    QElapsedTimer idle;
    idle.start();
    idleFor(IdleSeconds * 1000);
    const double idleShare = (processorSeconds() - idleStart) / (idle.nsecsElapsed() / 1e9);

    form->PhonesKey();
    qobject_cast<TButton *>(form->TopicButtons->Item(0))->Click();
    // The cube's click to its question shown on every phone, by the show's one clock.
    const qint64 clicked = BuzzClockNow();
    qobject_cast<TButton *>(form->CubeButtons->Item(0))->Click();
    idleFor(1500);
    phones.write("pages\n");
    long long pagesShown = 0;
    double pageMedianMs = -1;
    double pageSlowestMs = -1;
    if (waitFor([&] { return phones.canReadLine(); }, 5000)) {
        const QList<QByteArray> words = phones.readLine().trimmed().split(' ');
        pagesShown = words.value(1).toLongLong();
        pageMedianMs = (words.value(2).toLongLong() - clicked) / 1e6;
        pageSlowestMs = (words.value(3).toLongLong() - clicked) / 1e6;
    }

    MarkPaint mark;
    form->ILblBzucak->installEventFilter(&mark);
    int pressed = 0;
    // One press of the pressing phones, timed to its mark; the buzzers re-armed after it.
    const auto timePress = [&](std::vector<double> &ms) {
        mark.PaintedAt = 0;
        phones.write(QStringLiteral("press %1\n").arg(pressed++ * PressingEvery % Phones).toLatin1());
        if (!waitFor([&] { return phones.canReadLine(); }, 5000) || !waitFor([&] { return mark.PaintedAt != 0; }, 5000)) {
            std::fprintf(stderr, "press %d was not marked: %d phones, %s, winner %d\n", pressed, server->Phones(),
                         form->BuzzRound()->Armed() ? "armed" : "not armed", form->BuzzRound()->Winner().value_or(-1));
            phones.readAll();
            QTest::keyClick(form, Qt::Key_R);
            return;
        }
        const qint64 sent = phones.readLine().trimmed().split(' ').value(1).toLongLong();
        ms.push_back((mark.PaintedAt - sent) / 1e6);
        QTest::keyClick(form, Qt::Key_R);
    };
    // The room at rest: the phones have heard the last round's end and the re-arming.
    std::vector<double> any;
    for (int i = 0; i < Presses; ++i) {
        timePress(any);
        idleFor(300);
    }
    // Armings a second apart each start the phones' timing burst; the press lands in it.
    std::vector<double> burst;
    for (int i = 0; i < BurstPresses; ++i) {
        idleFor(1100);
        QTest::keyClick(form, Qt::Key_R);
        idleFor(20);
        timePress(burst);
    }
    std::vector<double> reconnecting;
    phones.write("reconnect\n");
    for (int i = 0; i < ReconnectPresses; ++i) {
        timePress(reconnecting);
        idleFor(20);
    }
    const bool rejoined = waitFor(joined, 30'000);
    form->ILblBzucak->removeEventFilter(&mark);
    phones.write("quit\n");
    phones.waitForFinished(10'000);

    std::printf("%d phones on the loopback:\n", Phones);
    std::printf("  all joined with their teams in %.0f ms (goal: a room's phones at once, well under 10 s)\n", joinMs);
    const auto printPresses = [](const char *when, std::vector<double> &ms) {
        std::sort(ms.begin(), ms.end());
        if (!ms.empty())
            std::printf("  a press to the repainted mark%s: median %.2f ms, slowest %.2f ms (%zu presses; goal: median 2 ms, "
                        "slowest 16.7 ms, one 60 Hz frame)\n",
                        when, ms[ms.size() / 2], ms.back(), ms.size());
    };
    std::printf("  a cube's click to its question on the phones: %lld of %d shown, median %.1f ms, slowest %.1f ms "
                "(goal: median within one 60 Hz frame, 16.7 ms; slowest within a human's noticing, 100 ms)\n",
                pagesShown, Phones, pageMedianMs, pageSlowestMs);
    printPresses("", any);
    printPresses(" in the timing burst after an arming", burst);
    printPresses(" while the other phones reconnect", reconnecting);
    std::printf("  the %d others all back with their teams: %s\n", Phones - Phones / PressingEvery, rejoined ? "yes" : "NO");
    std::printf("  the show's memory a phone: %.1f KiB (%.1f MB for all)\n", double(after - before) / Phones / 1024,
                double(after - before) / 1e6);
    std::printf("  the show's processor while they idle: %.1f %% of a core (goal: under 5 %%)\n", idleShare * 100);
    form->Free();
    return 0;
}
