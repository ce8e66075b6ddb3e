// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The presenter's screen: the time from a key typed in the show to both
// windows repainted (the show's page, and the presenter's text and miniature),
// on the demo with the two windows side by side on a screen of 1920 × 1080.
// Run it on the offscreen platform (make bench does).
#include "paintwatch.h"
#include "tapplication.h"
#include "tbutton.h"
#include "tifohlavni.h"
#include "tifomoderator.h"
#include "tminiature.h"
#include "tpresenter.h"
#include "ttbitbtn.h"
#include "ttnotebook.h"
#include "ttpanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Times keys that change the page to the first paint of each watched part.
void keyToBothWindows(TTIFoHlavni *show, TTIFoModerator *presenter, const char *what, Qt::Key key, int times)
{
    PaintWatch audience;
    PaintWatch miniature;
    show->IXTBObrazovka->installEventFilter(&audience);
    show->IPanZatemneni->installEventFilter(&audience);
    presenter->IMiniatura->installEventFilter(&miniature);
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        const int a = audience.paints;
        const int m = miniature.paints;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(show, key);
        while ((audience.paints == a || miniature.paints == m) && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("%s: key to both windows repainted, median %.2f ms, slowest %.2f ms (%d keys)\n", what, median(ms),
                *std::max_element(ms.begin(), ms.end()), times);
    show->IXTBObrazovka->removeEventFilter(&audience);
    show->IPanZatemneni->removeEventFilter(&audience);
    presenter->IMiniatura->removeEventFilter(&miniature);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir copy;
    const QString path = copy.filePath(QStringLiteral("nastaveni.dat"));
    QFile::copy(QStringLiteral(DEMO_QUIZ), path);
    QPointer<TTIFoHlavni> show = Application()->CreateForm<TTIFoHlavni>(path);
    show->Silent = true;
    show->Show();
    TPresenter *presenter = AttachPresenter(show, show->Model(), false);
    presenter->Open();
    if (!QTest::qWaitForWindowExposed(show) || !QTest::qWaitForWindowExposed(presenter->Window()))
        std::fprintf(stderr, "the windows were not shown; the figures below mean nothing\n");
    keyToBothWindows(show, presenter->Window(), "blanking (B)", Qt::Key_B, 100);
    qobject_cast<TButton *>(show->TopicButtons->Item(0))->Click();
    qobject_cast<TButton *>(show->CubeButtons->Item(0))->Click();
    QCoreApplication::processEvents();
    keyToBothWindows(show, presenter->Window(), "a question's page, blanked and back (B)", Qt::Key_B, 100);
    // As on a projector: the show laid out at 1920 × 1080, a larger picture to shrink.
    show->SetFullScreenLayout(true);
    show->SetClientSize(1920, 1080);
    QCoreApplication::processEvents();
    keyToBothWindows(show, presenter->Window(), "the same, the show at 1920 × 1080", Qt::Key_B, 100);
    std::printf("  goal: within one 60 Hz frame, 16.7 ms\n");
    show->Free();
    TTBitBtn::FreeKindGlyphs();
    return 0;
}
