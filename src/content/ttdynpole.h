// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tdvalue.h"

// The field names of a topic and the field values of one cube, side by side.
struct TDFieldPair {
    ValueList Names;
    ValueList Values;
};

// One cube's data line read by field name. Lists of different lengths, or a
// null list, make every name missing: a line with a field too many or too few
// has no fields at all.
class TTDynPole
{
public:
    explicit TTDynPole(bool raiseIfMissing);
    virtual ~TTDynPole() = default;

    // Assigned as a whole by the owner.
    TDFieldPair Fields;
    bool RaiseIfMissing;

    void ClearFields();
    // The position of the first name equal to name by SameValueText, or -1.
    int IndexOfName(const TDValue &name) const;
    // The field's value; for a missing name null, or with RaiseIfMissing the
    // general exception "Položka '%s' není v dynamickém poli.".
    TDValue GetValue(const TDValue &name) const;
    QString ValueByName(const TDValue &name, const QString &defaultValue, bool emptyAsDefault) const;
    // ValueByName with the ASCII letters in upper case; other letters stay.
    QString ValueByNameUpper(const TDValue &name, const QString &defaultValue, bool emptyAsDefault) const;
};
