// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tevents.h"

#include <QObject>
#include <QTimer>

// Calls OnTimer every Interval milliseconds while it is enabled, the interval is
// not 0 and a handler is set.
class TTimer : public QObject
{
    Q_OBJECT

public:
    explicit TTimer(QObject *owner = nullptr);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    int Interval() const { return m_interval; }
    void SetInterval(int milliseconds);

    TNotifyEvent OnTimer() const { return m_onTimer; }
    void SetOnTimer(const TNotifyEvent &handler);

    bool Running() const { return m_timer.isActive(); }

private:
    void updateTimer();
    void tick();

    QTimer m_timer;
    bool m_enabled = true;
    int m_interval = 1000;
    TNotifyEvent m_onTimer;
};
