// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "phoneservice.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What a phone's page draws; each has its name on the wire, which the page knows.
enum class TPhoneScreen {
    Waiting,      // "ceka": nothing to press yet
    ChooseTeam,   // "vyber"
    Ready,        // "pripraveno": the buzzers are armed
    First,        // "prvni": this phone's team pressed first
    Beaten,       // "druzi": another team was first
    AnsweredOnce, // "odpovidal": the team answered wrong and is out of this cube
    Answers,      // "odpovedi": the markers to choose from
    Answered,     // "odpovezeno": chosen, waiting for the reveal
    AnswersShut,  // "uzavreno": too late to choose
    Result,       // "vysledek": the right marker revealed
    Wager,        // "sazka": the final's wager to type
    Wagered,      // "vsazeno"
    Ended,        // "konec": the phones were turned off
};

// Everything a phone is shown: the screen and what that screen carries.
// Fields a screen does not draw are left out of its message.
struct TPhoneShown {
    TPhoneScreen Screen = TPhoneScreen::Waiting;
    // Answers, Answered, AnswersShut, Result.
    QList<TPhoneMarker> Markers;
    std::optional<int> Chosen;
    std::optional<int> Right;
    // Wager and, while the wagers are open, Wagered: the most the team may wager.
    std::optional<qint64> Highest;
    // Wagered.
    qint64 Wager = 0;
    bool WagerOpen = false;
    // Beaten: the team that was first, and this phone's gap to it when it pressed.
    QString Winner;
    std::optional<qint64> GapMs;
};

// The state message for the phone's page, as compact JSON.
QByteArray EncodePhoneShown(const TPhoneShown &shown);

// The longest text of the room's page a phone is sent, in characters; a
// longer one is cut short with "…".
inline constexpr int MaxPhonePageText = 2000;

// The room's page for the phones: {"t": "stranka"} alone when nothing of it is
// shown, else its "druh", "cislo", "text", "odpovedi" [{"z", "text", "barva",
// "pismo"}], its picture's number "obrazek" (the page asks for
// /obrazek/NUMBER/ITS-KEY), and once revealed "spravna" and "zduvodneni".
QByteArray EncodePhonePage(const TPhonePage &page);
