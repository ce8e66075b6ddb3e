// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window centred on a screen goes.
struct TWindowPlacement {
    // The top-left corner of the window's frame.
    QPoint FramePosition;
    // The area cannot hold the window with its frame: it opens maximised.
    bool Maximised = false;
    // The client's minimum size: lowered when maximised to what the area holds.
    QSize MinimumClient;

    friend bool operator==(const TWindowPlacement &, const TWindowPlacement &) = default;
};

// Centres a window of the given client size and frame (its outer size minus
// the client's) on a screen's available area. A window the area cannot hold
// opens maximised when it may, with its minimum lowered so that the whole
// window fits; one that may not (a dialog) keeps its caption on the area.
TWindowPlacement PlaceCentred(const QRect &area, const QSize &client, const QSize &frame,
                              const QSize &minimumClient, bool mayMaximise);
