// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "pictureloader.h"

#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Holds the picture workers that reach it until it is opened, as a picture
// that takes long to decode would; opened at the latest when it goes.
class PictureGate
{
public:
    PictureGate() = default;
    PictureGate(const PictureGate &) = delete;
    PictureGate &operator=(const PictureGate &) = delete;
    ~PictureGate() { Open(); }

    void Open()
    {
        const std::lock_guard lock(m_lock);
        m_open = true;
        m_opened.notify_all();
    }

    // A fit that waits at the gate, then asks for shown.
    TPictureLoader::Fit HeldFit(QSize shown)
    {
        return [this, shown](QSize) {
            std::unique_lock lock(m_lock);
            m_opened.wait(lock, [this] { return m_open; });
            return shown;
        };
    }

private:
    std::mutex m_lock;
    std::condition_variable m_opened;
    bool m_open = false;
};

// Every picture worker held at a gate, so that a picture asked for now waits
// behind them: as slow as the test wants, on any machine.
class BusyPictureWorkers
{
public:
    explicit BusyPictureWorkers(const QString &anyPicture)
    {
        const QString path = m_folder.filePath(QStringLiteral("zdrzeni"));
        QFile::copy(anyPicture, path);
        // More than the workers there are: the rest wait in the queue.
        const int held = 2 * std::max(2, QThread::idealThreadCount()) + 2;
        for (int i = 0; i < held; ++i) {
            m_loaders.push_back(std::make_unique<TPictureLoader>());
            m_loaders.back()->Start(path, m_gate.HeldFit(QSize(1, 1)));
        }
    }
    BusyPictureWorkers(const BusyPictureWorkers &) = delete;
    BusyPictureWorkers &operator=(const BusyPictureWorkers &) = delete;
    ~BusyPictureWorkers()
    {
        if (m_opener.joinable())
            m_opener.join();
        Release();
        TPictureLoader::WaitForWorkers(60000);
    }

    void Release()
    {
        m_loaders.clear();
        m_gate.Open();
    }

    // Lets the workers go ms after ready() (asked on another thread, for a
    // minute at most) said yes: for a caller that waits for a picture without
    // running the event loop.
    void ReleaseWhen(std::function<bool()> ready, int ms)
    {
        m_opener = std::thread([this, ready = std::move(ready), ms] {
            for (int tries = 0; tries < 6000 && !ready(); ++tries)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            m_gate.Open();
        });
    }

private:
    QTemporaryDir m_folder;
    PictureGate m_gate;
    std::vector<std::unique_ptr<TPictureLoader>> m_loaders;
    std::thread m_opener;
};
