// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tphonethread.h"

#include "qrmatrix.h"
#include "tepolldispatcher.h"
#include "tphoneserver.h"

#include <utility>

// Keeps a server object on a second thread and passes closures between it and the owner's thread.
// Calls that change the server are queued to it through post, and its callbacks return through
// tell, which queues them to this object. The getters read copies held here, so they take no lock.
// The copies are written either while the owner is blocked in the constructor or Start, or on the
// owner's own thread. Only the newest counts are touched by both threads at once, under
// m_countsLock.
TPhoneThread::TPhoneThread(QObject *parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("vortena phones"));
    // A dispatcher can only be set before the thread starts, and the thread takes ownership of it.
    // When Make gives none, Qt picks its default.
    if (std::unique_ptr<TEpollDispatcher> dispatcher = TEpollDispatcher::Make())
        m_thread.setEventDispatcher(dispatcher.release());
    m_thread.start();
    // Has no parent, because Qt refuses to move an object that has one to another thread.
    m_home = new QObject;
    m_home->moveToThread(&m_thread);
    QMetaObject::invokeMethod(
        m_home,
        [this] {
            m_server = new TPhoneServer;
            wire();
            m_token = m_server->Token();
            m_roomCode = m_server->RoomCode();
        },
        Qt::BlockingQueuedConnection);
}

TPhoneThread::~TPhoneThread()
{
    // Jobs posted earlier run first, as they are queued to the same object. Waiting here means no
    // server callback can use this object once its members start to go.
    QMetaObject::invokeMethod(
        m_home,
        [this] {
            delete m_server;
            delete m_home;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void TPhoneThread::post(std::function<void(TPhoneServer &)> job)
{
    QMetaObject::invokeMethod(m_home, [server = m_server, job = std::move(job)] { job(*server); }, Qt::QueuedConnection);
}

void TPhoneThread::tell(std::function<void()> job)
{
    QMetaObject::invokeMethod(this, std::move(job), Qt::QueuedConnection);
}

// Runs on the server's thread from the constructor, so the callbacks are in place before Start can
// be called.
void TPhoneThread::wire()
{
    m_server->OnPressed = [this](int team, const TPhonePlace &place) {
        tell([this, team, place] {
            if (OnPressed)
                OnPressed(team, place);
        });
    };
    // A hall joining at once is told as one change: the show takes the
    // newest counts when it comes to them, and nothing more is queued meanwhile.
    m_server->OnPhonesChanged = [this] {
        {
            const QMutexLocker lock(&m_countsLock);
            m_newestPhones = m_server->Phones();
            m_newestPerTeam = m_server->PhonesPerTeam();
            m_newestPlayers = m_server->PlayersPerTeam();
            // If 30 phones join while the show is busy, the first queues a notice and the other 29
            // only overwrite the newest counts; the show then reads 30 once.
            if (std::exchange(m_countsTold, true))
                return;
        }
        tell([this] {
            {
                const QMutexLocker lock(&m_countsLock);
                // Cleared under the same lock as the copying, so a later change queues a fresh
                // notice and is not lost.
                m_countsTold = false;
                m_phones = m_newestPhones;
                m_phonesPerTeam = m_newestPerTeam;
                m_playersPerTeam = m_newestPlayers;
            }
            // Called with the lock released, so a slow handler does not hold up the server's
            // thread.
            if (OnPhonesChanged)
                OnPhonesChanged();
        });
    };
    m_server->AskAnswer = [this](int team, int phone, int answer, const TPhoneServer::TAsked &asked) {
        tell([this, team, phone, answer, asked] {
            // With no handler set, the answer counts as not taken, and the server is still told.
            const bool taken = OnAnswered && OnAnswered(team, phone, answer);
            post([asked, answer, taken](TPhoneServer &server) { server.AnswerHeard(asked, answer, taken); });
        });
    };
    m_server->AskWager = [this](int team, const QString &typed, const TPhoneServer::TAsked &asked) {
        tell([this, team, typed, asked] {
            const QString refusal = OnWagered ? OnWagered(team, typed) : QString();
            post([asked, refusal](TPhoneServer &server) { server.WagerHeard(asked, refusal); });
        });
    };
}

TDone TPhoneThread::Start(const TPhoneServerOptions &options)
{
    TDone started;
    // The lambda may capture locals by reference because this call waits for it. Calling Start
    // from the server's thread would deadlock.
    QMetaObject::invokeMethod(
        m_home,
        [&] {
            started = m_server->Start(options);
            m_listening = m_server->Listening();
            m_port = m_server->Port();
            m_addresses = m_server->Addresses();
            m_limits = m_server->Limits();
            m_limitNote = m_server->LimitNote();
        },
        Qt::BlockingQueuedConnection);
    return started;
}

void TPhoneThread::Stop()
{
    // Listening turns false at once, before the server has run its Stop; the port and addresses
    // keep their last values.
    m_listening = false;
    post([](TPhoneServer &server) { server.Stop(); });
}

QString TPhoneThread::JoinAddress(const QString &address) const
{
    return TPhoneServer::JoinAddressFor(address, m_port, m_token);
}

void TPhoneThread::SetTimeouts(const TPhoneTimeouts &timeouts)
{
    post([timeouts](TPhoneServer &server) { server.SetTimeouts(timeouts); });
}

void TPhoneThread::SetTeams(const QList<TPhoneTeam> &teams)
{
    post([teams](TPhoneServer &server) { server.SetTeams(teams); });
}

void TPhoneThread::SetRound(const TPhoneRound &round)
{
    post([round](TPhoneServer &server) { server.SetRound(round); });
}

void TPhoneThread::SetPage(const TPhonePage &page)
{
    post([page](TPhoneServer &server) { server.SetPage(page); });
}

void TPhoneThread::RemovePlayer(int team, const QString &name)
{
    post([team, name](TPhoneServer &server) { server.RemovePlayer(team, name); });
}

void TPhoneThread::AllowRemoved()
{
    post([](TPhoneServer &server) { server.AllowRemoved(); });
}

void TPhoneThread::SetPicture(int number, const QByteArray &jpeg)
{
    post([number, jpeg](TPhoneServer &server) { server.SetPicture(number, jpeg); });
}

void TPhoneThread::SetQuestion(const TPhoneQuestion &question)
{
    post([question](TPhoneServer &server) { server.SetQuestion(question); });
}

void TPhoneThread::SetWagers(const TPhoneWagers &wagers)
{
    post([wagers](TPhoneServer &server) { server.SetWagers(wagers); });
}

TQrMatrix TPhoneThread::QrCode(const QString &text) const
{
    return QrMatrix(text);
}
