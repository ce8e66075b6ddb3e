// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "csvtable.h"

// A mistake of the table: the spreadsheet's row number and what is wrong.
struct TImportMistake {
    int Row = 0;
    QString Text;

    friend bool operator==(const TImportMistake &, const TImportMistake &) = default;
};

struct TImportResult {
    // The content file's text; empty when the table has mistakes.
    QString Content;
    QList<TImportMistake> Mistakes;
};

// Makes a content file of a quiz table (see README, "Writing a quiz in a
// spreadsheet"): topics from the TEMA column in order of first appearance,
// cubes from KOSTKA or numbered in order, topic and quiz keys from the first
// value of their columns, the other columns the cubes' data fields. A row
// whose first cell starts with "# " is a remark (a topic named "#Fyzika" is
// a topic); a row of a topic without a cube
// number and without fields holds only its settings.
TImportResult ImportQuiz(const TCsvTable &table);

// A data field as a data line holds it: ";" and "\" escaped, line breaks as
// blanks, and an empty field as an escaped blank, which the reader keeps in its
// place and the page shows as nothing.
QString EscapeField(const QString &text);

// Why a picture's name cannot stand in a data line as written (the player
// reads it so, its backslashes folder separators); empty when it can.
QString RawFieldProblem(const QString &text);
