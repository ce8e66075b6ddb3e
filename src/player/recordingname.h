#pragma once

#include <QString>

#include <optional>

// The file name of a story's recording from the topic's MASKA_AUDIO pattern and
// the cube number. The pattern comes from the content file, so it is read here
// and never handed to a formatter: it may hold one number, written %d, %Nd or
// %0Nd (N up to 9), and %% for a percent sign. Anything else, or a second
// number, gives nothing and a Czech reason in error.
std::optional<QString> FormatRecordingName(const QString &pattern, int cube, QString *error = nullptr);

// Where the recording named name lies: backslashes are folder separators; a
// relative name is looked for in the current folder, then in contentFolder;
// in either, a name differing only in letter case is taken too (content
// written on Windows). Gives the name in the current folder when none is found.
QString ResolveRecording(const QString &name, const QString &contentFolder);
