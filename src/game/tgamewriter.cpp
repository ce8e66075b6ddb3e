// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tgamewriter.h"

#include "gamefile.h"
#include "gamejson.h"

#include <QJsonDocument>

// Passes file contents from callers to one writing thread through a single slot guarded by the
// mutex. A new save replaces what the slot holds; run() takes it, then makes and writes the bytes
// with the lock released. The thread is the last member declared, so everything run() touches
// exists before it starts.
TGameWriter::TGameWriter(const QString &path)
    : m_path(path)
    , m_thread([this] { run(); })
{
}

TGameWriter::~TGameWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void TGameWriter::Save(const QByteArray &contents)
{
    post([contents] { return contents; });
}

void TGameWriter::Save(const TGame &game, const QString &contentPath)
{
    post([game, contentPath] { return QJsonDocument(GameToJson(game, contentPath)).toJson(QJsonDocument::Indented); });
}

void TGameWriter::post(std::function<QByteArray()> contents)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(contents);
    }
    m_wake.notify_one();
}

void TGameWriter::WaitForIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
}

void TGameWriter::run()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_pending || m_stop; });
        // Pending contents outrank the stop flag, so a save posted just before destruction is
        // still written before the thread returns.
        if (!m_pending)
            return;
        // If B and then C are posted while A is written, only C is written next.
        const std::function<QByteArray()> make = std::exchange(m_pending, nullptr);
        m_writing = true;
        lock.unlock();
        const QByteArray contents = make();
        const TDone written = WriteGameFile(m_path, contents);
        if (written)
            emit Written();
        else
            emit Failed(written.Reason());
        lock.lock();
        m_writing = false;
        m_idle.notify_all();
    }
}
