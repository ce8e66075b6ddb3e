// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tbutton.h"
#include "tbuttonglyph.h"

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// A push button that paints a raised frame, a glyph and its caption beside it,
// a dark frame while it would answer Enter and a dotted focus rectangle with the
// focus. The glyph bitmap holds up to five pictures side by side: up, disabled,
// down, exclusive and hot (while the mouse is over it). A kind other than
// bkCustom gives caption, glyph, modal result and default or cancel role at once.
// A double click is two clicks: the widget's double-click event presses again.
class TTBitBtn : public TButton
{
    Q_OBJECT

public:
    explicit TTBitBtn(TWinControl *parent);
    ~TTBitBtn() override;

    // Reads bkCustom once the default, cancel, modal result or glyph no longer
    // are the kind's.
    TBitBtnKind Kind() const;
    void SetKind(TBitBtnKind kind);
    const TBitmap &Glyph() const { return m_glyph.SourceBitmap(); }
    void SetGlyph(const TBitmap &glyph);
    int NumGlyphs() const { return m_glyph.GlyphCount(); }
    void SetNumGlyphs(int count);
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout layout);
    int Margin() const { return m_margin; }
    void SetMargin(int margin);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int spacing);
    TButtonStyle Style() const { return m_style; }
    void SetStyle(TButtonStyle style);
    bool MouseOver() const { return m_mouseOver; }
    TButtonGlyph &GlyphHolder() { return m_glyph; }

    // bkClose closes the form; bkHelp asks for help on the first help context up
    // its chain of parents; anything else clicks as a push button does.
    void Click() override;

    // The shared bitmap of a kind, loaded on first use; empty for bkCustom.
    static const TBitmap &KindGlyphBitmap(TBitBtnKind kind);
    static QString KindCaption(TBitBtnKind kind);
    static int KindModalResult(TBitBtnKind kind);
    // Frees the kinds' bitmaps; done once when the program ends.
    static void FreeKindGlyphs();

protected:
    void DrawItem(TCanvas &canvas, TRect rect, unsigned state) override;
    void FontChanged() override;
    void EnabledChanged() override;
    void MouseEnter() override;
    void MouseLeave() override;
    // The first picture is made when the button first appears, not at its first paint.
    void showEvent(QShowEvent *event) override;

private:
    void PaintButton(TCanvas &canvas, unsigned state);

    TButtonGlyph m_glyph;
    TButtonStyle m_style = bsAutoDetect;
    mutable TBitBtnKind m_kind = bkCustom;
    TButtonLayout m_layout = blGlyphLeft;
    int m_spacing = 4;
    int m_margin = -1;
    bool m_mouseOver = false;
    bool m_glyphSetByUser = false;
};
