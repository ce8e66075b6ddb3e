// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tdvalue.h"

// Splits text at separator into a list. A separator directly after a backslash
// does not split. count > 0 gives exactly count slots (what does not fit is
// dropped; with joinRest the last slot takes the rest, separators included);
// count 0 gives as many items as were found, or null when none were. Empty
// fields are dropped unless keepEmpty is set. With unescape the backslashes
// that escape a character are removed from the items.
ValueList SplitTextEx(const QString &text, const QString &separator, int count, bool keepEmpty, bool joinRest,
                      bool unescape);
// SplitTextEx without a count, dropping empty fields.
ValueList SplitText(const QString &text, const QString &separator, bool unescape);

// prefix + the items joined by separator + suffix; empty for null or no items.
QString JoinValues(const ValueList &list, const QString &separator, const QString &prefix, const QString &suffix);

// The position of the first item equal to text by ValuesEqual, or -1; a single
// value that is not a list counts as a list of one item.
int IndexOfValue(const ValueList &list, const QString &text);
int IndexOfValue(const TDValue &value, const QString &text);

// One field of a separated text, empty fields counted; -1 is the last field.
// Any other position gives an empty text.
QString FieldOfText(const QString &text, const QString &separator, int position);
