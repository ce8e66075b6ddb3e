// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "windowplacement.h"

#include <algorithm>

TWindowPlacement PlaceCentred(const QRect &area, const QSize &client, const QSize &frame,
                              const QSize &minimumClient, bool mayMaximise)
{
    const QSize outer = client + frame;
    TWindowPlacement placement;
    placement.MinimumClient = minimumClient;
    // An area of 1920 by 1040 at 0,0 and an outer size of 800 by 600 give 560,220. A window larger
    // than the area gets a negative offset, corrected below.
    placement.FramePosition = area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    if (outer.width() <= area.width() && outer.height() <= area.height())
        return placement;
    if (mayMaximise) {
        placement.Maximised = true;
        placement.FramePosition = area.topLeft();
        // An area of 1000 by 700 with a frame of 10 by 40 leaves 990 by 660, so a minimum of 1200
        // by 600 becomes 990 by 600. Room never goes below 0.
        const QSize room = (area.size() - frame).expandedTo(QSize(0, 0));
        placement.MinimumClient = minimumClient.boundedTo(room);
        return placement;
    }
    // The caption is what moves a window: it stays on the area.
    placement.FramePosition = QPoint(std::max(placement.FramePosition.x(), area.left()),
                                     std::max(placement.FramePosition.y(), area.top()));
    return placement;
}
