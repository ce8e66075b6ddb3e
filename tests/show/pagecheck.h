// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tbutton.h"
#include "textfit.h"
#include "tifohlavni.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttpanel.h"

#include <QFontMetrics>
#include <QTest>

// The control's parent's name and its own, for messages.
inline QString describe(const QWidget *control)
{
    return (control->parentWidget() ? control->parentWidget()->objectName() + u'/' : QString()) + control->objectName();
}

// Nothing of the shown page runs outside its parent, and no text outside its control.
inline void verifyNothingClipped(TTIFoHlavni *form)
{
    for (TControl *control : form->IPanHlavni->findChildren<TControl *>()) {
        if (!control->isVisibleTo(form) || control == form->IPanZatemneni)
            continue;
        const QWidget *parent = control->parentWidget();
        QVERIFY2(parent->rect().contains(control->geometry()),
                 qPrintable(describe(control) + QStringLiteral(" leaves its parent")));
        if (auto *button = qobject_cast<TButton *>(control)) {
            const QFontMetrics metrics(button->Font().ToQFont());
            QVERIFY2(metrics.horizontalAdvance(button->Caption()) <= button->Width()
                         && metrics.height() <= button->Height(),
                     qPrintable(describe(button) + QStringLiteral(" clips its caption")));
        }
        if (auto *label = qobject_cast<TTLabel *>(control); label && !label->Caption().isEmpty()) {
            int width = 0;
            const int height = MeasureTextHeight(label, &width, 0);
            QVERIFY2(width <= label->Width() && height <= label->Height(),
                     qPrintable(describe(label) + QStringLiteral(" clips its text: %1x%2 in %3x%4")
                                    .arg(width).arg(height).arg(label->Width()).arg(label->Height())));
        }
    }
    // The topic's name stands beside the logo, never over it.
    if (!form->ILblInfo->Caption().isEmpty())
        QVERIFY(form->ILblInfo->Left() >= form->IDImLogo->Left() + form->IDImLogo->Width());
}

