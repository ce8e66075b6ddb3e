// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "gameresults.h"

#include "reportfile.h"

// Reads the game into a report and hands that to the writer, stopping at the first step that
// fails; messages are appended to errors, so warnings gathered before a failed write are still
// reported along with it.
int RunResults(const QString &gamePath, const QString &outputFile, QString &errors)
{
    const TResult<TGameReport> report = ReadGameReport(gamePath);
    if (!report) {
        errors += QStringLiteral("%1: error: není to hra: %2\n").arg(gamePath, report.Reason());
        return 1;
    }
    for (const QString &problem : report->Problems)
        errors += QStringLiteral("%1: warning: %2\n").arg(gamePath, problem);
    const TDone written = WriteGameReport(*report, outputFile);
    if (!written) {
        errors += QStringLiteral("%1: error: %2\n").arg(outputFile, written.Reason());
        return 1;
    }
    return 0;
}
