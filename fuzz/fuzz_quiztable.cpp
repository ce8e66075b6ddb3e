// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// A table as --import reads it: any bytes as CSV, then the import. A quiz
// the import made must import again from its export without a mistake, and
// after that first pass (which writes the defaults out) come back the same.
#include "csvtable.h"
#include "quizexport.h"
#include "quizimport.h"
#include "ttinistring.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TImportResult first = ImportQuiz(ReadCsv(bytes));
    if (!first.Mistakes.isEmpty())
        return 0;
    auto roundTrip = [](const QString &content) {
        TTIniString quiz(content);
        return ImportQuiz(ReadCsv(WriteCsv(ExportQuiz(quiz))));
    };
    const TImportResult again = roundTrip(first.Content);
    if (!again.Mistakes.isEmpty())
        __builtin_trap();
    const TImportResult third = roundTrip(again.Content);
    if (!third.Mistakes.isEmpty() || third.Content != again.Content)
        __builtin_trap();
    return 0;
}
