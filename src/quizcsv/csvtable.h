// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// A table as a spreadsheet saves it: rows of cells, with the number each row
// has in the spreadsheet (from 1, the header's), which a cell with line breaks
// makes differ from the file's line number.
struct TCsvTable {
    QList<QStringList> Rows;
    QList<int> RowNumbers;
    QChar Separator = u';';
    // The row of a cell whose opening quote never closes, which would hold the
    // rest of the table; 0 when every quote closes.
    int UnclosedQuoteRow = 0;
};

// Reads CSV bytes: UTF-8 with or without the mark, or Windows-1250, told apart
// as a content file's are; cells separated by ";", "," or tabs, whichever the
// first row has most of outside quotes (";" on a tie, a Czech spreadsheet's);
// quoted cells with doubled quotes and line breaks inside; CR LF, LF or CR
// ending rows. Rows with no cell but an empty one are left out. A cell that
// WriteCsv marked as text loses its apostrophe.
TCsvTable ReadCsv(const QByteArray &bytes);

// Writes the rows as a Czech spreadsheet reads them: UTF-8 with the mark,
// separated by ";", CR LF after each row; a cell holding a separator (";",
// "," or a tab), a quote, a line break or blanks at its ends is quoted, quotes
// doubled. A cell
// that a spreadsheet would run as a formula (one starting with "=", "+", "-",
// "@", a tab or a CR, unless it is a plain number) is marked as text with an
// apostrophe before it, as is one whose own apostrophes stand before such a start.
QByteArray WriteCsv(const QList<QStringList> &rows);
