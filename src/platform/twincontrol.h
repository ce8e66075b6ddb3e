// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcontrol.h"
#include "tkeys.h"

#include <QList>

#include <functional>

class TForm;
class TMessageEvent;

// A control with a window of its own: it can hold other controls, lays out the
// aligned ones and applies the anchors of the others when its size changes, takes
// the keyboard focus when TabStop is set, and erases its background in Color
// unless csOpaque is set.
class TWinControl : public TControl
{
    Q_OBJECT

public:
    explicit TWinControl(TWinControl *parent);
    ~TWinControl() override;

    // The child controls in child order.
    QList<TControl *> Controls() const;
    int ControlCount() const { return int(Controls().size()); }
    // Throws EListError for an index out of range.
    TControl *Control(int index) const;

    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop);
    bool CanFocus() const;
    void SetFocus();
    bool Focused() const { return hasFocus(); }

    // While disabled, alignment requests are kept and carried out once at the end.
    void DisableAlign();
    void EnableAlign();
    void Realign();
    // Called by a child whose alignment, visibility or bounds changed.
    void RequestAlign(TControl *causer);

    std::function<void(int &key, TShiftState shift)> OnKeyDown;
    std::function<void(int &key, TShiftState shift)> OnKeyUp;
    std::function<void(QChar &key)> OnKeyPress;

    TForm *ParentForm() const;

    // True while a key event that the keyboard's auto-repeat sent is being
    // dispatched, for controls that must count a held key once.
    static bool KeyIsAutoRepeat() { return s_keyAutoRepeat; }

protected:
    // The default pass: top, bottom, left, right, then client children, each
    // group in the order of AlignList(), stacked inward from the edges of rect;
    // then the anchors of the children with alNone. Containers with rules of
    // their own replace it.
    virtual void AlignControls(TControl *causer, TRect &rect);
    virtual void AdjustClientRect(TRect &rect);

    // The visible children aligned to align, in the order they are placed in:
    // the causer first, then each other child before the first entry it lies
    // before (by Top for alTop, by bottom edge for alBottom, by Left for alLeft,
    // by right edge for alRight; alClient keeps child order). With withHidden
    // the hidden ones are placed among them too, ties with the causer going by
    // child order.
    QList<TControl *> AlignList(TControl *causer, TAlign align, bool withHidden = false) const;
    bool HasAlignedChildren() const;
    // Moves the alNone children by their anchors for this control's new size.
    void ApplyAnchors();
    // Sets a child's bounds on behalf of alignment; its anchors keep their base.
    static void AlignChild(TControl *child, int left, int top, int width, int height);
    // Places a child aligned to top, bottom, left or right against that edge of
    // rect and moves the edge inward past it; its other extent fills rect. A
    // hidden child only moves onto that edge.
    static void StackChild(TControl *child, TAlign align, TRect &rect);

    // True for controls that take typed characters as text; a plain letter
    // typed there is not offered to the form's accelerators.
    virtual bool WantsChars() const { return false; }
    virtual void KeyDown(int &key, TShiftState shift);
    virtual void KeyUp(int &key, TShiftState shift);
    virtual void KeyPress(QChar &key);
    virtual void CustomMessage(TMessageEvent &message);

    void PaintBackground(TCanvas &canvas) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // The dispatch of keyPressEvent and keyReleaseEvent, for controls whose
    // keys arrive at an inner widget.
    void dispatchKeyPress(QKeyEvent *event);
    void dispatchKeyRelease(QKeyEvent *event);

private:
    friend class TForm;

    void realign(TControl *causer);
    void anchorChild(TControl *child);

    static inline bool s_keyAutoRepeat = false;

    bool m_tabStop = false;
    int m_alignDisabled = 0;
    bool m_alignPending = false;
    bool m_aligning = false;
};
