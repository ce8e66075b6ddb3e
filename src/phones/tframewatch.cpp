// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tframewatch.h"

#include "receivedstream.h"

#include <QTcpSocket>

#include <algorithm>

TFrameWatch::TFrameWatch(QTcpSocket *connection, qint64 headBytes)
    : QObject(connection)
    , m_connection(connection)
    , m_scanned(quint64(headBytes))
{
    // Connected before the WebSocket library's own reading, so every byte is
    // seen here before it is taken from the socket.
    connect(connection, &QTcpSocket::readyRead, this, &TFrameWatch::inspect);
    m_sinceAllowance.start();
    inspect();
}

void TFrameWatch::inspect()
{
    if (!m_scanner.Fault().isEmpty())
        return;
    const std::optional<quint64> end = BytesHandedOver(m_connection->socketDescriptor());
    if (!end)
        return;
    const quint64 unread = quint64(m_connection->bytesAvailable());
    const quint64 start = *end >= unread ? *end - unread : 0;
    if (m_scanned < start || m_scanned > *end) {
        // Bytes went past unseen: the frames can no longer be followed.
        m_connection->abort();
        return;
    }
    // What Qt holds is copied only when something arrived that was not scanned yet.
    if (m_scanned < *end) {
        const QByteArray held = m_connection->peek(qint64(unread));
        const qsizetype from = qsizetype(m_scanned - start);
        m_scanned = *end;
        if (!m_scanner.Feed(held.constData() + from, held.size() - from).isEmpty()) {
            m_connection->abort();
            return;
        }
    }
    m_allowance = std::min(FrameBurst, m_allowance + double(m_sinceAllowance.restart()) / 1000 * FramesPerSecond);
    m_allowance -= double(m_scanner.Frames() - m_framesCounted);
    m_framesCounted = m_scanner.Frames();
    if (m_allowance < 0 || m_connection->bytesToWrite() > MostQueuedBytes)
        m_connection->abort();
}
