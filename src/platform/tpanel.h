// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "twincontrol.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A container with a raised or lowered bevel, a border band in its colour and
// a caption centred in it. Its aligned children sit inside border and bevels.
class TPanel : public TWinControl
{
    Q_OBJECT

public:
    explicit TPanel(TWinControl *parent);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut cut);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);

protected:
    void AdjustClientRect(TRect &rect) override;
    void Paint(TCanvas &canvas) override;

private:
    void changed();

    TAlignment m_alignment = taCenter;
    TBevelCut m_bevelInner = bvNone;
    TBevelCut m_bevelOuter = bvRaised;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
};
