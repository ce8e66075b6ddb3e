// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The show's scale: the arithmetic, and the main window taking a scale.
#include "showscale.h"

#include "tifohlavni.h"
#include "tquestionpage.h"
#include "tstringlist.h"
#include "ttbevel.h"
#include "ttbitbtn.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttmediaplayer.h"
#include "ttpanel.h"

#include <QApplication>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

// Turns sizes designed for a 1016 by 741 client area into pixels at a scale, and lays the main
// window out again when that scale changes. The smaller of the two ratios gives the factor: 1920
// by 1080 yields 1.89 and 1.46, so 1.46 is taken. The form keeps the factor in m_scale, which its
// size lookups read, so a new factor must be stored before any control is resized. Topic and cube
// grids that already hold buttons are rebuilt afterwards, and focus and hidden cubes are carried
// over.
double FullScreenScale(const QSize &client)
{
    if (client.width() <= 0 || client.height() <= 0)
        return 1.0;
    return std::min(double(client.width()) / Designed::ClientSize.width(),
                    double(client.height()) / Designed::ClientSize.height());
}

int ScaledSize(int designed, double scale)
{
    if (scale == 1.0)
        return designed;
    // A file's absurd gap must neither overflow nor turn round.
    constexpr double limit = std::numeric_limits<int>::max() / 2;
    // Clamped while still a double, since converting an out-of-range double to int is undefined.
    // Halves round away from zero: 5 at 1.5 gives 8, and -5 gives -8. A designed 1 at 0.3 rounds
    // to 0 and is lifted to 1 below, while a designed 0 stays 0.
    const int size = int(std::clamp(std::round(designed * scale), -limit, limit));
    return designed > 0 ? std::max(size, 1) : size;
}

int TTIFoHlavni::Scaled(int designed) const
{
    return ScaledSize(designed, m_scale);
}

void TTIFoHlavni::SetFullScreenLayout(bool on)
{
    if (m_fullScreenLayout == on)
        return;
    m_fullScreenLayout = on;
    // Any size a screen may have, as a full-screen window takes.
    SetConstraints(on ? TSizeConstraints{} : TSizeConstraints{Designed::ClientSize.width(), Designed::ClientSize.height(), 0, 0});
    // Called directly, so the new layout does not wait for a resize event.
    FormResize(this);
}

void TTIFoHlavni::applyScaledSizes()
{
    IPanHead->SetHeight(Scaled(Designed::HeadHeight));
    IPanHead->SetBorderWidth(Scaled(Designed::HeadBorder));
    IDImLogo->SetWidth(Scaled(Designed::LogoWidth));
    // After the logo's width is set: a visible timer places itself at the logo's right edge.
    m_answerTimer->SetScale(m_scale);
    layOutBuzzMark();

    IPanPaticka->SetHeight(Scaled(Designed::FooterHeight));
    IPanPaticka->SetBorderWidth(Scaled(Designed::FooterBorder));
    // The footer's buttons fill it inside its border, whatever the rounding.
    const int buttonHeight = IPanPaticka->Height() - 2 * IPanPaticka->BorderWidth();
    // Takes the height from the footer, not from the designed rectangle. At 1.5 the footer is 90
    // and its border 8, which leaves 74, where a scaled 50 would give 75 and overrun by a pixel.
    auto place = [this, buttonHeight](TControl *control, const QRect &designed, int left) {
        control->SetBounds(left, Scaled(designed.y()), Scaled(designed.width()), buttonHeight);
    };
    // Placed before the player, which reads this button's Left once the window is visible.
    place(IBtnOdpoved, Designed::AnswerButton, Scaled(Designed::AnswerButton.x()));
    IBtnOdpoved->Font().SetHeight(-Scaled(Designed::AnswerButtonFont));
    // Once shown, the player stands where the answer button does: it takes its place at the reveal.
    place(IIMPHlavni, Designed::Player, isVisible() ? IBtnOdpoved->Left() : Scaled(Designed::Player.x()));
    IPanZpetAlign->SetWidth(Scaled(Designed::BackColumnWidth));
    place(IBtnZpet, Designed::BackButton, Scaled(Designed::BackButton.x()));
    IBtnZpet->Font().SetHeight(-Scaled(Designed::BackButtonFont));

    for (TTPanel *page : std::as_const(m_pagePanels))
        page->SetBorderWidth(Scaled(Designed::PageBorder));
    // Centred by the page's present size: 700 wide on a page of 1016 starts at 158.
    for (TTPanel *grid : {IPanSeznam, IPanOblast}) {
        const int width = Scaled(Designed::GridPanel.width());
        const int height = Scaled(Designed::GridPanel.height());
        const TWinControl *page = grid->Parent();
        grid->SetBounds((page->Width() - width) / 2, (page->Height() - height) / 2, width, height);
    }
    IPanSeznam->Font().SetHeight(-Scaled(Designed::TopicFont));
    IPanOblast->Font().SetHeight(-Scaled(Designed::CubeFont));

    m_question->SetSizes(Scaled(Designed::NumberColumnWidth), Scaled(Designed::ColumnBorder),
                         Scaled(Designed::GapLineHeight));
    IBvlPribehMezera->SetHeight(Scaled(Designed::GapLineHeight));
    layOutStrip();
}

void TTIFoHlavni::applyScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    applyScaledSizes();
    if (TopicButtons && TopicButtons->Count() > 0) {
        const QWidget *focused = QApplication::focusWidget();
        int focusedTopic = -1;
        // Focus is kept as an index, -1 for none, because the buttons' pointers are not relied on
        // across the rebuild.
        for (int i = 0; i < TopicButtons->Count(); ++i)
            focusedTopic = TopicButtons->Item(i) == focused ? i : focusedTopic;
        buildTopicGrid();
        if (focusedTopic >= 0 && focusedTopic < TopicButtons->Count()) {
            if (auto *button = qobject_cast<TWinControl *>(TopicButtons->Item(focusedTopic)))
                button->SetFocus();
        }
    }
    // CurrentTopicNumber counts from 1, hence the range check here and the - 1 when the name is
    // read.
    if (CubeButtons && CubeButtons->Count() > 0 && TopicNames && CurrentTopicNumber >= 1
        && CurrentTopicNumber <= TopicNames->Count()) {
        QSet<qint64> played;
        const QWidget *focused = QApplication::focusWidget();
        qint64 focusedCube = -1;
        // A hidden cube is one already opened. Tags identify the cubes across the rebuild.
        for (int i = 0; i < CubeButtons->Count(); ++i) {
            const TControl *cube = CubeButtons->Item(i);
            if (!cube->Visible())
                played.insert(cube->Tag());
            if (cube == focused)
                focusedCube = cube->Tag();
        }
        buildCubeGrid(TopicNames->Strings(CurrentTopicNumber - 1));
        // Hides the played cubes again, or a change of scale would offer them anew. A hidden cube
        // is not given the focus.
        for (int i = 0; i < CubeButtons->Count(); ++i) {
            TControl *cube = CubeButtons->Item(i);
            if (played.contains(cube->Tag()))
                cube->SetVisible(false);
            else if (auto *button = qobject_cast<TWinControl *>(cube); button && cube->Tag() == focusedCube)
                button->SetFocus();
        }
    }
}
