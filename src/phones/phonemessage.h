// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

// The messages a phone's page may send, each a JSON object with its kind in
// "t". Anything else is not a message of ours, and closes the connection.

// The first message: the room's token or its code, and the phone's own key
// when it has been here before.
struct TPhoneHello {
    QByteArray Token;
    QByteArray Code;
    QByteArray Phone;
};

// The team the phone plays for, as the place 0 to 7.
struct TPhoneTeamChoice {
    int Team = -1;
};

// The answer to a timing exchange: its number and the phone's clock, in ms.
struct TPhoneClockReply {
    qint64 Exchange = 0;
    double PhoneMs = 0;
};

// "Vím!" touched, at the phone's clock.
struct TPhoneBuzz {
    double PhoneMs = 0;
};

// A marker touched when every team answers: the answer's place 0 to 3.
struct TPhoneAnswer {
    int Answer = -1;
};

// A wager as typed on the phone: the show reads the number, not the page.
struct TPhoneWager {
    QString Typed;
};

// The player's name, which the phone may give or change at any time; empty
// for none. One the show would refuse (see playername.h) is no message of ours.
struct TPhonePlayerName {
    QString Name;
};

using TPhoneMessage =
    std::variant<TPhoneHello, TPhoneTeamChoice, TPhoneClockReply, TPhoneBuzz, TPhoneAnswer, TPhoneWager, TPhonePlayerName>;

// The longest wager a phone may type, in characters.
inline constexpr int MaxWagerLength = 32;

// The longest message a phone may send, in UTF-8 bytes.
inline constexpr int MaxPhoneMessageBytes = 1024;

std::optional<TPhoneMessage> ParsePhoneMessage(const QString &text);
