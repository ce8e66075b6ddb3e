// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Writes a game's file on a thread of its own, so a change is on screen before
// its file is made or on disk: the latest contents given are written, those
// given meanwhile are skipped. Every write is atomic (WriteGameFile).
class TGame;

class TGameWriter : public QObject
{
    Q_OBJECT

public:
    explicit TGameWriter(const QString &path);
    // Writes what is still waiting, then ends the thread.
    ~TGameWriter() override;

    QString Path() const { return m_path; }
    void Save(const QByteArray &contents);
    // The game as its file holds it, made into JSON on the writer's thread: the
    // copy taken here shares the game's data until the game next changes.
    void Save(const TGame &game, const QString &contentPath);
    // Blocks until nothing waits and nothing is being written.
    void WaitForIdle();

signals:
    // From the writing thread; connect with a queued connection to show it.
    void Failed(const QString &problem);
    void Written();

private:
    void run();

    const QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    void post(std::function<QByteArray()> contents);

    std::function<QByteArray()> m_pending;
    bool m_writing = false;
    bool m_stop = false;
    std::thread m_thread;
};
