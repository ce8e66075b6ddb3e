// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcontrol.h"
#include "tevents.h"
#include "tobjectlist.h"

#include <functional>

class TStringList;
class TWinControl;

// Creates one button inside the given panel; the grid names and places it.
using TControlClass = std::function<TControl *(TWinControl *parent)>;

using TControlList = TObjectList<TControl>;

// Frees the list's controls from the last to the first and empties the list.
void FreeOwnedControls(TControlList *list);

// Lays out a grid of buttons in panel: rows from startRow on, each with columns
// buttons left-aligned, or with pyramid the row number's count of buttons
// centred. Buttons are numbered from 1 in reading order; the number is the
// tag, the caption is captions' entry number - 1 or "%d.". The list is emptied
// first and owns the new buttons.
//
// Only buttons that can be seen are built: none with columns or rows below 1,
// none without area, none outside the panel, and with a cap above 0 none whose
// number exceeds it; so absurd numbers neither freeze nor flood the page.
void BuildButtonGrid(TWinControl *panel, const TControlClass &buttonClass, TControlList *list, TColor hoverColor,
                     TColor backColor, const TStringList *captions, bool pyramid, int startRow, int verticalGap,
                     int horizontalGap, int rows, int columns, const TNotifyEvent &onClick, int cap = 0);

// BuildButtonGrid keeping the list's buttons: each is given the name, place,
// caption, tag, click and colours that a new button in its position would get,
// and shown; only the buttons beyond the list's are made, and those the grid
// no longer needs are freed. A big grid changes at a fraction of the cost.
void RebuildButtonGrid(TWinControl *panel, const TControlClass &buttonClass, TControlList *list, TColor hoverColor,
                       TColor backColor, const TStringList *captions, bool pyramid, int startRow, int verticalGap,
                       int horizontalGap, int rows, int columns, const TNotifyEvent &onClick, int cap = 0);

// The vertical gap of a one-column topic grid: the designed gap while it leaves
// every button lineHeight high (up to four topics at the designed font), else
// the largest smaller gap that does, or -1 when even no gap does.
int TopicGridGap(int panelHeight, int borderWidth, int topics, int lineHeight, int designedGap);
