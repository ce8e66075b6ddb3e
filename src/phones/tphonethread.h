// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "phoneservice.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <functional>

class TPhoneServer;

// The phones' server on a thread of its own, as the show sees it: sockets,
// requests, timing exchanges and the placing of presses go on whatever the
// show's thread is doing (painting, reading a file), and the show is told
// of finished events (a placed press, an answer, a wager, a join) on its own
// thread. Nothing the show calls waits for the phones, Start aside.
class TPhoneThread : public QObject, public TPhoneService
{
    Q_OBJECT

public:
    explicit TPhoneThread(QObject *parent = nullptr);
    ~TPhoneThread() override;

    TDone Start(const TPhoneServerOptions &options) override;
    void Stop() override;
    bool Listening() const override { return m_listening; }
    quint16 Port() const override { return m_port; }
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

    int Phones() const override { return m_phones; }
    QList<int> PhonesPerTeam() const override { return m_phonesPerTeam; }
    void RemovePlayer(int team, const QString &name) override;
    void AllowRemoved() override;
    QList<QStringList> PlayersPerTeam() const override { return m_playersPerTeam; }
    TQrMatrix QrCode(const QString &text) const override;

private:
    // Runs on the server's thread, in order, without waiting.
    void post(std::function<void(TPhoneServer &)> job);
    // Runs on the show's thread, unless this has gone by then.
    void tell(std::function<void()> job);
    void wire();

    QThread m_thread;
    // The server's thread's object to run jobs at; the server is made there,
    // so that its timers and sockets belong to that thread.
    QObject *m_home = nullptr;
    TPhoneServer *m_server = nullptr;

    bool m_listening = false;
    quint16 m_port = 0;
    QStringList m_addresses;
    QByteArray m_token;
    QByteArray m_roomCode;
    TPhoneLimits m_limits;
    QString m_limitNote;
    int m_phones = 0;
    QList<int> m_phonesPerTeam;
    QList<QStringList> m_playersPerTeam;
    // The counts the server's thread has, for the show's thread to take.
    QMutex m_countsLock;
    int m_newestPhones = 0;
    QList<int> m_newestPerTeam;
    QList<QStringList> m_newestPlayers;
    bool m_countsTold = false;
};
