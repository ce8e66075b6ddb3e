// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "ttinistring.h"

#include <algorithm>

// Runs every read of the settings store on what the store holds, as the player
// and worse callers would: the topics, their keys, their data sections and their
// subsections. The number of topics read is capped, so a file with a hundred
// thousand sections is read at its ends. Returns the number of top-level sections.
inline int ReadEverything(TTIniString &ini, int topicsToRead = 40)
{
    TStringList topics;
    ini.ReadSectionNames(topics, 0, 1000000);

    auto readTopic = [&ini](const QString &topic) {
        const QString data = topic + QStringLiteral(";DATA");
        for (const QString &path : {topic, data, QStringLiteral("&"), QString()}) {
            ini.ReadString(path, QStringLiteral("POLE_DATA"), QString());
            ini.ReadString(path, QStringLiteral("1"), QString());
            ini.ReadString(path, QString(), QString());
            ini.ReadInteger(path, QStringLiteral("POCET_VODOROVNE"), 0);
            ini.ReadBool(path, QStringLiteral("AUTORUN_AUDIO"), true);
            ini.ReadSectionText(path, QStringLiteral("d"), true, false);
            ini.ReadSectionText(path, QString(), false, true);
        }
        TStringList lines;
        ini.ReadSectionLines(topic, lines, true, false, true);
    };

    const int count = topics.Count();
    const int head = std::min(count, topicsToRead / 2);
    for (int i = 0; i < head; ++i)
        readTopic(topics.Strings(i));
    for (int i = std::max(head, count - topicsToRead / 2); i < count; ++i)
        readTopic(topics.Strings(i));

    // The subsections of the first headers, as the listing by position allows.
    const int headers = ini.SectionIndex().Count();
    for (int k = 0; k < std::min(headers, topicsToRead); ++k) {
        TStringList subsections;
        ini.ReadSectionNames(subsections, k + 1, 1000000);
    }
    for (int line = 0; line < std::min(ini.Count(), 200); ++line) {
        TTIniString::HeaderDepth(ini.Strings(line));
        TTIniString::PromoteHeader(ini.Strings(line));
        ini.IsDisabledHeader(line);
        ini.IsHeaderLine(line);
    }
    return count;
}
