// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcolor.h"
#include "trect.h"

#include <QFlags>

class TCanvas;

enum TDDirection { ddiLeft = 0x1, ddiRight = 0x2, ddiTop = 0x4, ddiBottom = 0x8 };
Q_DECLARE_FLAGS(TDDirections, TDDirection)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDDirections)

constexpr TDDirections AllSides = ddiLeft | ddiRight | ddiTop | ddiBottom;

// Draws width one-pixel rings inside rect, the left and top sides in topColor,
// the right and bottom ones in bottomColor, a side not in sides in hiddenColor,
// and leaves in rect the area inside the rings. Without ddiTop the top edge
// never moves inward. With corners the left line also covers the bottom-left
// corner pixel.
void DrawFrameSides(TCanvas &canvas, TRect &rect, TColor topColor, TColor bottomColor, TColor hiddenColor, int width,
                    TDDirections sides, bool corners);
