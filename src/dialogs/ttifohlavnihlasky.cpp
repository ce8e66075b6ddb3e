// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttifohlavnihlasky.h"

#include "tapplication.h"
#include "tscreen.h"
#include "ttbitbtn.h"
#include "ttpanel.h"

#include "core/exceptions.h"

#include <QScreen>

#include <array>
#include <cmath>

namespace {
// One value for the whole program, kept above zero by its setter because TakeScale ignores
// anything else.
double g_scaleWithoutHost = 1.0;
}

TTIFoHlavniHlasky::TTIFoHlavniHlasky()
{
    buildDesign();
    // FormCreate puts the button size back to the defaults, so a caller's own size must be set
    // after this event has run.
    OnCreate = [this](QObject *sender) { FormCreate(sender); };
}

TTIFoHlavniHlasky::TTIFoHlavniHlasky(const TDValue &value)
    : TTIFoHlavniHlasky()
{
    Q_UNUSED(value);
    FDetailIndex = -1;
}

void TTIFoHlavniHlasky::buildDesign()
{
    SetBorderStyle(bsDialog);
    SetClientSize(350, 182);

    IPanHlavni = TTPanel::Plain(this, QStringLiteral("IPanHlavni"));
    IPanHlavni->SetAlign(alClient);

    IPanPomocny = TTPanel::Plain(this, QStringLiteral("IPanPomocny"));
    IPanPomocny->SetHeight(38);
    IPanPomocny->SetAlign(alBottom);

    IPanTlacitka = TTPanel::Plain(IPanPomocny, QStringLiteral("IPanTlacitka"));
    IPanTlacitka->SetHeight(38);
    IPanTlacitka->SetAlign(alBottom);

    const char *names[] = {"IBBTprvni", "IBBTdruhy", "IBBTtreti", "IBBTctvrty"};
    TTBitBtn **buttons[] = {&IBBTprvni, &IBBTdruhy, &IBBTtreti, &IBBTctvrty};
    for (int i = 0; i < 4; ++i) {
        auto *button = new TTBitBtn(IPanTlacitka);
        button->SetName(QLatin1String(names[i]));
        button->SetBounds(10 + 85 * i, ButtonTop, DefaultButtonWidth, DefaultButtonHeight);
        // The tag is the index in the row, which IBBTClick compares with FDetailIndex. The buttons
        // stay hidden until PlaceButtons has an entry for them.
        button->SetTag(i);
        button->SetVisible(false);
        *buttons[i] = button;
    }
}

void TTIFoHlavniHlasky::SetScaleWithoutHost(double scale)
{
    g_scaleWithoutHost = scale > 0 ? scale : 1.0;
}

double TTIFoHlavniHlasky::ScaleWithoutHost()
{
    return g_scaleWithoutHost;
}

TForm *TTIFoHlavniHlasky::ShownOver() const
{
    if (FHostForm)
        return FHostForm;
    TForm *main = Application()->MainForm();
    // A dialog that is itself the main form must not count as its own host; a hidden main form
    // does not count either.
    return main && main != this && main->isVisible() ? main : nullptr;
}

int TTIFoHlavniHlasky::Scaled(int designed) const
{
    return int(std::lround(designed * FScale));
}

void TTIFoHlavniHlasky::TakeScale(double scale)
{
    if (scale == FScale || scale <= 0)
        return;
    // Font, buttons and panels already carry the earlier scale, so they change by the ratio: going
    // from 1.0 to 1.5 and then 2.0, a height of 40 becomes 60 and then 80.
    const double change = scale / FScale;
    FScale = scale;
    Font().SetHeight(int(std::lround(Font().Height() * change)));
    SetButtonSize(QSize(int(std::lround(FButtonWidth * change)), int(std::lround(FButtonHeight * change))));
    IPanPomocny->SetHeight(int(std::lround(IPanPomocny->Height() * change)));
    IPanTlacitka->SetHeight(int(std::lround(IPanTlacitka->Height() * change)));
    // The tops come from the designed value, so repeated scaling adds no rounding error here.
    for (int i = 0; i < 4; ++i)
        RowButton(i)->SetTop(Scaled(ButtonTop));
}

void TTIFoHlavniHlasky::FormCreate(QObject *)
{
    FButtonWidth = DefaultButtonWidth;
    FButtonHeight = DefaultButtonHeight;
}

TTBitBtn *TTIFoHlavniHlasky::RowButton(int index) const
{
    const std::array<TTBitBtn *, 4> row{IBBTprvni, IBBTdruhy, IBBTtreti, IBBTctvrty};
    return index >= 0 && index < 4 ? row[index] : nullptr;
}

void TTIFoHlavniHlasky::SetButtonSize(const QSize &size)
{
    // -1 in either dimension asks for the default there, and the other one is still taken as
    // given.
    FButtonWidth = size.width() == -1 ? DefaultButtonWidth : size.width();
    FButtonHeight = size.height() == -1 ? DefaultButtonHeight : size.height();
    for (TTBitBtn *button : findChildren<TTBitBtn *>()) {
        button->SetWidth(FButtonWidth);
        button->SetHeight(FButtonHeight);
    }
}

// Each step needs the one before: the buttons are spread over the width SizeContent set, extra
// content adds height below the message, and PlaceForm needs the final outer size.
void TTIFoHlavniHlasky::Arrange()
{
    SizeContent();
    PlaceButtons();
    AddExtraContent();
    PlaceForm();
}

int TTIFoHlavniHlasky::ButtonLeft(int windowWidth, int count, int buttonWidth, int index)
{
    // Equal gaps, each narrowed by 1.6: a window of 350 with two buttons of 75 gives 200 / 3 - 1.6
    // = 65.07, so the lefts are 65 and 130 + 75 = 205. Rounding comes after the multiplication, so
    // errors do not add up along the row.
    const double gap = double(windowWidth - count * buttonWidth) / (count + 1) - 1.6;
    return int(std::nearbyint((index + 1) * gap)) + index * buttonWidth;
}

void TTIFoHlavniHlasky::PlaceButtons()
{
    // No list hides the whole lower panel, whereas an empty list is an error and raises below.
    IPanPomocny->SetVisible(FButtons.has_value());
    if (!FButtons)
        return;
    FDetailIndex = -1;
    // The row has four buttons, so further entries are dropped.
    if (FButtons->size() > 4)
        FButtons->resize(4);
    const int n = int(FButtons->size());
    if (n == 0)
        throw EListError(0);
    // The form is not on the screen yet, so its outer width is the one it will have.
    const int windowWidth = OuterSize().width();
    bool defaultChosen = false;
    for (int i = 0; i < n; ++i) {
        const TDEntry &entry = FButtons->at(i);
        TTBitBtn *button = RowButton(i);
        const int result = int(ReadIntegerStrict(EntryValue(entry, 2)));
        // The first entry with result 0 becomes the detail button.
        if (FDetailIndex < 0 && result == 0)
            FDetailIndex = i;
        button->SetVisible(true);
        button->SetCaption(ReadTextStrict(EntryValue(entry, 0)));
        // Only the first flagged entry becomes the default button and takes the focus.
        if (!defaultChosen && ReadFlagStrict(EntryValue(entry, 1))) {
            button->SetDefault(true);
            SetActiveControl(button);
            defaultChosen = true;
        }
        button->SetModalResult(result);
        button->SetLeft(ButtonLeft(windowWidth, n, FButtonWidth, i));
        // IBBTClick looks in this slot for the detail button's open caption, so it is read with a
        // fallback instead of strictly.
        if (entry.size() > 3)
            button->SetEnabled(ReadFlagOr(entry.at(3), true));
    }
}

void TTIFoHlavniHlasky::PlaceForm()
{
    // Centred on the screen the show is on, which with a projector is not the first one.
    const TForm *over = ShownOver();
    if (over && over->screen() && over->screen() != screen()) {
        // A window belongs to the screen its place is on, so it moves there as well.
        setScreen(over->screen());
        const QPoint corner = over->screen()->availableGeometry().topLeft();
        SetBounds(corner.x(), corner.y(), Width(), Height());
    }
    if (!FAnchor) {
        // Only the pair means centred; with -1 in one coordinate alone, both are taken as a
        // position.
        if (FPosX == -1 && FPosY == -1) {
            SetPosition(poScreenCenter);
        } else {
            SetPosition(poDesigned);
            SetLeft(FPosX);
            SetTop(FPosY);
        }
        return;
    }
    const QPoint anchor = FAnchor->mapToGlobal(QPoint(0, 0));
    const int screenWidth = Screen()->Width();
    const int screenHeight = Screen()->Height();
    const QSize outer = OuterSize();
    SetPosition(poDesigned);
    // Without room to the right, the right edges are lined up instead: on a screen of 1920, an
    // anchor at 1700 and 80 wide puts a window of 400 at 1700 + 80 - 400 = 1380, less the offset.
    SetLeft(screenWidth - anchor.x() > outer.width() ? anchor.x() + FPosX
                                                     : anchor.x() + FAnchor->width() - outer.width() - FPosX);
    // Placed under the anchor, or above it with a gap of 3 px when the height does not suffice.
    SetTop(screenHeight - anchor.y() > outer.height() ? anchor.y() + FAnchor->height() + FPosY
                                                      : anchor.y() - outer.height() - 3 - FPosY);
}

void TTIFoHlavniHlasky::FormKeyPress(QChar &key)
{
    // 27 is Escape. A single button gives its own result whatever that is; with more, Escape
    // counts only if one of them gives mrCancel, so Yes and No close as No.
    if (key != QChar(27) || !FButtons)
        return;
    if (FButtons->size() == 1) {
        SetModalResult(int(ReadIntegerStrict(EntryValue(FButtons->at(0), 2))));
        return;
    }
    for (const TDEntry &entry : std::as_const(*FButtons)) {
        if (ReadIntegerStrict(EntryValue(entry, 2)) == mrCancel) {
            SetModalResult(mrCancel);
            return;
        }
    }
}

void TTIFoHlavniHlasky::KeyDown(int &key, TShiftState shift)
{
    TTIFoNormal::KeyDown(key, shift);
    // Escape may come through here and through KeyPress; both lead to FormKeyPress, which sets the
    // same result again.
    if (key == VK_ESCAPE) {
        QChar escape(27);
        FormKeyPress(escape);
    }
}

void TTIFoHlavniHlasky::KeyPress(QChar &key)
{
    TTIFoNormal::KeyPress(key);
    FormKeyPress(key);
}
