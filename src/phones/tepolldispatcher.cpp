// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tepolldispatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// Runs a Qt event loop on two epoll sets, an eventfd and an ordered set of timers. A turn of
// processEvents sends posted events, chooses how long to wait, tells the kernel what changed,
// waits, and then activates sockets and after them timers. Registering a notifier only alters
// m_watched and lists the descriptor in m_changed, for applyChanges to pass on before the wait.
// m_timers holds timers by number and m_due the same ones by due time, so both must change
// together. Other threads can end a wait through wakeUp and interrupt, which touch just the
// eventfd and an atomic flag.
constexpr int EventsPerTurn = 256;
constexpr int DeferredPerTurn = 8;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

std::unique_ptr<TEpollDispatcher> TEpollDispatcher::Make()
{
    const int epoll = epoll_create1(EPOLL_CLOEXEC);
    const int deferred = epoll_create1(EPOLL_CLOEXEC);
    const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const auto watch = [epoll](int fd) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = fd;
        return epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event) == 0;
    };
    // An epoll descriptor is itself readable while a socket in it is ready, so with the eventfd
    // and the deferred set inside the main one, a single wait covers all three.
    if (epoll < 0 || deferred < 0 || wake < 0 || !watch(wake) || !watch(deferred)) {
        for (const int fd : {epoll, deferred, wake}) {
            if (fd >= 0)
                close(fd);
        }
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<TEpollDispatcher>(new TEpollDispatcher(epoll, deferred, wake));
}

TEpollDispatcher::TEpollDispatcher(int epoll, int deferred, int wake)
    : m_epoll(epoll)
    , m_deferred(deferred)
    , m_wake(wake)
{
}

// The three descriptors belong to this object from construction on; the watched sockets do not and
// stay open.
TEpollDispatcher::~TEpollDispatcher()
{
    close(m_wake);
    close(m_deferred);
    close(m_epoll);
}

void TEpollDispatcher::SetDeferred(qintptr socket, bool deferred)
{
    // This is the calling thread's loop, so the call has to come from the thread that watches the
    // socket.
    auto *loop = qobject_cast<TEpollDispatcher *>(QAbstractEventDispatcher::instance());
    if (!loop)
        return;
    const auto found = loop->m_watched.find(int(socket));
    if (found == loop->m_watched.end() || found->Deferred == deferred)
        return;
    // The socket moves to the other set in applyChanges, before the next wait.
    found->Deferred = deferred;
    loop->changed(int(socket), found.value());
}

bool TEpollDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    // Cleared before posted events are sent, so an interrupt from one of their handlers still
    // keeps this turn from waiting.
    m_interrupted.store(false);
    emit awake();
    QCoreApplication::sendPostedEvents();

    // An event posted meanwhile has written to the wake descriptor, so waiting cannot miss it.
    int timeout = 0;
    if (flags.testFlag(QEventLoop::WaitForMoreEvents) && !flags.testFlag(QEventLoop::ExcludeSocketNotifiers)
        && !m_interrupted.load())
        timeout = waitMs(nowNs());
    if (timeout != 0)
        emit aboutToBlock();

    // Comes after posted events and aboutToBlock, whose handlers may turn notifiers on or off; a
    // change left untold would be missed by the wait.
    applyChanges();
    // Room for the fullest turn: 256 events, one of them the deferred set, whose place is given up
    // for 8 sockets, make 263.
    epoll_event events[EventsPerTurn + DeferredPerTurn];
    int count = epoll_wait(m_epoll, events, EventsPerTurn, timeout);
    // A wait cut short by a signal counts as nothing ready, and the timers below still get their
    // turn.
    if (count < 0)
        count = 0;
    if (timeout != 0)
        emit awake();
    // The deferred set's own place in the turn is taken by a few of its sockets, last.
    const auto deferredReady = std::find_if(events, events + count, [this](const epoll_event &event) {
        return event.data.fd == m_deferred;
    });
    if (deferredReady != events + count) {
        // The set's own entry goes to the end and is overwritten. With 5 events and 3 deferred
        // sockets ready, those are written from index 4 and count becomes 5 + 3 - 1 = 7; with none
        // ready it becomes 4, which drops the entry.
        std::rotate(deferredReady, deferredReady + 1, events + count);
        count += std::max(0, epoll_wait(m_deferred, events + count - 1, DeferredPerTurn, 0)) - 1;
    }

    bool handled = activateSockets(events, count, !flags.testFlag(QEventLoop::ExcludeSocketNotifiers));
    if (!flags.testFlag(QEventLoop::X11ExcludeTimers))
        handled = activateTimers() || handled;
    return handled;
}

bool TEpollDispatcher::activateSockets(const epoll_event *events, int count, bool notify)
{
    bool handled = false;
    for (int i = 0; i < count; ++i) {
        const int fd = events[i].data.fd;
        const quint32 ready = events[i].events;
        if (fd == m_wake) {
            // Reading sets the counter back to zero, so many wake-ups cost one turn; left unread,
            // it would end each later wait at once.
            eventfd_t ignored = 0;
            eventfd_read(m_wake, &ignored);
            handled = true;
            continue;
        }
        if (!notify)
            continue;
        // Each notifier is looked up afresh: the one before may have removed it.
        const auto activate = [&](QSocketNotifier *TWatched::*which) {
            const auto found = m_watched.constFind(fd);
            if (found == m_watched.cend() || !(found.value().*which))
                return false;
            QEvent event(QEvent::SockAct);
            // The handler may change m_watched, so found is not used after this.
            QCoreApplication::sendEvent(found.value().*which, &event);
            return true;
        };
        // A hang-up or an error goes to whichever notifier is there to read it,
        // else the level-triggered wait would report it for ever.
        const bool broken = ready & (EPOLLHUP | EPOLLERR);
        // Whether a notifier has taken the event yet. On a hang-up with just a writing notifier
        // present, Read finds nobody and Write gets it.
        bool told = false;
        if (ready & (EPOLLIN | EPOLLRDHUP) || broken)
            told = activate(&TWatched::Read);
        if (ready & EPOLLOUT || (broken && !told))
            told = activate(&TWatched::Write) || told;
        if (ready & EPOLLPRI || (broken && !told))
            told = activate(&TWatched::Exception) || told;
        handled = handled || told;
    }
    return handled;
}

bool TEpollDispatcher::activateTimers()
{
    const qint64 now = nowNs();
    // The numbers are copied out first, since handlers start and stop timers and so change m_due
    // during the walk.
    std::vector<int> due;
    for (auto it = m_due.cbegin(); it != m_due.cend() && it->first <= now; ++it)
        due.push_back(it->second);
    bool fired = false;
    for (const int id : due) {
        auto timer = m_timers.find(id);
        // An earlier handler in this round may have stopped this timer or started it anew with a
        // later due time.
        if (timer == m_timers.end() || timer->Firing || timer->DueNs > now)
            continue;
        const qint64 interval = timer->IntervalMs * 1'000'000;
        // Counted from the due time, not from now, so lateness does not add up: a 100 ms timer due
        // at 1000 and fired at 1030 is next due at 1100. Fired at 1250 it has missed that, and is
        // next due at 1350 without making up for the lost ones.
        qint64 next = timer->DueNs + interval;
        if (next <= now)
            next = interval ? now + interval : now;
        // Done before the handler runs, so a nested loop computes its wait from the next due time,
        // not the one already past.
        schedule(id, next);
        timer = m_timers.find(id);
        timer->Firing = true;
        QObject *object = timer->Object;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(object, &event);
        fired = true;
        // The handler may have stopped the timer, or started another under its number.
        timer = m_timers.find(id);
        if (timer != m_timers.end())
            timer->Firing = false;
    }
    return fired;
}

void TEpollDispatcher::schedule(int timerId, qint64 dueNs)
{
    const auto timer = m_timers.find(timerId);
    if (timer == m_timers.end())
        return;
    // The due time is part of the key, so the old pair has to go before DueNs changes, or it could
    // no longer be found.
    m_due.erase({timer->DueNs, timerId});
    timer->DueNs = dueNs;
    m_due.insert({dueNs, timerId});
}

int TEpollDispatcher::waitMs(qint64 now) const
{
    // With no timers, epoll takes -1 as a wait without limit.
    if (m_due.empty())
        return -1;
    const qint64 left = m_due.cbegin()->first - now;
    if (left <= 0)
        return 0;
    // Rounded up: with 1.2 ms left it waits 2, while waiting 1 would wake too early, with the
    // timer not yet due. A wait beyond INT_MAX is cut short and computed again on the next turn.
    return int(std::min<qint64>((left + 999'999) / 1'000'000, INT_MAX));
}

void TEpollDispatcher::changed(int fd, TWatched &watched)
{
    // The flag is set while the number waits in m_changed, so repeated changes list it once.
    if (watched.Changed)
        return;
    watched.Changed = true;
    m_changed.push_back(fd);
}

void TEpollDispatcher::applyChanges()
{
    for (const int fd : std::exchange(m_changed, {})) {
        // The entry may be gone since it was listed. A socket removed and added again can be
        // listed twice; the second pass finds nothing left to tell.
        const auto found = m_watched.find(fd);
        if (found == m_watched.end())
            continue;
        TWatched &watched = found.value();
        watched.Changed = false;
        const quint32 wanted = (watched.Read ? EPOLLIN | EPOLLRDHUP : 0u) | (watched.Write ? EPOLLOUT : 0u)
                               | (watched.Exception ? EPOLLPRI : 0u);
        // A socket changing sets is taken out of the old one first, and a zero Applied makes the
        // call below add it to the new one.
        if (watched.Applied && watched.AppliedDeferred != watched.Deferred) {
            epoll_ctl(setOf(watched.AppliedDeferred), EPOLL_CTL_DEL, fd, nullptr);
            watched.Applied = 0;
        }
        if (wanted == watched.Applied)
            continue;
        const int set = setOf(watched.Deferred);
        epoll_event event{};
        event.events = wanted;
        event.data.fd = fd;
        int done = epoll_ctl(set, watched.Applied ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &event);
        // A number reused after a close the set heard of by itself, or the other way round.
        if (done != 0 && errno == ENOENT)
            done = epoll_ctl(set, EPOLL_CTL_ADD, fd, &event);
        else if (done != 0 && errno == EEXIST)
            done = epoll_ctl(set, EPOLL_CTL_MOD, fd, &event);
        // Epoll refuses some descriptors, such as regular files. The entry is dropped, and its
        // notifiers hear nothing until registered again.
        if (done != 0) {
            qWarning("TEpollDispatcher: cannot watch socket %d (%s)", fd, strerror(errno));
            m_watched.erase(found);
            continue;
        }
        watched.Applied = wanted;
        watched.AppliedDeferred = watched.Deferred;
    }
}

void TEpollDispatcher::registerSocketNotifier(QSocketNotifier *notifier)
{
    const int fd = int(notifier->socket());
    // Creates the entry on a descriptor's first notifier; the three types share one entry, as
    // epoll takes one registration per descriptor in a set.
    TWatched &watching = m_watched[fd];
    switch (notifier->type()) {
    case QSocketNotifier::Read:
        watching.Read = notifier;
        break;
    case QSocketNotifier::Write:
        watching.Write = notifier;
        break;
    case QSocketNotifier::Exception:
        watching.Exception = notifier;
        break;
    }
    changed(fd, watching);
}

void TEpollDispatcher::unregisterSocketNotifier(QSocketNotifier *notifier)
{
    const int fd = int(notifier->socket());
    const auto found = m_watched.find(fd);
    if (found == m_watched.end())
        return;
    TWatched &watching = found.value();
    // Compared by pointer, so a notifier already replaced by another of its type does not clear
    // its successor.
    if (watching.Read == notifier)
        watching.Read = nullptr;
    if (watching.Write == notifier)
        watching.Write = nullptr;
    if (watching.Exception == notifier)
        watching.Exception = nullptr;
    if (watching.Read || watching.Write || watching.Exception) {
        changed(fd, watching);
        return;
    }
    // Forgotten at once: the socket is likely closed next, and its number given
    // to a new one before the loop waits again.
    if (watching.Applied)
        epoll_ctl(setOf(watching.AppliedDeferred), EPOLL_CTL_DEL, fd, nullptr);
    m_watched.erase(found);
}

void TEpollDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject *object)
{
    // A number already in use is replaced, so m_due never keeps a pair for the old due time.
    unregisterTimer(timerId);
    const qint64 due = nowNs() + interval * 1'000'000;
    m_timers.insert(timerId, {interval, timerType, object, due, false});
    m_due.insert({due, timerId});
}

bool TEpollDispatcher::unregisterTimer(int timerId)
{
    const auto timer = m_timers.constFind(timerId);
    if (timer == m_timers.cend())
        return false;
    m_due.erase({timer->DueNs, timerId});
    m_timers.erase(timer);
    return true;
}

bool TEpollDispatcher::unregisterTimers(QObject *object)
{
    bool any = false;
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->Object == object) {
            m_due.erase({it->DueNs, it.key()});
            it = m_timers.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    return any;
}

QList<QAbstractEventDispatcher::TimerInfo> TEpollDispatcher::registeredTimers(QObject *object) const
{
    QList<TimerInfo> timers;
    for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it) {
        if (it->Object == object)
            timers.append(TimerInfo(it.key(), int(it->IntervalMs), it->Type));
    }
    return timers;
}

int TEpollDispatcher::remainingTime(int timerId)
{
    const auto timer = m_timers.constFind(timerId);
    if (timer == m_timers.cend())
        return -1;
    // Rounded down, and 0 for an overdue timer, so -1 is left to mean an unknown one.
    return int(std::max<qint64>(0, (timer->DueNs - nowNs()) / 1'000'000));
}

void TEpollDispatcher::wakeUp()
{
    eventfd_write(m_wake, 1);
}

void TEpollDispatcher::interrupt()
{
    // The flag stops a turn that has not chosen its timeout yet, and the wake-up ends one already
    // waiting.
    m_interrupted.store(true);
    wakeUp();
}
