// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tcontrollers.h"

#include "programmodule.h"

#include <QCoreApplication>

// Finds the game-controller module among its installed and built locations and creates the
// controllers through its one entry function; without that function the result is null.
QStringList ControllerModuleCandidates(const QString &applicationDir)
{
    return ProgramModuleCandidates(applicationDir, QStringLiteral(VORTENA_CONTROLLERS_MODULE_INSTALLED),
                                   QStringLiteral(VORTENA_BUILD_DIR), QStringLiteral(VORTENA_CONTROLLERS_MODULE_BUILT));
}

TControllers *CreateControllers(QString *problem)
{
    using Entry = TControllers *(*)();
    // The cast is unchecked: Entry has to match the signature of the exported function, which
    // returns a new object.
    const auto entry = reinterpret_cast<Entry>(ResolveProgramModule(ControllerModuleCandidates(QCoreApplication::applicationDirPath()),
                                                                    VORTENA_CONTROLLERS_ENTRY, QStringLiteral("ovladačů"), problem));
    return entry ? entry() : nullptr;
}
