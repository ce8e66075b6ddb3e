// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>
#include <QtGlobal>

// Where a test finds what it reads (FIXTURES, SHOW_FIXTURES, DEMO, PROGRAM…),
// from VORTENA_TEST_<NAME> in the environment CTest gives it: a path compiled
// in would make every clone's tests compile anew instead of coming from ccache.
inline QString TestPath(const char *name, const char *relative = "")
{
    const QByteArray variable = QByteArray("VORTENA_TEST_") + name;
    const QString base = qEnvironmentVariable(variable.constData());
    if (base.isEmpty())
        qFatal("%s is not set: run the test through ctest", variable.constData());
    return base + QString::fromUtf8(relative);
}
