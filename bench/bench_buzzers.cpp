// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Buzzers: the time from a key's press, and from a controller's button (one of
// SDL's virtual ones, read on the controllers' thread), to the repainted mark
// of the team that was first, on the teams demo. Run it on the offscreen
// platform (make bench does); the machine's buzzers and games are not touched.
#include "paintwatch.h"
#include "teamsshow.h"
#include "tapplication.h"
#include "tbutton.h"
#include "tbuzzerinputs.h"
#include "tifohlavni.h"
#include "ttlabel.h"

#include "virtualpad.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Presses = 100;

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%s to the repainted mark: median %.2f ms, 9 in 10 within %.2f ms, slowest %.2f ms (%zu presses)\n",
                what, ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), ms.size());
}

// Each press from the first look at the clock to the mark's first paint; R between presses.
std::vector<double> time(TTIFoHlavni *form, const std::function<void(bool)> &press)
{
    PaintWatch watch;
    form->ILblBzucak->installEventFilter(&watch);
    std::vector<double> ms;
    for (int i = 0; i < Presses; ++i) {
        const int before = watch.paints;
        QElapsedTimer clock;
        clock.start();
        press(true);
        while (watch.paints == before && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        ms.push_back(clock.nsecsElapsed() / 1e6);
        press(false);
        QTest::keyClick(form, Qt::Key_R);
        // A virtual controller's button is read by its state: a release and
        // the next press between two looks of the reading thread would be one.
        QTest::qWait(10);
    }
    form->ILblBzucak->removeEventFilter(&watch);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    TBenchHome home;
    QApplication application(argc, argv);
    QPointer<TTIFoHlavni> form = home.Show(QStringLiteral(TEAMS_QUIZ));

    QElapsedTimer wait;
    wait.start();
    // The controllers start after the first frame.
    while (!form->BuzzerInputs()->ControllersReady() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    VirtualPad pad(4);
    const QString device = pad.device();
    while ((!form->BuzzerInputs()->ControllersReady() || form->BuzzerInputs()->ControllerNumber(device) == 0) && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    form->BuzzerInputs()->Bindings().Bind(0, TBuzzer::OfKey('Q'));
    form->BuzzerInputs()->Bindings().Bind(1, TBuzzer::OfButton(device, 0));
    qobject_cast<TButton *>(form->TopicButtons->Item(0))->Click();
    qobject_cast<TButton *>(form->CubeButtons->Item(0))->Click();
    QCoreApplication::processEvents();

    report("a key", time(form, [&form](bool down) {
        down ? QTest::keyPress(form, Qt::Key_Q) : QTest::keyRelease(form, Qt::Key_Q);
    }));
    report("a controller's button", time(form, [&pad](bool down) { pad.press(0, down); }));
    std::printf("  goal: within one 60 Hz frame, 16.7 ms\n");
    pad.detach();
    form->Free();
    return 0;
}
