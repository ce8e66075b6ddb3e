// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcanvas.h"
#include "tcolor.h"
#include "tevents.h"
#include "tfont.h"
#include "trect.h"

#include <QFlags>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>

class TWinControl;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Horizontal placement of a control's text.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TAnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)

enum TControlStyleFlag { csOpaque = 0x1, csReplicatable = 0x2 };
Q_DECLARE_FLAGS(TControlStyle, TControlStyleFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TControlStyle)

// csLoading and csReading hold while a form builds its designed controls; the
// form clears them and calls Loaded() on each control before its create event.
enum TComponentStateFlag { csLoading = 0x1, csReading = 0x2, csDestroying = 0x4 };
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TComponentState)

// Limits that every change of size respects; 0 means no limit.
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
    friend bool operator==(const TSizeConstraints &, const TSizeConstraints &) = default;
};

// The base of every control: bounds in the parent's client coordinates, the
// control's own visible and enabled flags, colour and font that can follow the
// parent's, caption, tag, alignment and anchors. Painting goes through Paint()
// with the control's canvas; the platform's notifications arrive as the
// protected virtual functions below.
class TControl : public QWidget
{
    Q_OBJECT

public:
    explicit TControl(TWinControl *parent);
    ~TControl() override;

    TWinControl *Parent() const;
    void SetParent(TWinControl *parent);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return TRect::FromBounds(Left(), Top(), Width(), Height()); }

    virtual TRect ClientRect() const { return {0, 0, width(), height()}; }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }

    // The control's own flag, not whether it is on screen now.
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool enabled);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool parentColor);

    // Changing the font through this reference notifies the control and ends
    // its following of the parent's font.
    TFont &Font() { return m_font; }
    const TFont &Font() const { return m_font; }
    void SetFont(const TFont &font) { m_font.Assign(font); }
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool parentFont);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);

    QString Name() const { return objectName(); }
    void SetName(const QString &name) { setObjectName(name); }

    qintptr Tag() const { return m_tag; }
    void SetTag(qintptr tag) { m_tag = tag; }

    // The text-drawing flags for the control's reading order. Every text of the
    // program reads left to right, so they come back unchanged.
    unsigned DrawTextBiDiModeFlags(unsigned flags) const { return flags; }

    // The help topic of the control; 0 for none.
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int context) { m_helpContext = context; }

    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);

    TAnchors Anchors() const { return m_anchors; }
    void SetAnchors(TAnchors anchors);

    TSizeConstraints Constraints() const { return m_constraints; }
    void SetConstraints(const TSizeConstraints &constraints);

    TControlStyle ControlStyle() const { return m_controlStyle; }
    void SetControlStyle(TControlStyle style) { m_controlStyle = style; }

    TComponentState ComponentState() const { return m_componentState; }

    TCanvas &Canvas() { return *m_canvas; }

    void Invalidate() { update(); }
    void Repaint() { repaint(); }
    void BringToFront() { raise(); }
    void SendToBack() { lower(); }

    // Runs OnClick; buttons add their own action first.
    virtual void Click();
    TNotifyEvent OnClick;
    TNotifyEvent OnResize;

    // After the control was built as part of a form's design.
    virtual void Loaded();

protected:
    virtual void Paint(TCanvas &canvas);
    virtual void TextChanged();
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void EnabledChanged();
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void Resize();
    // An accelerator key pressed on the form; true when the control took it.
    virtual bool DialogChar(QChar ch);

    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Fills the background before Paint(); windowed controls that are not
    // opaque fill their Color here.
    virtual void PaintBackground(TCanvas &canvas);

    void SetComponentState(TComponentState state) { m_componentState = state; }

private:
    friend class TWinControl;
    friend class TForm;

    void applyBounds(int left, int top, int width, int height);
    void recordAnchorBase();
    void sizeChanged();
    void parentColorChanged();
    void parentFontChanged();
    void fontChangedByOwner();
    void notifyChildren(void (TControl::*notify)(), bool TControl::*follows);

    TColor m_color = clWindow;
    bool m_parentColor = true;
    TFont m_font;
    bool m_parentFont = true;
    bool m_fontFromParent = false;
    QString m_caption;
    qintptr m_tag = 0;
    int m_helpContext = 0;
    TAlign m_align = alNone;
    TAnchors m_anchors = akLeft | akTop;
    TSizeConstraints m_constraints;
    TControlStyle m_controlStyle;
    TComponentState m_componentState;
    bool m_visible = true;
    bool m_leftPressed = false;
    std::unique_ptr<TCanvas> m_canvas;

    // Bounds and the parent's client size when the bounds were last set; anchors
    // are applied relative to them.
    QRect m_anchorBounds;
    QSize m_anchorParentSize;
    bool m_anchoring = false;
    QSize m_lastSize{0, 0};
};
