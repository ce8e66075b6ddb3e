// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The phones' module: Qt Network, Qt WebSockets and libqrencode are loaded
// with it, when the show first turns phones on, and its server runs on a
// thread of its own.
#include "tphonethread.h"

extern "C" Q_DECL_EXPORT TPhoneService *vortena_create_phone_service()
{
    return new TPhoneThread;
}
