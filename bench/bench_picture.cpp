// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// A cube whose question shows a 24-megapixel JPEG (6 000 × 4 000, a photo's
// worth of detail): the time from the cube's click to its painted picture,
// and the memory the open page adds, in the designed window and in full
// screen at 1920 × 1080. Run it on the offscreen platform (make bench does).
#include "largejpeg.h"
#include "paintwatch.h"
#include "tapplication.h"
#include "tbutton.h"
#include "tifohlavni.h"
#include "ttbitbtn.h"
#include "ttimage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>


namespace {

// Both the number of rows written to the quiz and the number of clicks timed in each window, so
// every Item(cube) that cubeOpen asks for has a row behind it.
constexpr int Cubes = 12;

// Takes a copy, so sorting leaves the caller's samples in order. For an even count it picks the
// upper of the two middle values: with 12 samples, index 6, the seventh smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Writing 5 to clear_refs makes the kernel lower VmHWM to the present resident size, so the next
// reading is the peak since this call and not since the process began.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

void writeQuiz(const QString &path)
{
    QFile quiz(path);
    if (!quiz.open(QIODevice::WriteOnly))
        return;
    // The rows below follow the field order of POLE_DATA: question, right answer, the two answers,
    // then the picture. The picture's name must match the file that main writes beside the quiz.
    quiz.write("[Fotky]\nPOLE_DATA=OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0;ODPOVED_1;OBRAZEK\n"
               "ODPOVEDI_BARVY=$00D7FF;$6060FF\nODPOVEDI_ZNACENI=A;B\n[2:DATA]\n");
    for (int cube = 1; cube <= Cubes; ++cube)
        quiz.write(QStringLiteral("%1=Co je na fotce?;A;krajina;město;foto.jpg\n").arg(cube).toUtf8());
}

void cubeOpen(const QString &quiz, bool fullScreen)
{
    QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(quiz);
    form->Silent = true;
    if (fullScreen) {
        form->SetFullScreenLayout(true);
        form->SetClientSize(1920, 1080);
    }
    form->Show();
    if (!QTest::qWaitForWindowExposed(form))
        std::fprintf(stderr, "the window was not shown; the figures below mean nothing\n");
    qobject_cast<TButton *>(form->TopicButtons->Item(0))->Click();
    QCoreApplication::processEvents();
    PaintWatch watch;
    TTImage *picture = form->PagePicture(TShowPage::Question);
    picture->installEventFilter(&watch);
    std::vector<double> ms;
    std::vector<double> addedMb;
    std::vector<double> peakMb;
    QSize shown;
    for (int cube = 0; cube < Cubes; ++cube) {
        const qint64 before = StatusKilobytes("VmRSS:");
        const bool peakKnown = resetPeak();
        const int paints = watch.paints;
        QElapsedTimer clock;
        clock.start();
        qobject_cast<TButton *>(form->CubeButtons->Item(cube))->Click();
        while (watch.paints == paints && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ms.push_back(clock.nsecsElapsed() / 1e6);
        addedMb.push_back((StatusKilobytes("VmRSS:") - before) / 1024.0);
        peakMb.push_back(peakKnown ? (StatusKilobytes("VmHWM:") - before) / 1024.0 : -1);
        shown = picture->size();
        form->IBtnZpet->Click();
        QCoreApplication::processEvents();
    }
    std::printf("24-megapixel JPEG shown at %d × %d%s: cube click to painted picture median %.1f ms, slowest %.1f ms; "
                "memory added while shown %.1f MB, at the peak %.1f MB (the most of %d cubes; the allocator keeps and reuses it)\n",
                shown.width(), shown.height(), fullScreen ? " (full screen, 1920 × 1080)" : " (designed window)",
                median(ms), *std::max_element(ms.begin(), ms.end()), *std::max_element(addedMb.begin(), addedMb.end()),
                *std::max_element(peakMb.begin(), peakMb.end()), Cubes);
    std::printf("  goal: well under a second; memory in proportion to the %.1f MB of the shown pixels, "
                "not the 72 MB of the whole picture\n", shown.width() * shown.height() * 4 / 1048576.0);
    form->Free();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("foto.jpg"));
    // Noise over the gradient gives the file a camera's size, not a drawing's.
    WriteLargeJpeg(photo, 6000, 4000, 24, 93);
    std::printf("the photo: 6 000 × 4 000, %.1f MB\n", QFileInfo(photo).size() / 1048576.0);
    const QString quiz = folder.filePath(QStringLiteral("nastaveni.dat"));
    writeQuiz(quiz);
    // Each call builds and frees its own form, but both share one process, so the full-screen run
    // starts with whatever memory the first left resident.
    cubeOpen(quiz, false);
    cubeOpen(quiz, true);
    TTBitBtn::FreeKindGlyphs();
    return 0;
}
