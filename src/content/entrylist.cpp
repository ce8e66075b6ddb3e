// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "entrylist.h"

#include "exceptions.h"

#include <cmath>

namespace {

// Raises the error all strict readings share. Null and lists get words of their own because
// ValueToText would show them as its default, here an empty text. It never returns, which is why
// ReadIntegerStrict can end with a call to it.
[[noreturn]] void refuse(const TDValue &value, const char *kind)
{
    const QString shown = std::holds_alternative<TDNull>(value)          ? QStringLiteral("Null")
                          : std::holds_alternative<QStringList>(value) ? QStringLiteral("(seznam)")
                                                                       : ValueToText(value, QString());
    throw EConvertError(QStringLiteral("Hodnotu „%1“ nelze převést na %2").arg(shown, QLatin1String(kind)));
}

bool isNullOrList(const TDValue &value)
{
    return std::holds_alternative<TDNull>(value) || std::holds_alternative<QStringList>(value);
}

} // namespace

QString ReadTextStrict(const TDValue &value)
{
    // ValueToText would turn null and lists into an empty text, which could not be told from a
    // real one.
    if (isNullOrList(value))
        refuse(value, "text");
    return ValueToText(value, QString());
}

bool ReadFlagStrict(const TDValue &value)
{
    if (isNullOrList(value))
        refuse(value, "logickou hodnotu");
    // ValueToBool answers an unreadable text with its default, so such a text must be caught here
    // first: "2" goes on and gives true, "ano" raises.
    if (const auto *text = std::get_if<QString>(&value)) {
        const QString t = text->trimmed();
        bool number = false;
        t.toDouble(&number);
        if (!number && t.compare(QLatin1String("true"), Qt::CaseInsensitive) != 0
            && t.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0)
            refuse(value, "logickou hodnotu");
    }
    return ValueToBool(value, false);
}

qint64 ReadIntegerStrict(const TDValue &value)
{
    if (const auto *n = std::get_if<qint64>(&value))
        return *n;
    if (const auto *b = std::get_if<bool>(&value))
        return *b ? 1 : 0;
    if (std::holds_alternative<TDEmpty>(value))
        return 0;
    if (const auto *d = std::get_if<double>(&value)) {
        // Infinities, NaN and fractions fall through to refuse: 3.0 gives 3, 3.5 raises. The bound
        // lies just below 2^63, so the cast cannot overflow.
        if (std::isfinite(*d) && std::trunc(*d) == *d && std::abs(*d) < 9.2e18)
            return qint64(*d);
    }
    if (const auto *text = std::get_if<QString>(&value)) {
        bool ok = false;
        // The text must be an integer as written: " 12 " gives 12, while "12.0" raises although
        // the double 12.0 is accepted.
        const qint64 n = text->trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    refuse(value, "celé číslo");
}

QString ReadTextOr(const TDValue &value, const QString &defaultValue)
{
    // With null and lists gone the strict reading has nothing left to refuse, so no catch is
    // needed here, unlike in ReadFlagOr.
    return isNullOrList(value) ? defaultValue : ReadTextStrict(value);
}

bool ReadFlagOr(const TDValue &value, bool defaultValue)
{
    if (isNullOrList(value))
        return defaultValue;
    try {
        return ReadFlagStrict(value);
    } catch (const EConvertError &) {
        return defaultValue;
    }
}

TDValue EntryValue(const TDEntry &entry, qsizetype position)
{
    return position >= 0 && position < entry.size() ? entry.at(position) : TDValue(TDNull{});
}
