// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "result.h"

#include <QString>

// A key typed in another window of the show, to be handed on as if typed in
// the show's own.
struct TShowKeyEvent {
    bool Press = true;
    int Key = 0;
    int Modifiers = 0;
    quint32 ScanCode = 0;
    quint32 VirtualKey = 0;
    quint32 NativeModifiers = 0;
    QString Text;
    bool AutoRepeat = false;
    int Count = 1;
};

// What a view may ask of the show, as its own buttons and keys would do it.
// The show that plays implements it; the model hands a request on to it, or
// drops it when no show plays any more.
class TShowActions
{
public:
    virtual ~TShowActions() = default;

    // "?", "zpět" and the logo, each only where the show shows it.
    virtual void PressAnswer() = 0;
    virtual void PressBack() = 0;
    virtual void PressTopics() = 0;
    // The topic's cubes (from 0), from any page; the cube of the chosen
    // topic, from its cubes or from one of its pages.
    virtual void OpenTopic(int index) = 0;
    virtual void OpenCubeOfTopic(qint64 cube) = 0;
    virtual bool TypeKey(const TShowKeyEvent &event) = 0;
    virtual bool AwardTeam(int team) = 0;
    virtual bool PenaliseTeam(int team) = 0;
    virtual void RearmBuzzers() = 0;
    virtual bool AnswerFor(int team, int answer) = 0;
    virtual bool ClearAnswer(int team) = 0;
    // Empty when the wager was taken, else why not.
    virtual QString WagerFor(int team, const QString &typed) = 0;
    virtual void CloseWagers() = 0;
    virtual bool JudgeFinal(int team, bool right) = 0;
    virtual void StopPhones() = 0;
    virtual void SetQrAddress(int index) = 0;
    // A player taken out of the team (see TPhoneService::RemovePlayer), and the host's consent to them all.
    virtual void RemovePlayer(int team, const QString &name) = 0;
    virtual void AllowRemoved() = 0;
    // The game as it stands kept among the played games: the kept file, empty
    // when there is no game or no point was awarded in it, or why it could not be kept.
    virtual TResult<QString> KeepGame() = 0;
};
