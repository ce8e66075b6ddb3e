// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tbitmap.h"
#include "trect.h"

#include <QPoint>
#include <QString>

#include <array>
#include <functional>

class TCanvas;
class TGlyphList;

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// The cells of a glyph bitmap, side by side, in this order.
enum GlyphState { gsUp, gsDisabled, gsDown, gsExclusive, gsHot };

// Where PlaceGlyphAndText puts the glyph's top-left corner and the caption.
struct TGlyphPlacement {
    QPoint GlyphPos;
    TRect TextBounds;
};

// The glyph bitmap of a bitmap button and the pictures prepared from it: each
// state's picture is cut out (or, for disabled, computed) once and kept in the
// shared cache's list for the cell size.
class TButtonGlyph
{
public:
    TButtonGlyph();
    TButtonGlyph(const TButtonGlyph &) = delete;
    TButtonGlyph &operator=(const TButtonGlyph &) = delete;
    ~TButtonGlyph();

    const TBitmap &SourceBitmap() const { return m_sourceBitmap; }
    TGlyphList *CachedList() const { return m_cachedList; }
    int StateImage(GlyphState state) const { return m_stateImages[state]; }
    TColor MaskColor() const { return m_maskColor; }
    int GlyphCount() const { return m_glyphCount; }

    // Copies bitmap (none: empty); a bitmap whose width is a whole multiple of
    // its height gives that many cells, or 1 beyond 1..5.
    void AssignBitmap(const TBitmap *bitmap);
    void ChangeGlyphCount(int count);
    // The list index of the state's picture, made on first use; -1 for none.
    int ImageForState(GlyphState state);

    TGlyphPlacement PlaceGlyphAndText(TCanvas &canvas, const TRect &client, const QString &caption,
                                      TButtonLayout layout, int margin, int spacing, unsigned flags) const;
    void DrawGlyphImage(TCanvas &canvas, QPoint pos, GlyphState state, bool transparent);
    void DrawCaption(TCanvas &canvas, const QString &caption, TRect textBounds, GlyphState state, unsigned flags) const;
    TRect DrawFace(TCanvas &canvas, const TRect &client, const QString &caption, TButtonLayout layout, int margin,
                   int spacing, GlyphState state, bool transparent, unsigned flags);

    std::function<void()> OnBitmapChange;

private:
    void bitmapChanged(TBitmap *sender);
    void dropImages();

    TBitmap m_sourceBitmap;
    TGlyphList *m_cachedList = nullptr;
    std::array<int, 5> m_stateImages{-1, -1, -1, -1, -1};
    TColor m_maskColor = 0x008080;
    int m_glyphCount = 1;
};
