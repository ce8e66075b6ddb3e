// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "drawframesides.h"
#include "tpanel.h"

#include <QMargins>

#include <functional>

// Receives the panel as sender and AStop, which comes in as true.
using TDPaintEvent = std::function<void(QObject *sender, bool &stop)>;

// The container of every page: a panel whose frame can show only chosen sides,
// whose bevels can be one solid colour, whose inner bevel can sit right inside
// the outer one, and which lays out its aligned children by its own rules,
// stacking them or, with CtrlAlignOneSide, pulling only their aligned edge.
class TTPanel : public TPanel
{
    Q_OBJECT

public:
    explicit TTPanel(TWinControl *parent);
    // A named panel without the outer bevel, as the forms' designs lay them out.
    static TTPanel *Plain(TWinControl *parent, const QString &name);

    bool CompactBevel() const { return m_compactBevel; }
    void SetCompactBevel(bool compact);
    bool CtrlAlignOneSide() const { return m_ctrlAlignOneSide; }
    void SetCtrlAlignOneSide(bool oneSide);
    TDDirections FrameVisible() const { return m_frameVisible; }
    void SetFrameVisible(TDDirections sides);
    bool Corners() const { return m_corners; }
    void SetCorners(bool corners);
    bool BevelSolid() const { return m_bevelSolid; }
    void SetBevelSolid(bool solid);
    TColor BevelColor() const { return m_bevelColor; }
    void SetBevelColor(TColor color);
    // Room along the inner edges that the aligned children leave free, for a
    // control the owner places there itself (a page's picture).
    QMargins ReservedMargins() const { return m_reservedMargins; }
    void SetReservedMargins(const QMargins &margins);

    // When set, draws the panel instead of its own painting.
    TDPaintEvent OnPaint;

protected:
    void Paint(TCanvas &canvas) override;
    void AlignControls(TControl *causer, TRect &rect) override;

private:
    void bevelColors(TBevelCut cut, TColor &top, TColor &bottom) const;
    void borderBand(TCanvas &canvas, TRect &rect) const;

    bool m_compactBevel = true;
    bool m_ctrlAlignOneSide = false;
    TDDirections m_frameVisible = AllSides;
    bool m_corners = false;
    bool m_bevelSolid = false;
    TColor m_bevelColor = clBlack;
    QMargins m_reservedMargins;
};
