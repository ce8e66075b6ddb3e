// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>
#include <QString>

// One problem of a content file, at a line of it (1-based).
struct TCheckFinding {
    int Line = 1;
    bool Error = false;
    QString Text;
};

struct TCheckReport {
    QList<TCheckFinding> Findings;
    int Topics = 0;
    // The cubes the topics' grids show.
    int Cubes = 0;

    int Errors() const;
    int Warnings() const;
};

// Checks a readable content file before the show: reads it with the player's
// store and rules, and opens every topic and cube in a main window of the
// designed size that the screen never shows (it needs a QApplication; the
// offscreen platform will do), to find what the audience would miss: fields
// that shift, answers that never blink, cubes without data, missing
// recordings, texts shrunk below 14 pt, unreadable colours. Findings come
// sorted by line.
TCheckReport CheckContent(const QString &path);

// The report as editors read compiler output, "FILE:LINE: error: …" or
// "…: warning: …" a line, then a summary line.
QString FormatCheckReport(const TCheckReport &report, const QString &fileName);

// Czech: "1 chyba", "2 chyby", "5 chyb" and the like.
QString CzechCount(int n, const QString &one, const QString &few, const QString &many);
