// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>
#include <QStringList>

class TTIniString;

// The quiz as a table, one row per cube that the player can open: TEMA and
// KOSTKA, the quiz's keys on the first row, each topic's keys on its first
// row, and the fields as the player reads them (a theme's whole line in
// TEMA_TEXT). A topic without cubes gets a row of its keys alone; a topic
// named again is left out, as the player opens the first of the name.
QList<QStringList> ExportQuiz(TTIniString &settings);
