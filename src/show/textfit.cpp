// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "textfit.h"

#include "drawtext.h"
#include "tcanvas.h"
#include "ttbevel.h"
#include "ttlabel.h"

void MakeControlArray(TDControlArray &array, const QList<TControl *> &controls)
{
    array = controls;
}

int MeasureTextHeight(TControl *control, int *width, int answerGap)
{
    if (auto *label = qobject_cast<TTLabel *>(control)) {
        TRect rect = label->ClientRect();
        TCanvas canvas;
        const unsigned flags = WordWrapFlags(label->WordWrap()) | DT_EXPANDTABS | AlignmentFlags(label->Alignment())
            | DT_CALCRECT;
        // Through the label's own measuring, so an empty text takes the one line
        // that the label gives it: an empty answer still has a row for its marker.
        label->DrawLabelText(canvas, rect, flags);
        int height = rect.Bottom - rect.Top;
        if (width)
            *width = rect.Right - rect.Left;
        const QString name = label->Name();
        if (name == QLatin1String("ILblOdpovedA") || name == QLatin1String("ILblOdpovedB")
            || name == QLatin1String("ILblOdpovedC"))
            height += answerGap;
        return height;
    }
    if (auto *bevel = qobject_cast<TTBevel *>(control))
        return bevel->Height();
    return 0;
}

int SumTextHeights(const QList<TControl *> &controls, int answerGap)
{
    int sum = 0;
    for (TControl *control : controls) {
        if (qobject_cast<TTLabel *>(control) && !control->Visible())
            continue;
        sum += MeasureTextHeight(control, nullptr, answerGap);
    }
    return sum;
}

void ShrinkFonts(const QList<TTLabel *> &labels)
{
    for (TTLabel *label : labels) {
        label->Font().SetSize(label->Font().Size() - 1);
        // Painted with the next frame: a fit takes many steps, and only the last one is seen.
        label->Invalidate();
    }
}

namespace {

// True when a visible label's text runs past its sides: the widest word of a
// wrapped label, or the whole line of an unwrapped one.
bool anyTooWide(const QList<TTLabel *> &labels)
{
    for (TTLabel *label : labels) {
        if (!label->Visible())
            continue;
        int width = 0;
        MeasureTextHeight(label, &width);
        if (width > label->ClientWidth())
            return true;
    }
    return false;
}

} // namespace

void FitFonts(const std::function<int()> &measure, const std::function<int()> &available,
              const QList<TTLabel *> &labels)
{
    FitFonts(measure, available, labels, labels);
}

void FitWidths(const QList<TTLabel *> &labels)
{
    FitFonts([] { return 0; }, [] { return 0; }, labels);
}

void FitFonts(const std::function<int()> &measure, const std::function<int()> &available,
              const QList<TTLabel *> &labels, const QList<TTLabel *> &widthChecked)
{
    while (measure() > available() || anyTooWide(widthChecked)) {
        QList<TTLabel *> shrinkable;
        for (TTLabel *label : labels) {
            if (label->Font().Size() > 1)
                shrinkable.append(label);
        }
        if (shrinkable.isEmpty())
            break;
        ShrinkFonts(shrinkable);
    }
}
