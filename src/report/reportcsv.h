// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "gamereport.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The report as a spreadsheet's rows: a header naming the columns, then one
// row a question a team, in the order the cubes were opened, with the player
// who pressed for the team where a phone named one.
QList<QStringList> ReportRows(const TGameReport &report);

// The rows as the quiz's export writes a table (WriteCsv).
QByteArray ReportToCsv(const TGameReport &report);
