// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "twincontrol.h"

#include <QPointer>

#include <functional>
#include <optional>

class QEventLoop;
class TButton;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poScreenCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrAll = 8;

// A top-level window. Its size is the client area; the frame is the desktop's.
// A form is built in its constructor with csLoading set, then AfterConstruction()
// calls Loaded() on every control and runs the create event; Free() runs the
// destroy event while the form is still whole and deletes it.
class TForm : public TWinControl
{
    Q_OBJECT

public:
    TForm();
    ~TForm() override;

    void AfterConstruction();
    void Free();

    void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
    void SetClientWidth(int width) { SetWidth(width); }
    void SetClientHeight(int height) { SetHeight(height); }

    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }

    bool KeyPreview() const { return m_keyPreview; }
    void SetKeyPreview(bool preview) { m_keyPreview = preview; }

    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result);
    bool IsModal() const { return m_modalLoop != nullptr; }
    // Shows the form modally, runs a local event loop until ModalResult is set or
    // the form is closed (mrCancel), hides it and returns ModalResult.
    int ShowModal();

    // The window's size with the desktop's frame around it. Until the desktop has
    // framed this window, the frame of another window of the program is taken,
    // or else the classic dialog frame: ClassicFrameWidth on every side and a
    // caption bar ClassicCaptionHeight high. A form without a border has none.
    QSize OuterSize() const;
    static constexpr int ClassicFrameWidth = 3;
    static constexpr int ClassicCaptionHeight = 19;

    void Show();
    void Close();
    // Places the window with its frame's top-left corner at topLeft, giving up
    // the form's own placement. A frame not known yet is guessed from OuterSize
    // and the place corrected once the desktop has framed the window.
    void PlaceFrameAt(const QPoint &topLeft);
    // Full screen, or back to the state before it (normal or maximised); set
    // before the form is shown, the state it opens in.
    void SetFullScreen(bool on);
    bool Active() const { return isActiveWindow(); }
    // The scale a dialog shown over this form is drawn at, so that it reads as
    // the form does: 1 as designed, more for a form drawn larger (a full-screen show).
    virtual double DialogScale() const { return 1.0; }

    // The control that has the focus while the form is active; set before the
    // form is shown, it gets the focus when the form appears.
    TWinControl *ActiveControl() const { return m_activeControl; }
    void SetActiveControl(TWinControl *control);

    TButton *DefaultButton() const;
    TButton *CancelButton() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    std::function<void(QObject *sender, bool &canClose)> OnCloseQuery;
    std::function<void(QObject *sender, TCloseAction &action)> OnClose;

    // Key dispatch for the controls of this form: the form's own key handler sees
    // the key first when KeyPreview is set, then the control, then the dialog
    // keys (Enter, Escape) and the accelerators.
    void DispatchKeyDown(TWinControl *target, QKeyEvent &event);
    void DispatchKeyUp(TWinControl *target, QKeyEvent &event);

protected:
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoDestroy();
    virtual bool CloseQuery();
    virtual void Activate();
    virtual void Deactivate();
    // Enter and Escape that no control took; true when a button was clicked.
    virtual bool DialogKey(int key, TShiftState shift);

    void TextChanged() override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyBorderStyle();
    // The border styles whose window keeps the size it is shown at.
    bool fixedSize() const { return m_borderStyle == bsSingle || m_borderStyle == bsDialog || m_borderStyle == bsToolWindow; }
    // poScreenCenter: the window centred by its frame on the available area of
    // its screen, or maximised when the area cannot hold it.
    void placeOnScreen();
    void centreOnScreen(const QSize &frame);
    void correctPlacement();
    void focusChanged(QWidget *old, QWidget *now);
    bool broadcastDialogChar(TWinControl *container, QChar ch);
    // The first button of the role that can take the focus.
    TButton *findButton(bool (TButton::*role)() const) const;

    TFormBorderStyle m_borderStyle = bsSizeable;
    TPosition m_position = poDesigned;
    bool m_keyPreview = false;
    int m_modalResult = mrNone;
    QEventLoop *m_modalLoop = nullptr;
    bool m_created = false;
    bool m_destroyed = false;
    bool m_placed = false;
    bool m_placementPending = false;
    bool m_opensFullScreen = false;
    // Where PlaceFrameAt put the frame, while the frame is still a guess.
    std::optional<QPoint> m_frameTarget;
    QSize m_estimatedFrame;
    QSize m_placedSize;
    QPointer<TWinControl> m_activeControl;
};

// The form a control lies on, or nullptr.
TForm *GetParentForm(const QWidget *control);
