// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "contentcheck.h"

#include <QByteArray>

// What a content file's bytes say before it is read: a NUL byte that ends the
// reading, a file that looks like UTF-8 but is read as Windows-1250, bytes
// that Windows-1250 has no character for, a broken byte after the UTF-8 mark.
// All are warnings, at their lines.
QList<TCheckFinding> CheckContentBytes(const QByteArray &all);
