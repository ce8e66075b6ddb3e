// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Where players who are not in the room reach the show: a web server of the
// host's own (a reverse proxy on this computer, or a tunnel) serving it at a
// public address, usually over HTTPS.
struct TPublicAddress {
    // "https://kviz.example.org", or with its port when not the scheme's own.
    QString Origin;
    // What a browser sends as Host for it: "kviz.example.org[:port]".
    QByteArray Host;

    friend bool operator==(const TPublicAddress &, const TPublicAddress &) = default;
};

// An address as --verejna-adresa takes it: http or https, a host name or an
// IPv4 address in plain ASCII (a punycode name as it is), an optional port,
// nothing after it but one "/"; none for anything else.
std::optional<TPublicAddress> ParsePublicAddress(const QString &url);
