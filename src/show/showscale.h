// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QRect>
#include <QSize>

// The main window's sizes as designed, in pixels of the designed client area.
// In full screen each is multiplied by the show's scale.
namespace Designed {
constexpr QSize ClientSize{1016, 741};
constexpr int HeadHeight = 86;
constexpr int HeadBorder = 10;
constexpr int LogoWidth = 360;
constexpr int LogoHeight = 66;
// The header's topic name: designed and smallest character heights.
constexpr int InfoHeight = 27;
constexpr int InfoFloorHeight = 16;
// The answer timer's character height and its gap to the logo.
constexpr int TimerHeight = 56;
constexpr int TimerGap = 10;
constexpr int FooterHeight = 60;
constexpr int FooterBorder = 5;
constexpr QRect AnswerButton{5, 5, 55, 50};
constexpr int AnswerButtonFont = 29;
constexpr QRect Player{64, 5, 57, 50};
constexpr int BackColumnWidth = 75;
constexpr QRect BackButton{0, 0, 75, 50};
constexpr int BackButtonFont = 24;
constexpr int PageBorder = 50;
constexpr QSize GridPanel{700, 550};
constexpr int TopicFont = 27;
constexpr int CubeFont = 24;
constexpr int TopicGap = 75;
constexpr int TopicSideGap = 50;
constexpr int NumberColumnWidth = 60;
constexpr int ColumnBorder = 5;
constexpr int GapLineHeight = 20;
constexpr int HeadingFont = 35;
constexpr int TextFont = 32;
// Between a page's texts and its picture.
constexpr int PictureGap = 20;
} // namespace Designed

// The scale of a full-screen show on a client area of the given size: the
// smaller of its width and height over the designed ones, so the whole designed
// area fits; 1 for an empty size.
double FullScreenScale(const QSize &client);

// A designed size in pixels (or points) at the scale, rounded, at least 1 when
// the designed size is.
int ScaledSize(int designed, double scale);
