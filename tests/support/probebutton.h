// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "classiccolors.h"
#include "tcanvas.h"

#include <QImage>
#include <QPainter>

// A button whose drawing a test can call for any item state, onto an image
// filled with the sentinel first, and whose paints are counted.
template<class Button>
class ProbeButton : public Button
{
public:
    using Button::Button;
    int paints = 0;

    QImage drawState(unsigned state, bool active)
    {
        QImage image(this->size(), QImage::Format_RGB32);
        image.fill(Classic::Sentinel);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        canvas.Font().Assign(this->Font());
        this->SetButtonStyle(active);
        this->DrawItem(canvas, this->ClientRect(), state);
        return image;
    }

protected:
    void DrawItem(TCanvas &canvas, TRect rect, unsigned state) override
    {
        ++paints;
        Button::DrawItem(canvas, rect, state);
    }
};
