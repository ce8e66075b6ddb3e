// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tmediaplayer.h"

// The platform's media player under the program's name.
class TTMediaPlayer : public TMediaPlayer
{
    Q_OBJECT

public:
    using TMediaPlayer::TMediaPlayer;
};
