// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "gamereport.h"

#include <QByteArray>

// The report as a PDF for printing, A4 in Czech: the quiz's name and date, the
// standings as bars in the teams' colours, a table of the teams, the hardest
// questions with their right answers, a table of every cube opened, and what
// of the game's file could not be read. Needs a Qt Gui application for its fonts.
QByteArray ReportToPdf(const TGameReport &report);
