// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "drawframesides.h"
#include "tgraphiccontrol.h"

enum TBevelStyle { bsLowered, bsRaised };
enum TDBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer, bsHorzLine, bsVertLine };

// Etched lines and frames in the button shadow and highlight colours; fills no
// background. The main window's gap lines are bsHorzLine bevels.
class TTBevel : public TGraphicControl
{
    Q_OBJECT

public:
    explicit TTBevel(TWinControl *parent);

    TBevelStyle Style() const { return m_style; }
    void SetStyle(TBevelStyle style);
    TDBevelShape Shape() const { return m_shape; }
    void SetShape(TDBevelShape shape);
    TDDirections FrameVisible() const { return m_frameVisible; }
    void SetFrameVisible(TDDirections sides);
    bool Corners() const { return m_corners; }
    void SetCorners(bool corners);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width);

protected:
    void Paint(TCanvas &canvas) override;

private:
    TBevelStyle m_style = bsLowered;
    TDBevelShape m_shape = bsBox;
    TDDirections m_frameVisible = AllSides;
    bool m_corners = false;
    int m_bevelWidth = 1;
};
