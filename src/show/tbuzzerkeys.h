// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tbuzzer.h"
#include "teventclock.h"

#include <QObject>

#include <functional>

// The keyboard as buzzers: each key's press and release in the application,
// before any window or control sees it, is offered to the handler with the
// moment the window system took it, not the moment the show's thread got round
// to it. A key the handler takes is heard by nothing else.
class TBuzzerKeys : public QObject
{
    Q_OBJECT

public:
    using THandler = std::function<bool(const TBuzzerEvent &)>;

    explicit TBuzzerKeys(THandler handler, QObject *parent = nullptr);
    ~TBuzzerKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    THandler m_handler;
    TEventClock m_clock;
};
