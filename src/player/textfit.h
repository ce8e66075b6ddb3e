#pragma once

#include <QList>

#include <functional>

class TControl;
class TTLabel;

// References to controls, indexed from 0; it owns none of them.
using TDControlArray = QList<TControl *>;

void MakeControlArray(TDControlArray &array, const QList<TControl *> &controls);

// The height a control takes in a fitted column: a label's text measured with
// the flags it draws with, at its client width (10 pixels more for the first
// three answer labels, the gap below them), a bevel's own height, anything
// else 0. With width given, a label also gives its text's width there.
int MeasureTextHeight(TControl *control, int *width = nullptr);

// MeasureTextHeight summed over the controls; hidden labels do not count.
int SumTextHeights(const QList<TControl *> &controls);

// Makes each label's own font one point smaller and has it repainted.
void ShrinkFonts(const QList<TTLabel *> &labels);

// Shrinks the labels a point at a time while measure() exceeds available(), or
// while a visible label's widest word (its whole line, unwrapped) is wider than
// the label; all are asked again after every step. A label at 1 point shrinks
// no further while the others go on; the loop ends when all are at 1 point.
void FitFonts(const std::function<int()> &measure, const std::function<int()> &available,
              const QList<TTLabel *> &labels);
