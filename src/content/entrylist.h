// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tdvalue.h"

#include <QList>

#include <optional>

// A list of entries, each a short list of values of mixed kinds, as the
// message dialogs take their buttons and check boxes. No list at all (nullopt)
// is a value of its own: a dialog without a button row.
using TDEntry = QList<TDValue>;
using TDEntryList = std::optional<QList<TDEntry>>;

// Strict readings: a value that cannot be read as the kind raises EConvertError.
// Text: texts, numbers and empty; a flag: booleans, numbers, empty (false) and
// the texts "true", "false" or a number; an integer: integers, booleans (0, 1),
// empty (0), whole doubles and integer texts. Null and lists are never read.
QString ReadTextStrict(const TDValue &value);
bool ReadFlagStrict(const TDValue &value);
qint64 ReadIntegerStrict(const TDValue &value);

// Readings with a default: null or a list gives the default, and so does a
// value that the strict reading refuses.
QString ReadTextOr(const TDValue &value, const QString &defaultValue);
bool ReadFlagOr(const TDValue &value, bool defaultValue);

// The value at a position of an entry, null past its end.
TDValue EntryValue(const TDEntry &entry, qsizetype position);
