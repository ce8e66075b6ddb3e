// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <functional>

// A thread of a test's own, as phones are devices of their own, with an object
// to run jobs at. What a job makes there is for a later job to free, before
// this goes; the thread's loop is Qt's own unless one is given.
class TJobThread
{
public:
    explicit TJobThread(QAbstractEventDispatcher *loop = nullptr)
    {
        if (loop)
            m_thread.setEventDispatcher(loop);
        m_thread.start();
        m_home.moveToThread(&m_thread);
    }
    ~TJobThread()
    {
        Run([this] { m_home.moveToThread(QCoreApplication::instance()->thread()); });
        m_thread.quit();
        m_thread.wait(10'000);
    }
    TJobThread(const TJobThread &) = delete;
    TJobThread &operator=(const TJobThread &) = delete;

    // Runs the job there and waits for it.
    void Run(const std::function<void()> &job) { QMetaObject::invokeMethod(&m_home, job, Qt::BlockingQueuedConnection); }
    // Runs the job there without waiting.
    void Post(std::function<void()> job) { QMetaObject::invokeMethod(&m_home, std::move(job), Qt::QueuedConnection); }
    QObject *Home() { return &m_home; }

private:
    QThread m_thread;
    QObject m_home;
};
