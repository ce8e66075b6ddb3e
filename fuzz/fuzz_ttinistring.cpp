// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "packedlines.h"
#include "readeverything.h"
#include "textencoding.h"
#include "ttinistring.h"
#include "windows1250.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Decoding line by line must give the lines of the whole decoded text.
    // The store's packed lines, decoded one at a time, must be the lines of the
    // whole decoded text.
    const std::optional<TPackedLines> packed = TPackedLines::FromBytes(bytes.toByteArray());
    if (!packed || packed->Lines() != SplitLines(DecodeText(bytes)))
        __builtin_trap();

    TTIniString ini(DecodeWindows1250(bytes));
    ReadEverything(ini);

    // The input's first line also serves as a path and a key, so that odd paths
    // (escapes, "&", empty parts, many levels) are looked up too.
    if (ini.Count() > 0) {
        const QString first = ini.Strings(0);
        ini.ReadString(first, first, QString());
        ini.ReadSectionText(first, first, true, true);
        TStringList lines;
        ini.ReadSectionLines(first, lines, false, false, false);
    }
    return 0;
}
