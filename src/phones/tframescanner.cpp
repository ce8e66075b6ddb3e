// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tframescanner.h"

#include <algorithm>

// Walks the stream with two counts: m_payloadLeft bytes to skip, then head bytes collected until
// m_headHave reaches m_headNeed. Both last between calls, so a piece may end anywhere, and
// headRead turns a finished head into the next payload to skip.
QString TFrameScanner::Feed(const char *bytes, qsizetype size)
{
    qsizetype at = 0;
    while (at < size && m_fault.isEmpty()) {
        if (m_payloadLeft > 0) {
            const quint64 skipped = std::min<quint64>(m_payloadLeft, quint64(size - at));
            m_payloadLeft -= skipped;
            at += qsizetype(skipped);
            continue;
        }
        m_head[m_headHave++] = static_cast<unsigned char>(bytes[at++]);
        if (m_headHave == 2) {
            if (!(m_head[1] & 0x80)) {
                m_fault = QStringLiteral("rámec bez masky");
                break;
            }
            const int length = m_head[1] & 0x7F;
            // The second byte settles the head's size: length 5 needs 2 + 0 + 4 = 6 bytes, 126
            // needs 8 and 127 needs 14.
            m_headNeed = 2 + (length == 126 ? 2 : length == 127 ? 8 : 0) + 4;
        }
        if (m_headHave == m_headNeed)
            headRead();
    }
    return m_fault;
}

void TFrameScanner::headRead()
{
    const int length = m_head[1] & 0x7F;
    quint64 payload = quint64(length);
    if (length >= 126) {
        payload = 0;
        const int bytes = length == 126 ? 2 : 8;
        // The longer lengths come highest byte first: 0x01 0x00 is 256.
        for (int i = 0; i < bytes; ++i)
            payload = (payload << 8) | m_head[2 + i];
    }
    m_payloadLeft = payload;
    m_headHave = 0;
    m_headNeed = 2;
    ++m_frames;
}
