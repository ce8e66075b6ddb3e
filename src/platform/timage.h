// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tgraphiccontrol.h"

#include <QImage>

// Shows a picture: at its own size from the top-left corner, centred, or
// stretched over the whole control.
class TImage : public TGraphicControl
{
    Q_OBJECT

public:
    explicit TImage(TWinControl *parent);

    const QImage &Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);
    // The picture as a transparent image shows it: every pixel of its
    // bottom-left colour made fully transparent.
    static QImage KeyedOut(const QImage &picture);

    bool Stretch() const { return m_stretch; }
    void SetStretch(bool stretch);
    bool Center() const { return m_center; }
    void SetCenter(bool center);
    // Leaves out the pixels of the picture's bottom-left colour, so what is
    // under the image shows there.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);

protected:
    void Paint(TCanvas &canvas) override;

private:
    void updateShown();

    QImage m_picture;
    bool m_stretch = false;
    bool m_center = false;
    bool m_transparent = false;
    // The picture as drawn: with the transparent colour cleared when Transparent is set.
    QImage m_shown;
};
