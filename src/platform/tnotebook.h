// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tevents.h"
#include "twincontrol.h"

// A book of pages, each a container filling the book; only the page at
// PageIndex is shown. OnPageChanged runs only when the index really changes.
class TNotebook : public TWinControl
{
    Q_OBJECT

public:
    explicit TNotebook(TWinControl *parent);

    // Adds a page with the caption and returns it.
    TWinControl *AddPage(const QString &caption);
    int PageCount() const { return int(m_pages.size()); }
    // Throws EListError for an index out of range.
    TWinControl *Page(int index) const;

    int PageIndex() const { return m_pageIndex; }
    // An index out of range is ignored.
    void SetPageIndex(int index);

    TNotifyEvent OnPageChanged;

protected:
    // Every page fills the book, shown or not, so a page is laid out before it is shown.
    void AlignControls(TControl *causer, TRect &rect) override;

private:
    QList<TWinControl *> m_pages;
    int m_pageIndex = -1;
};
