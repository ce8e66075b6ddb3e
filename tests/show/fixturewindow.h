// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tapplication.h"
#include "tifohlavni.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

// The main window, shown, on a copy of a fixture as nastaveni.dat in a folder
// of its own; freed at the end, and the game's file of a quiz with teams,
// which lies outside that folder, removed with it.
struct FixtureWindow {
    QTemporaryDir folder;
    QPointer<TTIFoHlavni> form;

    explicit FixtureWindow(const QString &fixture)
    {
        const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
        QFile::copy(QStringLiteral(FIXTURES "/") + fixture, path);
        form = Application()->CreateForm<TTIFoHlavni>(path);
        form->Show();
    }
    FixtureWindow(const FixtureWindow &) = delete;
    FixtureWindow &operator=(const FixtureWindow &) = delete;
    ~FixtureWindow()
    {
        const QString game = form ? form->GameFilePath() : QString();
        if (form)
            form->Free();
        if (!game.isEmpty())
            QFile::remove(game);
    }
};
