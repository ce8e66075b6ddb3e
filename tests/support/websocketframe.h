// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>

// One WebSocket frame as a client writes it (masked, as the protocol asks) or
// as a careless one might (unmasked); lengths past 65 535 take the 64-bit form.
inline QByteArray WebSocketFrame(quint8 opcode, const QByteArray &payload, bool masked = true)
{
    QByteArray frame;
    frame.append(char(0x80 | opcode));
    const quint8 mask = masked ? 0x80 : 0x00;
    const quint64 size = quint64(payload.size());
    if (size < 126) {
        frame.append(char(mask | size));
    } else if (size <= 0xFFFF) {
        frame.append(char(mask | 126));
        for (int shift = 8; shift >= 0; shift -= 8)
            frame.append(char((size >> shift) & 0xFF));
    } else {
        frame.append(char(mask | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((size >> shift) & 0xFF));
    }
    const char key[4] = {0x12, 0x34, 0x56, 0x78};
    if (masked)
        frame.append(key, 4);
    for (qsizetype i = 0; i < payload.size(); ++i)
        frame.append(masked ? char(payload.at(i) ^ key[i % 4]) : payload.at(i));
    return frame;
}

inline constexpr quint8 TextFrame = 0x1;
inline constexpr quint8 PingFrame = 0x9;

// What a browser sends to open the phone's WebSocket, as a raw client writes it.
inline QByteArray WebSocketUpgradeRequest(quint16 port)
{
    const QByteArray address = "127.0.0.1:" + QByteArray::number(port);
    return "GET /ws HTTP/1.1\r\nHost: " + address + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nOrigin: http://"
        + address + "\r\nSec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
}
