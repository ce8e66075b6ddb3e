// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tframescanner.h"

#include <QObject>

class QTcpSocket;

// Reads the frames a phone sends over its connection before the WebSocket
// library does, and cuts the connection off at the first frame the protocol
// forbids (one without a mask), so that frame is never taken as a message.
// It lives as the connection's child; `headBytes` is the request's head,
// which comes before the frames.
class TFrameWatch : public QObject
{
    Q_OBJECT

public:
    TFrameWatch(QTcpSocket *connection, qint64 headBytes);

    QString Fault() const { return m_scanner.Fault(); }

private:
    void inspect();

    QTcpSocket *m_connection = nullptr;
    TFrameScanner m_scanner;
    // Where in the connection's stream the next byte to scan lies.
    quint64 m_scanned = 0;
};
