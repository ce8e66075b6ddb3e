// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tgame.h"

#include <QObject>

#include <memory>

class TShowModel;

// Keeps in the game what its report needs as the show plays it: a cube's
// question and right answer when its page first opens, the first press's
// time after the opening, and each team's answer when every team answered.
// It listens to the model alone; the game's scores are not its business.
class TGameRecorder : public QObject
{
    Q_OBJECT

public:
    TGameRecorder(std::shared_ptr<TShowModel> model, TGame *game, QObject *parent = nullptr);

signals:
    // The game's record changed: its file is due to be written.
    void recorded();

private:
    void cubeOpened();
    void pageFilled();
    void buzzed();
    void answered();
    // The play of the open cube, to change; null when none is recorded yet.
    TCubePlay *openPlay();

    std::shared_ptr<TShowModel> m_model;
    TGame *m_game = nullptr;
    // A cube opened for the first time whose page's texts are yet to be read.
    bool m_pending = false;
    // The cube's first arming's start, on the buzzers' clock, once nobody pressed yet.
    qint64 m_armedAt = 0;
};
