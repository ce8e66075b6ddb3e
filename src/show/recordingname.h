// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

#include <optional>

// The file name of a story's recording from the topic's MASKA_AUDIO pattern and
// the cube number. The pattern comes from the content file, so it is read here
// and never handed to a formatter: it may hold one number, %d or %u, with the
// flags - (left-justified) and 0 (zeros), a width and a precision of up to 9
// (%3d, %.3d, %5.3d, %-3d, %03d), and %% for a percent sign. A precision pads
// with zeros, a width with spaces, and %0Nd with zeros as well. Anything else,
// or a second number, gives nothing and a Czech reason in error.
std::optional<QString> FormatRecordingName(const QString &pattern, int cube, QString *error = nullptr);

// Where the recording named name lies: backslashes are folder separators; a
// relative name is looked for in the current folder, then in contentFolder;
// in either, a name differing only in letter case is taken too (content
// written on Windows). Gives the name in contentFolder when none is found.
QString ResolveRecording(const QString &name, const QString &contentFolder);
