#pragma once

#include "tgraphiccontrol.h"
#include "twincontrol.h"

#include <QList>
#include <QMetaType>
#include <QRect>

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
