// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "pictureloader.h"

#include "picturereader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// Reads pictures on a thread pool shared by all loaders and hands each result back through the
// owner's event loop. Start makes a request that the loader and the worker own together, so it
// outlives a cancelled or destroyed loader. Worker and give-up timer compete to finish it:
// whichever first sets Finished under the lock decides Result, and the other leaves it alone.
// Ready or a true Wait then leads to Take, which clears m_request. Files given up are remembered
// for the whole process, and Start refuses them without a worker.
struct TPictureLoader::TRequest {
    QString Path;
    Fit FitTo;
    std::atomic_bool Stop{false};
    std::mutex Lock;
    std::condition_variable Done;
    // The fields below are the lock's.
    bool Finished = false;
    TLoadedPicture Result;
    // Who hears of the result in the event loop; null once it was called off or given up.
    TPictureLoader *Receiver = nullptr;
};

namespace {

QString givenUpReason()
{
    return QStringLiteral("obrázek se nepodařilo přečíst do %1 s").arg(TPictureLoader::GiveUpMs / 1000);
}

QThreadPool &workers()
{
    // Never destroyed: at exit it would wait for a given-up decoder that cannot be stopped.
    static QThreadPool *const pool = [] {
        auto *created = new QThreadPool;
        // At least two threads, so on a single-core machine one stuck decoder still leaves a
        // worker free.
        created->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
        return created;
    }();
    return *pool;
}

// A file is known by its path, size and time of change, so that a picture
// replaced after it was given up is read again.
QString fileKey(const QString &path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1\n%2\n%3").arg(info.absoluteFilePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

std::mutex g_givenUpLock;
QSet<QString> g_givenUp;

bool wasGivenUp(const QString &key)
{
    const std::lock_guard lock(g_givenUpLock);
    return g_givenUp.contains(key);
}

void noteGivenUp(const QString &key)
{
    const std::lock_guard lock(g_givenUpLock);
    g_givenUp.insert(key);
}

TLoadedPicture load(const QString &path, const TPictureLoader::Fit &fit, const std::atomic_bool &stop)
{
    const TPictureHeader header = ReadPictureHeader(path);
    if (!header.IsValid())
        return {QSize(), QImage(), header.Error};
    const QSize shown = fit ? fit(header.Size) : header.Size;
    // No room and a stop both give null pixels with an empty Error; the natural size is still
    // reported.
    if (shown.isEmpty() || stop.load())
        return {header.Size, QImage(), QString()};
    QString error;
    QImage pixels = ReadPicture(path, shown, &error, &stop);
    return {header.Size, pixels, pixels.isNull() ? error : QString()};
}

} // namespace

TPictureLoader::TPictureLoader(QObject *parent)
    : QObject(parent)
{
    m_giveUp.setSingleShot(true);
    m_giveUp.setTimerType(Qt::PreciseTimer);
    m_giveUp.setInterval(GiveUpMs);
    connect(&m_giveUp, &QTimer::timeout, this, &TPictureLoader::giveUp);
}

TPictureLoader::~TPictureLoader()
{
    Cancel();
}

void TPictureLoader::Start(const QString &path, Fit fit)
{
    Cancel();
    auto request = std::make_shared<TRequest>();
    request->Path = path;
    request->FitTo = std::move(fit);
    m_request = request;
    if (wasGivenUp(fileKey(path))) {
        request->Finished = true;
        request->Result = {QSize(), QImage(), givenUpReason()};
        // Queued, so Ready comes after Start has returned, as it does for a picture read by a
        // worker.
        QMetaObject::invokeMethod(this, [this, request] { deliver(request); }, Qt::QueuedConnection);
        return;
    }
    // Set without the lock, since no worker has the request yet.
    request->Receiver = this;
    m_giveUp.start();
    workers().start([request] {
        TLoadedPicture result;
        if (!request->Stop.load())
            result = load(request->Path, request->FitTo, request->Stop);
        const std::lock_guard lock(request->Lock);
        // Given up meanwhile: the late result is dropped and the reason already stored stays.
        if (request->Finished)
            return;
        request->Result = std::move(result);
        request->Finished = true;
        if (TPictureLoader *receiver = request->Receiver) {
            // Posted under the lock: the receiver cannot be destroyed until it is
            // posted, and a receiver destroyed after drops what was posted to it.
            QMetaObject::invokeMethod(receiver, [receiver, request] { receiver->deliver(request); }, Qt::QueuedConnection);
        }
        request->Done.notify_all();
    });
}

void TPictureLoader::Cancel()
{
    m_giveUp.stop();
    if (!m_request)
        return;
    {
        // Under the lock the worker has either posted its delivery, which deliver then ignores, or
        // will find no receiver.
        const std::lock_guard lock(m_request->Lock);
        m_request->Stop = true;
        m_request->Receiver = nullptr;
    }
    m_request.reset();
}

bool TPictureLoader::Pending() const
{
    return m_request != nullptr;
}

bool TPictureLoader::Wait(int ms)
{
    if (!m_request)
        return false;
    // With 3800 ms left on the timer, Wait(8000) waits 3800 ms and gives up, while Wait(1000)
    // returns false after 1000 ms and leaves the request running. An inactive timer counts as 0,
    // but a result already in is still found, as the predicate is checked first.
    const auto giveUpIn = std::chrono::milliseconds(std::max(0, m_giveUp.isActive() ? m_giveUp.remainingTime() : 0));
    const auto waitFor = std::min(std::chrono::milliseconds(std::max(0, ms)), giveUpIn);
    {
        std::unique_lock lock(m_request->Lock);
        if (m_request->Done.wait_for(lock, waitFor, [this] { return m_request->Finished; }))
            return true;
    }
    if (waitFor < giveUpIn)
        return false;
    // If the worker finished just after the wait ran out, abandon changes nothing and its result
    // stands; either way there is one to take.
    abandon(*m_request);
    m_giveUp.stop();
    return true;
}

TLoadedPicture TPictureLoader::Take()
{
    if (!m_request)
        return {};
    TLoadedPicture result;
    {
        const std::lock_guard lock(m_request->Lock);
        if (!m_request->Finished)
            return {};
        result = std::move(m_request->Result);
    }
    m_request.reset();
    m_giveUp.stop();
    return result;
}

bool TPictureLoader::WaitForWorkers(int ms)
{
    return workers().waitForDone(ms);
}

void TPictureLoader::deliver(const std::shared_ptr<TRequest> &request)
{
    // A delivery queued before Cancel, Take or another Start no longer matches and is dropped.
    if (request != m_request)
        return;
    m_giveUp.stop();
    emit Ready();
}

bool TPictureLoader::abandon(TRequest &request)
{
    const std::lock_guard lock(request.Lock);
    if (request.Finished)
        return false;
    request.Stop = true;
    request.Receiver = nullptr;
    request.Finished = true;
    request.Result = {QSize(), QImage(), givenUpReason()};
    // Takes the set's lock while holding the request's; keep that order wherever both are needed.
    noteGivenUp(fileKey(request.Path));
    return true;
}

void TPictureLoader::giveUp()
{
    if (!m_request)
        return;
    abandon(*m_request);
    emit Ready();
}
