// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tbuzzerbindings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>


namespace {

// Keeps the buzzers of each place and carries them to JSON and back. Bind takes a buzzer from its
// old place before adding it to the new one, so PlaceOf can stop at the first match. FromJson
// rebuilds the lists through Bind, which holds a loaded file to the same limits as a live change.
// Places count from 0 in memory and from 1 in the JSON.
constexpr int Version = 1;
// Key codes are bytes; controllers have far fewer buttons than this.
constexpr int MostKeyCode = 255;
constexpr int MostButton = 255;

// "03ab#1" passes, "03AB" does not. The empty string fails too, so an entry without a controller
// is refused.
bool isDevice(const QString &device)
{
    static const QRegularExpression identity(QStringLiteral("^[0-9a-f]{1,64}(#[0-9]{1,2})?$"));
    return identity.match(device).hasMatch();
}

// The range is tested before the cast, because converting a double outside int's range is
// undefined. 3.0 gives 3; 3.5 gives nothing.
std::optional<int> wholeIn(const QJsonValue &value, int least, int most)
{
    const double number = value.toDouble(-1e300);
    if (!value.isDouble() || number < least || number > most || number != double(int(number)))
        return std::nullopt;
    return int(number);
}

// An entry with "key" is judged as a key alone: a bad code does not fall back to its controller.
std::optional<TBuzzer> buzzerOf(const QJsonObject &object)
{
    if (object.contains(QStringLiteral("key"))) {
        const std::optional<int> key = wholeIn(object.value(QStringLiteral("key")), 1, MostKeyCode);
        return key ? std::optional(TBuzzer::OfKey(*key)) : std::nullopt;
    }
    const QString device = object.value(QStringLiteral("controller")).toString();
    const std::optional<int> button = wholeIn(object.value(QStringLiteral("button")), 0, MostButton);
    if (!isDevice(device) || !button)
        return std::nullopt;
    return TBuzzer::OfButton(device, *button);
}

} // namespace

int TBuzzerBindings::Bind(int place, const TBuzzer &buzzer)
{
    if (place < 0 || place >= Places)
        return -1;
    const int before = PlaceOf(buzzer);
    // Both refusals come before the removal below, so a move to a full place leaves the buzzer
    // where it was. The -1 here is also what a first binding returns, so callers cannot tell the
    // two apart by it.
    if (before == place || m_places[place].size() >= MostPerPlace)
        return -1;
    if (before >= 0)
        m_places[before].removeAll(buzzer);
    m_places[place].append(buzzer);
    return before;
}

void TBuzzerBindings::Clear(int place)
{
    if (place >= 0 && place < Places)
        m_places[place].clear();
}

int TBuzzerBindings::PlaceOf(const TBuzzer &buzzer) const
{
    for (int place = 0; place < Places; ++place) {
        if (m_places[place].contains(buzzer))
            return place;
    }
    return -1;
}

QList<TBuzzer> TBuzzerBindings::Buzzers(int place) const
{
    return place >= 0 && place < Places ? m_places[place] : QList<TBuzzer>();
}

bool TBuzzerBindings::IsEmpty() const
{
    return std::all_of(std::begin(m_places), std::end(m_places), [](const QList<TBuzzer> &b) { return b.isEmpty(); });
}

QByteArray TBuzzerBindings::ToJson() const
{
    QJsonArray places;
    for (int place = 0; place < Places; ++place) {
        if (m_places[place].isEmpty())
            continue;
        QJsonArray buzzers;
        for (const TBuzzer &buzzer : m_places[place]) {
            if (buzzer.Kind == TBuzzer::Key)
                buzzers.append(QJsonObject{{QStringLiteral("key"), buzzer.KeyCode}});
            else
                buzzers.append(QJsonObject{{QStringLiteral("controller"), buzzer.Device},
                                           {QStringLiteral("button"), buzzer.ButtonIndex}});
        }
        places.append(QJsonObject{{QStringLiteral("place"), place + 1}, {QStringLiteral("buzzers"), buzzers}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), Version}, {QStringLiteral("places"), places}})
        .toJson(QJsonDocument::Indented);
}

TResult<TBuzzerBindings> TBuzzerBindings::FromJson(const QByteArray &json)
{
    auto fail = [](const QString &why) -> TResult<TBuzzerBindings> { return TFailure{why}; };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return fail(QStringLiteral("není to JSON (%1 na znaku %2)").arg(error.errorString()).arg(error.offset));
    const QJsonObject object = document.object();
    if (!document.isObject() || !object.value(QStringLiteral("places")).isArray())
        return fail(QStringLiteral("nejsou v něm bzučáky týmů"));
    // A missing or non-numeric version reads as -1 and is refused.
    if (object.value(QStringLiteral("version")).toDouble(-1) != Version)
        return fail(QStringLiteral("není ve verzi %1").arg(Version));
    TBuzzerBindings bindings;
    for (const QJsonValue &value : object.value(QStringLiteral("places")).toArray()) {
        const std::optional<int> place = wholeIn(value.toObject().value(QStringLiteral("place")), 1, Places);
        if (!place)
            continue;
        for (const QJsonValue &buzzer : value.toObject().value(QStringLiteral("buzzers")).toArray()) {
            // Without the PlaceOf test Bind would move a repeated buzzer to the later place; with
            // it the first place listed keeps it. Buzzers beyond MostPerPlace are dropped by Bind
            // without failing the load.
            if (const std::optional<TBuzzer> read = buzzerOf(buzzer.toObject()); read && bindings.PlaceOf(*read) < 0)
                bindings.Bind(*place - 1, *read);
        }
    }
    return bindings;
}
