// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

using TWindows1250Table = std::array<char16_t, 256>;

// Decodes Windows-1250 text. Nothing is lost: the five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) become U+0081 and so on, as the
// desktop decodes them. The text ends at the first NUL byte. Throws
// EConvertError with Windows1250Problem() when the system cannot decode the
// code page: Czech letters read as another code page would be wrong everywhere.
QString DecodeWindows1250(QByteArrayView bytes);

// Empty when the system's iconv knows the code page; otherwise what is wrong,
// in the user's language, for the program to say at start before it shows anything.
QString Windows1250Problem();

// The table of the code page, byte by byte, from iconv under the given name,
// or nothing when iconv does not know that name.
std::optional<TWindows1250Table> BuildWindows1250Table(const char *iconvName);
