// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"
#include "tbuzzerbindings.h"

#include <QString>

// The machine's buzzers: $XDG_CONFIG_HOME/vortena/bzucaky.json, or
// ~/.config/vortena/bzucaky.json when that is not set (or not an absolute path).
QString BuzzerBindingsPath();

struct TBindingsFile {
    enum TStatus { Missing, Read, Broken };
    TStatus Status = Missing;
    TBuzzerBindings Bindings;
    // Broken: why, for the user; the file has then been set aside.
    QString Problem;
    // Broken: where the file now lies, or empty when it could not be moved.
    QString SetAside;
};

// Reads the bindings; a file that is not bindings (a link, a device, too large
// or not their JSON among them) is renamed aside with ".broken" added, so the
// next write does not replace what someone may want back.
TBindingsFile ReadBuzzerBindings(const QString &path = BuzzerBindingsPath());
// Atomically, never through a link; the reason when it could not be written.
TDone WriteBuzzerBindings(const TBuzzerBindings &bindings, const QString &path = BuzzerBindingsPath());
