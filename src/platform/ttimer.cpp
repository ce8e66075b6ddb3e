// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttimer.h"

#include "tapplication.h"

TTimer::TTimer(QObject *owner)
    : QObject(owner)
{
    connect(&m_timer, &QTimer::timeout, this, &TTimer::tick);
}

void TTimer::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    updateTimer();
}

void TTimer::SetInterval(int milliseconds)
{
    if (m_interval == milliseconds)
        return;
    m_interval = milliseconds;
    updateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent &handler)
{
    m_onTimer = handler;
    updateTimer();
}

void TTimer::updateTimer()
{
    // A change restarts the count, as setting any property of the timer does.
    m_timer.stop();
    if (m_enabled && m_interval > 0 && m_onTimer)
        m_timer.start(m_interval);
}

void TTimer::tick()
{
    Application()->Guard([this] {
        if (m_onTimer)
            m_onTimer(this);
    });
}
