// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tepolldispatcher.h"

#include "jobthread.h"

#include <QMutex>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// A thread running the epoll loop, and what happened on it, in order.
class TLoopThread : public TJobThread
{
public:
    // The dispatcher leaves its smart pointer here and goes to the base as a raw pointer. From
    // then on nothing in this class deletes it.
    TLoopThread()
        : TJobThread(TEpollDispatcher::Make().release())
    {
    }
    // Called from slots and jobs on the loop's thread while the test polls Seen() from its own,
    // hence the lock around the list.
    void Note(const QString &what)
    {
        const QMutexLocker lock(&m_mutex);
        m_seen.append(what);
    }
    // Returns a copy made under the lock, so the caller can compare it while the loop goes on
    // adding notes.
    QStringList Seen()
    {
        const QMutexLocker lock(&m_mutex);
        return m_seen;
    }

private:
    QMutex m_mutex;
    QStringList m_seen;
};

// Both ends of a local stream socket, closed when it goes.
struct TSocketPair {
    // A negative number means the end is not open, and the destructor passes it over.
    int Ends[2] = {-1, -1};
    // With false both ends stay at -1 until Open() is called. A test uses that to choose the
    // moment when the socket numbers are handed out.
    explicit TSocketPair(bool open = true)
    {
        if (open)
            Open();
    }
    // Non-blocking, so a read on the loop's thread returns at once even when nothing has come, and
    // cannot hold up the loop.
    void Open() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Ends); }
    // Skipping negative ends lets a test close one end itself and set it to -1, without the same
    // number being closed twice.
    ~TSocketPair()
    {
        for (const int end : Ends) {
            if (end >= 0)
                close(end);
        }
    }
};

} // namespace

class tst_TEpollDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void timersFireInTheOrderOfTheirTimes();
    void aRepeatingTimerFiresUntilStopped();
    void aCallFromAnotherThreadWakesTheWaitingLoop();
    void aNotifierRemovedByTheOneBeforeItIsNotActivated();
    void aClosedPeerReachesTheReader();
    void aSocketNumberReusedAtOnceIsWatchedAfresh();
    void tcpOnTheLoopbackEchoes();
    void deferredSocketsWaitForTheOthers();
};

void tst_TEpollDispatcher::timersFireInTheOrderOfTheirTimes()
{
    TLoopThread loop;
    // All four are started in one job on the loop's own thread, in the order 30, 0, 10, 20. Timers
    // told merely in the order of their starting would give a different list.
    loop.Post([&] {
        for (const int ms : {30, 0, 10, 20})
            QTimer::singleShot(ms, loop.Home(), [&loop, ms] { loop.Note(QString::number(ms)); });
    });
    QTRY_COMPARE(loop.Seen(), QStringList({"0", "10", "20", "30"}));
}

void tst_TEpollDispatcher::aRepeatingTimerFiresUntilStopped()
{
    TLoopThread loop;
    // Changed and read on the loop's thread alone. The test learns the value through Note(), whose
    // lock makes the handover orderly.
    int fired = 0;
    loop.Post([&] {
        auto *timer = new QTimer(loop.Home());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, loop.Home(), [&, timer] {
            // The third timeout stops the timer. The check comes 50 ms later, room for ten more
            // intervals of 5 ms, so a timer that kept firing would be noted with a number above 3.
            if (++fired == 3) {
                timer->stop();
                QTimer::singleShot(50, loop.Home(), [&loop, &fired] { loop.Note(QString::number(fired)); });
            }
        });
        timer->start();
    });
    QTRY_COMPARE(loop.Seen(), QStringList({"3"}));
}

void tst_TEpollDispatcher::aCallFromAnotherThreadWakesTheWaitingLoop()
{
    TLoopThread loop;
    // Nothing else is due on the thread: only the call can end its wait.
    loop.Run([] {});
    // Gives the loop time to finish the empty job and go back to waiting, so that the call below
    // has a wait to end.
    QTest::qWait(20);
    loop.Post([&] { loop.Note(QStringLiteral("called")); });
    QTRY_COMPARE(loop.Seen(), QStringList({"called"}));
}

void tst_TEpollDispatcher::aNotifierRemovedByTheOneBeforeItIsNotActivated()
{
    TLoopThread loop;
    TSocketPair first;
    TSocketPair second;
    QSocketNotifier *firstReader = nullptr;
    QSocketNotifier *secondReader = nullptr;
    // Filled in the job and read after it: Run() is relied on to return once the job is done.
    qsizetype written = 0;
    loop.Run(
        [&] {
            // Notifiers are made on the loop's thread because a socket notifier is served by the
            // dispatcher of the thread it lives on.
            firstReader = new QSocketNotifier(first.Ends[0], QSocketNotifier::Read, loop.Home());
            secondReader = new QSocketNotifier(second.Ends[0], QSocketNotifier::Read, loop.Home());
            // Whichever is told first takes the other away.
            QObject::connect(firstReader, &QSocketNotifier::activated, loop.Home(), [&] {
                loop.Note(QStringLiteral("read"));
                // Takes away the other notifier while its own readiness may already be reported in
                // this same turn, which is the case under test.
                delete secondReader;
                secondReader = nullptr;
                // The byte is left unread, so the socket stays readable. Without this the same
                // notifier would be activated again and note a second "read".
                firstReader->setEnabled(false);
            });
            QObject::connect(secondReader, &QSocketNotifier::activated, loop.Home(), [&] {
                loop.Note(QStringLiteral("read"));
                delete firstReader;
                // Set to null so that the deletes at the end of the test do nothing for the one
                // already gone.
                firstReader = nullptr;
                secondReader->setEnabled(false);
            });
            // Both ready before the loop next waits, so one turn reports both.
            written = write(first.Ends[1], "x", 1) + write(second.Ends[1], "x", 1);
        });
    QCOMPARE(written, 2);
    QTRY_COMPARE(loop.Seen(), QStringList({"read"}));
    // A wrong second activation might come a little after the first, so the list is looked at
    // again after 50 ms.
    QTest::qWait(50);
    QCOMPARE(loop.Seen(), QStringList({"read"}));
    // The surviving notifier is deleted on the thread it lives on. The other pointer is null by
    // now, and deleting null does nothing.
    loop.Run([&] {
        delete firstReader;
        delete secondReader;
    });
}

void tst_TEpollDispatcher::aClosedPeerReachesTheReader()
{
    TLoopThread loop;
    TSocketPair pair;
    loop.Run(
        [&] {
            auto *reader = new QSocketNotifier(pair.Ends[0], QSocketNotifier::Read, loop.Home());
            QObject::connect(reader, &QSocketNotifier::activated, loop.Home(), [&, reader] {
                char byte = 0;
                // A read of 0 bytes is the end of the stream. The closing of the other end must
                // therefore arrive as readiness to read.
                if (read(pair.Ends[0], &byte, 1) == 0) {
                    loop.Note(QStringLiteral("closed"));
                    // An ended stream stays readable, so a notifier left in place would be
                    // activated over and over.
                    delete reader;
                }
            });
        });
    close(pair.Ends[1]);
    // Keeps the destructor from closing this number again, when it may already belong to another
    // file.
    pair.Ends[1] = -1;
    QTRY_COMPARE(loop.Seen(), QStringList({"closed"}));
}

void tst_TEpollDispatcher::aSocketNumberReusedAtOnceIsWatchedAfresh()
{
    TLoopThread loop;
    // Held by pointer so that its two ends can be closed in the middle of the test, just before
    // the other pair is opened.
    auto gone = std::make_unique<TSocketPair>();
    TSocketPair reused(false);
    int goneNumber = -1;
    QSocketNotifier *goneReader = nullptr;
    // Made without a parent, as the next job deletes it by hand before its socket is closed.
    loop.Run([&] { goneReader = new QSocketNotifier(gone->Ends[0], QSocketNotifier::Read); });
    // The loop has waited on it since.
    loop.Run([] {});
    loop.Run(
        [&] {
            // As when a phone leaves and the next one is accepted in the same turn.
            delete goneReader;
            goneNumber = gone->Ends[0];
            // The system hands out the lowest free number, so closing this pair right before
            // opening the other gives the new socket the old number, unless something else opens a
            // file in between.
            gone.reset();
            reused.Open();
            auto *reader = new QSocketNotifier(reused.Ends[0], QSocketNotifier::Read, loop.Home());
            QObject::connect(reader, &QSocketNotifier::activated, loop.Home(), [&, reader] {
                loop.Note(QStringLiteral("read"));
                delete reader;
            });
        });
    // The test's precondition: with a different number, the rest would show nothing about reuse.
    QCOMPARE(reused.Ends[0], goneNumber);
    QCOMPARE(write(reused.Ends[1], "x", 1), 1);
    QTRY_COMPARE(loop.Seen(), QStringList({"read"}));
}

void tst_TEpollDispatcher::tcpOnTheLoopbackEchoes()
{
    TLoopThread loop;
    QTcpServer *server = nullptr;
    quint16 port = 0;
    // The server is made on the loop's thread, so its connections are served there by the
    // dispatcher under test, while the client lives on the test's thread.
    loop.Run(
        [&] {
            server = new QTcpServer(loop.Home());
            // When listening fails the port stays 0, and the check after the job ends the test.
            if (server->listen(QHostAddress::LocalHost))
                port = server->serverPort();
            QObject::connect(server, &QTcpServer::newConnection, loop.Home(), [&] {
                QTcpSocket *peer = server->nextPendingConnection();
                // The socket is the context too, so the echo runs on the thread the socket lives
                // on.
                QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer] { peer->write(peer->readAll()); });
            });
        });
    QVERIFY(port != 0);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(client.waitForConnected(5000));
    const QByteArray sent(256 * 1024, 'v');
    client.write(sent);
    QByteArray echoed;
    // The data come back in pieces of any size. Each retry adds what has arrived, until all
    // 262,144 bytes are there or ten seconds are over.
    QTRY_VERIFY_WITH_TIMEOUT((echoed += client.readAll()).size() == sent.size(), 10'000);
    QCOMPARE(echoed, sent);
    // Deleted where it lives, and before the loop goes.
    loop.Run([&] { delete server; });
}

void tst_TEpollDispatcher::deferredSocketsWaitForTheOthers()
{
    // As a storm of new connections beside a playing phone that presses.
    static constexpr int Arriving = 40;
    TLoopThread loop;
    std::vector<std::unique_ptr<TSocketPair>> pairs;
    // The bound is inclusive, so there are 41 pairs: 0 to 39 are arriving and 40 is the playing
    // one.
    for (int i = 0; i <= Arriving; ++i)
        pairs.push_back(std::make_unique<TSocketPair>());
    loop.Run(
        [&] {
            for (int i = 0; i <= Arriving; ++i) {
                const int end = pairs.at(i)->Ends[0];
                auto *reader = new QSocketNotifier(end, QSocketNotifier::Read, loop.Home());
                QObject::connect(reader, &QSocketNotifier::activated, loop.Home(), [&loop, reader, end, i] {
                    char byte = 0;
                    if (read(end, &byte, 1) == 1)
                        loop.Note(i == Arriving ? QStringLiteral("playing") : QStringLiteral("arriving"));
                    // Each notifier goes after its first report, so the 41 sockets leave at most
                    // 41 notes.
                    delete reader;
                });
                // The last pair stays out of the deferred ones. It was also made last and is
                // written to last, so nothing but the deferral can put it first.
                if (i < Arriving)
                    TEpollDispatcher::SetDeferred(end, true);
            }
            // All ready before the loop next waits, the arriving ones first.
            for (int i = 0; i <= Arriving; ++i)
                Q_UNUSED(write(pairs.at(i)->Ends[1], "x", 1));
        });
    // Waiting for all 41 shows that the deferred sockets are held back, not dropped.
    QTRY_COMPARE(loop.Seen().size(), Arriving + 1);
    QCOMPARE(loop.Seen().indexOf(QStringLiteral("playing")), 0);
}

QTEST_GUILESS_MAIN(tst_TEpollDispatcher)
#include "tst_tepolldispatcher.moc"
