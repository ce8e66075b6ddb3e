// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "exceptions.h"

#include <QList>
#include <QObject>
#include <QPointer>

// A list of objects that, when OwnsObjects is set, deletes its entries when they
// are removed, when it is cleared and when it is destroyed. An entry that was
// already deleted elsewhere (a control freed with its parent) is skipped.
template<class T>
class TObjectList
{
public:
    explicit TObjectList(bool ownsObjects = true)
        : m_ownsObjects(ownsObjects)
    {
    }
    TObjectList(const TObjectList &) = delete;
    TObjectList &operator=(const TObjectList &) = delete;
    ~TObjectList() { Clear(); }

    bool OwnsObjects() const { return m_ownsObjects; }
    int Count() const { return int(m_items.size()); }

    int Add(T *item)
    {
        m_items.append(item);
        return int(m_items.size()) - 1;
    }

    // Throws EListError for an index out of range.
    T *Item(int index) const
    {
        if (index < 0 || index >= m_items.size())
            throw EListError(index);
        return m_items.at(index).data();
    }

    void Delete(int index)
    {
        if (index < 0 || index >= m_items.size())
            throw EListError(index);
        QPointer<T> item = m_items.takeAt(index);
        if (m_ownsObjects && item)
            delete item.data();
    }

    void Clear()
    {
        while (!m_items.isEmpty())
            Delete(int(m_items.size()) - 1);
    }

    int IndexOf(const T *item) const
    {
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i).data() == item)
                return int(i);
        }
        return -1;
    }

private:
    QList<QPointer<T>> m_items;
    bool m_ownsObjects;
};
