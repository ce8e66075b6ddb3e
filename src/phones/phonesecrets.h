// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>

// A secret of `bytes` random bytes from the system's source, as base64url
// without padding, so it can stand in an address's fragment as it is.
QByteArray NewSecret(int bytes);

// Six characters a player can read off a projector and type: capitals and
// digits without the ones taken for each other (0 and O, 1, I and L).
QByteArray NewRoomCode();

// A room code as typed: spaces and dashes left out, letters made capitals.
QByteArray NormalisedRoomCode(const QByteArray &typed);

// Equal secrets, compared in a time that depends on their lengths alone.
bool SameSecret(const QByteArray &given, const QByteArray &expected);
