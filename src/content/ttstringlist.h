// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tstringlist.h"

// The string list of the content: ValueAt reads a line's value after its first
// unescaped "=", Sort runs an overridable quicksort, and with OwnsObjects the
// attached objects are freed with the list.
class TTStringList : public TStringList
{
public:
    explicit TTStringList(bool unescapeValues);
    ~TTStringList() override;

    bool UnescapeValues() const { return m_unescapeValues; }
    void SetUnescapeValues(bool unescape) { m_unescapeValues = unescape; }
    bool OwnsObjects() const { return m_ownsObjects; }
    void SetOwnsObjects(bool owns) { m_ownsObjects = owns; }

    // The text after the line's first "=" that has no backslash before it, with
    // escapes removed when UnescapeValues is set; empty without such an "=".
    // Raises EListError outside the list.
    QString ValueAt(int index) const;

    void Sort() override;
    virtual void QuickSort(int left, int right);
    virtual int CompareLines(int index1, int index2) const;

private:
    bool m_unescapeValues;
    bool m_ownsObjects = false;
};
