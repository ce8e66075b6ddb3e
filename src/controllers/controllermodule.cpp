// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tcontrollers.h"

#include "programmodule.h"

#include <QCoreApplication>

// Looks up the controllers module's entry function among candidate paths built from the
// application's directory and build-time constants, then calls it to create the reader.
QStringList ControllerModuleCandidates(const QString &applicationDir)
{
    return ProgramModuleCandidates(applicationDir, QStringLiteral(VORTENA_CONTROLLERS_MODULE_INSTALLED),
                                   QStringLiteral(VORTENA_BUILD_DIR), QStringLiteral(VORTENA_CONTROLLERS_MODULE_BUILT));
}

TResult<std::unique_ptr<TControllers>> CreateControllers()
{
    using Entry = TControllers *(*)();
    const TResult<QFunctionPointer> entry = ResolveProgramModule(
        ControllerModuleCandidates(QCoreApplication::applicationDirPath()), VORTENA_CONTROLLERS_ENTRY, QStringLiteral("ovladačů"));
    if (!entry)
        return TFailure{entry.Reason()};
    // The cast is unchecked, so Entry must match the exported function's signature; that function
    // returns a plain new object, which the unique_ptr takes over.
    return std::unique_ptr<TControllers>(reinterpret_cast<Entry>(*entry)());
}
