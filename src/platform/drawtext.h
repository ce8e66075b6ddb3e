// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "trect.h"

#include <QChar>
#include <QString>

class TCanvas;

constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

// Draws or measures text in a rectangle with the canvas's font, font colour and
// background mode, and returns the height of the text. Every control, the text
// fitting and the dialogs measure and draw through this one function, so that
// what is measured is what is drawn.
//
// Lines break at CR, LF and CR LF (not with DT_SINGLELINE, where a break is drawn
// as a space) and, with DT_WORDBREAK, between words at the rectangle's width; a
// word wider than the rectangle stays whole. The line height is the font's ascent
// plus descent. DT_VCENTER and DT_BOTTOM place a DT_SINGLELINE line; longer texts
// start at the top. Without DT_NOPREFIX, "&x" shows x underlined, "&&" shows one
// "&", and an "&" with nothing after it is not drawn. DT_EXPANDTABS sets tab stops
// every eight average character widths. Drawing is clipped to the rectangle
// unless DT_NOCLIP is given.
//
// With DT_CALCRECT nothing is drawn and only Right and Bottom change: the
// rectangle takes the width of the widest line (wrapped at the rectangle's width
// first with DT_WORDBREAK), narrower or wider than before. An empty text has no
// lines.
//
// Only the first MaxLaidOutCharacters characters are laid out, drawn or
// measured: more than any screen shows readably, and a text of megabytes would
// otherwise keep the window from repainting for seconds.
int DrawText(TCanvas &canvas, const QString &text, TRect &rect, unsigned flags);
constexpr qsizetype MaxLaidOutCharacters = 16384;

// DrawText keeps the widths it measured, for all fonts together, up to this
// many characters of measured text; then it starts afresh.
constexpr qsizetype MaxMeasuredCharactersKept = qsizetype(1) << 21;
// The characters of measured text kept now.
qsizetype MeasuredCharactersKept();

// True when the caption marks ch as its accelerator with "&" (case-insensitive).
bool IsAccel(QChar ch, const QString &caption);
