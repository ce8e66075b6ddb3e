// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

// An IPv4 address written as a browser writes it in a Host header: four
// decimal numbers without leading zeros. Other forms would serve an address
// whose requests are then refused.
bool IsIpv4Address(const QString &text);
