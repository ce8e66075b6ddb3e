// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "drawtext.h"
#include "tcanvas.h"

// What disabled text must look like, drawn the plain way: the text in button
// highlight one pixel right and down, then in button shadow at its place.
inline void DrawEmbossedReference(TCanvas &canvas, const QString &text, TRect place, unsigned flags)
{
    canvas.SetBkMode(TRANSPARENT);
    TRect shifted = place;
    shifted.Offset(1, 1);
    canvas.Font().SetColor(clBtnHighlight);
    DrawText(canvas, text, shifted, flags);
    canvas.Font().SetColor(clBtnShadow);
    DrawText(canvas, text, place, flags);
}
