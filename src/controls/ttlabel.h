// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "ttcustomlabel.h"
#include "ttfontlabel.h"

// The page label: drawn and measured in its own font, right-aligned unless told
// otherwise. Its own font is not watched: changing it neither repaints nor
// resizes the label; whoever changes it repaints.
class TTLabel : public TTCustomLabel
{
    Q_OBJECT

public:
    explicit TTLabel(TWinControl *parent);

    TTFontLabel &Font() { return m_labelFont; }
    const TTFontLabel &Font() const { return m_labelFont; }
    // Copies the font's attributes into the label's own font.
    void SetFont(const TFont &font) { m_labelFont.Assign(font); }

    void SetAlignment(TAlignment alignment);
    bool UnderLine() const { return m_labelFont.Style().testFlag(fsUnderline); }
    void SetUnderLine(bool underline);

protected:
    const TFont &DrawingFont() const override { return m_labelFont; }

private:
    TTFontLabel m_labelFont;
};
