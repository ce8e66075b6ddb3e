// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tnotebook.h"

#include "exceptions.h"
#include "tapplication.h"

TNotebook::TNotebook(TWinControl *parent)
    : TWinControl(parent)
{
    SetBounds(0, 0, 150, 150);
}

TWinControl *TNotebook::AddPage(const QString &caption)
{
    auto *page = new TWinControl(this);
    page->SetCaption(caption);
    page->SetParentColor(true);
    page->SetVisible(m_pages.isEmpty());
    page->SetBounds(0, 0, Width(), Height());
    m_pages.append(page);
    if (m_pageIndex < 0)
        m_pageIndex = 0;
    return page;
}

TWinControl *TNotebook::Page(int index) const
{
    if (index < 0 || index >= m_pages.size())
        throw EListError(index);
    return m_pages.at(index);
}

void TNotebook::AlignControls(TControl *, TRect &rect)
{
    for (TWinControl *page : m_pages)
        AlignChild(page, rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height()));
}

void TNotebook::SetPageIndex(int index)
{
    if (index == m_pageIndex || index < 0 || index >= m_pages.size())
        return;
    // The new page is laid out and shown before the old one goes, so the book
    // never shows an empty frame.
    m_pages.at(index)->SetVisible(true);
    if (m_pageIndex >= 0)
        m_pages.at(m_pageIndex)->SetVisible(false);
    m_pageIndex = index;
    if (OnPageChanged)
        OnPageChanged(this);
}
