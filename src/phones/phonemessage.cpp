// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "phonemessage.h"

#include "playername.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Tokens, codes and keys are short ASCII; anything longer or stranger is not one.
constexpr int MaxSecretLength = 64;

// An absent key gives an empty array and a malformed value gives nothing, so ParsePhoneMessage can
// tell "not sent" from "refuse the message". A key sent as null is not absent: it is no string, so
// it is refused.
std::optional<QByteArray> secret(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return QByteArray();
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    if (text.size() > MaxSecretLength)
        return std::nullopt;
    for (const QChar c : text) {
        // From "!" to "~": printable ASCII without the space, so toLatin1 below loses no
        // character.
        if (c.unicode() < 0x21 || c.unicode() > 0x7e)
            return std::nullopt;
    }
    return text.toLatin1();
}

std::optional<double> time(const QJsonObject &object)
{
    const QJsonValue value = object.value(QLatin1StringView("c"));
    // A missing "c" is Undefined, which is no double, so it is refused here as well.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

// Takes a JSON number as an integer from `low` to `high`, both included. JSON does not tell
// integers from fractions, so 2.0 passes as 2 while 2.5 is refused.
std::optional<qint64> whole(const QJsonObject &object, QLatin1StringView key, qint64 low, qint64 high)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is checked before the cast, because converting a double that does not fit in
    // qint64 is undefined.
    if (number != std::floor(number) || number < double(low) || number > double(high))
        return std::nullopt;
    return qint64(number);
}

} // namespace

std::optional<TPhoneMessage> ParsePhoneMessage(const QString &text)
{
    // Counted in UTF-8 bytes, not in QString's units: 600 times "é" is 1200 bytes and is refused.
    // It comes before the parsing, so the parser never gets an overlong text.
    if (text.toUtf8().size() > MaxPhoneMessageBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // A "t" that is missing or not a string becomes an empty string, which matches no kind and
    // ends at the last return.
    const QString kind = object.value(QLatin1StringView("t")).toString();
    if (kind == QLatin1StringView("ahoj")) {
        const auto token = secret(object, QLatin1StringView("token"));
        const auto code = secret(object, QLatin1StringView("kod"));
        const auto phone = secret(object, QLatin1StringView("telefon"));
        // A token or a code must be there, and either will do; the phone's key may be empty, as on
        // a first visit. One malformed field refuses the whole hello, even beside a good token.
        if (!token || !code || !phone || (token->isEmpty() && code->isEmpty()))
            return std::nullopt;
        return TPhoneHello{*token, *code, *phone};
    }
    if (kind == QLatin1StringView("tym")) {
        const auto team = whole(object, QLatin1StringView("tym"), 0, 7);
        if (!team)
            return std::nullopt;
        return TPhoneTeamChoice{int(*team)};
    }
    if (kind == QLatin1StringView("cas")) {
        // Every integer up to 2^52 is exact in a double, so the number comes back unrounded.
        const auto exchange = whole(object, QLatin1StringView("n"), 0, qint64(1) << 52);
        const auto phoneMs = time(object);
        if (!exchange || !phoneMs)
            return std::nullopt;
        return TPhoneClockReply{*exchange, *phoneMs};
    }
    if (kind == QLatin1StringView("vim")) {
        const auto phoneMs = time(object);
        if (!phoneMs)
            return std::nullopt;
        return TPhoneBuzz{*phoneMs};
    }
    if (kind == QLatin1StringView("odp")) {
        const auto answer = whole(object, QLatin1StringView("o"), 0, 3);
        if (!answer)
            return std::nullopt;
        return TPhoneAnswer{int(*answer)};
    }
    if (kind == QLatin1StringView("sazka")) {
        const QJsonValue typed = object.value(QLatin1StringView("s"));
        // Only type and length are checked: an empty wager or one that is no number still passes
        // on as typed.
        if (!typed.isString() || typed.toString().size() > MaxWagerLength)
            return std::nullopt;
        return TPhoneWager{typed.toString()};
    }
    if (kind == QLatin1StringView("jmeno")) {
        const QJsonValue typed = object.value(QLatin1StringView("jmeno"));
        const std::optional<QString> name = typed.isString() ? PlayerName(typed.toString()) : std::nullopt;
        if (!name)
            return std::nullopt;
        return TPhonePlayerName{*name};
    }
    return std::nullopt;
}
