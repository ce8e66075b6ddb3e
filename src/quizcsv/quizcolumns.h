// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>
#include <QStringList>

// The columns of a quiz table. A header is matched without regard to case,
// accents and the blanks around it, a blank inside standing for "_".
QString ColumnKey(const QString &header);

// The topic's name and the cube's number.
inline const QString TopicColumn = QStringLiteral("TEMA");
inline const QString CubeColumn = QStringLiteral("KOSTKA");
// A theme's text: a theme's data line is shown whole, not split into fields.
inline const QString ThemeTextColumn = QStringLiteral("TEMA_TEXT");
// A topic's own BODY key; the column BODY is the data field of a cube's points.
inline const QString TopicPointsColumn = QStringLiteral("BODY_TEMATU");

// The keys of the quiz, before its first topic.
const QStringList &QuizKeys();
// The keys of a topic that the player reads, besides POLE_DATA.
const QStringList &TopicKeys();
// The data fields in the order POLE_DATA lists them; others follow in the table's order.
const QStringList &KnownFields();
// The data fields the player reads as written, escapes and all: a picture's
// name, whose backslashes are folder separators.
const QStringList &RawFields();
