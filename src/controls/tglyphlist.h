// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "timagelist.h"

#include <QBitArray>

// An image list whose slots are handed out and given back: a released slot
// keeps its image and is the first to be handed out again.
class TGlyphList : public TImageList
{
public:
    TGlyphList(int width, int height);

    // The first free slot, the list growing by an empty image when none is free.
    int TakeFreeSlot();
    // A free slot holding bitmap masked with maskColor; counts as used.
    int AddGlyphImage(const TBitmap &bitmap, TColor maskColor);
    void ReleaseSlot(int index);

    const QBitArray &SlotUsed() const { return m_slotUsed; }
    int UsedCount() const { return m_usedCount; }

private:
    QBitArray m_slotUsed;
    int m_usedCount = 0;
};
