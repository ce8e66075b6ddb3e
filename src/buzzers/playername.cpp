// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "playername.h"

// Trims a typed name, then refuses it by length or by its characters' categories; an empty name
// passes.
std::optional<QString> PlayerName(const QString &typed)
{
    const QString name = typed.trimmed();
    // Code points are counted, so an emoji stored as two QChars takes one of the 24.
    const QList<uint> characters = name.toUcs4();
    if (characters.size() > MaxPlayerNameLength)
        return std::nullopt;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A whole pair is stepped over, leaving Other_Surrogate to match lone halves.
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return std::nullopt;
        default:
            break;
        }
    }
    return name;
}
