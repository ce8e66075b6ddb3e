// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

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
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] {
            const QString line = m_lines.readLine();
            if (line.isNull() || line == QLatin1String("quit"))
                QCoreApplication::quit();
            else
                m_step(line);
        });
    }

private:
    std::function<void(const QString &)> m_step;
    QSocketNotifier m_notifier{STDIN_FILENO, QSocketNotifier::Read};
    QTextStream m_lines{stdin};
};
