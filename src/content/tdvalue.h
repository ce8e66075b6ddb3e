// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// An ordered list of texts, or null (no list at all) when a split found nothing.
using ValueList = std::optional<QStringList>;

// A single value of a dynamic kind. Empty and null are distinct: empty turns
// into an empty text, null into nothing at all. Null and lists never convert
// to text or to a boolean.
struct TDEmpty {
    friend bool operator==(TDEmpty, TDEmpty) { return true; }
};
struct TDNull {
    friend bool operator==(TDNull, TDNull) { return true; }
};
using TDValue = std::variant<TDEmpty, TDNull, bool, qint64, double, QString, QStringList>;

// A list as a value: null stays null.
TDValue ListValue(const ValueList &list);

// The value's text: a text unchanged, a number in decimal, empty as an empty
// text; null, a list, or a value without a text form give the default.
QString ValueToText(const TDValue &value, const QString &defaultValue);
// A boolean as it is, a number as whether it is not 0, a text "true"/"false" or
// a number in text; null, a list, or anything else give the default.
bool ValueToBool(const TDValue &value, bool defaultValue);
// Texts equal without regard to case, numbers by value, empties and nulls among
// themselves; other pairs by their texts without regard to case.
bool ValuesEqual(const TDValue &a, const TDValue &b);
// Equal as texts, exactly; a list is its items joined with ";". A null and a
// list are only equal to their own kind.
bool SameValueText(const TDValue &a, const TDValue &b);
int BoolToInt(bool value);
