// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "drawbuttonframe.h"

#include "drawframe.h"

// Draws a push button's frame from the outside in, each step shrinking rect so that the next one,
// and finally the caller's content, lands inside it.
void DrawButtonFrame(TCanvas &canvas, TRect &rect, unsigned itemState, bool active)
{
    const bool down = itemState & ODS_SELECTED;
    // DFCS_ADJUSTRECT has DrawFrameControl shrink rect itself, as Inflate does after the plain
    // rectangles.
    unsigned frame = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
    if (down)
        frame |= DFCS_PUSHED;
    if (itemState & ODS_DISABLED)
        frame |= DFCS_INACTIVE;

    if (active || (itemState & ODS_FOCUS)) {
        canvas.Pen().Color = clWindowFrame;
        canvas.Pen().Width = 1;
        canvas.Brush().Style = bsClear;
        canvas.Rectangle(rect);
        rect.Inflate(-1, -1);
    }
    if (down) {
        canvas.Pen().Color = clBtnShadow;
        canvas.Pen().Width = 1;
        canvas.Brush().SetColor(clBtnFace);
        canvas.Rectangle(rect);
        rect.Inflate(-1, -1);
    } else {
        DrawFrameControl(canvas, rect, DFC_BUTTON, frame);
    }
}
