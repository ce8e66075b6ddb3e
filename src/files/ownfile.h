// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

// The files the program keeps for itself (a saved game, the buzzers' keys):
// written atomically and never through a link, since whatever lies at their
// path may have been put there by someone else.
namespace OwnFile {

// Renames what lies at path aside, with ".broken" added (a number after it
// when that is taken): a link itself, not what it points to. The new name, or
// empty when nothing could be renamed.
QString SetAside(const QString &path);

// Writes the file atomically: a temporary file in its folder, flushed and
// synced, renamed over the old one, and the folder synced, so a kill or a
// power cut at any instant leaves the old contents or the new. The folder is
// made when missing. A link or anything else but a plain file at the path is
// set aside first (its new name in setAside), so the write never lands where
// it points. The reason when it could not be written.
TDone Write(const QString &path, const QByteArray &contents, QString *setAside = nullptr);

} // namespace OwnFile
