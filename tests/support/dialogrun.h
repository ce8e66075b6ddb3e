// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tapplication.h"
#include "ttifohlasky.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

// The message dialog now shown, if any.
inline TTIFoHlasky *ShownDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<TTIFoHlasky *>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Runs during() on the dialog once it is shown and active, while the code under
// test waits in its modal run; a dialog still open after 5 s is closed, so a
// failing test cannot hang.
inline void WhileShown(std::function<void(TTIFoHlasky *)> during)
{
    QTimer::singleShot(0, [during] {
        QTRY_VERIFY_WITH_TIMEOUT(ShownDialog() != nullptr, 3000);
        QPointer<TTIFoHlasky> dialog = ShownDialog();
        // Not every platform activates windows; the checks in during test the dialog itself.
        if (!QTest::qWaitForWindowActive(dialog))
            qInfo("the dialog was not activated");
        during(dialog);
        QTimer::singleShot(5000, [dialog] {
            if (dialog && dialog->isVisible())
                dialog->SetModalResult(99);
        });
    });
}
