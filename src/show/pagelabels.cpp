// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "pagelabels.h"

#include "showscale.h"
#include "ttbevel.h"
#include "ttlabel.h"

#include <algorithm>

// Builds the labels and lines that pages are made of, with one font and one way of stacking.
// DesignedLabel sets up a label that PageText then stretches over the page, and GapLine relies on
// StackOnTop to land under what the page already holds.
void SetDesignedFont(TFont &font, int height, bool bold)
{
    font.SetName(QStringLiteral("Verdana"));
    font.SetHeight(height);
    font.SetPitch(fpFixed);
    font.SetStyle(bold ? TFontStyles(fsBold) : TFontStyles());
}

TTLabel *DesignedLabel(TWinControl *parent, const QString &name, int fontHeight, TAlignment alignment, bool wordWrap)
{
    auto *label = new TTLabel(parent);
    label->SetName(name);
    SetDesignedFont(label->Font(), fontHeight);
    label->SetAlignment(alignment);
    label->SetWordWrap(wordWrap);
    return label;
}

void StackOnTop(TControl *control)
{
    int top = 0;
    for (const TControl *sibling : control->Parent()->Controls()) {
        // The lowest bottom edge wins: siblings ending at 40 and 46 give a top of 46.
        if (sibling != control && sibling->Align() == alTop)
            top = std::max(top, sibling->Top() + sibling->Height());
    }
    // The position is set before the alignment, which orders controls by their tops. The width of
    // 10 is provisional, as alTop stretches the control.
    control->SetBounds(0, top, 10, control->Height());
    control->SetAlign(alTop);
}

TTBevel *GapLine(TWinControl *parent, const QString &name)
{
    auto *bevel = new TTBevel(parent);
    bevel->SetName(name);
    bevel->SetShape(bsHorzLine);
    // Set before stacking, because StackOnTop keeps the height it finds.
    bevel->SetHeight(Designed::GapLineHeight);
    StackOnTop(bevel);
    return bevel;
}

TTLabel *PageText(TWinControl *page, const QString &name)
{
    TTLabel *label = DesignedLabel(page, name, -Designed::HeadingFont, taCenter, true);
    label->SetAutoSize(false);
    label->SetLayout(tlCenter);
    label->SetColor(clSilver);
    label->SetAlign(alClient);
    return label;
}
