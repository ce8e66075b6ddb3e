// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <cstdlib>

// Records what the tests' null sink plays (its monitor, through parec), so a
// test can tell whether sound really arrived. Needs the server and sink that
// scripts/with-sound-server provides (PULSE_SINK names the sink).
class SoundMonitor
{
public:
    static bool Available()
    {
        return qEnvironmentVariableIsSet("PULSE_SINK") && !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty();
    }

    SoundMonitor()
    {
        m_process.start(QStringLiteral("parec"),
                        {QStringLiteral("-d"), qEnvironmentVariable("PULSE_SINK") + QStringLiteral(".monitor"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"),
                         QStringLiteral("--latency-msec=20")});
        m_process.waitForStarted();
    }
    ~SoundMonitor()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    // Throws away what was recorded so far.
    void Clear() { m_process.readAllStandardOutput(); }

    // The loudest sample recorded since the last call or Clear (0 to 32767).
    int Peak()
    {
        m_process.waitForReadyRead(100);
        const QByteArray data = m_process.readAllStandardOutput();
        int peak = 0;
        for (qsizetype i = 0; i + 1 < data.size(); i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(data.constData() + i))));
        return peak;
    }

private:
    QProcess m_process;
};
