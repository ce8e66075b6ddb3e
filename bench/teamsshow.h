// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tapplication.h"
#include "tifohlavni.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// A home of the bench's own, made before the application, so the machine's
// buzzers and games are neither read nor written.
class TBenchHome
{
public:
    TBenchHome()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("state"))));
    }

    // The quiz copied there and shown, once the application exists.
    QPointer<TTIFoHlavni> Show(const QString &quiz)
    {
        const QString path = m_home.filePath(QStringLiteral("nastaveni.dat"));
        QFile::copy(quiz, path);
        QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(path);
        form->Show();
        if (!QTest::qWaitForWindowExposed(form))
            std::fprintf(stderr, "the window was not shown; the figures below mean nothing\n");
        return form;
    }

private:
    QTemporaryDir m_home;
};
