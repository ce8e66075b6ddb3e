// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tdvalue.h"
#include "tform.h"

#include <QPointer>
#include <QStringList>

constexpr int WM_ACTIVATE = 0x0006;
constexpr int WM_TOOLBARACTIVATE = 0x9400;
constexpr int WM_AFTERSHOW = 0x9401;
constexpr int WA_INACTIVE = 0;
constexpr int WA_ACTIVE = 1;
constexpr int WA_CLICKACTIVE = 2;

// The base of the program's dialogs: run modally over a host form, which then
// knows its dialog, hands its activation on to it and, when asked, cancels it
// on a left click; once visible after a show the form comes to the front; on
// activation it tells its toolbars, and when the application becomes active it
// wakes the known tool windows among the application's own windows.
class TTIFoNormal : public TForm
{
    Q_OBJECT

public:
    TTIFoNormal();
    // The value is not used; kept for the forms that are made from one.
    explicit TTIFoNormal(const TDValue &value);
    ~TTIFoNormal() override;

    TNotifyEvent FOnShown;
    // While this form runs modally over a host, a left click on the host cancels it.
    bool FCancelOnHostClick = false;
    // The dialog now running modally over this form.
    QPointer<TTIFoNormal> FChildDialog;

    // Runs the form modally and returns its modal result. Over a TTIFoNormal
    // host the host knows it as its child for the run; any other host, or
    // none, gives a plain modal run.
    int ShowModalOver(TForm *hostForm, bool cancelOnHostClick);

    // Runs once the window is visible after a show: FOnShown, then the window
    // comes to the front.
    virtual void AfterShown();

    // The window classes of other tool windows woken when the application is
    // activated; none of them is a form of this program.
    static const QStringList &ToolWindowClasses();
    static constexpr const char *ToolbarClassName = "TTTOOLBAR";

    // The attempt count of the after-show step that ran AfterShown last, -1 before.
    int AfterShowAttempt() const { return m_afterShowAttempt; }

protected:
    void DoShow() override;
    void CustomMessage(TMessageEvent &message) override;
    void Activate() override;
    void Deactivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applicationActivated();
    void windowActivated(int state);
    // True when a left press on this disabled host cancelled its dialog.
    bool cancelOnHostClick(QObject *watched, QEvent *event);

    int m_afterShowAttempt = -1;
};
