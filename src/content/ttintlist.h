// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>

// A list of 32-bit integers, as the section index of the settings store keeps
// its line numbers.
class TTIntList
{
public:
    int Add(int value)
    {
        m_items.append(value);
        return int(m_items.size()) - 1;
    }
    // Raises EListError outside the list.
    int Items(int index) const;
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }
    const QList<int> &Values() const { return m_items; }

    friend bool operator==(const TTIntList &, const TTIntList &) = default;

private:
    QList<int> m_items;
};
