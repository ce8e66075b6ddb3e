// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tmessage.h"

#include <QCoreApplication>

// Carries a message number and two parameters in a custom Qt event, whose type is registered once,
// on first use, and shared by all of them.
TMessageEvent::TMessageEvent(int msg, qintptr wParam, qintptr lParam)
    : QEvent(EventType())
    , Msg(msg)
    , WParam(wParam)
    , LParam(lParam)
{
}

QEvent::Type TMessageEvent::EventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostMessage(QObject *target, int msg, qintptr wParam, qintptr lParam)
{
    // The event queue owns and deletes the event, so it must be allocated with new.
    if (target)
        QCoreApplication::postEvent(target, new TMessageEvent(msg, wParam, lParam));
}
