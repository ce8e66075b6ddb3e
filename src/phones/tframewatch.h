// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tframescanner.h"

#include <QElapsedTimer>
#include <QObject>

class QTcpSocket;

// Reads the frames a phone sends over its connection before the WebSocket
// library does, and cuts the connection off at the first frame the protocol
// forbids (one without a mask), so that frame is never taken as a message;
// at a flood of frames of any kind (pings, pongs and fragments too, which the
// library answers or keeps without telling); and when what waits to be sent
// to it grows past a bound, as it does for a peer that pings and never reads.
// It lives as the connection's child; `headBytes` is the request's head,
// which comes before the frames.
class TFrameWatch : public QObject
{
    Q_OBJECT

public:
    // A phone's page sends a few messages a second at most, and its answers
    // to the show's timing exchanges in a burst after an arming.
    static constexpr double FrameBurst = 120;
    static constexpr double FramesPerSecond = 60;
    // Far more than the show ever has for a phone at once.
    static constexpr qint64 MostQueuedBytes = 256 * 1024;

    TFrameWatch(QTcpSocket *connection, qint64 headBytes);

    QString Fault() const { return m_scanner.Fault(); }

private:
    void inspect();

    QTcpSocket *m_connection = nullptr;
    TFrameScanner m_scanner;
    // Where in the connection's stream the next byte to scan lies.
    quint64 m_scanned = 0;
    qint64 m_framesCounted = 0;
    double m_allowance = FrameBurst;
    QElapsedTimer m_sinceAllowance;
};
