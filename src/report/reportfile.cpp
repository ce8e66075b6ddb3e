// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "reportfile.h"

#include "reportcsv.h"
#include "reportpdf.h"

#include <QSaveFile>

// The whole report is made in memory first, so an unknown ending returns before any file is
// opened.
TDone WriteGameReport(const TGameReport &report, const QString &outputFile)
{
    QByteArray bytes;
    if (outputFile.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        bytes = ReportToPdf(report);
    else if (outputFile.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        bytes = ReportToCsv(report);
    else
        return TFailure{QStringLiteral("neznám formát; jméno souboru má končit na .pdf nebo .csv")};
    QSaveFile file(outputFile);
    // QSaveFile replaces the target only in commit. A failed or short write returns before it, and
    // a file already there keeps its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return TFailure{QStringLiteral("nejde zapsat (%1)").arg(file.errorString())};
    return {};
}
