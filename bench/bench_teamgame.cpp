// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Playing as teams: the time from an award key to the repainted score box, on
// the teams demo with its game file written; and what saving a game of 1 000
// opened and awarded cubes costs, made into JSON (on the window's thread) and
// written (on the writer's). Run it on the offscreen platform (make bench does).
#include "gamefile.h"
#include "paintwatch.h"
#include "gamejson.h"
#include "tgamewriter.h"
#include "tapplication.h"
#include "tbutton.h"
#include "tifohlavni.h"
#include "ttbitbtn.h"
#include "tscorestrip.h"
#include "ttscorebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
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

void awardLatency(const QString &quiz)
{
    QTemporaryDir copy;
    const QString path = copy.filePath(QStringLiteral("nastaveni.dat"));
    QFile::copy(quiz, path);
    QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(path);
    form->Show();
    if (!QTest::qWaitForWindowExposed(form))
        std::fprintf(stderr, "the window was not shown; the figures below mean nothing\n");
    qobject_cast<TButton *>(form->TopicButtons->Item(0))->Click();
    qobject_cast<TButton *>(form->CubeButtons->Item(0))->Click();
    QCoreApplication::processEvents();
    PaintWatch watch;
    for (TTScoreBox *box : form->Strip()->ScoreBoxes)
        box->installEventFilter(&watch);
    std::vector<double> ms;
    for (int i = 0; i < 200; ++i) {
        const int before = watch.paints;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(form, Qt::Key(Qt::Key_1 + i % 3));
        while (watch.paints == before && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("award key to repainted score box: median %.2f ms, slowest %.2f ms (%zu keys)\n", median(ms),
                *std::max_element(ms.begin(), ms.end()), ms.size());
    std::printf("  goal: within one 60 Hz frame, 16.7 ms\n");
    form->FlushGame();
    form->Free();
}

void bigGameSave(const QString &folder)
{
    TGame game({QStringLiteral("Červení"), QStringLiteral("Modří"), QStringLiteral("Zelení")});
    for (int cube = 1; cube <= 1000; ++cube) {
        const TCubeKey key{QStringLiteral("Téma %1").arg((cube - 1) / 100 + 1), cube};
        game.Open(key);
        game.Award(key, 100 * (cube % 6 + 1), cube % 3);
    }
    std::vector<double> handed;
    std::vector<double> written;
    const QString path = QDir(folder).filePath(QStringLiteral("hra.json"));
    TGameWriter writer(path);
    for (int round = 0; round < 20; ++round) {
        // Each round a change, as in a game: the copy handed over no longer shares.
        game.Undo();
        game.Redo();
        QElapsedTimer clock;
        clock.start();
        writer.Save(game, QStringLiteral("/kvizy/nastaveni.dat"));
        handed.push_back(clock.nsecsElapsed() / 1e6);
        writer.WaitForIdle();
        written.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("a game of 1 000 opened and awarded cubes (%.0f KB): %.3f ms on the window's thread to hand it "
                "over, %.2f ms until it is made into JSON, written and synced on the writer's (medians of 20)\n",
                QFileInfo(path).size() / 1024.0, median(handed), median(written));
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    QApplication app(argc, argv);
    awardLatency(QStringLiteral(TEAMS_QUIZ));
    bigGameSave(state.path());
    TTBitBtn::FreeKindGlyphs();
    return 0;
}
