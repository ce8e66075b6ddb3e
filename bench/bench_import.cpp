// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Import of a big table: 10 000 question rows in 50 topics, Windows-1250 and
// ";"-separated as a Czech spreadsheet saves it, read, made into a content file
// and written, as --import does.
#include "quiztable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString table = folder.filePath(QStringLiteral("tabulka.csv"));
    QByteArray csv("T\xE9ma;Kostka;Ot\xE1zka text;ODPOVED_SPRAVNA;Odpov\xEC\x64 0;Odpov\xEC\x64 1;Odpov\xEC\x64 2;Odpov\xEC\x64 3;"
                   "Ot\xE1zka zd\xF9vodn\xECn\xED\r\n");
    for (int row = 0; row < 10000; ++row) {
        csv += "T\xE9ma " + QByteArray::number(row / 200 + 1) + ';' + QByteArray::number(row % 200 + 1)
            + ";\"Kter\xE1 \xF8\x65ka; prot\xE9k\xE1 Prahou?\";C;Labe;Morava;Vltava;Odra;Vltava te\xE8\x65 Prahou od jihu k severu.\r\n";
    }
    QFile out(table);
    if (!out.open(QIODevice::WriteOnly) || out.write(csv) != csv.size())
        return 1;
    out.close();
    std::vector<double> ms;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer clock;
        clock.start();
        const TQuizTableRun run = RunImport(table, folder.filePath(QStringLiteral("kviz.dat")));
        ms.push_back(clock.nsecsElapsed() / 1e6);
        if (run.ExitCode != 0) {
            std::fprintf(stderr, "%s", qPrintable(run.Errors));
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("--import of a 10 000-row table (%.1f MB): median %.0f ms, slowest %.0f ms (5 runs)\n",
                csv.size() / 1048576.0, ms[ms.size() / 2], ms.back());
    std::printf("  goal: under a second\n");
    return 0;
}
