// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "gamereport.h"

#include <QString>

// The report written atomically to the file in the format its ending names:
// ".pdf" or ".csv". The reason when it could not be. A PDF needs a Qt Gui application.
TDone WriteGameReport(const TGameReport &report, const QString &outputFile);
