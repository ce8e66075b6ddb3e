// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tbitmap.h"

#include <QImage>
#include <QList>

// Sentinel for "the image's own transparent colour": its bottom-left pixel's.
constexpr TColor clDefault = 0x20000000;

// Images of one size in a row of slots. A masked image keeps its mask colour as
// transparent pixels, so it can be drawn over any background or on a colour.
class TImageList
{
public:
    TImageList(int width, int height);
    virtual ~TImageList() = default;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return int(m_images.size()); }

    // Appends an empty (fully transparent) image; returns its index.
    int AddEmpty();
    // Replaces the image at index by bitmap, whose pixels of maskColor (or of its
    // bottom-left pixel's colour with clDefault) become transparent. An index
    // out of range changes nothing.
    void ReplaceMasked(int index, const TBitmap &bitmap, TColor maskColor);
    // Draws the image at index with its top-left at (x, y): masked over what is
    // there, or unmasked on background.
    void Draw(TCanvas &canvas, int x, int y, int index, bool masked, TColor background = clBtnFace) const;
    const QImage &Image(int index) const { return m_images.at(index); }

private:
    int m_width;
    int m_height;
    QList<QImage> m_images;
};
