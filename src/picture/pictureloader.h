// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

// A picture read off the caller's thread: its size as shown, its pixels at the
// size the caller's fit chose for it, or why it cannot be shown.
struct TLoadedPicture {
    QSize Natural;
    // Null with an empty Error when the fit left it no room.
    QImage Pixels;
    QString Error;
};

// Reads one picture at a time on a worker thread, so that no file, however
// slow to decode, holds the thread that shows the page. A picture not read
// within GiveUpMs is given up with a reason; a file given up once is refused
// at once afterwards, since it would only hold another worker as long.
class TPictureLoader : public QObject
{
    Q_OBJECT

public:
    // Called on the worker with the picture's size as shown; gives the size to decode it at.
    using Fit = std::function<QSize(QSize natural)>;

    static constexpr int GiveUpMs = 5000;

    explicit TPictureLoader(QObject *parent = nullptr);
    ~TPictureLoader() override;

    // Starts reading path, calling off the picture read before.
    void Start(const QString &path, Fit fit);
    // Calls off the picture being read; no Ready follows.
    void Cancel();
    // Started and its result not yet taken.
    bool Pending() const;
    // Waits at most ms for the result, giving the picture up if its time runs
    // out meanwhile; true when the result is in, for Take. Ready does not follow.
    bool Wait(int ms);
    // The result, once Wait said it is in or Ready was emitted.
    TLoadedPicture Take();

    // Waits at most ms until no worker is reading a picture; false when one
    // still is (a given-up picture whose decoder cannot be stopped).
    static bool WaitForWorkers(int ms);

signals:
    // The result came in the event loop, for Take.
    void Ready();

private:
    struct TRequest;

    // Marks the request given up unless its result came first; true when it was.
    static bool abandon(TRequest &request);
    void deliver(const std::shared_ptr<TRequest> &request);
    void giveUp();

    std::shared_ptr<TRequest> m_request;
    QTimer m_giveUp;
};
