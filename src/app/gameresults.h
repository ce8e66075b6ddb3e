// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

// --vysledky: 0, with a "GAME: warning: …" line for each part of the file that
// could not be read; 1 with a "FILE: error: …" line for a game file that is no
// game or an output that cannot be written. Needs a Qt Gui application.
int RunResults(const QString &gamePath, const QString &outputFile, QString &errors);
