// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcanvas.h"

// The frame of an owner-drawn push button for its item state (ODS_SELECTED,
// ODS_FOCUS, ODS_DISABLED): a one-pixel window-frame rectangle while it is
// active or focused; inside it a shadow rectangle while it is down, else the
// raised (inactive when disabled) push-button frame. rect shrinks to what the
// frame leaves inside.
void DrawButtonFrame(TCanvas &canvas, TRect &rect, unsigned itemState, bool active);
