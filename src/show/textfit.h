// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>

#include <functional>

class TControl;
class TTLabel;

// References to controls, indexed from 0; it owns none of them.
using TDControlArray = QList<TControl *>;

void MakeControlArray(TDControlArray &array, const QList<TControl *> &controls);

// The space below each of the first three answer labels, as designed.
constexpr int DesignedAnswerGap = 10;

// The height a control takes in a fitted column: a label's text measured with
// the flags it draws with, at its client width (answerGap more for the first
// three answer labels, the gap below them), a bevel's own height, anything
// else 0. With width given, a label also gives its text's width there.
int MeasureTextHeight(TControl *control, int *width = nullptr, int answerGap = DesignedAnswerGap);

// MeasureTextHeight summed over the controls; hidden labels do not count.
int SumTextHeights(const QList<TControl *> &controls, int answerGap = DesignedAnswerGap);

// Makes each label's own font one point smaller and has it repainted.
void ShrinkFonts(const QList<TTLabel *> &labels);

// Shrinks the labels a point at a time while measure() exceeds available(), or
// while a visible label of widthChecked has a word (an unwrapped label: its
// whole line) wider than itself; all are asked again after every step. A label
// at 1 point shrinks no further while the others go on; the loop ends when all
// are at 1 point.
void FitFonts(const std::function<int()> &measure, const std::function<int()> &available,
              const QList<TTLabel *> &labels, const QList<TTLabel *> &widthChecked);

// FitFonts where every label's width counts.
void FitFonts(const std::function<int()> &measure, const std::function<int()> &available,
              const QList<TTLabel *> &labels);

// Shrinks the labels together, a point at a time, until each visible one is as
// wide as its text (an unwrapped label: its whole line) or wider.
void FitWidths(const QList<TTLabel *> &labels);
