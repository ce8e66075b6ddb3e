// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttlabel.h"

// Setting the same alignment again draws nothing, while setting the underline repaints even when
// unchanged.
TTLabel::TTLabel(TWinControl *parent)
    : TTCustomLabel(parent)
{
    m_alignment = taRightJustify;
}

void TTLabel::SetAlignment(TAlignment alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    Invalidate();
}

void TTLabel::SetUnderLine(bool underline)
{
    // Changing one flag in the current set keeps the other styles.
    TFontStyles style = m_labelFont.Style();
    style.setFlag(fsUnderline, underline);
    m_labelFont.SetStyle(style);
    Repaint();
}
