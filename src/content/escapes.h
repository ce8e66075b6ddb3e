// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QChar>
#include <QString>

// In the content a backslash makes the next character literal.
constexpr QChar EscapeChar = u'\\';

// Deletes the escape characters. With keepNext the character after an escape
// stays whatever it is (two backslashes leave one); without it every escape
// character goes. An escape at the very end disappears.
QString RemoveEscapes(const QString &text, QChar escape, bool keepNext);

// Splits text at the first ch that has no backslash directly before it. An
// escaped ch stays in the left part without its backslash. Returns 1 with the
// whole text as left and an empty right when there is no such ch, otherwise 2.
// With unescapeRight the right part loses its escapes.
int SplitAtChar(const QString &text, QChar ch, bool unescapeRight, QString &left, QString &right);
