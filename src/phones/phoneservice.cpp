// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "phoneservice.h"

#include "programmodule.h"

#include <QCoreApplication>

// Finds the phones' module among the candidate paths, resolves its entry and calls that to make
// the server.
TPhoneService *CreatePhoneService(QString *problem)
{
    using Entry = TPhoneService *(*)();
    const QStringList candidates =
        ProgramModuleCandidates(QCoreApplication::applicationDirPath(), QStringLiteral(VORTENA_PHONES_MODULE_INSTALLED),
                                QStringLiteral(VORTENA_BUILD_DIR), QStringLiteral(VORTENA_PHONES_MODULE_BUILT));
    // The cast checks nothing: the module's entry must take no arguments and return a
    // TPhoneService pointer.
    const auto entry = reinterpret_cast<Entry>(
        ResolveProgramModule(candidates, VORTENA_PHONES_ENTRY, QStringLiteral("telefonů"), problem));
    return entry ? entry() : nullptr;
}
