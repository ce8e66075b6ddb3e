// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tglyphlist.h"

#include <memory>
#include <vector>

// The glyph lists of the program, one per image size.
class TGlyphCache
{
public:
    // The list for images of this size, made when there is none yet.
    TGlyphList *ListForSize(int width, int height);
    // Frees the list once none of its slots is used.
    void ReleaseList(TGlyphList *list);
    bool IsEmpty() const { return m_sizeLists.empty(); }
    const std::vector<std::unique_ptr<TGlyphList>> &SizeLists() const { return m_sizeLists; }

private:
    std::vector<std::unique_ptr<TGlyphList>> m_sizeLists;
};

// The one cache of the program: made by the first glyph that needs it and freed
// by the last glyph to go while it holds no list; none in between.
TGlyphCache *SharedGlyphCache();
TGlyphCache &EnsureSharedGlyphCache();
void FreeSharedGlyphCache();
