// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttintlist.h"

#include "exceptions.h"

int TTIntList::Items(int index) const
{
    if (index < 0 || index >= m_items.size())
        throw EListError(index);
    return m_items.at(index);
}
