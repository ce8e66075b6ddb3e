// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Click latency: a real mouse click (press and release, synthesised in the
// process) on a topic button and then on a cube, timed until the new page has
// been painted. Prints the median and the slowest of the clicks for the demo
// quiz and for a generated 50 × 1000 cube quiz, and for the demo in full screen,
// scaled to the screen. Run it on the offscreen platform with a 1920×1080 screen
// (make bench does).
#include "bigquiz.h"
#include "paintwatch.h"
#include "tapplication.h"
#include "tifohlavni.h"
#include "tobjectlist.h"
#include "ttbitbtn.h"
#include "ttpanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double clickUntilPainted(QWidget *button, PaintWatch &watch)
{
    const int before = watch.paints;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    while (watch.paints == before && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return clock.nsecsElapsed() / 1e6;
}

void report(const char *what, std::vector<double> ms)
{
    if (ms.empty()) {
        std::printf("  %s: no clicks (nothing on the page to click)\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("  %s: median %.2f ms, slowest %.2f ms (%zu clicks)\n", what, ms[ms.size() / 2], ms.back(), ms.size());
}

void measure(QString title, const QString &path, int cubesPerTopic, bool fullScreen = false)
{
    QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(path);
    form->Silent = true;
    form->SetFullScreen(fullScreen);
    form->Show();
    if (!QTest::qWaitForWindowExposed(form))
        std::fprintf(stderr, "the window was not shown; the figures below mean nothing\n");
    if (fullScreen) {
        QTest::qWait(200);
        title += QStringLiteral(", full screen at %1×%2 (scale %3)")
                     .arg(form->ClientWidth())
                     .arg(form->ClientHeight())
                     .arg(form->Scale(), 0, 'f', 3);
    }
    // The pages that a click brings up; their first paint ends the click's time.
    PaintWatch grid;
    form->IPanOblast->installEventFilter(&grid);
    PaintWatch page;
    for (QWidget *panel : {form->IPanOtazkaHlavni, form->IPanTemaHlavni, form->IPanPribehHlavni})
        panel->installEventFilter(&page);

    std::vector<double> topicClicks;
    std::vector<double> cubeClicks;
    for (int t = 0; t < form->TopicButtons->Count(); ++t) {
        topicClicks.push_back(clickUntilPainted(form->TopicButtons->Item(t), grid));
        for (int c = 0; c < cubesPerTopic && c < form->CubeButtons->Count(); ++c) {
            cubeClicks.push_back(clickUntilPainted(form->CubeButtons->Item(c), page));
            form->IBtnZpet->Click();
            QCoreApplication::processEvents();
        }
        form->IBtnZpet->Click();
        QCoreApplication::processEvents();
    }
    std::printf("%s\n", qPrintable(title));
    report("topic click to painted cube grid", topicClicks);
    report("cube click to painted page", cubeClicks);
    form->Free();
}

// Qt posts two events for every widget it creates and shows (its polish request
// and its first update), and each post wakes the event loop with a write to a
// file descriptor; on a virtual machine a system call can cost many times what
// it costs on bare hardware. So the cost of one post is printed beside the
// clicks, to tell how much of a big grid's time is the machine's.
void reportPostCost()
{
    constexpr int Posts = 20000;
    QObject receiver;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Posts; ++i)
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    const double postUs = clock.nsecsElapsed() / 1e3 / Posts;
    QCoreApplication::sendPostedEvents(&receiver, QEvent::User);
    std::printf("one posted event: %.2f µs to post; a widget that is created and shown posts two\n", postUs);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    measure(QStringLiteral("demo quiz"), QStringLiteral(DEMO_QUIZ), 5);
    measure(QStringLiteral("demo quiz"), QStringLiteral(DEMO_QUIZ), 5, true);
    std::printf("  goal: every median under one 60 Hz frame, 16.7 ms\n");

    QTemporaryDir folder;
    const QString big = BigQuiz::Write(folder.path());
    if (big.isEmpty())
        return 1;
    measure(QStringLiteral("50 × 1000 quiz"), big, 3);
    reportPostCost();
    TTBitBtn::FreeKindGlyphs();
    return 0;
}
