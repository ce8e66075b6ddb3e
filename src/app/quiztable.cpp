// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "quiztable.h"

#include "csvtable.h"
#include "exceptions.h"
#include "plainfile.h"
#include "quizexport.h"
#include "quizimport.h"
#include "tstringlist.h"
#include "ttinistring.h"

#include <QDir>
#include <QSaveFile>

namespace {

// Turns a table into a quiz file and back. Both directions read their input, convert it in memory
// and pass the finished bytes to delivered, which alone chooses between standard output and a
// file; a failed read or a table with mistakes returns before that, so no output is touched.
TQuizTableRun delivered(const QByteArray &bytes, const QString &outputFile)
{
    TQuizTableRun run;
    if (outputFile.isEmpty()) {
        run.Output = bytes;
        return run;
    }
    QSaveFile file(outputFile);
    // The order matters: a short write counts as a failure and skips commit(), and without
    // commit() an earlier file of that name stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        run.ExitCode = 2;
        run.Errors = QStringLiteral("vortena: nelze zapsat %1: %2\n")
                         .arg(QDir::toNativeSeparators(outputFile), file.errorString());
    }
    return run;
}

} // namespace

TQuizTableRun RunImport(const QString &tablePath, const QString &outputFile)
{
    const TResult<QByteArray> bytes = PlainFile::Read(tablePath, TStringList::MaxFileBytes);
    if (!bytes)
        return {2, {}, QStringLiteral("vortena: nelze přečíst %1: %2\n").arg(QDir::toNativeSeparators(tablePath), bytes.Reason())};
    const TImportResult result = ImportQuiz(ReadCsv(*bytes));
    if (!result.Mistakes.isEmpty()) {
        TQuizTableRun run{1, {}, {}};
        for (const TImportMistake &mistake : result.Mistakes)
            run.Errors += QStringLiteral("%1:%2: error: %3\n").arg(tablePath).arg(mistake.Row).arg(mistake.Text);
        return run;
    }
    return delivered(QByteArray("\xEF\xBB\xBF") + result.Content.toUtf8(), outputFile);
}

TQuizTableRun RunExport(const QString &quizPath, const QString &outputFile)
{
    TTIniString settings;
    try {
        // A problem found before loading is thrown as the same Exception that the catch below
        // handles, so both end in one message and code 2.
        if (const QString problem = PlainFile::Problem(quizPath, TStringList::MaxFileBytes); !problem.isEmpty())
            throw Exception(problem);
        settings.LoadFromFile(quizPath);
    } catch (const Exception &error) {
        return {2, {}, QStringLiteral("vortena: nelze přečíst %1: %2\n").arg(QDir::toNativeSeparators(quizPath), error.Message())};
    }
    return delivered(WriteCsv(ExportQuiz(settings)), outputFile);
}
