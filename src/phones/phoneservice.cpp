// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "phoneservice.h"

#include "programmodule.h"

#include <QCoreApplication>

TResult<std::unique_ptr<TPhoneService>> CreatePhoneService()
{
    using Entry = TPhoneService *(*)();
    const QStringList candidates =
        ProgramModuleCandidates(QCoreApplication::applicationDirPath(), QStringLiteral(VORTENA_PHONES_MODULE_INSTALLED),
                                QStringLiteral(VORTENA_BUILD_DIR), QStringLiteral(VORTENA_PHONES_MODULE_BUILT));
    const TResult<QFunctionPointer> entry = ResolveProgramModule(candidates, VORTENA_PHONES_ENTRY, QStringLiteral("telefonů"));
    if (!entry)
        return TFailure{entry.Reason()};
    // The entry comes back as a generic function pointer, so `Entry` must keep the signature of
    // the module's exported function. The unique_ptr takes ownership of the server it returns.
    return std::unique_ptr<TPhoneService>(reinterpret_cast<Entry>(*entry)());
}

QString TypedAddress(const QString &address, quint16 port)
{
    return address.contains(QLatin1String("://")) ? address : QStringLiteral("%1:%2").arg(address).arg(port);
}
