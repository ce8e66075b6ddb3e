// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QObject>

#include <functional>

// An event handler that receives the object that raised the event.
using TNotifyEvent = std::function<void(QObject *sender)>;
