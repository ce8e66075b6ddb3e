// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcolor.h"
#include "trect.h"

#include <QString>

class TCanvas;

constexpr unsigned DFC_BUTTON = 4;
constexpr unsigned DFCS_BUTTONPUSH = 0x10;
constexpr unsigned DFCS_INACTIVE = 0x100;
constexpr unsigned DFCS_PUSHED = 0x200;
constexpr unsigned DFCS_ADJUSTRECT = 0x2000;

// Item state bits of an owner-drawn button.
constexpr unsigned ODS_SELECTED = 0x1;
constexpr unsigned ODS_DISABLED = 0x4;
constexpr unsigned ODS_FOCUS = 0x10;

// Draws the push-button frame (DFC_BUTTON with DFCS_BUTTONPUSH) into rect: two
// bevel rings, raised or, with DFCS_PUSHED, sunk, and the face in button face.
// DFCS_INACTIVE draws the frame as raised. With DFCS_ADJUSTRECT rect becomes the
// area inside the frame. Returns false for any other kind of frame.
bool DrawFrameControl(TCanvas &canvas, TRect &rect, unsigned type, unsigned state);

// Draws width rings inside rect, the top and left sides in topColor, the right
// and bottom ones in bottomColor, and leaves rect as the area inside them: the
// platform's three-dimensional frame.
void Frame3D(TCanvas &canvas, TRect &rect, TColor topColor, TColor bottomColor, int width);

// Draws text embossed as the desktop draws disabled text: DrawText in button
// highlight with rect moved one pixel right and down, then in button shadow in
// rect. The canvas keeps its font colour.
void DrawEmbossedText(TCanvas &canvas, const QString &text, TRect rect, unsigned flags);

// A disabled caption on one line at (x, y), with "&" drawn as it stands.
void DrawDisabledText(TCanvas &canvas, int x, int y, const QString &text);
