// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tglyphcache.h"

#include <algorithm>

namespace {

// Keeps one glyph list per image size and drops a list once it is unused. The holder is a function
// static that stays empty until EnsureSharedGlyphCache fills it. Until then SharedGlyphCache
// returns null.
std::unique_ptr<TGlyphCache> &sharedCache()
{
    static std::unique_ptr<TGlyphCache> cache;
    return cache;
}

} // namespace

TGlyphList *TGlyphCache::ListForSize(int width, int height)
{
    for (auto it = m_sizeLists.rbegin(); it != m_sizeLists.rend(); ++it) {
        if ((*it)->Width() == width && (*it)->Height() == height)
            return it->get();
    }
    // Each list lives on the heap, so pointers given out earlier stay valid when the vector grows.
    m_sizeLists.push_back(std::make_unique<TGlyphList>(width, height));
    return m_sizeLists.back().get();
}

void TGlyphCache::ReleaseList(TGlyphList *list)
{
    // A null list, or one with slots still counted as used, is left alone.
    if (!list || list->UsedCount() != 0)
        return;
    const auto it = std::find_if(m_sizeLists.begin(), m_sizeLists.end(),
                                 [list](const std::unique_ptr<TGlyphList> &entry) { return entry.get() == list; });
    if (it != m_sizeLists.end())
        m_sizeLists.erase(it);
}

TGlyphCache *SharedGlyphCache()
{
    return sharedCache().get();
}

TGlyphCache &EnsureSharedGlyphCache()
{
    if (!sharedCache())
        sharedCache() = std::make_unique<TGlyphCache>();
    return *sharedCache();
}

void FreeSharedGlyphCache()
{
    sharedCache().reset();
}
