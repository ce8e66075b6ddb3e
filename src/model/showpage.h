// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

#include <optional>

// The pages of the show, each registered under its name; a page's place in
// the window's page book means nothing.
enum class TShowPage { Topics, Cubes, Question, Theme, Story, Justification, Standings, BuzzerTest, Join, Final, Figures };

// The page's name, as the page book and a screenshot's file know it.
QString ShowPageName(TShowPage page);
std::optional<TShowPage> ShowPageNamed(const QString &name);

// The pages shown over another, to which "zpět" returns.
constexpr bool IsCoveringPage(TShowPage page)
{
    return page == TShowPage::Standings || page == TShowPage::BuzzerTest || page == TShowPage::Join
        || page == TShowPage::Figures;
}

// The pages of an opened cube, on which teams win, lose and buzz.
constexpr bool IsCubePage(TShowPage page)
{
    return page == TShowPage::Question || page == TShowPage::Justification || page == TShowPage::Theme
        || page == TShowPage::Story;
}
