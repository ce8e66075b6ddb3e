// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"

#include <QString>
#include <QStringList>

// Where a module of the program may be loaded from: the installed one, at
// `installedFromBin` from the program's folder, first; the one `built` in the
// build only for a program of the build at `buildDir`, never for an installed
// copy, which could otherwise load whatever later lies there.
QStringList ProgramModuleCandidates(const QString &applicationDir, const QString &installedFromBin,
                                    const QString &buildDir, const QString &built);

// The module's entry function from the first candidate that exists; it stays
// loaded for the life of the process. The reason, "modul `what` …", when
// there is none or it cannot be loaded.
TResult<QFunctionPointer> ResolveProgramModule(const QStringList &candidates, const char *entry, const QString &what);
