// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tcontrol.h"

#include "tapplication.h"
#include "twincontrol.h"

#include <QMouseEvent>
#include <QPainter>

// Wraps a QWidget as a control with its own bounds, visibility, colour, font and caption, and
// passes Qt's events on to virtual hooks. The property setters mostly return early when nothing
// changes, then store the value and call a hook such as TextChanged or ask the parent to align
// again. Colour and font changes travel down to the children that still follow their parent, told
// by m_parentColor and m_parentFont. Size changes from SetBounds and from Qt meet in sizeChanged,
// which compares with m_lastSize so that one size is reported once.
TControl::TControl(TWinControl *parent)
    : QWidget(parent)
    , m_canvas(std::make_unique<TCanvas>())
{
    // The handler is taken off while the parent's font is copied in: fontChangedByOwner would
    // clear m_parentFont, and the new control would start out not following its parent.
    m_font.OnChange = [this] { fontChangedByOwner(); };
    setGeometry(0, 0, 0, 0);
    if (parent) {
        m_componentState = parent->ComponentState() & (csLoading | csReading);
        m_color = parent->Color();
        m_font.OnChange = nullptr;
        m_font.Assign(parent->Font());
        m_font.OnChange = [this] { fontChangedByOwner(); };
        // Qt leaves a child of a visible parent hidden until it is shown.
        if (parent->isVisible())
            QWidget::setVisible(true);
    }
    recordAnchorBase();
}

TControl::~TControl()
{
    m_componentState |= csDestroying;
    m_font.OnChange = nullptr;
}

TWinControl *TControl::Parent() const
{
    // Null both without a parent and under a plain QWidget that is not a TWinControl.
    return qobject_cast<TWinControl *>(parentWidget());
}

void TControl::SetParent(TWinControl *parent)
{
    if (parent == Parent())
        return;
    TWinControl *old = Parent();
    setParent(parent);
    // Qt hides a widget when its parent changes, so the control's own flag has to be applied
    // again.
    if (parent && m_visible)
        QWidget::setVisible(true);
    recordAnchorBase();
    if (m_parentColor)
        parentColorChanged();
    if (m_parentFont)
        parentFontChanged();
    // Both parents have to lay out again: the old one without this control, the new one with it.
    if (m_align != alNone) {
        if (old)
            old->RequestAlign(nullptr);
        if (parent)
            parent->RequestAlign(this);
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    applyBounds(left, top, width, height);
    // While m_anchoring is set the reference bounds stay put, so a size cut by the constraints
    // does not become the base for the next anchoring.
    if (!m_anchoring)
        recordAnchorBase();
}

void TControl::applyBounds(int left, int top, int width, int height)
{
    if (m_constraints.MaxWidth > 0)
        width = std::min(width, m_constraints.MaxWidth);
    if (m_constraints.MaxHeight > 0)
        height = std::min(height, m_constraints.MaxHeight);
    // The minimum is applied after the maximum and so wins a conflict: a width of 60 with MaxWidth
    // 50 and MinWidth 80 becomes 50, then 80. The 0 turns negative sizes into empty ones.
    width = std::max({width, m_constraints.MinWidth, 0});
    height = std::max({height, m_constraints.MinHeight, 0});

    // A window's pos() includes its frame, as move() expects, while geometry() leaves the frame
    // out.
    const QRect old = isWindow() ? QRect(pos(), size()) : geometry();
    if (old == QRect(left, top, width, height))
        return;
    if (isWindow()) {
        move(left, top);
        // A window of a fixed size still takes the sizes its program gives it.
        if (minimumSize() == maximumSize())
            setFixedSize(width, height);
        else
            resize(width, height);
    } else {
        setGeometry(left, top, width, height);
    }
    sizeChanged();
    if (TWinControl *parent = Parent(); parent && m_align != alNone && m_visible)
        parent->RequestAlign(this);
}

void TControl::sizeChanged()
{
    if (size() == m_lastSize)
        return;
    // Stored before Realign and Resize run, so a later resize event for the same size, or a nested
    // call, ends at the test above.
    m_lastSize = size();
    if (auto *container = qobject_cast<TWinControl *>(this))
        container->Realign();
    Resize();
}

void TControl::resizeEvent(QResizeEvent *)
{
    // Sizes set through SetBounds are handled at once, even while the control is
    // hidden; this catches the sizes the window system gives a form.
    Application()->Guard([this] { sizeChanged(); });
}

void TControl::recordAnchorBase()
{
    m_anchorBounds = geometry();
    m_anchorParentSize = parentWidget() ? parentWidget()->size() : QSize();
}

void TControl::SetVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    QWidget::setVisible(visible);
    if (TWinControl *parent = Parent(); parent && m_align != alNone)
        parent->RequestAlign(visible ? this : nullptr);
}

void TControl::SetEnabled(bool enabled)
{
    // Enabled() reads the control's own flag, so a control inside a disabled parent can still
    // change its own setting.
    if (Enabled() == enabled)
        return;
    setEnabled(enabled);
}

void TControl::SetColor(TColor color)
{
    // Setting the colour already in use leaves m_parentColor alone, so a following control goes on
    // following.
    if (m_color == color)
        return;
    m_color = color;
    m_parentColor = false;
    ColorChanged();
    notifyChildren(&TControl::parentColorChanged, &TControl::m_parentColor);
}

void TControl::SetParentColor(bool parentColor)
{
    if (m_parentColor == parentColor)
        return;
    m_parentColor = parentColor;
    if (parentColor)
        parentColorChanged();
}

void TControl::parentColorChanged()
{
    const TWinControl *parent = Parent();
    if (!parent)
        return;
    m_parentColor = true;
    // An unchanged colour ends the walk here, and the children below are not visited.
    if (m_color == parent->Color())
        return;
    m_color = parent->Color();
    ColorChanged();
    notifyChildren(&TControl::parentColorChanged, &TControl::m_parentColor);
}

void TControl::notifyChildren(void (TControl::*notify)(), bool TControl::*follows)
{
    // Goes one level down; each notified child passes its own change further. Child windows are
    // skipped and keep their own colour and font.
    for (QObject *object : children()) {
        auto *child = qobject_cast<TControl *>(object);
        if (child && !child->isWindow() && child->*follows)
            (child->*notify)();
    }
}

void TControl::SetParentFont(bool parentFont)
{
    if (m_parentFont == parentFont)
        return;
    m_parentFont = parentFont;
    if (parentFont)
        parentFontChanged();
}

void TControl::parentFontChanged()
{
    const TWinControl *parent = Parent();
    if (!parent)
        return;
    // Assign calls fontChangedByOwner before it returns; this flag keeps that call from taking the
    // parent's font for the control's own and clearing m_parentFont.
    m_fontFromParent = true;
    m_font.Assign(parent->Font());
    m_fontFromParent = false;
    m_parentFont = true;
}

void TControl::fontChangedByOwner()
{
    if (!m_fontFromParent)
        m_parentFont = false;
    Application()->Guard([this] { FontChanged(); });
    notifyChildren(&TControl::parentFontChanged, &TControl::m_parentFont);
}

void TControl::SetCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    TextChanged();
}

void TControl::SetAlign(TAlign align)
{
    if (m_align == align)
        return;
    m_align = align;
    if (TWinControl *parent = Parent(); parent && m_visible)
        parent->RequestAlign(align != alNone ? this : nullptr);
}

void TControl::SetAnchors(TAnchors anchors)
{
    if (m_anchors == anchors)
        return;
    m_anchors = anchors;
    recordAnchorBase();
}

void TControl::SetConstraints(const TSizeConstraints &constraints)
{
    if (m_constraints == constraints)
        return;
    m_constraints = constraints;
    if (isWindow()) {
        setMinimumSize(constraints.MinWidth, constraints.MinHeight);
        // Qt has no zero for "no limit": a maximum of 0 would pin the window to nothing, so the
        // largest widget size stands in.
        setMaximumSize(constraints.MaxWidth > 0 ? constraints.MaxWidth : QWIDGETSIZE_MAX,
                       constraints.MaxHeight > 0 ? constraints.MaxHeight : QWIDGETSIZE_MAX);
    }
    // Applies the new limits at once: a control 300 wide given MaxWidth 200 shrinks to 200 here.
    SetBounds(Left(), Top(), Width(), Height());
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::Loaded()
{
}

void TControl::Paint(TCanvas &)
{
}

void TControl::PaintBackground(TCanvas &)
{
}

void TControl::TextChanged()
{
    Invalidate();
}

void TControl::FontChanged()
{
    Invalidate();
}

void TControl::ColorChanged()
{
    Invalidate();
}

void TControl::EnabledChanged()
{
    Invalidate();
}

void TControl::MouseEnter()
{
}

void TControl::MouseLeave()
{
}

void TControl::Resize()
{
    if (OnResize)
        OnResize(this);
}

bool TControl::DialogChar(QChar)
{
    return false;
}

void TControl::paintEvent(QPaintEvent *)
{
    Application()->Guard([this] {
        QPainter painter(this);
        TCanvas &canvas = *m_canvas;
        canvas.Attach(&painter);
        // The canvas outlives each paint, so its font, brush, pen and background mode are set
        // afresh and nothing left by the last Paint carries over.
        canvas.Font().Assign(m_font);
        canvas.Brush().Color = m_color;
        canvas.Brush().Style = bsSolid;
        canvas.Pen() = TPen();
        canvas.SetBkMode(OPAQUE);
        // Declared after the painter, so it is destroyed first: the canvas lets go of the painter
        // while that still exists, even when Paint throws.
        struct Detach {
            TCanvas &c;
            ~Detach() { c.Detach(); }
        } detach{canvas};
        PaintBackground(canvas);
        Paint(canvas);
    });
}

void TControl::enterEvent(QEnterEvent *)
{
    Application()->Guard([this] { MouseEnter(); });
}

void TControl::leaveEvent(QEvent *)
{
    Application()->Guard([this] { MouseLeave(); });
}

void TControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    // An ignored press would go on to the parent widget.
    event->accept();
}

void TControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends the release to the pressed widget even when the pointer has left it; letting go
    // outside cancels the click. With a width of 80, x 79 still counts and 80 does not.
    const bool click = m_leftPressed && rect().contains(event->position().toPoint());
    m_leftPressed = false;
    if (click)
        Application()->Guard([this] { Click(); });
}

void TControl::changeEvent(QEvent *event)
{
    // Also arrives when a parent's change enables or disables this control.
    if (event->type() == QEvent::EnabledChange)
        Application()->Guard([this] { EnabledChanged(); });
    QWidget::changeEvent(event);
}
