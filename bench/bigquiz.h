// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// The benchmarks' large quiz: 50 topics of 1000 question cubes each in a
// 40 × 25 grid, about 8 MB of Windows-1250, with the demo's button colours so
// its first frame can be told from outside.
namespace BigQuiz {

constexpr int Topics = 50;
constexpr int Cubes = 1000;

// A topic's header name, as it stands in the file (Windows-1250).
inline QByteArray TopicHeader(int topic)
{
    return QByteArray("T\xE9ma ") + QByteArray::number(topic);
}

// Writes the quiz as velky.dat into folder and returns its path; empty when it cannot.
inline QString Write(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("velky.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("TLACITKA_POZADI=$00E6FF\r\nTLACITKO_AKTIVNI=$0080FF\r\n");
    for (int t = 0; t < Topics; ++t) {
        file.write("[" + TopicHeader(t) + "]\r\nSEZNAM_TYP=M\r\nPOCET_VODOROVNE=40\r\nPOCET_SVISLE=25\r\n"
                   "MEZERA_VODOROVNE=2\r\nMEZERA_SVISLE=2\r\nCHOVANI_TYP=OTAZKY\r\n"
                   "POLE_DATA=OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0;ODPOVED_1;ODPOVED_2;ODPOVED_3;OTAZKA_ZDUVODNENI\r\n"
                   "ODPOVEDI_BARVY=$00D7FF;$6060FF;$60D060;$FFB060\r\n[2:DATA]\r\n");
        for (int c = 1; c <= Cubes; ++c)
            file.write(QByteArray::number(c) + "=Kter\xE1 odpov\xEC\xEF je spr\xE1vn\xE1 u ot\xE1zky \xE8\xEDslo "
                       + QByteArray::number(c) + "?;B;Prvn\xED mo\x9Enost;Druh\xE1 mo\x9Enost;T\xF8" "et\xED mo\x9Enost;"
                       "\xC8tvrt\xE1 mo\x9Enost;Zd\xF9vodn\xECn\xED odpov\xEC" "di je del\x9A\xED text pod ot\xE1zkou.\r\n");
    }
    return path;
}

} // namespace BigQuiz
