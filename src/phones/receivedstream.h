// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QtGlobal>

#include <optional>

// How many bytes of a TCP connection's stream the kernel has handed to this
// process so far (received in order, less what still waits in its queue):
// with what a socket object still holds unread, where in the stream its next
// byte lies. Nothing when the kernel does not say.
std::optional<quint64> BytesHandedOver(qintptr descriptor);
