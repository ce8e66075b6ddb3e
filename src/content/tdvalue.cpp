// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tdvalue.h"

#include "valuelist.h"

namespace {

// Joins several lambdas into one object with overloaded call operators, so that std::visit picks
// the one for the kind the variant holds.
template<class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Lets the template arguments be deduced from the lambdas, whose types cannot be written out.
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Gives nullopt for a value without a text form, which keeps null and lists apart from TDEmpty,
// whose text is empty. Doubles get at most 15 significant digits, so 0.1 + 0.2 reads as 0.3.
std::optional<QString> toText(const TDValue &value)
{
    return std::visit(Overloaded{
                          [](TDEmpty) -> std::optional<QString> { return QString(); },
                          [](TDNull) -> std::optional<QString> { return std::nullopt; },
                          [](bool b) -> std::optional<QString> {
                              return b ? QStringLiteral("True") : QStringLiteral("False");
                          },
                          [](qint64 n) -> std::optional<QString> { return QString::number(n); },
                          [](double d) -> std::optional<QString> { return QString::number(d, 'g', 15); },
                          [](const QString &s) -> std::optional<QString> { return s; },
                          [](const QStringList &) -> std::optional<QString> { return std::nullopt; },
                      },
                      value);
}

bool isNumber(const TDValue &value)
{
    return std::holds_alternative<qint64>(value) || std::holds_alternative<double>(value);
}

// Call it only after isNumber: std::get throws for a value of another kind.
double toDouble(const TDValue &value)
{
    if (const auto *n = std::get_if<qint64>(&value))
        return double(*n);
    return std::get<double>(value);
}

} // namespace

TDValue ListValue(const ValueList &list)
{
    // Only a missing list becomes null; a list without items stays a list.
    if (!list)
        return TDNull{};
    return *list;
}

QString ValueToText(const TDValue &value, const QString &defaultValue)
{
    return toText(value).value_or(defaultValue);
}

bool ValueToBool(const TDValue &value, bool defaultValue)
{
    return std::visit(Overloaded{
                          [](TDEmpty) { return false; },
                          [=](TDNull) { return defaultValue; },
                          [](bool b) { return b; },
                          [](qint64 n) { return n != 0; },
                          [](double d) { return d != 0.0; },
                          [=](const QString &s) {
                              const QString t = s.trimmed();
                              if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                                  return true;
                              if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                                  return false;
                              bool ok = false;
                              const double d = t.toDouble(&ok);
                              // Tried after the two words: "0.0" gives false and "2" true. An
                              // empty text is no number and gives the default, whereas TDEmpty
                              // gives false.
                              return ok ? d != 0.0 : defaultValue;
                          },
                          [=](const QStringList &) { return defaultValue; },
                      },
                      value);
}

bool ValuesEqual(const TDValue &a, const TDValue &b)
{
    // Must come before the comparison of kinds, as an integer and a double differ in kind: 1
    // equals 1.0.
    if (isNumber(a) && isNumber(b))
        return toDouble(a) == toDouble(b);
    if (a.index() == b.index()) {
        // Nulls have no text, so the comparison at the end would call two of them unequal.
        if (std::holds_alternative<TDEmpty>(a) || std::holds_alternative<TDNull>(a))
            return true;
        if (const auto *s = std::get_if<QString>(&a))
            return QString::compare(*s, std::get<QString>(b), Qt::CaseInsensitive) == 0;
    }
    // Reached by mixed pairs and by kinds not settled above. The integer 1 equals the text "1",
    // and true equals "TRUE" but not 1, because its text is "True". A list has no text and so
    // equals nothing here.
    const std::optional<QString> ta = toText(a);
    const std::optional<QString> tb = toText(b);
    return ta && tb && QString::compare(*ta, *tb, Qt::CaseInsensitive) == 0;
}

bool SameValueText(const TDValue &a, const TDValue &b)
{
    const bool nullA = std::holds_alternative<TDNull>(a);
    const bool nullB = std::holds_alternative<TDNull>(b);
    const bool listA = std::holds_alternative<QStringList>(a);
    const bool listB = std::holds_alternative<QStringList>(b);
    // Without this test null would pass for TDEmpty, since both give an empty text below.
    if (nullA != nullB || listA != listB)
        return false;
    auto text = [](const TDValue &v) {
        if (const auto *list = std::get_if<QStringList>(&v))
            return JoinValues(*list, QStringLiteral(";"), QString(), QString());
        return ValueToText(v, QString());
    };
    // Case counts here, unlike in ValuesEqual: true and the text "true" differ, as the boolean
    // reads "True".
    return text(a) == text(b);
}

int BoolToInt(bool value)
{
    return value ? 1 : 0;
}
