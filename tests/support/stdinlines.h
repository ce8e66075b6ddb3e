// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QCoreApplication>
#include <QSocketNotifier>

#include <functional>
#include <unistd.h>

// Steps given one a line on standard input to a helper process that a test or
// a bench drives: each line to `step`; "quit" or the input's end quits the
// application.
class TStdinLines
{
public:
    explicit TStdinLines(std::function<void(const QString &)> step)
        : m_step(std::move(step))
    {
        // Every line that came is stepped at once: lines written together
        // arrive together, and a buffered reader would hold the later ones
        // back until more input came.
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] {
            char chunk[4096];
            const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
            if (got <= 0) {
                QCoreApplication::quit();
                return;
            }
            m_pending.append(chunk, got);
            for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
                const QString line = QString::fromUtf8(m_pending.left(end));
                m_pending.remove(0, end + 1);
                if (line == QLatin1String("quit")) {
                    QCoreApplication::quit();
                    return;
                }
                m_step(line);
            }
        });
    }

private:
    std::function<void(const QString &)> m_step;
    QSocketNotifier m_notifier{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray m_pending;
};
