// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The folder of saved games: $XDG_STATE_HOME/vortena, or ~/.local/state/vortena
// when that is not set (or not an absolute path, which the standard ignores).
QString GameStateFolder();

// The file of the content file's game in the folder: the content file's name
// and a hash of its absolute path, so two quizzes of one name keep two games.
QString GameFilePath(const QString &contentPath, const QString &folder = GameStateFolder());

struct TGameFile {
    enum TStatus { Missing, Read, Broken };
    TStatus Status = Missing;
    QJsonObject Object;
    // Broken: why, for the user.
    QString Problem;
};

// Reads the file as a saved game of this version. Missing when there is none;
// Broken when it is not one, a link, a pipe or a device among them, or larger
// than any game's file (it is neither followed, waited on nor read).
TGameFile ReadGameFile(const QString &path);

// Renames a broken file aside with ".broken" added (a number after it when
// that is taken), a link itself rather than what it points to; the new name,
// or empty when it could not be renamed.
QString KeepBrokenAside(const QString &path);

// Writes the file atomically and never through a link (OwnFile::Write): a kill
// or a power cut at any instant leaves the old game or the new one. The reason
// when it could not be written.
TDone WriteGameFile(const QString &path, const QByteArray &contents);
