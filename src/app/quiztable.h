// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QString>

// What --import or --export did: the exit code, the bytes for standard output
// (when no output file was named) and the lines for standard error.
struct TQuizTableRun {
    int ExitCode = 0;
    QByteArray Output;
    QString Errors;
};

// A content file (UTF-8 with the mark) of the table, written to outputFile
// (atomically) or returned as Output. A table with mistakes gets a line
// "TABLE:ROW: error: …" each and 1, and nothing is written; a table that
// cannot be read, 2.
TQuizTableRun RunImport(const QString &tablePath, const QString &outputFile);

// A table (";"-separated UTF-8 with the mark) of the content file, written
// likewise; 2 when the file cannot be read.
TQuizTableRun RunExport(const QString &quizPath, const QString &outputFile);
