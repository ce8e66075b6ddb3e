// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "ttbitbtn.h"
#include "ttifohlasky.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <csignal>

// This test's own executable run as a player with the arguments, and killed
// with SIGKILL once it has said `ready` on standard output: a crash at that
// moment. False when it did not get there, or was not killed.
inline bool KilledWhenReady(const QStringList &arguments, const QByteArray &ready)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForStarted())
        return false;
    QByteArray said;
    while (!said.contains(ready)) {
        if (child.state() != QProcess::Running || !child.waitForReadyRead(10000))
            return false;
        said += child.readAllStandardOutput();
    }
    ::kill(pid_t(child.processId()), SIGKILL);
    return child.waitForFinished(10000) && child.exitStatus() == QProcess::CrashExit;
}

// Clicks the dialog's button of that caption, its accelerator's & left out.
inline void ClickDialogButton(TTIFoHlasky *dialog, const QString &caption)
{
    for (int i = 0; i < 4; ++i) {
        if (dialog->RowButton(i)->Visible() && dialog->RowButton(i)->Caption().remove(u'&') == caption)
            QTest::mouseClick(dialog->RowButton(i), Qt::LeftButton);
    }
}
