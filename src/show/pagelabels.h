// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcontrol.h"
#include "tfont.h"

class TTBevel;
class TTLabel;

// The designed font of the show's texts and buttons: Verdana of the given
// height, bold unless said otherwise.
void SetDesignedFont(TFont &font, int height, bool bold = true);

// A label of a page as designed: its own font, Verdana of the given height.
TTLabel *DesignedLabel(TWinControl *parent, const QString &name, int fontHeight, TAlignment alignment, bool wordWrap);

// Aligns a control to the top of its parent below the top-aligned ones already
// there: top-aligned controls keep the order of their tops.
void StackOnTop(TControl *control);

// The horizontal line between a page's heading and its text.
TTBevel *GapLine(TWinControl *parent, const QString &name);

// The one text of a whole page (theme, justification): word-wrapped, centred
// both ways, filling the page inside its border.
TTLabel *PageText(TWinControl *page, const QString &name);
