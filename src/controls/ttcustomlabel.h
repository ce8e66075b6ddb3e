// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tgraphiccontrol.h"
#include "twincontrol.h"

#include <QPointer>

enum TTextLayout { tlTop, tlCenter, tlBottom };

// Draws and measures text through DrawText with the flag tables below, so the
// fitting of a page measures exactly what the label draws.
unsigned AlignmentFlags(TAlignment alignment);
unsigned WordWrapFlags(bool wordWrap);

// A text control without a window: its caption left-aligned, right-aligned or
// centred, optionally word-wrapped, at the top, middle or bottom, sizing itself
// to its text when AutoSize is set. "&" marks the accelerator that gives the
// focus to FocusControl.
class TTCustomLabel : public TGraphicControl
{
    Q_OBJECT

public:
    explicit TTCustomLabel(TWinControl *parent);

    TWinControl *FocusControl() const { return m_focusControl; }
    void SetFocusControl(TWinControl *control);
    TAlignment Alignment() const { return m_alignment; }
    bool AutoSize() const { return m_autoSize; }
    virtual void SetAutoSize(bool autoSize);
    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout layout);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wordWrap);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool show);
    // True exactly when the label does not fill its background.
    bool Transparent() const { return !ControlStyle().testFlag(csOpaque); }
    void SetTransparent(bool transparent);

    void Loaded() override;

    virtual QString LabelText() const { return Caption(); }
    // Draws the text into rect, or with DT_CALCRECT sizes rect to the text.
    virtual void DrawLabelText(TCanvas &canvas, TRect &rect, unsigned flags);
    virtual void SizeToText();

protected:
    void Paint(TCanvas &canvas) override;
    void TextChanged() override;
    void FontChanged() override;
    bool DialogChar(QChar ch) override;
    // The font the text is drawn in: the control's own here.
    virtual const TFont &DrawingFont() const { return Font(); }

    TAlignment m_alignment = taLeftJustify;

private:
    QPointer<TWinControl> m_focusControl;
    bool m_autoSize = true;
    TTextLayout m_layout = tlTop;
    bool m_wordWrap = false;
    bool m_showAccelChar = true;
};
