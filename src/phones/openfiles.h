// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "phoneservice.h"

#include <QString>

// Files the process holds besides the phones' sockets: its libraries, fonts,
// the sound, the display, the listening ports.
inline constexpr long FilesBesidePhones = 256;

// The open files the limits need: a socket a phone and a connection not yet
// joined, and the process's own.
long FilesFor(const TPhoneLimits &limits);

// Every phone holds a socket, and a socket is an open file: raises the
// process's soft limit of open files towards `wanted`, as far as its hard
// limit allows, and returns the soft limit it has then.
long RaiseOpenFileLimit(long wanted);

// The limits the server can hold to with `files` open files at most: fewer
// phones than asked for when they do not fit, with `note` saying so for the
// presenter (cleared when they fit).
TPhoneLimits LimitsWithinFiles(const TPhoneLimits &asked, long files, QString *note);
