// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "drawframesides.h"

#include "tcanvas.h"

// Draws a frame as nested one-pixel rings, each of four lines coloured by side, and hands back the
// area inside them. For example, a rect from 0 to 10 with all sides and width 2 comes back as 2 to
// 8.
void DrawFrameSides(TCanvas &canvas, TRect &rect, TColor topColor, TColor bottomColor, TColor hiddenColor, int width,
                    TDDirections sides, bool corners)
{
    auto colour = [&](TDDirection side, TColor shown) { return sides.testFlag(side) ? shown : hiddenColor; };
    canvas.Pen().Width = 1;
    // Inside the loop Right and Bottom are the last pixels of the frame, not the edges past it;
    // the end of the function turns them back.
    rect.Right -= 1;
    rect.Bottom -= 1;
    for (int ring = 0; ring < width; ++ring) {
        const int l = rect.Left;
        const int t = rect.Top;
        const int r = rect.Right;
        const int b = rect.Bottom;

        canvas.Pen().Color = colour(ddiLeft, topColor);
        canvas.MoveTo(l, corners ? b + 1 : b);
        canvas.LineTo(l, t - 1);
        canvas.Pen().Color = colour(ddiTop, topColor);
        canvas.MoveTo(l + 1, t);
        canvas.LineTo(r, t);
        canvas.Pen().Color = colour(ddiRight, bottomColor);
        canvas.MoveTo(r, t);
        canvas.LineTo(r, b);
        canvas.Pen().Color = colour(ddiBottom, bottomColor);
        canvas.MoveTo(r, b);
        canvas.LineTo(corners ? l : (sides.testFlag(ddiLeft) ? l - 1 : l - 2), b);

        rect.Inflate(-1, -1);
        // Takes back the Inflate at the top, so every ring starts at the same row.
        if (!sides.testFlag(ddiTop))
            rect.Top -= 1;
    }
    rect.Right += 1;
    rect.Bottom += 1;
}
