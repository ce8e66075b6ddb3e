// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Loads a generated content file of 50 topics with 1000 cubes each (about 5 MB)
// and reads every cube's line, next to the floor of reading the file and
// splitting it into lines. Prints the median of several runs.

#include "tstringlist.h"
#include "ttinistring.h"
#include "windows1250.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Topics = 50;
constexpr int Cubes = 1000;
// An odd count leaves one middle run: with 7, the fourth fastest is reported, so up to three slow
// runs cannot move the figure past it.
constexpr int Runs = 7;

// Numbers topics from 1, so index 0 gives "Téma číslo 1". The generator and the lookups both build
// names here, which keeps the paths read equal to the headers written.
QString topicName(int t)
{
    return QStringLiteral("Téma číslo %1").arg(t + 1);
}

QByteArray generate()
{
    QString text;
    text += QStringLiteral("TLACITKA_POZADI=$00FFFF\r\nTLACITKO_AKTIVNI=$0080FF\r\n");
    for (int t = 0; t < Topics; ++t) {
        text += QStringLiteral("[%1]\r\n").arg(topicName(t));
        text += QStringLiteral("SEZNAM_TYP=pyramida\r\nCHOVANI_TYP=OTAZKY\r\nPOCET_VODOROVNE=40\r\n"
                               "POCET_SVISLE=25\r\nLABEL=LABEL\r\n"
                               "POLE_DATA=OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0;ODPOVED_1;ODPOVED_2;ODPOVED_3;"
                               "OTAZKA_ZDUVODNENI;LABEL\r\n[2:DATA]\r\n");
        // A single arg() call replaces every %1, so the cube's number lands in its key, its
        // question and its label alike.
        for (int c = 1; c <= Cubes; ++c)
            text += QStringLiteral("%1=Která řeka protéká městem číslo %1?;B;Vltava;Labe;Morava;Odra;"
                                   "Protože tak stojí v učebnici zeměpisu.;%1.\r\n")
                        .arg(c);
    }
    // Encode back to Windows-1250: the generator uses only letters that have a byte there.
    QByteArray bytes;
    // Every UTF-16 unit becomes exactly one byte below, so the text's length is the final size.
    bytes.reserve(text.size());
    // The two tables run in parallel: a letter's index here is the index of its byte in cp1250, so
    // both must be changed together and in the same order.
    static const QString czech = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    static const char cp1250[] = "\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E"
                                 "\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E";
    for (QChar c : text) {
        const qsizetype at = czech.indexOf(c);
        // A character missing from the table is cut to its low byte, which is right only for
        // ASCII. New letters in the generated text need an entry in both tables.
        bytes.append(at >= 0 ? cp1250[at] : char(c.unicode()));
    }
    return bytes;
}

// Times everything the callable does, including the destruction of its locals, and returns the
// middle of the sorted times in milliseconds.
double medianMs(const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nastaveni.dat"));
    const QByteArray bytes = generate();
    {
        // The inner scope closes the file, and so flushes it, before the measurements read it
        // back.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }

    // Collects a size from every measured read and is printed at the end, so the work has a
    // visible result and cannot be optimised away.
    qsizetype sink = 0;
    const double floorMs = medianMs([&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QList<QString> lines = SplitLines(DecodeWindows1250(file.readAll()));
        sink += lines.size();
    });
    const double loadMs = medianMs([&] {
        TTIniString ini;
        ini.LoadFromFile(path);
        sink += ini.Count();
    });

    TTIniString ini;
    ini.LoadFromFile(path);
    // Paths and keys are built before the clocks start, so the cube timings hold no string
    // formatting. The first path is "Téma číslo 1;DATA".
    QList<QString> paths;
    for (int t = 0; t < Topics; ++t)
        paths.append(topicName(t) + QStringLiteral(";DATA"));
    QList<QString> keys;
    for (int c = 1; c <= Cubes; ++c)
        keys.append(QString::number(c));

    auto readAllCubes = [&](TTIniString &store) {
        for (const QString &p : paths) {
            for (const QString &k : keys)
                sink += store.ReadString(p, k, QString()).size();
        }
    };
    // The first reads of a freshly loaded store build its indexes; only the
    // reads are timed.
    std::vector<double> cold;
    // medianMs would count the loading too, so its scheme is repeated here with the timer started
    // after LoadFromFile.
    for (int i = 0; i < Runs; ++i) {
        TTIniString fresh;
        fresh.LoadFromFile(path);
        QElapsedTimer timer;
        timer.start();
        readAllCubes(fresh);
        cold.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(cold.begin(), cold.end());
    const double coldMs = cold[cold.size() / 2];
    // This store has not been read yet, so the first of the seven runs also builds the indexes;
    // the median keeps that one run from setting the figure.
    const double warmMs = medianMs([&] { readAllCubes(ini); });
    const double sectionsMs = medianMs([&] {
        for (int t = 0; t < Topics; ++t)
            sink += ini.ReadSectionText(topicName(t), QString(), true, false).size();
    });

    std::printf("content file: %d topics x %d cubes, %.1f MB, %d lines\n", Topics, Cubes, bytes.size() / 1e6,
                ini.Count());
    std::printf("floor (read file, decode, split into lines): %8.2f ms\n", floorMs);
    std::printf("LoadFromFile:                                %8.2f ms  (%.2fx the floor)\n", loadMs, loadMs / floorMs);
    std::printf("ReadString of all %d cube lines, first time: %8.2f ms\n", Topics * Cubes, coldMs);
    std::printf("ReadString of all %d cube lines, again:      %8.2f ms\n", Topics * Cubes, warmMs);
    std::printf("ReadSectionText of all %d topics:              %8.2f ms\n", Topics, sectionsMs);
    std::printf("(checksum %lld)\n", static_cast<long long>(sink));
    return 0;
}
