// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tfont.h"

// The font of a label: bold, in the window text colour, 11 pixels high.
class TTFontLabel : public TFont
{
public:
    TTFontLabel();
};
