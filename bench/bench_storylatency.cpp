// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Times the story's reveal from the press of "?" to the first sound that the
// sound server plays: a story of the demo quiz is opened, "?" pressed, and the
// null sink's monitor read until its samples leave silence. Prints the median,
// the fastest and the slowest of several reveals. Run through make bench, which
// provides the sound server.

#include "soundmonitor.h"
#include "tapplication.h"
#include "tifohlavni.h"
#include "tmediaplayer.h"
#include "ttbitbtn.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!SoundMonitor::Available()) {
        std::fputs("bench_storylatency: no sound server with a null sink; run it through make bench\n", stderr);
        return 1;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
    QFile::copy(QStringLiteral(DEMO_FOLDER "/nastaveni.dat"), path);
    // The demo's recordings and pictures beside it, as installed.
    for (const QString &sub : {QStringLiteral("PRIBEH"), QStringLiteral("OBRAZKY")}) {
        QDir(folder.path()).mkpath(sub);
        for (const QString &file : QDir(QStringLiteral(DEMO_FOLDER "/") + sub).entryList(QDir::Files))
            QFile::copy(QStringLiteral(DEMO_FOLDER "/") + sub + u'/' + file, folder.filePath(sub + u'/' + file));
    }

    TTIFoHlavni *form = Application()->CreateForm<TTIFoHlavni>(path);
    form->Show();
    const QString topic = QStringLiteral("Pověsti");
    SoundMonitor monitor;
    // As a click on a story topic does; then a moment, as a presenter takes to
    // choose a cube.
    QElapsedTimer preparing;
    preparing.start();
    TMediaPlayer::PrepareBackend();
    std::printf("Preparing the sound backend on the topic's click: %.0f ms\n", preparing.nsecsElapsed() / 1e6);
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 2000)
        QCoreApplication::processEvents();
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        form->CurrentTopic = topic;
        form->ShowPage(TShowPage::Story);
        form->FillStory(topic, 1 + run % 4);
        // What the last reveal left in the server plays out first: wait for
        // silence, so only the new recording can end the wait.
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 300) {
            QThread::msleep(20);
            QCoreApplication::processEvents();
            if (monitor.Peak() >= 100)
                quiet.restart();
        }
        QElapsedTimer timer;
        timer.start();
        Application()->Guard([form] { form->IBtnOdpoved->Click(); });
        while (monitor.Peak() < 1000 && timer.elapsed() < 5000)
            QCoreApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
        form->PAZpet_Click(nullptr);
    }
    // The first reveal also loads the media backend.
    const double first = times.front();
    times.erase(times.begin());
    std::sort(times.begin(), times.end());
    std::printf("Story reveal: from \"?\" to the first sound at the sink; the first reveal %.0f ms, then %zu more\n",
                first, times.size());
    std::printf("  median %.0f ms, fastest %.0f ms, slowest %.0f ms (goal: under 150 ms)\n", times[times.size() / 2],
                times.front(), times.back());
    form->Free();
    return 0;
}
