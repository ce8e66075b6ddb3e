// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "buttongrid.h"

#include "tbutton.h"
#include "tcolorbutton.h"
#include "tpanel.h"
#include "tstringlist.h"
#include "twincontrol.h"

#include <QtGlobal>

#include <functional>

#include <algorithm>
#include <limits>

namespace {

int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return -floorDiv(-a, b);
}

// More buttons than this cannot be told apart on any screen.
constexpr qint64 ButtonBudget = 10000;

// The number of buttons in the rows from first to last (inclusive) of a pyramid.
qint64 pyramidCount(qint64 first, qint64 last)
{
    first = std::max<qint64>(first, 1);
    if (last < first)
        return 0;
    return (first + last) * (last - first + 1) / 2;
}

} // namespace

void FreeOwnedControls(TControlList *list)
{
    if (!list)
        return;
    list->Clear();
}

namespace {

// Lays out the grid, taking each button from next(), which makes a new one or
// hands back one to reuse; returns how many it placed.
qint64 layOutGrid(TWinControl *panel, const std::function<TControl *()> &next, TColor hoverColor, TColor backColor,
                  const TStringList *captions, bool pyramid, int startRow, int verticalGap, int horizontalGap, int rows,
                  int columns, const TNotifyEvent &onClick, int cap)
{
    if (rows < 1 || columns < 1)
        return 0;

    const qint64 w = panel->Width();
    const qint64 h = panel->Height();
    const auto *framed = qobject_cast<const TPanel *>(panel);
    const qint64 b = framed ? framed->BorderWidth() : 0;
    const qint64 hg = horizontalGap;
    const qint64 vg = verticalGap;
    // The layout is worked out on 64 bits, so absurd settings cannot overflow;
    // divisions truncate toward zero.
    const qint64 cw = (w - hg - b) / columns;
    const qint64 ch = (h - vg - b) / rows;
    const qint64 buttonWidth = cw - hg;
    const qint64 buttonHeight = ch - vg;
    if (buttonWidth <= 0 || buttonHeight <= 0)
        return 0;
    const qint64 maxNumber = cap > 0 ? cap : std::numeric_limits<int>::max();
    qint64 built = 0;

    panel->DisableAlign();
    const qint64 lastRow = qint64(startRow) + rows - 1;
    for (qint64 g = startRow; g <= lastRow && built < ButtonBudget; ++g) {
        // Pyramid rows up to 0 hold no button; go straight to row 1.
        if (pyramid && g < 1) {
            g = 0;
            continue;
        }
        const qint64 top = (g - startRow) * ch + b / 2 + vg;
        const qint64 firstNumber = 1 + (pyramid ? pyramidCount(startRow, g - 1) : (g - startRow) * columns);
        if (firstNumber > maxNumber)
            break;
        // Rows move away from the panel once they have left it.
        if (top >= h) {
            if (ch >= 0)
                break;
            continue;
        }
        if (top + buttonHeight <= 0) {
            if (ch <= 0)
                break;
            continue;
        }
        const qint64 count = pyramid ? std::max<qint64>(g, 0) : columns;
        const qint64 offset = pyramid ? (w - hg - cw * g) / 2 : 0;
        // Only the positions whose button reaches into the panel:
        // -buttonWidth < base + (j - 1) * cw < w.
        const qint64 base = offset + hg;
        qint64 jFirst = 1;
        qint64 jLast = count;
        if (cw > 0) {
            jFirst = std::max(jFirst, floorDiv(-buttonWidth - base, cw) + 2);
            jLast = std::min(jLast, ceilDiv(w - base, cw));
        } else if (cw < 0) {
            jFirst = std::max(jFirst, floorDiv(w - base, cw) + 2);
            jLast = std::min(jLast, ceilDiv(-buttonWidth - base, cw));
        } else if (base <= -buttonWidth || base >= w) {
            jLast = 0;
        }
        const qint64 builtBefore = built;
        for (qint64 j = jFirst; j <= jLast && built < ButtonBudget; ++j) {
            const qint64 number = firstNumber + j - 1;
            if (number > maxNumber)
                break;
            const qint64 left = base + (j - 1) * cw;
            if (left + buttonWidth <= 0 || left >= w)
                continue;

            TControl *control = next();
            ++built;
            // Joined, not formatted: a big grid names a thousand buttons per click.
            control->SetName(QLatin1String("KOSTKA_") + QString::number(j) + u'_' + QString::number(g));
            control->SetBounds(clampToInt(left), clampToInt(top),
                               clampToInt(std::min<qint64>(buttonWidth, QWIDGETSIZE_MAX)),
                               clampToInt(std::min<qint64>(buttonHeight, QWIDGETSIZE_MAX)));
            if (auto *button = qobject_cast<TButton *>(control)) {
                const int i = int(number);
                button->SetCaption(captions && captions->Count() >= i ? captions->Strings(i - 1)
                                                                       : QString::number(i) + u'.');
                button->SetParentFont(true);
                button->SetTag(i);
                button->OnClick = onClick;
            }
            if (auto *colour = qobject_cast<TColorButton *>(control)) {
                colour->SetBackColor(backColor);
                colour->SetHoverColor(hoverColor);
                // A kept button may have been given another caption colour since.
                colour->SetForeColor(clBtnText);
            }
        }
        // Rows of one height stand on one another: when one shows nothing, none will.
        if (!pyramid && ch == 0 && built == builtBefore)
            break;
    }
    panel->EnableAlign();
    return built;
}

} // namespace

void BuildButtonGrid(TWinControl *panel, const TControlClass &buttonClass, TControlList *list, TColor hoverColor,
                     TColor backColor, const TStringList *captions, bool pyramid, int startRow, int verticalGap,
                     int horizontalGap, int rows, int columns, const TNotifyEvent &onClick, int cap)
{
    FreeOwnedControls(list);
    layOutGrid(panel, [&] {
        TControl *control = buttonClass(panel);
        if (list)
            list->Add(control);
        return control;
    }, hoverColor, backColor, captions, pyramid, startRow, verticalGap, horizontalGap, rows, columns, onClick, cap);
}

void RebuildButtonGrid(TWinControl *panel, const TControlClass &buttonClass, TControlList *list, TColor hoverColor,
                       TColor backColor, const TStringList *captions, bool pyramid, int startRow, int verticalGap,
                       int horizontalGap, int rows, int columns, const TNotifyEvent &onClick, int cap)
{
    // Only a list whose buttons all live on this panel can be reused.
    for (int i = 0; list && i < list->Count(); ++i) {
        const TControl *kept = list->Item(i);
        if (!kept || kept->Parent() != panel) {
            BuildButtonGrid(panel, buttonClass, list, hoverColor, backColor, captions, pyramid, startRow, verticalGap,
                            horizontalGap, rows, columns, onClick, cap);
            return;
        }
    }
    if (!list) {
        BuildButtonGrid(panel, buttonClass, list, hoverColor, backColor, captions, pyramid, startRow, verticalGap,
                        horizontalGap, rows, columns, onClick, cap);
        return;
    }
    int reused = 0;
    const int kept = list->Count();
    layOutGrid(panel, [&]() -> TControl * {
        if (reused < kept) {
            TControl *control = list->Item(reused++);
            // As a new button is: shown, and not holding the focus of the last grid.
            control->SetVisible(true);
            if (control->hasFocus())
                control->clearFocus();
            return control;
        }
        TControl *control = buttonClass(panel);
        list->Add(control);
        return control;
    }, hoverColor, backColor, captions, pyramid, startRow, verticalGap, horizontalGap, rows, columns, onClick, cap);
    // Fewer buttons than before: the rest go, from the last.
    while (reused < kept && list->Count() > reused)
        list->Delete(list->Count() - 1);
}

int TopicGridGap(int panelHeight, int borderWidth, int topics, int lineHeight, int designedGap)
{
    if (topics < 1)
        return designedGap;
    for (int gap = designedGap; gap >= 0; --gap) {
        const int cell = (panelHeight - gap - borderWidth) / topics;
        if (cell - gap >= lineHeight)
            return gap;
    }
    return -1;
}
