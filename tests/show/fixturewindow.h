// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tapplication.h"
#include "testpaths.h"
#include "tifohlavni.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// The main window, shown, on a copy of a fixture as nastaveni.dat in a folder
// of its own; freed at the end, and the game's file of a quiz with teams,
// which lies outside that folder, removed with it.
struct FixtureWindow {
    QTemporaryDir folder;
    QPointer<TTIFoHlavni> form;

    explicit FixtureWindow(const QString &fixture)
    {
        const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
        QFile::copy(TestPath("FIXTURES", "/") + fixture, path);
        form = Application()->CreateForm<TTIFoHlavni>(path);
        form->Show();
    }
    // Full screen on the tests' 1920x1080 screen, once the window has taken it.
    void ShowFullScreen()
    {
        form->SetFullScreen(true);
        QTRY_COMPARE(form->width(), 1920);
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

// The sizes a page is looked at in: the designed window, and full screen.
inline void AddScreenSizeRows()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("at the designed size") << false;
    QTest::newRow("full screen at 1920x1080") << true;
}
