// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tgraphiccontrol.h"
#include "twincontrol.h"

#include <QList>
#include <QMetaType>
#include <QRect>
#include <QStringList>
#include <QTest>

// A child of an alignment test: its alignment, its bounds before the pass and
// whether it is visible.
struct Child {
    TAlign align = alNone;
    QRect bounds;
    bool visible = true;
};
Q_DECLARE_METATYPE(Child)
Q_DECLARE_METATYPE(QList<Child>)

inline Child child(TAlign align, int left, int top, int width, int height, bool visible = true)
{
    return {align, QRect(left, top, width, height), visible};
}

// Adds the children to parent in one alignment pass and returns them in order.
inline QList<TControl *> AddChildren(TWinControl *parent, const QList<Child> &children)
{
    parent->DisableAlign();
    QList<TControl *> controls;
    for (const Child &wanted : children) {
        auto *control = new TGraphicControl(parent);
        control->SetBounds(wanted.bounds.x(), wanted.bounds.y(), wanted.bounds.width(), wanted.bounds.height());
        control->SetVisible(wanted.visible);
        control->SetAlign(wanted.align);
        controls.append(control);
    }
    parent->EnableAlign();
    return controls;
}

// Carries out steps on a column of children named A, B, C, … in child order:
// "hide X", "show X" or "height X N".
inline void RunColumnSteps(const QList<TControl *> &column, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        TControl *target = column.at(words.at(1).at(0).unicode() - u'A');
        if (words.at(0) == QLatin1String("hide"))
            target->SetVisible(false);
        else if (words.at(0) == QLatin1String("show"))
            target->SetVisible(true);
        else
            target->SetHeight(words.at(2).toInt());
    }
}

// The rows that the steps of a column may end in: for every history, the visible
// children stand in child order, each directly below the one before.
inline void AddColumnHistories()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("hide the last two, show them in order") << QStringList{"hide C", "hide D", "show C", "show D"};
    QTest::newRow("hide the last two, show them reversed") << QStringList{"hide C", "hide D", "show D", "show C"};
    QTest::newRow("hide all, show from the last") << QStringList{"hide A", "hide B", "hide C", "hide D", "show D",
                                                                 "show C", "show B", "show A"};
    QTest::newRow("rows above grow while one is hidden") << QStringList{"hide C", "height A 80", "height B 70", "show C"};
    QTest::newRow("rows above shrink while two are hidden") << QStringList{"hide B", "hide C", "height A 1", "show C",
                                                                           "show B"};
    QTest::newRow("a hidden row changes its own height") << QStringList{"hide B", "height B 5", "hide D", "show D",
                                                                        "show B"};
    QTest::newRow("hide the first two, show the second first") << QStringList{"hide A", "hide B", "show B", "show A"};
}

// Compares that the column's children are all visible and stacked without gaps
// from top, in child order.
inline void CompareStacked(const QList<TControl *> &column, int top)
{
    for (TControl *row : column) {
        QVERIFY(row->Visible());
        QCOMPARE(row->Top(), top);
        top += row->Height();
    }
}
