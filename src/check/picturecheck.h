// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

// Why the picture a content file names, beside the file in contentFolder,
// would not show: missing, a folder, not a picture, cut off or corrupt
// (decoded small to find out); empty when it would.
QString PictureProblem(const QString &name, const QString &contentFolder);

// Why a file the content names (what: "obrázek", "záznam") at path would not
// travel with the quiz: named by a whole path, or lying outside contentFolder;
// empty when it lies inside.
QString LeftBehindWarning(const QString &what, const QString &name, const QString &path, const QString &contentFolder);
