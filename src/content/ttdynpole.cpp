// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttdynpole.h"

#include "exceptions.h"

// Finds a value by the position of its name: IndexOfName searches Names, and GetValue takes the
// entry of Values at the same position. ValueByName and ValueByNameUpper turn that value into
// text. Fields has to be assigned before a lookup, and after ClearFields names are missing again.
TTDynPole::TTDynPole(bool raiseIfMissing)
    : RaiseIfMissing(raiseIfMissing)
{
}

void TTDynPole::ClearFields()
{
    Fields = TDFieldPair{};
}

int TTDynPole::IndexOfName(const TDValue &name) const
{
    if (!Fields.Names || !Fields.Values || Fields.Names->size() != Fields.Values->size())
        return -1;
    for (qsizetype i = 0; i < Fields.Names->size(); ++i) {
        if (SameValueText(TDValue(Fields.Names->at(i)), name))
            return int(i);
    }
    return -1;
}

TDValue TTDynPole::GetValue(const TDValue &name) const
{
    const int index = IndexOfName(name);
    if (index >= 0)
        return Fields.Values->at(index);
    if (RaiseIfMissing)
        throw Exception(QStringLiteral("Položka '%1' není v dynamickém poli.").arg(ValueToText(name, QString())));
    return TDNull{};
}

// With RaiseIfMissing set, a missing name raises in GetValue before defaultValue can be used.
QString TTDynPole::ValueByName(const TDValue &name, const QString &defaultValue, bool emptyAsDefault) const
{
    if (!emptyAsDefault)
        return ValueToText(GetValue(name), defaultValue);
    const QString text = ValueToText(GetValue(name), QString());
    return text.isEmpty() ? defaultValue : text;
}

QString TTDynPole::ValueByNameUpper(const TDValue &name, const QString &defaultValue, bool emptyAsDefault) const
{
    QString text = ValueByName(name, defaultValue, emptyAsDefault);
    // Runs over the final text, so defaultValue is converted too: "č1a" becomes "č1A".
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return text;
}
