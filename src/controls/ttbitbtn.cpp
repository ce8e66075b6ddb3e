// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttbitbtn.h"

#include "drawbuttonframe.h"
#include "drawframe.h"
#include "stringtable.h"
#include "tapplication.h"
#include "tform.h"

#include <array>
#include <optional>

namespace {

// Gives a button its caption, glyph, modal result and role from a kind, and paints it with a
// glyph. SetKind applies the kind's table entries; Kind later compares the result and falls back
// to bkCustom when it no longer matches. On a paint, DrawItem calls PaintButton, which picks a
// glyph state and hands the face to m_glyph. The kinds' bitmaps sit in one table shared by the
// buttons until FreeKindGlyphs empties it.
constexpr int KindCount = bkAll + 1;

// The three tables are indexed by TBitBtnKind and must follow its order: bkYes is 4 and reads 6,
// SYesButton and BBNYES. An entry left out shifts the rest and leaves a zero at the end, with no
// compile error.
constexpr std::array<int, KindCount> KindModalResults{0, 1, 2, 0, 6, 7, 0, 3, 4, 5, 8};
constexpr std::array<int, KindCount> KindCaptionIds{0,           SOKButton,     SCancelButton, SHelpButton,
                                                    SYesButton,  SNoButton,     SCloseButton,  SAbortButton,
                                                    SRetryButton, SIgnoreButton, SAllButton};
constexpr std::array<const char *, KindCount> KindGlyphResources{
    nullptr, "BBNOK", "BBNCANCEL", "BBNHELP", "BBNYES", "BBNNO", "BBNCLOSE", "BBNABORT", "BBNRETRY", "BBNIGNORE",
    "BBNALL"};

std::array<std::optional<TBitmap>, KindCount> &kindGlyphs()
{
    static std::array<std::optional<TBitmap>, KindCount> glyphs;
    return glyphs;
}

bool defaultOf(TBitBtnKind kind)
{
    return kind == bkOK || kind == bkYes;
}

bool cancelOf(TBitBtnKind kind)
{
    return kind == bkCancel || kind == bkNo;
}

} // namespace

TTBitBtn::TTBitBtn(TWinControl *parent)
    : TButton(parent)
{
    m_glyph.OnBitmapChange = [this] { Invalidate(); };
}

TTBitBtn::~TTBitBtn() = default;

const TBitmap &TTBitBtn::KindGlyphBitmap(TBitBtnKind kind)
{
    std::optional<TBitmap> &glyph = kindGlyphs().at(kind);
    // An unset optional means not asked for yet. An empty bitmap counts as a result, as for
    // bkCustom, and is not made again.
    if (!glyph) {
        const char *name = KindGlyphResources.at(kind);
        glyph = name ? TBitmap::FromResource(QStringLiteral(":/glyphs/%1.bmp").arg(QLatin1String(name))) : TBitmap();
    }
    return *glyph;
}

QString TTBitBtn::KindCaption(TBitBtnKind kind)
{
    return LoadResString(KindCaptionIds.at(kind));
}

int TTBitBtn::KindModalResult(TBitBtnKind kind)
{
    return KindModalResults.at(kind);
}

void TTBitBtn::FreeKindGlyphs()
{
    for (std::optional<TBitmap> &glyph : kindGlyphs())
        glyph.reset();
}

TBitBtnKind TTBitBtn::Kind() const
{
    // The fall back is stored, so putting the old values back later does not restore the kind. The
    // caption is not compared: a bkOK button may be renamed, but a modal result other than 1 makes
    // it custom.
    if (m_kind != bkCustom
        && (Default() != defaultOf(m_kind) || Cancel() != cancelOf(m_kind)
            || ModalResult() != KindModalResult(m_kind) || m_glyphSetByUser))
        m_kind = bkCustom;
    return m_kind;
}

void TTBitBtn::SetKind(TBitBtnKind kind)
{
    if (kind == m_kind)
        return;
    if (kind != bkCustom) {
        SetDefault(defaultOf(kind));
        SetCancel(cancelOf(kind));
        // While the component is being read, a caption that is already there wins over the kind's.
        if (!(ComponentState().testFlag(csReading) && !Caption().isEmpty()))
            SetCaption(KindCaption(kind));
        SetModalResult(KindModalResult(kind));
        const TBitmap &glyph = KindGlyphBitmap(kind);
        m_glyph.AssignBitmap(&glyph);
        // An empty bitmap would divide by zero here; one of 36 by 18 gives 2 pictures.
        if (glyph.Height() > 0)
            SetNumGlyphs(glyph.Width() / glyph.Height());
        // The kind's glyph has replaced one set by hand; left true, the flag would make Kind
        // answer bkCustom.
        m_glyphSetByUser = false;
    }
    m_kind = kind;
    Invalidate();
}

void TTBitBtn::SetGlyph(const TBitmap &glyph)
{
    m_glyph.AssignBitmap(&glyph);
    m_glyphSetByUser = true;
    Invalidate();
}

void TTBitBtn::SetNumGlyphs(int count)
{
    count = std::min(count, 5);
    if (count == m_glyph.GlyphCount())
        return;
    m_glyph.ChangeGlyphCount(count);
    Invalidate();
}

void TTBitBtn::SetLayout(TButtonLayout layout)
{
    if (m_layout == layout)
        return;
    m_layout = layout;
    Invalidate();
}

void TTBitBtn::SetMargin(int margin)
{
    if (m_margin == margin || margin < -1)
        return;
    m_margin = margin;
    Invalidate();
}

void TTBitBtn::SetSpacing(int spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    Invalidate();
}

void TTBitBtn::SetStyle(TButtonStyle style)
{
    if (m_style == style)
        return;
    m_style = style;
    Invalidate();
}

void TTBitBtn::Click()
{
    // Kind() rather than m_kind, so a button altered since SetKind clicks like a plain one. The
    // close and help kinds reach the base click only when no form or help context is found.
    const TBitBtnKind kind = Kind();
    if (kind == bkClose) {
        if (TForm *form = ParentForm()) {
            form->Close();
            return;
        }
    } else if (kind == bkHelp) {
        for (TControl *control = this; control; control = control->Parent()) {
            if (control->HelpContext() != 0) {
                Application()->HelpContext(control->HelpContext());
                return;
            }
        }
    }
    TButton::Click();
}

void TTBitBtn::DrawItem(TCanvas &canvas, TRect, unsigned state)
{
    PaintButton(canvas, state);
}

void TTBitBtn::PaintButton(TCanvas &canvas, unsigned itemState)
{
    const bool down = itemState & ODS_SELECTED;
    const bool focused = itemState & ODS_FOCUS;
    TRect r = ClientRect();

    // Disabled wins over down, and down over hot: a pressed button under the mouse shows gsDown.
    // gsExclusive is not chosen here.
    const GlyphState state = !Enabled() ? gsDisabled : down ? gsDown : m_mouseOver ? gsHot : gsUp;
    DrawButtonFrame(canvas, r, itemState, Active());
    // Inside the active frame the face is laid out as if no frame had been drawn.
    if (Active()) {
        r = ClientRect();
        r.Inflate(-1, -1);
    }
    canvas.Font().Assign(Font());
    // Has to follow the reset of r above, which would undo the shift.
    if (down)
        r.Offset(1, 1);
    m_glyph.DrawFace(canvas, r, Caption(), m_layout, m_margin, m_spacing, state, false, DrawTextBiDiModeFlags(0));

    if (Active() && focused) {
        r = ClientRect();
        r.Inflate(-4, -4);
        canvas.Pen().Color = clWindowFrame;
        canvas.Brush().SetColor(clBtnFace);
        canvas.DrawFocusRect(r);
    }
}

void TTBitBtn::FontChanged()
{
    TButton::FontChanged();
    Invalidate();
}

void TTBitBtn::EnabledChanged()
{
    TButton::EnabledChanged();
    Invalidate();
}

void TTBitBtn::MouseEnter()
{
    TButton::MouseEnter();
    m_mouseOver = true;
    Invalidate();
}

void TTBitBtn::MouseLeave()
{
    TButton::MouseLeave();
    m_mouseOver = false;
    Invalidate();
}

void TTBitBtn::showEvent(QShowEvent *event)
{
    TButton::showEvent(event);
    // Only the picture for the button at rest is prepared here; those for down and hot wait for
    // their first use.
    m_glyph.ImageForState(Enabled() ? gsUp : gsDisabled);
}
