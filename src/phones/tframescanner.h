// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>
#include <QtGlobal>

// Follows the frames of a WebSocket's stream from a phone, fed the bytes in
// any pieces as they arrive, and finds what the protocol forbids a client
// that the WebSocket library lets through: a frame without a mask. Only the
// frames' heads are read; a payload is counted past, never kept.
class TFrameScanner
{
public:
    // An empty string while the stream keeps to the protocol; the first
    // fault, in Czech, from then on (nothing after it is read).
    QString Feed(const char *bytes, qsizetype size);
    QString Fault() const { return m_fault; }
    // Frames whose heads have been read whole.
    qint64 Frames() const { return m_frames; }

private:
    void headRead();

    // A head is at most 2 bytes, 8 of length and 4 of mask.
    unsigned char m_head[14] = {};
    int m_headHave = 0;
    int m_headNeed = 2;
    quint64 m_payloadLeft = 0;
    qint64 m_frames = 0;
    QString m_fault;
};
