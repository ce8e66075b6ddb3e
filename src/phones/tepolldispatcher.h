// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QAbstractEventDispatcher>
#include <QHash>

#include <atomic>
#include <memory>
#include <set>
#include <utility>
#include <vector>

struct epoll_event;

// An event loop for a thread that holds thousands of sockets: it waits with
// epoll, so a turn costs what is ready rather than what is open, and turning a
// socket's notifier on or off costs the same with 2 000 sockets as with one.
// The default loop walks every socket on each turn and on every such change,
// which at 2 000 phones took most of the phones' thread. Timers are kept to the
// millisecond whatever their type asks, as the phones' exchanges are timed.
// A socket's interest is told to the kernel only before the loop waits: a
// socket's writing notifier is turned on and off again for every message sent,
// and most of those pairs then cost nothing.
class TEpollDispatcher : public QAbstractEventDispatcher
{
    Q_OBJECT

public:
    // Null where the system refuses an epoll or event descriptor; the
    // thread then keeps Qt's own loop.
    static std::unique_ptr<TEpollDispatcher> Make();
    ~TEpollDispatcher() override;

    // A deferred socket is served after all the others, a few a turn, so a
    // storm of new connections cannot hold up the phones already playing.
    // Does nothing on a thread with another loop or for a socket not watched.
    static void SetDeferred(qintptr socket, bool deferred);

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier *notifier) override;
    void unregisterSocketNotifier(QSocketNotifier *notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject *object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject *object) override;
    QList<TimerInfo> registeredTimers(QObject *object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;

private:
    struct TWatched {
        QSocketNotifier *Read = nullptr;
        QSocketNotifier *Write = nullptr;
        QSocketNotifier *Exception = nullptr;
        // What the kernel was last told to watch for; none while not told at all.
        quint32 Applied = 0;
        bool AppliedDeferred = false;
        bool Deferred = false;
        bool Changed = false;
    };
    struct TTimer {
        qint64 IntervalMs = 0;
        Qt::TimerType Type = Qt::CoarseTimer;
        QObject *Object = nullptr;
        qint64 DueNs = 0;
        // A timer whose handler runs a nested loop is not fired again inside it.
        bool Firing = false;
    };

    TEpollDispatcher(int epoll, int deferred, int wake);
    int setOf(bool deferred) const { return deferred ? m_deferred : m_epoll; }
    void changed(int fd, TWatched &watched);
    // Tells the kernel what changed since the last wait.
    void applyChanges();
    bool activateSockets(const epoll_event *events, int count, bool notify);
    bool activateTimers();
    void schedule(int timerId, qint64 dueNs);
    int waitMs(qint64 now) const;

    const int m_epoll;
    // Itself watched by m_epoll, and read from only as far as a turn allows.
    const int m_deferred;
    const int m_wake;
    QHash<int, TWatched> m_watched;
    std::vector<int> m_changed;
    QHash<int, TTimer> m_timers;
    std::set<std::pair<qint64, int>> m_due;
    std::atomic<bool> m_interrupted{false};
};
