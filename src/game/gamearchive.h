// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"

#include <QString>
#include <QStringList>

class TGame;

// Every game played to its end, or replaced by a new one, is kept for its
// report in a file of its own; the oldest go first once there are more than
// MostKeptGames or they take more than MostKeptBytes. Two hundred is a school
// year of weekly quizzes for a few classes, and a long evening's game takes
// some hundred kilobytes, so the bounds keep a disk from filling unnoticed.
namespace GameArchive {

constexpr int MostKeptGames = 200;
constexpr qint64 MostKeptBytes = 100 * 1000 * 1000;

// $XDG_DATA_HOME/vortena/hry, or ~/.local/share/vortena/hry when that is not
// set (or not an absolute path, which the standard ignores).
QString Folder();

// The quiz's name for a person: its file's, or its folder's where the file
// has the name every quiz beside its program has (nastaveni.dat).
QString QuizName(const QString &contentPath);

// The kept game's file: the quiz's name, the game's start in local time and a
// hash of the quiz's absolute path, so that keeping the same game again
// replaces it.
QString PathOf(const QString &contentPath, qint64 startedAtMs, const QString &folder = Folder());

// Keeps the game atomically, then drops the oldest beyond the bounds; a game in
// which no point was ever awarded is not kept (an empty path). The kept file's
// path, or why it could not be written.
TResult<QString> Keep(const TGame &game, const QString &contentPath, const QString &folder = Folder());

// The kept games' files, newest first; links and anything but plain files are no game.
QStringList Kept(const QString &folder = Folder());

} // namespace GameArchive
