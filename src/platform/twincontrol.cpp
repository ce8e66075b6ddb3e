// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "twincontrol.h"

#include "exceptions.h"
#include "tapplication.h"
#include "tform.h"
#include "tmessage.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

TWinControl::TWinControl(TWinControl *parent)
    : TControl(parent)
{
    // Matches m_tabStop, which starts false: SetTabStop(false) on a new control returns early and
    // would not set the policy.
    setFocusPolicy(Qt::NoFocus);
}

TWinControl::~TWinControl() = default;

QList<TControl *> TWinControl::Controls() const
{
    // The list is built anew on each call, so it stays valid as a list while the caller moves or
    // reorders children. Child widgets that are windows are left out, as they have their own place
    // on the desktop.
    QList<TControl *> result;
    for (QObject *child : children()) {
        if (auto *control = qobject_cast<TControl *>(child); control && !control->isWindow())
            result.append(control);
    }
    return result;
}

TControl *TWinControl::Control(int index) const
{
    const QList<TControl *> controls = Controls();
    if (index < 0 || index >= controls.size())
        throw EListError(index);
    return controls.at(index);
}

void TWinControl::SetTabStop(bool tabStop)
{
    if (m_tabStop == tabStop)
        return;
    m_tabStop = tabStop;
    // CanFocus() reads the policy, not m_tabStop, so the two must change together.
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

bool TWinControl::CanFocus() const
{
    if (focusPolicy() == Qt::NoFocus)
        return false;
    // A control that is visible itself still cannot take focus inside a hidden or disabled parent,
    // so the chain is checked up to and including the window. Plain Qt widgets in between are only
    // asked whether they are hidden.
    for (const QWidget *w = this; w; w = w->parentWidget()) {
        const auto *control = qobject_cast<const TControl *>(w);
        if (control ? !control->Visible() || !control->Enabled() : w->isHidden())
            return false;
        if (w->isWindow())
            break;
    }
    return true;
}

void TWinControl::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

TForm *TWinControl::ParentForm() const
{
    // Null when the top-level widget is not a TForm; the key dispatch below depends on that.
    return qobject_cast<TForm *>(window());
}

void TWinControl::DisableAlign()
{
    ++m_alignDisabled;
}

void TWinControl::EnableAlign()
{
    // Calls nest, and only the one that brings the count back to 0 runs the kept pass. A surplus
    // call leaves the count at 0. The causer of the kept request is not remembered, so that pass
    // runs without one.
    if (m_alignDisabled > 0 && --m_alignDisabled == 0 && m_alignPending)
        Realign();
}

void TWinControl::Realign()
{
    realign(nullptr);
}

void TWinControl::RequestAlign(TControl *causer)
{
    // Placing children during a pass can make them ask for alignment again. Such requests are
    // dropped, not kept, or the pass would start itself over recursively.
    if (m_aligning)
        return;
    realign(causer);
}

void TWinControl::realign(TControl *causer)
{
    if (m_alignDisabled > 0) {
        m_alignPending = true;
        return;
    }
    m_alignPending = false;
    m_aligning = true;
    // A working copy: the pass shrinks it as children take their places, while the control's own
    // client area stays as it is.
    TRect rect = ClientRect();
    Application()->Guard([&] { AlignControls(causer, rect); });
    m_aligning = false;
}

void TWinControl::AdjustClientRect(TRect &)
{
}

bool TWinControl::HasAlignedChildren() const
{
    for (const TControl *child : Controls()) {
        if (child->Align() != alNone)
            return true;
    }
    return false;
}

QList<TControl *> TWinControl::AlignList(TControl *causer, TAlign align, bool withHidden) const
{
    QList<TControl *> list;
    // The causer goes in first, so a child with an equal edge lands behind it. With alTop, a
    // causer at Top 20 and others at 0 and 20, the order is 0, causer, other 20.
    if (causer && causer->Parent() == this && causer->Visible() && causer->Align() == align)
        list.append(causer);

    auto edge = [align](const TControl *c) {
        switch (align) {
        case alTop: return c->Top();
        case alBottom: return c->Top() + c->Height();
        case alLeft: return c->Left();
        case alRight: return c->Left() + c->Width();
        default: return 0;
        }
    };
    // Bottom and right groups stack inward from the far edge, so there the larger edge comes
    // first. The comparison is strict, which keeps children with equal edges in child order.
    auto before = [align, &edge](const TControl *child, const TControl *entry) {
        switch (align) {
        case alTop:
        case alLeft: return edge(child) < edge(entry);
        case alBottom:
        case alRight: return edge(entry) < edge(child);
        default: return false;
        }
    };
    const QList<TControl *> children = Controls();
    // At -1 the parked test below can never hold, since index starts at 0.
    const qsizetype causerIndex = list.isEmpty() ? -1 : children.indexOf(causer);
    for (qsizetype index = 0; index < children.size(); ++index) {
        TControl *child = children.at(index);
        if (child == causer || child->Align() != align || !(child->Visible() || withHidden))
            continue;
        qsizetype at = list.size();
        for (qsizetype i = 0; i < list.size(); ++i) {
            // A hidden child parked on the causer's edge keeps its child-order
            // place, or a re-shown row would jump ahead of the hidden ones.
            const bool parkedBeforeCauser = !child->Visible() && causerIndex > index && list.at(i) == causer
                && edge(child) == edge(causer);
            if (before(child, list.at(i)) || parkedBeforeCauser) {
                at = i;
                break;
            }
        }
        list.insert(at, child);
    }
    return list;
}

void TWinControl::AlignChild(TControl *child, int left, int top, int width, int height)
{
    child->applyBounds(left, top, width, height);
    child->recordAnchorBase();
}

void TWinControl::StackChild(TControl *c, TAlign align, TRect &rect)
{
    // Earlier children may have used up more than there was, leaving rect with a negative extent;
    // the child then keeps its own size. A rect width of -5 with a child 40 wide gives 40.
    auto nonNeg = [](int value, int fallback) { return value >= 0 ? value : fallback; };
    const int w = c->Width();
    const int h = c->Height();
    if (!c->Visible()) {
        // A hidden child takes no space but is parked on the edge of its place,
        // so its stale bounds cannot put it out of order when it is shown again.
        switch (align) {
        case alTop: AlignChild(c, c->Left(), rect.Top, w, h); break;
        // Parked by its bottom edge, the one AlignList() compares: with rect.Bottom 200 and height
        // 30 it goes to Top 170.
        case alBottom: AlignChild(c, c->Left(), rect.Bottom - h, w, h); break;
        case alLeft: AlignChild(c, rect.Left, c->Top(), w, h); break;
        case alRight: AlignChild(c, rect.Right - w, c->Top(), w, h); break;
        case alClient:
        case alNone: break;
        }
        // rect is unchanged, so the next child takes the same edge.
        return;
    }
    // The edge moves first and the child's position is worked out from it. For alTop with rect.Top
    // 10 and height 25, rect.Top becomes 35 and the child sits at 10.
    switch (align) {
    case alTop:
        rect.Top += h;
        AlignChild(c, rect.Left, rect.Top - h, nonNeg(rect.Width(), w), h);
        break;
    case alBottom:
        rect.Bottom -= h;
        AlignChild(c, rect.Left, rect.Bottom, nonNeg(rect.Width(), w), h);
        break;
    case alLeft:
        rect.Left += w;
        AlignChild(c, rect.Left - w, rect.Top, w, nonNeg(rect.Height(), h));
        break;
    case alRight:
        rect.Right -= w;
        AlignChild(c, rect.Right, rect.Top, w, nonNeg(rect.Height(), h));
        break;
    case alClient:
    case alNone: break;
    }
}

void TWinControl::AlignControls(TControl *causer, TRect &rect)
{
    AdjustClientRect(rect);
    // The order decides who gets the corners: top and bottom children span the full width, left
    // and right ones only the height between them. Client children all get the same remaining
    // rect, which they do not shrink, so several of them overlap. Hidden ones are listed only for
    // the edge groups, where StackChild() parks them.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl *c : AlignList(causer, align, align != alClient)) {
            if (align == alClient)
                AlignChild(c, rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height()));
            else
                StackChild(c, align, rect);
        }
    }
    ApplyAnchors();
}

void TWinControl::ApplyAnchors()
{
    for (TControl *child : Controls()) {
        // With just left and top anchors the position does not depend on the parent's size, so
        // nothing has to move.
        if (child->Align() == alNone && child->Anchors() != (akLeft | akTop))
            anchorChild(child);
    }
}

void TWinControl::anchorChild(TControl *child)
{
    const QSize now = size();
    const QSize base = child->m_anchorParentSize;
    // A control placed before its parent had a size takes the first real size
    // as the one it was designed for.
    if (base.width() <= 0 || base.height() <= 0) {
        child->recordAnchorBase();
        return;
    }
    // The new bounds come from the recorded ones, not the current ones, so rounding does not add
    // up over many resizes.
    const QRect b = child->m_anchorBounds;
    const TAnchors anchors = child->Anchors();

    // Works on one axis. For a parent grown from 200 to 300 and a child at 50 with extent 40: both
    // anchors give extent 140, far alone gives position 150, near alone changes nothing, and
    // neither scales the centre from 70 to 105, giving position 85. baseParent is above 0 here, as
    // checked above, so the division is valid.
    auto place = [](bool near, bool far, int pos, int extent, int baseParent, int parent, int &newPos,
                    int &newExtent) {
        newPos = pos;
        newExtent = extent;
        if (near && far)
            newExtent = std::max(0, extent + parent - baseParent);
        else if (far)
            newPos = pos + parent - baseParent;
        else if (!near)
            newPos = MulDiv(pos + extent / 2, parent, baseParent) - extent / 2;
    };
    int left, width, top, height;
    place(anchors & akLeft, anchors & akRight, b.left(), b.width(), base.width(), now.width(), left, width);
    place(anchors & akTop, anchors & akBottom, b.top(), b.height(), base.height(), now.height(), top, height);

    // Raised only around SetBounds(), to mark this move as made by the anchors.
    child->m_anchoring = true;
    child->SetBounds(left, top, width, height);
    child->m_anchoring = false;
}

void TWinControl::PaintBackground(TCanvas &canvas)
{
    if (!ControlStyle().testFlag(csOpaque))
        canvas.FillRect(ClientRect(), Color());
}

void TWinControl::KeyDown(int &key, TShiftState shift)
{
    // key is passed by reference, so a change made by the handler reaches the caller of KeyDown().
    if (OnKeyDown)
        OnKeyDown(key, shift);
}

void TWinControl::KeyUp(int &key, TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(key, shift);
}

void TWinControl::KeyPress(QChar &key)
{
    if (OnKeyPress)
        OnKeyPress(key);
}

void TWinControl::CustomMessage(TMessageEvent &)
{
}

bool TWinControl::event(QEvent *event)
{
    // The type check is what makes the static_cast valid. The message ends here and does not reach
    // TControl.
    if (event->type() == TMessageEvent::EventType()) {
        Application()->Guard([&] { CustomMessage(*static_cast<TMessageEvent *>(event)); });
        return true;
    }
    return TControl::event(event);
}

void TWinControl::keyPressEvent(QKeyEvent *event)
{
    // Qt offers an ignored key event to the parent widget next; accepting it keeps one key from
    // being handled twice.
    event->accept();
    dispatchKeyPress(event);
}

void TWinControl::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    dispatchKeyRelease(event);
}

void TWinControl::dispatchKeyPress(QKeyEvent *event)
{
    // Restores the previous value, not false, so a key dispatched while a handler is still running
    // does not spoil the flag for the outer one.
    const QScopedValueRollback autoRepeat(s_keyAutoRepeat, event->isAutoRepeat());
    Application()->Guard([&] {
        TForm *form = ParentForm();
        if (form)
            form->DispatchKeyDown(this, *event);
        else {
            // Without a form the control gets the key directly, and only as KeyDown(); no
            // KeyPress() follows from here.
            int key = VirtualKeyFromQt(*event);
            KeyDown(key, ShiftStateFromQt(*event));
        }
    });
}

void TWinControl::dispatchKeyRelease(QKeyEvent *event)
{
    const QScopedValueRollback autoRepeat(s_keyAutoRepeat, event->isAutoRepeat());
    Application()->Guard([&] {
        TForm *form = ParentForm();
        if (form)
            form->DispatchKeyUp(this, *event);
        else {
            int key = VirtualKeyFromQt(*event);
            KeyUp(key, ShiftStateFromQt(*event));
        }
    });
}
