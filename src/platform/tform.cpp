// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tform.h"

#include "tapplication.h"
#include "tbutton.h"
#include "tscreen.h"
#include "windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScopeGuard>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

TForm::TForm()
    : TWinControl(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A form fills its whole client in its colour (forms are never csOpaque), so
    // Qt's own fill of the window under it would only be painted over.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowFlag(Qt::Window);
    SetComponentState(csLoading | csReading);
    SetParentColor(false);
    SetParentFont(false);
    SetColor(clBtnFace);
    m_visible = false;
    SetBounds(0, 0, 320, 240);
    connect(qApp, &QApplication::focusChanged, this, &TForm::focusChanged);
}

TForm::~TForm()
{
    // The window closes only in QWidget's destructor, and its focus change must
    // not reach this part of the object, which is gone by then.
    disconnect(qApp, nullptr, this, nullptr);
}

void TForm::AfterConstruction()
{
    if (m_created)
        return;
    m_created = true;
    const QList<TControl *> controls = findChildren<TControl *>();
    SetComponentState(ComponentState() & ~(csLoading | csReading));
    for (TControl *control : controls)
        control->SetComponentState(control->ComponentState() & ~(csLoading | csReading));
    Application()->Guard([&] {
        for (TControl *control : controls)
            control->Loaded();
        Loaded();
        DoCreate();
    });
}

void TForm::Free()
{
    if (!m_destroyed) {
        m_destroyed = true;
        SetComponentState(ComponentState() | csDestroying);
        Application()->Guard([this] { DoDestroy(); });
    }
    if (m_modalLoop)
        m_modalLoop->quit();
    delete this;
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TForm::DoHide()
{
    if (OnHide)
        OnHide(this);
}

void TForm::DoDestroy()
{
    if (OnDestroy)
        OnDestroy(this);
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Activate()
{
    if (OnActivate)
        OnActivate(this);
}

void TForm::Deactivate()
{
    if (OnDeactivate)
        OnDeactivate(this);
}

void TForm::TextChanged()
{
    setWindowTitle(Caption());
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    if (m_borderStyle == style)
        return;
    m_borderStyle = style;
    applyBorderStyle();
}

void TForm::applyBorderStyle()
{
    const bool wasVisible = isVisible();
    Qt::WindowFlags flags;
    switch (m_borderStyle) {
    case bsNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
    case bsDialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case bsSingle:
    case bsSizeable: flags = Qt::Window; break;
    }
    setWindowFlags(flags);
    // A fixed size is taken when the form is shown (or now, when it is); until
    // then the form is still being sized.
    if (fixedSize() && isVisible()) {
        setFixedSize(size());
    } else {
        const TSizeConstraints c = Constraints();
        setMinimumSize(c.MinWidth, c.MinHeight);
        setMaximumSize(c.MaxWidth > 0 ? c.MaxWidth : QWIDGETSIZE_MAX, c.MaxHeight > 0 ? c.MaxHeight : QWIDGETSIZE_MAX);
    }
    if (wasVisible)
        QWidget::setVisible(true);
}

void TForm::placeOnScreen()
{
    if (m_placed)
        return;
    m_placed = true;
    if (m_position != poScreenCenter)
        return;
    m_estimatedFrame = OuterSize() - size();
    m_placedSize = size();
    // Until the desktop has framed the window its frame is a guess; the
    // first move that shows the real frame corrects the place.
    m_placementPending = frameGeometry().size() == size() && m_borderStyle != bsNone;
    centreOnScreen(m_estimatedFrame);
}

void TForm::centreOnScreen(const QSize &frame)
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const TSizeConstraints c = Constraints();
    const TWindowPlacement placement = PlaceCentred(screen->availableGeometry(), size(), frame,
                                                    QSize(c.MinWidth, c.MinHeight), !fixedSize());
    // Moving a window forgets its full screen; the place is where it returns to.
    Qt::WindowStates state = windowState();
    if (placement.Maximised) {
        SetConstraints({placement.MinimumClient.width(), placement.MinimumClient.height(), c.MaxWidth, c.MaxHeight});
        state |= Qt::WindowMaximized;
    }
    SetBounds(placement.FramePosition.x(), placement.FramePosition.y(), Width(), Height());
    if (state != windowState())
        setWindowState(state);
}

void TForm::PlaceFrameAt(const QPoint &topLeft)
{
    m_placed = true;
    m_placementPending = false;
    const bool framed = frameGeometry().size() != size();
    QPoint offset = geometry().topLeft() - frameGeometry().topLeft();
    if (!framed) {
        // The caption bar takes the height the sides do not.
        const QSize extra = OuterSize() - size();
        const int side = std::max(extra.width() / 2, 0);
        offset = QPoint(side, std::max(extra.height() - side, 0));
    }
    m_frameTarget = framed ? std::nullopt : std::optional<QPoint>(topLeft);
    setGeometry(QRect(topLeft + offset, size()));
}

void TForm::correctPlacement()
{
    if (m_frameTarget && frameGeometry().size() != size()) {
        const QPoint target = *m_frameTarget;
        m_frameTarget.reset();
        if (frameGeometry().topLeft() != target)
            setGeometry(QRect(target + (geometry().topLeft() - frameGeometry().topLeft()), size()));
        return;
    }
    // A maximised or full-screen window has the frame of that state, not of a
    // window, and one on its way back may not have its size yet: the correction
    // waits for the window as it was placed.
    if (!m_placementPending || frameGeometry().size() == size() || size() != m_placedSize
        || windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    m_placementPending = false;
    const QSize frame = frameGeometry().size() - size();
    if (frame != m_estimatedFrame)
        centreOnScreen(frame);
}

void TForm::Show()
{
    placeOnScreen();
    if (m_opensFullScreen) {
        m_opensFullScreen = false;
        SetFullScreen(true);
    }
    if (fixedSize())
        setFixedSize(size());
    SetVisible(true);
    activateWindow();
}

void TForm::SetFullScreen(bool on)
{
    // The window's own place is worked out first: it is where full screen returns to.
    if (!m_placed && !isVisible()) {
        m_opensFullScreen = on;
        return;
    }
    const Qt::WindowStates state = on ? (windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen
                                      : windowState() & ~Qt::WindowFullScreen;
    if (state != windowState())
        setWindowState(state);
}

void TForm::Close()
{
    QWidget::close();
}

void TForm::SetModalResult(int result)
{
    m_modalResult = result;
    if (m_modalLoop && result != mrNone)
        m_modalLoop->quit();
}

int TForm::ShowModal()
{
    if (m_modalLoop)
        return mrNone;
    m_modalResult = mrNone;
    // As the desktop's own modal loop does, the other windows are disabled for
    // the run rather than blocked by Qt, so that a click on them still arrives
    // where a dialog can notice it.
    QList<QPointer<QWidget>> disabled;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible() && window->isEnabled()) {
            window->setEnabled(false);
            disabled.append(window);
        }
    }
    const auto enableAgain = qScopeGuard([&disabled] {
        for (const QPointer<QWidget> &window : disabled) {
            if (window)
                window->setEnabled(true);
        }
    });
    QPointer<TForm> self(this);
    QEventLoop loop;
    m_modalLoop = &loop;
    Show();
    raise();
    activateWindow();
    while (self && m_modalResult == mrNone && isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (!self)
        return mrCancel;
    m_modalLoop = nullptr;
    const int result = m_modalResult == mrNone ? mrCancel : m_modalResult;
    SetVisible(false);
    return result;
}

TButton *TForm::DefaultButton() const
{
    return findButton(&TButton::Default);
}

TButton *TForm::CancelButton() const
{
    return findButton(&TButton::Cancel);
}

TButton *TForm::findButton(bool (TButton::*role)() const) const
{
    for (TButton *button : findChildren<TButton *>()) {
        if ((button->*role)() && button->CanFocus())
            return button;
    }
    return nullptr;
}

void TForm::focusChanged(QWidget *old, QWidget *now)
{
    const bool mine = (old && old->window() == this) || (now && now->window() == this);
    if (!mine)
        return;
    QWidget *focused = now && now->window() == this ? now : nullptr;
    for (TButton *button : findChildren<TButton *>())
        button->FocusChanged(focused);
}

QSize TForm::OuterSize() const
{
    if (m_borderStyle == bsNone)
        return size();
    // A desktop tells a window's frame only once it has put one around it.
    auto framed = [](const QWidget *window) { return window->frameGeometry().size() != window->size(); };
    const QWidget *model = framed(this) ? this : nullptr;
    if (!model) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto other = std::find_if(windows.cbegin(), windows.cend(), [&framed](const QWidget *window) {
            return window->isVisible() && framed(window);
        });
        model = other == windows.cend() ? nullptr : *other;
    }
    if (!model)
        return size() + QSize(2 * ClassicFrameWidth, ClassicCaptionHeight + 2 * ClassicFrameWidth);
    return size() + model->frameGeometry().size() - model->size();
}

void TForm::DispatchKeyDown(TWinControl *target, QKeyEvent &event)
{
    int key = VirtualKeyFromQt(event);
    const TShiftState shift = ShiftStateFromQt(event);
    if (m_keyPreview && target != this)
        KeyDown(key, shift);
    if (key != 0)
        target->KeyDown(key, shift);
    if (key == VK_RETURN || key == VK_ESCAPE) {
        if (DialogKey(key, shift))
            return;
    }
    if (key == 0)
        return;

    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return;
    QChar ch = text.at(0);
    if (m_keyPreview && target != this)
        KeyPress(ch);
    if (!ch.isNull())
        target->KeyPress(ch);
    // With Alt held, or on a control that takes no text, a letter is offered to
    // the accelerators of the form's controls.
    if (!ch.isNull() && (shift.testFlag(ssAlt) || !target->WantsChars()))
        broadcastDialogChar(this, ch);
}

void TForm::DispatchKeyUp(TWinControl *target, QKeyEvent &event)
{
    int key = VirtualKeyFromQt(event);
    const TShiftState shift = ShiftStateFromQt(event);
    if (m_keyPreview && target != this)
        KeyUp(key, shift);
    if (key != 0)
        target->KeyUp(key, shift);
}

bool TForm::DialogKey(int key, TShiftState)
{
    TButton *button = nullptr;
    if (key == VK_RETURN) {
        // The form's own focus: the application's when the form is active, and
        // still the form's when its keys come from another window.
        button = qobject_cast<TButton *>(focusWidget());
        if (!button || button->window() != this)
            button = DefaultButton();
    } else if (key == VK_ESCAPE) {
        button = CancelButton();
    }
    if (!button)
        return false;
    button->Click();
    return true;
}

bool TForm::broadcastDialogChar(TWinControl *container, QChar ch)
{
    for (TControl *control : container->Controls()) {
        if (!control->Visible())
            continue;
        if (control->DialogChar(ch))
            return true;
        if (auto *inner = qobject_cast<TWinControl *>(control); inner && broadcastDialogChar(inner, ch))
            return true;
    }
    return false;
}

bool TForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate: Application()->Guard([this] { Activate(); }); break;
    case QEvent::WindowDeactivate: Application()->Guard([this] { Deactivate(); }); break;
    case QEvent::Move:
    case QEvent::Resize: correctPlacement(); break;
    case QEvent::WindowStateChange: {
        // A full-screen window takes the screen's size, even a screen smaller
        // than the window's minimum; the minimum returns with the window.
        if (!fixedSize())
            setMinimumSize(isFullScreen() ? QSize(0, 0) : QSize(Constraints().MinWidth, Constraints().MinHeight));
        break;
    }
    default: break;
    }
    return TWinControl::event(event);
}

void TForm::showEvent(QShowEvent *event)
{
    TWinControl::showEvent(event);
    if (event->spontaneous())
        return;
    Application()->Guard([this] { DoShow(); });
    if (m_activeControl && m_activeControl->CanFocus())
        m_activeControl->SetFocus();
}

void TForm::SetActiveControl(TWinControl *control)
{
    m_activeControl = control;
    if (control && isVisible() && control->CanFocus())
        control->SetFocus();
}

void TForm::hideEvent(QHideEvent *event)
{
    TWinControl::hideEvent(event);
    if (!event->spontaneous())
        Application()->Guard([this] { DoHide(); });
}

void TForm::closeEvent(QCloseEvent *event)
{
    bool canClose = false;
    TCloseAction action = caHide;
    Application()->Guard([&] {
        canClose = CloseQuery();
        if (canClose && OnClose)
            OnClose(this, action);
    });
    if (!canClose || action == caNone) {
        event->ignore();
        return;
    }
    if (m_modalLoop) {
        if (m_modalResult == mrNone)
            SetModalResult(mrCancel);
        event->ignore();
        return;
    }
    event->accept();
    m_visible = false;
    if (Application()->MainForm() == this)
        Application()->Terminate();
}

TForm *GetParentForm(const QWidget *control)
{
    return control ? qobject_cast<TForm *>(control->window()) : nullptr;
}
