// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttstringlist.h"

#include "escapes.h"

// Reads values out of "key=value" lines, sorts the list in place and frees the attached objects
// with it when the list owns them. Sort wraps QuickSort in Changing and Changed. QuickSort reaches
// the lines only through CompareLines and Exchange, so overriding the comparison alone changes the
// order.
TTStringList::TTStringList(bool unescapeValues)
    : m_unescapeValues(unescapeValues)
{
}

TTStringList::~TTStringList()
{
    if (!m_ownsObjects)
        return;
    for (int i = 0; i < Count(); ++i) {
        delete Objects(i);
        // Cleared at once, so no dangling pointer is left for the base class to meet.
        SetObjects(i, nullptr);
    }
}

QString TTStringList::ValueAt(int index) const
{
    const QString line = Strings(index);
    const qsizetype at = line.indexOf(u'=');
    if (at < 0)
        return QString();
    // Most lines have no backslash before their first "=": no need to split.
    if (at == 0 || line.at(at - 1) != EscapeChar) {
        const QString value = line.mid(at + 1);
        return m_unescapeValues ? RemoveEscapes(value, EscapeChar, true) : value;
    }
    QString key;
    QString value;
    SplitAtChar(line, u'=', m_unescapeValues, key, value);
    return value;
}

int TTStringList::CompareLines(int index1, int index2) const
{
    return CompareText(Strings(index1), Strings(index2));
}

void TTStringList::Sort()
{
    if (Sorted() || Count() < 2)
        return;
    Changing();
    QuickSort(0, Count() - 1);
    Changed();
}

void TTStringList::QuickSort(int left, int right)
{
    int l = left;
    while (true) {
        int i = l;
        int j = right;
        int pivot = (l + right) / 2;
        do {
            while (CompareLines(i, pivot) < 0)
                ++i;
            while (CompareLines(j, pivot) > 0)
                --j;
            if (i <= j) {
                Exchange(i, j);
                // The pivot is a position, not a copied line: when the swap moves that line, the
                // index has to follow it, or later comparisons would use another line.
                if (pivot == i)
                    pivot = j;
                else if (pivot == j)
                    pivot = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j)
            QuickSort(l, j);
        // The left part was sorted by recursion; the right part is taken by the next round of the
        // loop.
        l = i;
        if (i >= right)
            return;
    }
}
