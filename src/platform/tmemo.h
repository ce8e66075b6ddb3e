// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "twincontrol.h"

class QPlainTextEdit;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text box. Its keys go through the form's dispatch first (key
// preview, KeyDown, the dialog keys) and reach the text only when KeyDown
// leaves them; Enter is the memo's own (a line break), so it never presses the
// form's default button. With a horizontal scroll bar the lines do not wrap.
class TMemo : public TWinControl
{
    Q_OBJECT

public:
    explicit TMemo(TWinControl *parent);

    QString Text() const;
    void SetText(const QString &text);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle scrollBars);

    TNotifyEvent OnDblClick;

    // The inner text widget, for tests that type into it.
    QPlainTextEdit *Editor() const { return m_edit; }

protected:
    // Leaves every key to the text; Enter too, so the dialog keys never see it.
    void KeyDown(int &key, TShiftState shift) override;
    void KeyUp(int &key, TShiftState shift) override;
    bool WantsChars() const override { return true; }
    void ColorChanged() override;
    void FontChanged() override;
    void Resize() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateScrollBars();

    QPlainTextEdit *m_edit = nullptr;
    TScrollStyle m_scrollBars = ssNone;
    // Set by KeyDown or KeyUp when the key is to reach the text.
    bool m_passKey = false;
};
