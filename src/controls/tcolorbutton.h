// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tbutton.h"

// A push button whose face, caption and hover face take any colour. Entering
// with the mouse saves the face colour and shows the hover colour; leaving
// restores the saved one, so a face colour set while the mouse is over the
// button gives way to the saved colour on leaving.
class TColorButton : public TButton
{
    Q_OBJECT

public:
    explicit TColorButton(TWinControl *parent);

    TColor BackColor() const { return m_backColor; }
    void SetBackColor(TColor color);
    TColor ForeColor() const { return m_foreColor; }
    void SetForeColor(TColor color);
    TColor HoverColor() const { return m_hoverColor; }
    void SetHoverColor(TColor color);

    TColor SavedBackColor() const { return m_savedBackColor; }

protected:
    void DrawItem(TCanvas &canvas, TRect rect, unsigned state) override;
    void MouseEnter() override;
    void MouseLeave() override;
    // Paints the button into rect; state holds ODS_SELECTED, ODS_FOCUS and ODS_DISABLED.
    virtual void DrawButton(TCanvas &canvas, TRect rect, unsigned state);

private:
    TColor m_savedBackColor = 0;
    TColor m_backColor = clBtnFace;
    TColor m_foreColor = clBtnText;
    TColor m_hoverColor = clBtnFace;
};
