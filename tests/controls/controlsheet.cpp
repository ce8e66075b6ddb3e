// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Renders the program's controls in their states onto one sheet and saves it
// as a PNG (the file named on the command line, or controls_sheet.png), to be
// looked at by a person. Run it under a real X server or offscreen.

#include "drawframe.h"
#include "tapplication.h"
#include "tcolorbutton.h"
#include "tform.h"
#include "ttbevel.h"
#include "ttbitbtn.h"
#include "ttlabel.h"
#include "ttpanel.h"

#include <QApplication>
#include <QEnterEvent>

namespace {

// A button held in one drawing state.
template<class Button>
class StateButton : public Button
{
public:
    // The state and the active flag are fixed here and do not follow the real focus, mouse or
    // enabled state, so buttons in several states can stand on one sheet.
    StateButton(TWinControl *parent, unsigned state, bool active)
        : Button(parent)
        , m_state(state)
        , m_active(active)
    {
    }

protected:
    void Paint(TCanvas &canvas) override
    {
        // The style is set before DrawItem so that the drawing uses the wanted active flag. The
        // this-> is needed because the base class depends on the template parameter.
        this->SetButtonStyle(m_active);
        this->DrawItem(canvas, this->ClientRect(), m_state);
    }

private:
    unsigned m_state;
    bool m_active;
};

TTLabel *label(TWinControl *parent, const QString &text, int x, int y, int w, int h)
{
    auto *l = new TTLabel(parent);
    l->Font().SetName(QStringLiteral("Verdana"));
    l->Font().SetHeight(-16);
    // Automatic sizing is off before the bounds are set, so the label keeps the given box and its
    // alignment within it can be seen against the white.
    l->SetAutoSize(false);
    l->SetBounds(x, y, w, h);
    l->SetColor(clWhite);
    l->SetCaption(text);
    return l;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to exist before the first widget is made.
    QApplication app(argc, argv);
    TForm *form = Application()->CreateForm<TForm>();
    form->SetClientSize(900, 700);
    form->SetColor(clSilver);

    // One row for each button: the caption names the state, and the bits go to DrawItem unchanged.
    // The hover row has no bit of its own; it is shown simply by another back colour.
    const struct {
        const char *caption;
        unsigned state;
        bool active;
        TColor back;
    } buttons[] = {
        {"Normální", 0, false, clYellow},
        {"Aktivní", 0, true, clYellow},
        {"S fokusem", ODS_FOCUS, true, clYellow},
        {"Stisknuté", ODS_SELECTED | ODS_FOCUS, true, clYellow},
        {"Zakázané", ODS_DISABLED, false, clYellow},
        {"Najetí myší", 0, false, clAqua},
    };
    int x = 10;
    for (const auto &b : buttons) {
        auto *button = new StateButton<TColorButton>(form, b.state, b.active);
        button->SetBounds(x, 10, 140, 50);
        button->SetBackColor(b.back);
        button->SetForeColor(clNavy);
        button->Font().SetName(QStringLiteral("Verdana"));
        button->Font().SetHeight(-16);
        button->Font().SetStyle(fsBold);
        button->SetCaption(QString::fromUtf8(b.caption));
        // 140 pixels of button and a gap of 8. Six of them end at 10 + 5 * 148 + 140 = 890, within
        // the 900 of the form.
        x += 148;
    }

    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
    label(form, QStringLiteral("Vlevo"), 10, 80, 200, 30)->SetAlignment(taLeftJustify);
    label(form, QStringLiteral("Na střed"), 220, 80, 200, 30)->SetAlignment(taCenter);
    // No alignment is set here, so this label shows the default one.
    label(form, QStringLiteral("Vpravo (výchozí)"), 430, 80, 200, 30);
    // The text is too long for one line of 200 pixels, which gives the wrapping and the centring
    // in both directions something to show.
    auto *wrapped = label(form, text, 10, 120, 200, 90);
    wrapped->SetWordWrap(true);
    wrapped->SetAlignment(taCenter);
    wrapped->SetLayout(tlCenter);
    auto *disabled = label(form, QStringLiteral("Zakázaný popisek"), 220, 120, 200, 30);
    disabled->SetAlignment(taLeftJustify);
    disabled->SetEnabled(false);
    auto *underlined = label(form, QStringLiteral("&Podtržený"), 220, 160, 200, 30);
    underlined->SetAlignment(taLeftJustify);
    underlined->SetUnderLine(true);
    auto *bottom = label(form, QStringLiteral("Dole"), 430, 120, 200, 90);
    bottom->SetLayout(tlBottom);

    // The sides field picks which edges get a frame, and solid switches the bevel to its filled
    // form; the widths and the colour are the same for the whole row, so only the listed fields
    // differ.
    const struct {
        TBevelCut outer;
        TBevelCut inner;
        TDDirections sides;
        bool solid;
        const char *caption;
    } panels[] = {
        {bvRaised, bvNone, AllSides, false, "vystouplý"},
        {bvLowered, bvNone, AllSides, false, "zapuštěný"},
        {bvRaised, bvLowered, AllSides, false, "dvojitý"},
        {bvRaised, bvNone, ddiTop | ddiBottom, false, "jen nahoře a dole"},
        {bvRaised, bvRaised, AllSides, true, "plný rámeček"},
    };
    x = 10;
    for (const auto &p : panels) {
        auto *panel = new TTPanel(form);
        panel->SetBounds(x, 230, 168, 90);
        panel->SetBevelOuter(p.outer);
        panel->SetBevelInner(p.inner);
        panel->SetBevelWidth(3);
        panel->SetBorderWidth(4);
        panel->SetFrameVisible(p.sides);
        panel->SetBevelSolid(p.solid);
        panel->SetBevelColor(clNavy);
        panel->SetCaption(QString::fromUtf8(p.caption));
        x += 176;
    }

    const TDBevelShape shapes[] = {bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer,
                                   bsHorzLine, bsVertLine};
    x = 10;
    // Each shape appears twice in one column: above in the default style, below with bsRaised.
    for (const TDBevelShape shape : shapes) {
        auto *bevel = new TTBevel(form);
        bevel->SetShape(shape);
        bevel->SetBounds(x, 340, 80, 60);
        auto *raised = new TTBevel(form);
        raised->SetShape(shape);
        raised->SetStyle(bsRaised);
        raised->SetBounds(x, 420, 80, 60);
        x += 96;
    }

    // Like the first table, with a hot flag in place of the back colour.
    const struct {
        const char *caption;
        unsigned state;
        bool active;
        bool hot;
    } bitButtons[] = {
        {"Normální", 0, false, false},     {"Aktivní", 0, true, false},
        {"S fokusem", ODS_FOCUS, true, false}, {"Stisknuté", ODS_SELECTED | ODS_FOCUS, true, false},
        {"Zakázané", ODS_DISABLED, false, false}, {"Najetí", 0, false, true},
    };
    x = 10;
    for (const auto &b : bitButtons) {
        auto *button = new StateButton<TTBitBtn>(form, b.state, b.active);
        button->SetBounds(x, 500, 140, 40);
        button->SetKind(bkOK);
        // Set after the kind, so that the caption from the table is the one that stays.
        button->SetCaption(QString::fromUtf8(b.caption));
        // The disabled button is really disabled as well, besides being drawn with the disabled
        // bit.
        button->SetEnabled(!(b.state & ODS_DISABLED));
        if (b.hot) {
            // Hovering is not among the state bits, so the button is told by an enter event that
            // the mouse came in. sendEvent delivers it at once, without an event loop.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(button, &enter);
        }
        x += 148;
    }
    // Fills a grid of six columns: kind 7, for example, lands in column 1 of row 1, at x = 158 and
    // y = 610.
    for (int kind = bkCustom; kind <= bkAll; ++kind) {
        auto *button = new TTBitBtn(form);
        button->SetBounds(10 + (kind % 6) * 148, 560 + (kind / 6) * 50, 140, 40);
        button->SetKind(TBitBtnKind(kind));
        if (kind == bkCustom)
            button->SetCaption(QStringLiteral("Bez obrázku"));
    }

    form->Show();
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("controls_sheet.png");
    // grab() renders the form directly, so the event loop is never started. The result is kept
    // because the form is freed before returning.
    const bool saved = form->grab().save(file);
    form->Free();
    // A failed save gives exit status 1, so a calling script can notice it.
    return saved ? 0 : 1;
}
