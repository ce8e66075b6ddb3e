// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QHostAddress>
#include <QList>

// The machine's IPv4 addresses a phone in the room may reach: every one on an
// interface that is up, but the loopback; no default route is needed, as a
// laptop's own hotspot has none. Private ranges come first, as the room's
// Wi-Fi almost always is one.
QList<QHostAddress> ServedAddresses();

// The same order for any list: private ranges first, then the others, each
// kept in the order given; loopback and non-IPv4 addresses left out.
QList<QHostAddress> OrderedServedAddresses(const QList<QHostAddress> &found);

// The address of the phone a request came from: the last entry of the
// X-Forwarded-For that a proxy on this computer added, when the request came
// through it; the connection's own peer otherwise, or when the header holds
// no address.
QString ForwardedPeer(const QByteArray &forwardedFor, const QHostAddress &peer, bool throughProxy);
