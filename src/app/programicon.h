// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

// Gives the program's windows their icon half a second after the first frame
// is painted: the desktop shows it only beside a window, and decoding it any
// earlier would hold that frame back.
void SetProgramIconAfterFirstFrame();
