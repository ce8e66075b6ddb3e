// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "openfiles.h"

#include <QCoreApplication>

#include <sys/resource.h>

#include <algorithm>
#include <climits>

// Fits the number of phones to the files the process may open. RaiseOpenFileLimit gives the limit
// reached, or 0 when it can't be read, and LimitsWithinFiles compares such a count with what
// FilesFor adds up.
long RaiseOpenFileLimit(long wanted)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < rlim_t(wanted)) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? rlim_t(wanted) : std::min(limit.rlim_max, rlim_t(wanted));
        // When raising fails, limit keeps its old value and that is what is returned.
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? LONG_MAX : long(std::min<rlim_t>(limit.rlim_cur, LONG_MAX));
}

long FilesFor(const TPhoneLimits &limits)
{
    return long(limits.Phones) + limits.Unjoined + FilesBesidePhones;
}

TPhoneLimits LimitsWithinFiles(const TPhoneLimits &asked, long files, QString *note)
{
    note->clear();
    if (files >= FilesFor(asked))
        return asked;
    TPhoneLimits held = asked;
    // Only Phones shrinks. With 2000 phones and 256 unjoined asked for, 2512 files are needed;
    // 1024 files leave 1024 - 256 - 256 = 512 phones, and fewer than 512 files leave 0.
    held.Phones = int(std::clamp<long>(files - asked.Unjoined - FilesBesidePhones, 0, asked.Phones));
    *note = QCoreApplication::translate("TPhoneServer",
                                        "Systém dovolí programu otevřít nejvýš %1 souborů najednou, a tak se připojí "
                                        "nejvýš %2 telefonů místo %3. Víc jich dovolí vyšší limit otevřených souborů "
                                        "(ulimit -n).")
                .arg(files)
                .arg(held.Phones)
                .arg(asked.Phones);
    return held;
}
