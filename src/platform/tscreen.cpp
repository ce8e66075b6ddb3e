// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tscreen.h"

#include <QGuiApplication>
#include <QScreen>

int TScreen::Width() const
{
    // With no primary screen the result is 0, so callers must not divide by it.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int TScreen::Height() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

TScreen *Screen()
{
    // Built on the first call; callers share it and never delete it.
    static TScreen screen;
    return &screen;
}
