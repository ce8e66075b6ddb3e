// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <unistd.h>

// Root reads every file whatever its permissions, and CI runs as root, so a
// test of an unreadable file would check nothing there. As root, this runs the
// test function again in a copy of the test's program with the rights of
// nobody (65534) and tells whether it passed; as anyone else it gives nothing,
// and the test goes on in this process.
inline std::optional<bool> PassedAsNobody(const char *testFunction)
{
    if (geteuid() != 0)
        return std::nullopt;
    // The build's own folders may be closed to other users; the copy is not.
    QTemporaryDir folder;
    if (!QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther))
        return false;
    const QString program = folder.filePath(QStringLiteral("test"));
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program))
        return false;
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                       | QFileDevice::ExeOther);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    // Nobody may not write the build's folders; its settings go nowhere that lasts.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                            QStringLiteral("--clear-groups"), QStringLiteral("--"), program,
                                            QString::fromLatin1(testFunction)});
    if (!child.waitForFinished(120'000)) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray output = child.readAll();
    const QByteArray passLine = QByteArray("::") + testFunction + "()";
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && output.contains("PASS   : ") && output.contains(passLine) && !output.contains("SKIP   :");
    if (!passed)
        qWarning("as nobody:\n%s", output.constData());
    return passed;
}
