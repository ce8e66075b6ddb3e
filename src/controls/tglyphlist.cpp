// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tglyphlist.h"

// Hands out image slots, lowest free index first, with one bit per slot telling whether it is
// taken.
TGlyphList::TGlyphList(int width, int height)
    : TImageList(width, height)
{
}

int TGlyphList::TakeFreeSlot()
{
    int index = 0;
    while (index < m_slotUsed.size() && m_slotUsed.testBit(index))
        ++index;
    if (index == m_slotUsed.size()) {
        index = AddEmpty();
        // The added bit starts clear. With slots 0 to 2 taken and a new image at index 3, the bits
        // grow to 4.
        m_slotUsed.resize(index + 1);
    }
    m_slotUsed.setBit(index);
    return index;
}

int TGlyphList::AddGlyphImage(const TBitmap &bitmap, TColor maskColor)
{
    const int index = TakeFreeSlot();
    ReplaceMasked(index, bitmap, maskColor);
    ++m_usedCount;
    return index;
}

void TGlyphList::ReleaseSlot(int index)
{
    // The bit test makes a second release of a slot do nothing, so the count drops once.
    if (index < 0 || index >= m_slotUsed.size() || !m_slotUsed.testBit(index))
        return;
    m_slotUsed.clearBit(index);
    --m_usedCount;
}
