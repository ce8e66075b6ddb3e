// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "drawframe.h"

#include "drawtext.h"
#include "tcanvas.h"

namespace {

// Right and Bottom lie just outside the rectangle. The first two strips stop one pixel short, so
// the top-right and bottom-left corners take bottomRight: for {0, 0, 10, 10} the top strip covers
// x 0 to 8 and the right strip all of x 9.
void ring(TCanvas &canvas, const TRect &r, TColor topLeft, TColor bottomRight)
{
    canvas.FillRect({r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
    canvas.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom - 1}, topLeft);
    canvas.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
    canvas.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

} // namespace

bool DrawFrameControl(TCanvas &canvas, TRect &rect, unsigned type, unsigned state)
{
    // The low byte holds the kind of button and the higher bits are flags, so a pushed button,
    // 0x210, still matches 0x10.
    if (type != DFC_BUTTON || (state & 0xFF) != DFCS_BUTTONPUSH)
        return false;

    TRect r = rect;
    if (state & DFCS_PUSHED) {
        ring(canvas, r, cl3DDkShadow, clBtnHighlight);
        r.Inflate(-1, -1);
        ring(canvas, r, clBtnShadow, cl3DLight);
    } else {
        ring(canvas, r, clBtnHighlight, cl3DDkShadow);
        r.Inflate(-1, -1);
        ring(canvas, r, cl3DLight, clBtnShadow);
    }
    // The second step inwards clears both rings: {0, 0, 20, 10} leaves {2, 2, 18, 8} for the face
    // and for DFCS_ADJUSTRECT.
    r.Inflate(-1, -1);
    canvas.FillRect(r, clBtnFace);
    if (state & DFCS_ADJUSTRECT)
        rect = r;
    return true;
}

void Frame3D(TCanvas &canvas, TRect &rect, TColor topColor, TColor bottomColor, int width)
{
    // A width larger than the rectangle can hold ends early, once rect is empty.
    for (int i = 0; i < width && !rect.IsEmpty(); ++i) {
        ring(canvas, rect, topColor, bottomColor);
        rect.Inflate(-1, -1);
    }
}

void DrawEmbossedText(TCanvas &canvas, const QString &text, TRect rect, unsigned flags)
{
    const TColor oldColor = canvas.Font().Color();
    TRect shifted = rect;
    shifted.Offset(1, 1);
    // The highlight goes first, so that the shadow text lies over it where the two overlap.
    canvas.Font().SetColor(clBtnHighlight);
    DrawText(canvas, text, shifted, flags);
    canvas.Font().SetColor(clBtnShadow);
    DrawText(canvas, text, rect, flags);
    canvas.Font().SetColor(oldColor);
}

void DrawDisabledText(TCanvas &canvas, int x, int y, const QString &text)
{
    // In OPAQUE mode DrawText fills behind each line, and the second pass would cover most of the
    // highlight.
    const int oldMode = canvas.SetBkMode(TRANSPARENT);
    const unsigned flags = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;
    TRect extent{x, y, x, y};
    DrawText(canvas, text, extent, flags | DT_CALCRECT);
    DrawEmbossedText(canvas, text, extent, flags);
    canvas.SetBkMode(oldMode);
}
