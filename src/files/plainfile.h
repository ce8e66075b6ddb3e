// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// Reading a file the program was given (a quiz, a table, a picture, a
// recording, a saved game) without trusting what lies at its path: a FIFO or
// a device is refused before anything waits on it, and a file larger than the
// caller's bound before a byte is read. Reasons are Czech, for the user.
namespace PlainFile {

// Whether a symbolic link at the path itself is followed or refused.
enum class Links { Follow, Refuse };

// Opens path for reading into file (closed with it) when it is a
// plain file of at most maxBytes; otherwise file stays closed and the reason
// is returned. The open never blocks.
QString Open(QFile &file, const QString &path, qint64 maxBytes, Links links = Links::Follow);

// The whole file, or the reason it cannot be read.
TResult<QByteArray> Read(const QString &path, qint64 maxBytes, Links links = Links::Follow);

// The reason Open would give, without keeping the file open; empty when it would open.
QString Problem(const QString &path, qint64 maxBytes, Links links = Links::Follow);

// "12,5 MB" and the like, for the messages about sizes.
QString Megabytes(qint64 bytes);

} // namespace PlainFile
