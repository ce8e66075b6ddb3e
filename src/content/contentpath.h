// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>
#include <QStringList>

// Where a file named in the content lies. Backslashes are folder separators,
// as content written on Windows has them. A relative name is looked for in
// each folder in turn; in each, a name differing only in letter case is taken
// too. Gives the first file found, or the name in the first folder when none
// is (so a missing file is reported where it was looked for first).
QString ResolveContentPath(const QString &name, const QStringList &folders);

// A picture of the content: beside the content file, then in the current folder.
QString ResolvePicture(const QString &name, const QString &contentFolder);
