// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QEvent>
#include <QtGlobal>

// A private window message, posted to a control's own queue and delivered to its
// CustomMessage(); the Qt counterpart of posting a message to a window.
class TMessageEvent : public QEvent
{
public:
    TMessageEvent(int msg, qintptr wParam, qintptr lParam);

    static QEvent::Type EventType();

    int Msg;
    qintptr WParam;
    qintptr LParam;
    qintptr Result = 0;
};

class QObject;

// Queues the message; it is dropped when the target is destroyed first.
void PostMessage(QObject *target, int msg, qintptr wParam, qintptr lParam);
