// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tbuttonglyph.h"

#include "drawframe.h"
#include "drawtext.h"
#include "tcanvas.h"
#include "tglyphcache.h"

// Draws a button's glyph and caption, with the glyph's state images rendered on demand and kept in
// a glyph cache shared between buttons. The source bitmap is a row of equally wide cells, and
// ImageForState turns a cell into a cached image the first time a state is drawn. Any change of
// the bitmap or of the cell count drops these images, so the next drawing renders them anew.
// DrawFace is the whole path: it places glyph and text, then draws both.
TButtonGlyph::TButtonGlyph()
{
    m_sourceBitmap.OnChange = [this](TBitmap *sender) { bitmapChanged(sender); };
    EnsureSharedGlyphCache();
}

TButtonGlyph::~TButtonGlyph()
{
    // The handler captures this, so it is taken off before the members are torn down.
    m_sourceBitmap.OnChange = nullptr;
    dropImages();
    // Checked after dropImages has given back this glyph's slots, so the last user frees the
    // cache.
    if (TGlyphCache *cache = SharedGlyphCache(); cache && cache->IsEmpty())
        FreeSharedGlyphCache();
}

// Gives back the cached images and forgets them. The slots go before the list, because their
// indices mean something only in that list; -1 and null then make ImageForState fetch a list and
// render again.
void TButtonGlyph::dropImages()
{
    for (int &index : m_stateImages) {
        if (index != -1 && m_cachedList)
            m_cachedList->ReleaseSlot(index);
        index = -1;
    }
    if (TGlyphCache *cache = SharedGlyphCache())
        cache->ReleaseList(m_cachedList);
    m_cachedList = nullptr;
}

void TButtonGlyph::bitmapChanged(TBitmap *sender)
{
    if (sender != &m_sourceBitmap)
        return;
    m_maskColor = m_sourceBitmap.TransparentColor();
    dropImages();
    if (OnBitmapChange)
        OnBitmapChange();
}

// Takes a copy of the bitmap, or an empty one for null, and guesses the cell count from square
// cells: 64 by 16 gives 4. A width that is no multiple of the height leaves the count as it was.
void TButtonGlyph::AssignBitmap(const TBitmap *bitmap)
{
    dropImages();
    m_sourceBitmap.Assign(bitmap ? *bitmap : TBitmap());
    if (bitmap && bitmap->Height() > 0) {
        m_maskColor = bitmap->TransparentColor();
        if (bitmap->Width() % bitmap->Height() == 0) {
            int count = bitmap->Width() / bitmap->Height();
            // More than five cells, or none, is read as a single picture: 96 by 16 would be six,
            // so it counts as one.
            if (count > 5 || count < 1)
                count = 1;
            ChangeGlyphCount(count);
        }
    }
}

void TButtonGlyph::ChangeGlyphCount(int count)
{
    // Refusing zero and less matters because the count divides the bitmap's width when images are
    // rendered and placed.
    if (count == m_glyphCount || count <= 0)
        return;
    dropImages();
    m_glyphCount = count;
    // Handled like a change of the bitmap itself, so the owner is told through OnBitmapChange.
    bitmapChanged(&m_sourceBitmap);
}

int TButtonGlyph::ImageForState(GlyphState state)
{
    // Without a third cell there is no separate pressed picture, so the up image and its cache
    // slot serve both states.
    if (state == gsDown && m_glyphCount < 3)
        state = gsUp;
    if (state < gsUp || state > gsHot)
        return -1;
    if (m_stateImages[state] != -1)
        return m_stateImages[state];
    if (m_sourceBitmap.Width() == 0 && m_sourceBitmap.Height() == 0)
        return -1;
    const int cw = m_sourceBitmap.Width() / m_glyphCount;
    const int ch = m_sourceBitmap.Height();
    // One list serves all states, as their cells have one size; it is kept until dropImages.
    if (!m_cachedList)
        m_cachedList = EnsureSharedGlyphCache().ListForSize(cw, ch);

    TBitmap picture(cw, ch);
    picture.FillRect({0, 0, cw, ch}, clBtnFace);
    // A state without a cell of its own uses the first one.
    const int cell = state < m_glyphCount ? state : 0;
    const TRect source{cell * cw, 0, (cell + 1) * cw, ch};
    if (state != gsDisabled) {
        picture.CopyRect(0, 0, m_sourceBitmap, source);
        const TColor mask = m_sourceBitmap.TransparentMode() == tmFixed ? m_maskColor : clDefault;
        m_stateImages[state] = m_cachedList->AddGlyphImage(picture, mask);
    } else if (m_glyphCount > 1) {
        // The bitmap's own disabled cell, in the colours of the desktop's buttons.
        TBitmap own(m_sourceBitmap);
        own.MakeDeviceDependent();
        picture.CopyRect(0, 0, own, source);
        // The masks are made from this untouched copy: made from picture, they could also catch
        // pixels an earlier round had just recoloured, should a desktop colour equal a later
        // source colour.
        const TBitmap original(picture);
        const std::pair<TColor, TColor> recolourings[] = {
            {clWhite, clBtnHighlight}, {0x808080, clBtnShadow}, {QColorToColor(ColorToQColor(m_maskColor)), clBtnFace}};
        for (const auto &[from, to] : recolourings) {
            TBitmap mask(original);
            // The brush colour decides which pixels the monochrome conversion singles out, so it
            // is set first.
            mask.Brush().Color = from;
            mask.SetMonochrome(true);
            picture.PaintBrushThroughMask(0, 0, mask, to);
        }
        m_stateImages[state] = m_cachedList->AddGlyphImage(picture, clDefault);
    } else {
        // One cell: its dark parts embossed, highlight below and right, shadow on top.
        TBitmap mask(m_sourceBitmap);
        mask.MakeDeviceDependent();
        mask.Brush().Color = clBlack;
        mask.SetWidth(cw);
        // A bitmap that is monochrome already goes to colour and back, so that it too is converted
        // with the colours set here.
        if (mask.Monochrome()) {
            mask.SetFontColor(clWhite);
            mask.SetMonochrome(false);
            mask.Brush().Color = clWhite;
        }
        mask.SetMonochrome(true);
        // The highlight goes first; painted second, it would cover parts of the shadow.
        picture.PaintBrushThroughMask(1, 1, mask, clBtnHighlight);
        picture.PaintBrushThroughMask(0, 0, mask, clBtnShadow);
        m_stateImages[state] = m_cachedList->AddGlyphImage(picture, clDefault);
    }
    m_sourceBitmap.Dormant();
    return m_stateImages[state];
}

// Computes where glyph and text go, first relative to the client area and moved to its corner only
// at the end. A margin or spacing of -1 is worked out from the free room.
TGlyphPlacement TButtonGlyph::PlaceGlyphAndText(TCanvas &canvas, const TRect &client, const QString &caption,
                                                TButtonLayout layout, int margin, int spacing,
                                                unsigned flags) const
{
    // Right-aligned text mirrors the layout, so the glyph changes sides.
    if (flags & DT_RIGHT) {
        if (layout == blGlyphLeft)
            layout = blGlyphRight;
        else if (layout == blGlyphRight)
            layout = blGlyphLeft;
    }
    const int cx = client.Width();
    const int cy = client.Height();
    const int gx = m_sourceBitmap.Width() / m_glyphCount;
    const int gy = m_sourceBitmap.Height();
    TRect text{0, 0, 0, 0};
    if (!caption.isEmpty()) {
        text = {0, 0, cx, 0};
        DrawText(canvas, caption, text, flags | DT_CALCRECT);
    }
    const int tx = text.Width();
    const int ty = text.Height();

    QPoint glyph;
    QPoint textPos;
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    if (horizontal) {
        // The added 1 puts an odd pixel before the glyph: 16 in 21 starts at 3, not 2.
        glyph.setY((cy - gy + 1) / 2);
        textPos.setY((cy - ty + 1) / 2);
    } else {
        glyph.setX((cx - gx + 1) / 2);
        textPos.setX((cx - tx + 1) / 2);
    }
    // With only one of the two present there is no gap to keep, and a spacing of -1 is settled
    // here too: text 40 wide in 100 with margin -1 then starts at 30.
    if (tx == 0 || gx == 0)
        spacing = 0;
    const int s = horizontal ? cx : cy;
    const int g = horizontal ? gx : gy;
    const int t = horizontal ? tx : ty;
    if (margin == -1 && spacing == -1) {
        // The free room is split in three: in 100, a glyph of 16 and a text of 40 leave 44, so
        // margin and spacing are 14 each.
        margin = (s - (g + t)) / 3;
        spacing = margin;
    } else if (margin == -1) {
        margin = (s - (g + spacing + t) + 1) / 2;
    } else if (spacing == -1) {
        // Centres the text in the room after the glyph: with margin 4 the same sizes give (80 -
        // 40) / 2 = 20.
        spacing = ((s - (margin + g)) - t) / 2;
    }
    switch (layout) {
    case blGlyphLeft:
        glyph.setX(margin);
        textPos.setX(glyph.x() + gx + spacing);
        break;
    case blGlyphRight:
        glyph.setX(cx - margin - gx);
        textPos.setX(glyph.x() - spacing - tx);
        break;
    case blGlyphTop:
        glyph.setY(margin);
        textPos.setY(glyph.y() + gy + spacing);
        break;
    case blGlyphBottom:
        glyph.setY(cy - margin - gy);
        textPos.setY(glyph.y() - spacing - ty);
        break;
    }
    text.Offset(textPos.x() + client.Left, textPos.y() + client.Top);
    return {glyph + QPoint(client.Left, client.Top), text};
}

void TButtonGlyph::DrawGlyphImage(TCanvas &canvas, QPoint pos, GlyphState state, bool transparent)
{
    if (m_sourceBitmap.Width() == 0 || m_sourceBitmap.Height() == 0)
        return;
    // Has to come before the check of m_cachedList, since rendering the image is what fetches the
    // list.
    const int index = ImageForState(state);
    if (index < 0 || !m_cachedList)
        return;
    // gsExclusive is drawn transparent even when the caller did not ask for it.
    m_cachedList->Draw(canvas, pos.x(), pos.y(), index, transparent || state == gsExclusive, clBtnFace);
}

void TButtonGlyph::DrawCaption(TCanvas &canvas, const QString &caption, TRect textBounds, GlyphState state,
                               unsigned flags) const
{
    canvas.Brush().Style = bsClear;
    const int oldMode = canvas.SetBkMode(TRANSPARENT);
    flags |= DT_CENTER | DT_VCENTER;
    if (state == gsDisabled)
        DrawEmbossedText(canvas, caption, textBounds, flags);
    else
        DrawText(canvas, caption, textBounds, flags);
    // Only the background mode is put back; the canvas keeps the clear brush.
    canvas.SetBkMode(oldMode);
}

// Returns the text's rectangle in canvas coordinates, so the caller need not measure the caption
// again.
TRect TButtonGlyph::DrawFace(TCanvas &canvas, const TRect &client, const QString &caption, TButtonLayout layout,
                             int margin, int spacing, GlyphState state, bool transparent, unsigned flags)
{
    const TGlyphPlacement placed = PlaceGlyphAndText(canvas, client, caption, layout, margin, spacing, flags);
    DrawGlyphImage(canvas, placed.GlyphPos, state, transparent);
    DrawCaption(canvas, caption, placed.TextBounds, state, flags);
    return placed.TextBounds;
}
