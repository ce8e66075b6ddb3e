// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcanvas.h"

#include <QImage>
#include <QString>

#include <functional>

enum TTransparentMode { tmAuto, tmFixed };

// A picture in memory. Its brush and font colours are what the conversions
// read, as a bitmap's canvas colours are: making it monochrome sets exactly the
// pixels of the brush colour (white) and clears all others (black); making a
// monochrome bitmap coloured turns its clear pixels into the font colour and its
// set pixels into the brush colour. Its transparent colour is fixed, or, in the
// automatic mode, the colour of its bottom-left pixel.
class TBitmap
{
public:
    TBitmap() = default;
    TBitmap(int width, int height);
    explicit TBitmap(const QImage &image);
    // A bitmap compiled into the program, by name (":/glyphs/BBNOK.bmp");
    // empty when there is none.
    static TBitmap FromResource(const QString &path);

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool Empty() const { return m_image.isNull() || Width() == 0 || Height() == 0; }
    // The new area of a grown bitmap takes the brush colour; a shrunk one keeps
    // its top-left part.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    const QImage &Image() const { return m_image; }
    // Copies the picture, its transparency and its colours, then notifies.
    void Assign(const TBitmap &source);

    TColor TransparentColor() const;
    // Fixes the transparent colour.
    void SetTransparentColor(TColor color);
    TTransparentMode TransparentMode() const { return m_transparentMode; }
    void SetTransparentMode(TTransparentMode mode);

    TBrush &Brush() { return m_brush; }
    TColor FontColor() const { return m_fontColor; }
    void SetFontColor(TColor color) { m_fontColor = color; }

    bool Monochrome() const { return m_monochrome; }
    void SetMonochrome(bool monochrome);
    // Turns the bitmap into the screen's own format. A bitmap here is always
    // kept in true colour without alpha, which every screen shows as it is.
    void MakeDeviceDependent() {}
    // Lets go of system resources; a bitmap here holds none.
    void Dormant() {}

    TColor Pixel(int x, int y) const;
    void FillRect(const TRect &rect, TColor color);
    // Copies source's rectangle to dest here, unscaled.
    void CopyRect(int destX, int destY, const TBitmap &source, const TRect &sourceRect);
    // The raster operation $00E20746: brush where mask's pixel is set (white),
    // this bitmap unchanged where it is clear; the mask's top-left at (x, y).
    void PaintBrushThroughMask(int x, int y, const TBitmap &mask, TColor brush);

    // Called after the picture or its transparency changed.
    std::function<void(TBitmap *sender)> OnChange;

private:
    void changed();

    QImage m_image;
    TTransparentMode m_transparentMode = tmAuto;
    TColor m_transparentColor = 0;
    TBrush m_brush;
    TColor m_fontColor = clBlack;
    bool m_monochrome = false;
};
