// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Soak: plays the demo quiz through 20 times in one window (every topic and
// cube, "?" twice, back) and prints the resident memory after each round, and
// its growth from the end of round 2 to the end. Run it on the offscreen
// platform (make bench does).
#include "showwalk.h"
#include "tapplication.h"
#include "tifohlavni.h"
#include "ttbitbtn.h"

#include <QApplication>
#include <QFile>
#include <QPointer>

#include <cstdio>

namespace {

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(QStringLiteral(DEMO_QUIZ));
    form->Silent = true;
    form->Show();
    double afterSecond = 0;
    double last = 0;
    for (int round = 1; round <= 20; ++round) {
        TShowWalk walk(form);
        walk.Run([&walk](const TShowWalk::TStep &step) {
            if (step.Cube > 0)
                walk.RevealAll();
            QCoreApplication::processEvents();
            return true;
        });
        last = residentMb();
        if (round == 2)
            afterSecond = last;
        std::printf("round %2d: %.2f MB resident\n", round, last);
    }
    std::printf("growth after round 2: %.2f %%\n", (last - afterSecond) / afterSecond * 100);
    form->Free();
    TTBitBtn::FreeKindGlyphs();
    return 0;
}
