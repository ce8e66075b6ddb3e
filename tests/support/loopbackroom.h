// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "phoneservice.h"

// The phones' server on the loopback alone, where every phone of a test or a
// bench comes from one address: a test of a whole room lets that address do
// what a room of phones, each with an address of its own, does.
inline TPhoneServerOptions LoopbackRoom(int phones = TPhoneLimits().Phones)
{
    TPhoneServerOptions options{{QStringLiteral("127.0.0.1")}, 0, {}};
    options.Limits.Phones = phones;
    options.Limits.UnjoinedPerAddress = options.Limits.Unjoined;
    options.Limits.NewPhonesPerAddressPerMinute = 100'000;
    options.Limits.VotesPerAddress = 100'000;
    return options;
}
