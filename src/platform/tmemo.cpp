// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tmemo.h"

#include "tapplication.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

// Wraps a QPlainTextEdit as a control of the form and passes the control's colour, font and size
// on to it. An event filter catches the editor's keys first and sends them through the form's key
// dispatch; KeyDown and KeyUp answer through m_passKey whether the editor may then have the key.
TMemo::TMemo(TWinControl *parent)
    : TWinControl(parent)
    , m_edit(new QPlainTextEdit(this))
{
    m_edit->setTabChangesFocus(true);
    m_edit->setFrameShape(QFrame::StyledPanel);
    m_edit->installEventFilter(this);
    // Mouse events go to the viewport and keys to the editor itself, so both need the filter.
    m_edit->viewport()->installEventFilter(this);
    setFocusProxy(m_edit);
    SetTabStop(true);
    SetBounds(0, 0, 185, 89);
    // Called directly, since SetScrollBars would return early for the default ssNone and leave the
    // editor with Qt's own policies.
    updateScrollBars();
    ColorChanged();
    FontChanged();
}

QString TMemo::Text() const
{
    return m_edit->toPlainText();
}

void TMemo::SetText(const QString &text)
{
    // setPlainText resets the cursor and the undo history, so an unchanged text is left alone.
    if (text == Text())
        return;
    m_edit->setPlainText(text);
}

bool TMemo::ReadOnly() const
{
    return m_edit->isReadOnly();
}

void TMemo::SetReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    if (scrollBars == m_scrollBars)
        return;
    m_scrollBars = scrollBars;
    updateScrollBars();
}

void TMemo::updateScrollBars()
{
    const bool horizontal = m_scrollBars == ssHorizontal || m_scrollBars == ssBoth;
    const bool vertical = m_scrollBars == ssVertical || m_scrollBars == ssBoth;
    m_edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TMemo::KeyDown(int &key, TShiftState shift)
{
    TWinControl::KeyDown(key, shift);
    // Read after the inherited handler, which may zero the key, and before Enter is zeroed below.
    // Enter thus sets m_passKey and reaches the editor, while the dispatch gets 0 back.
    m_passKey = key != 0;
    if (key == VK_RETURN)
        key = 0;
}

void TMemo::KeyUp(int &key, TShiftState shift)
{
    TWinControl::KeyUp(key, shift);
    m_passKey = key != 0;
}

void TMemo::ColorChanged()
{
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, ColorToQColor(Color()));
    m_edit->setPalette(palette);
}

void TMemo::FontChanged()
{
    m_edit->setFont(Font().ToQFont());
}

void TMemo::Resize()
{
    m_edit->setGeometry(0, 0, width(), height());
    TWinControl::Resize();
}

bool TMemo::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched != m_edit)
            break;
        // Cleared first, so a key that the dispatch uses up without calling KeyDown is kept from
        // the editor.
        m_passKey = false;
        dispatchKeyPress(static_cast<QKeyEvent *>(event));
        return !m_passKey;
    case QEvent::KeyRelease:
        if (watched != m_edit)
            break;
        m_passKey = false;
        dispatchKeyRelease(static_cast<QKeyEvent *>(event));
        return !m_passKey;
    case QEvent::MouseButtonDblClick:
        if (OnDblClick)
            Application()->Guard([this] { OnDblClick(this); });
        break;
    default:
        break;
    }
    return TWinControl::eventFilter(watched, event);
}
