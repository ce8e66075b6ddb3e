// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "escapes.h"

// Strips escape characters from a text, and cuts a text in two at the first separator that is not
// escaped. The cut drops the backslashes of escaped separators in the left part itself and, on
// request, sends the right part through the stripping.
QString RemoveEscapes(const QString &text, QChar escape, bool keepNext)
{
    if (!text.contains(escape))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != escape) {
            result.append(c);
            continue;
        }
        // Stepping over the next character keeps a second escape from being read as an escape
        // again.
        if (keepNext && i + 1 < text.size())
            result.append(text.at(++i));
    }
    return result;
}

int SplitAtChar(const QString &text, QChar ch, bool unescapeRight, QString &left, QString &right)
{
    left.clear();
    right.clear();
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(ch, from);
        if (at < 0) {
            left.append(QStringView(text).mid(from));
            return 1;
        }
        // With ";" as ch, a\;b;c gives a;b on the left and c on the right. The test against from
        // also keeps the look back from going before the start of the text.
        if (at > from && text.at(at - 1) == EscapeChar) {
            left.append(QStringView(text).mid(from, at - 1 - from));
            left.append(ch);
            from = at + 1;
            continue;
        }
        left.append(QStringView(text).mid(from, at - from));
        right = text.mid(at + 1);
        if (unescapeRight)
            right = RemoveEscapes(right, EscapeChar, true);
        return 2;
    }
}
