// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

// The desktop the forms are placed on: the primary screen's size in pixels.
class TScreen
{
public:
    int Width() const;
    int Height() const;
};

TScreen *Screen();
