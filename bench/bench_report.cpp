// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The report of a long evening: 200 cubes opened by 8 teams, each with its
// question, a race of the buzzers, an award and now and then a penalty and an
// undo, kept as the show keeps it, read back and written as a PDF and a table.
#include "gamearchive.h"
#include "gamereport.h"
#include "reportcsv.h"
#include "reportpdf.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Everything is computed from the loop index, with nothing random, so each run of main keeps and
// times the same game.
TGame longEvening()
{
    const QStringList teams{QStringLiteral("Červení"), QStringLiteral("Modří"), QStringLiteral("Zelení"),
                            QStringLiteral("Žlutí"),   QStringLiteral("Fialoví"), QStringLiteral("Oranžoví"),
                            QStringLiteral("Bílí"),    QStringLiteral("Černí")};
    TGame game(teams);
    for (int i = 0; i < 200; ++i) {
        // Twenty cubes to a topic, so no key repeats: i = 47 gives topic 3, cube 8.
        const TCubeKey cube{QStringLiteral("Téma %1").arg(i / 20 + 1), i % 20 + 1};
        game.Open(cube);
        TCubePlay play;
        play.Topic = cube.Topic;
        play.Cube = cube.Cube;
        play.Question = QStringLiteral("Otázka %1, dost dlouhá na to, aby se v tabulce zkrátila a v seznamu zalomila?").arg(i + 1);
        play.RightAnswer = QStringLiteral("B: odpověď %1").arg(i + 1);
        play.RightIndex = 1;
        play.OpenedAtMs = 1'767'600'000'000 + i * 60'000;
        // Spreads the first buzz over 400 to 4399 ms; i = 199 gives 7363 % 4000 + 400 = 3763.
        play.FirstBuzzMs = 400 + (i * 37) % 4000;
        game.SetPlay(play);
        // As 5 and 8 share no factor, any eight cubes in a row have each team first once: 0, 5, 2,
        // 7, 4, 1, 6, 3.
        const int first = (i * 5) % 8;
        game.SetBuzzes(cube, {{{first, 0, false}, {(first + 1) % 8, 140, false}, {(first + 2) % 8, 260, false}}});
        // The penalty goes to the team that buzzed second, never to the one awarded below.
        if (i % 3 == 0)
            game.Penalise(cube, 100, (first + 1) % 8);
        game.Award(cube, 100, first);
        if (i % 17 == 0) {
            game.Undo();
            game.Redo();
        }
    }
    return game;
}

// Takes a copy, so sorting leaves the caller's order alone. Needs at least one value; of nine it
// returns the fifth smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the application object, which picks its platform when constructed; no
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    const TResult<QString> kept = GameArchive::Keep(longEvening(), QStringLiteral("/kvizy/vecer.dat"), folder.path());
    // Either a failed result or an empty path ends the run before the path is read.
    if (!kept || kept->isEmpty())
        return 1;
    std::vector<double> read;
    std::vector<double> pdf;
    std::vector<double> csv;
    qsizetype pdfBytes = 0;
    for (int round = 0; round < 9; ++round) {
        QElapsedTimer clock;
        clock.start();
        const TResult<TGameReport> report = ReadGameReport(*kept);
        read.push_back(clock.nsecsElapsed() / 1e6);
        // Checked after the time is taken, and before the report is dereferenced below.
        if (!report)
            return 1;
        clock.restart();
        pdfBytes = ReportToPdf(*report).size();
        pdf.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        // Only the time matters here, so the table is dropped.
        static_cast<void>(ReportToCsv(*report));
        csv.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("report of 200 cubes by 8 teams (median of 9): kept game read %.1f ms, PDF %.1f ms (%lld KiB), CSV %.1f ms\n",
                median(read), median(pdf), static_cast<long long>(pdfBytes / 1024), median(csv));
    // The goal is only printed: a slower run still returns 0.
    std::printf("  goal: reading and the PDF together under a second\n");
    return 0;
}
