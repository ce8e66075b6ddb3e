// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "showpage.h"

#include <array>
#include <utility>

namespace {

// Ties each show page to a fixed Latin-1 name in one table that both functions search, so a page
// added to the enum needs a row here.
constexpr std::array<std::pair<TShowPage, const char *>, 11> Names{{
    {TShowPage::Topics, "seznam"},
    {TShowPage::Cubes, "oblast"},
    {TShowPage::Question, "otazka"},
    {TShowPage::Theme, "tema"},
    {TShowPage::Story, "pribeh"},
    {TShowPage::Justification, "otazka_zduvodneni"},
    {TShowPage::Standings, "poradi"},
    {TShowPage::BuzzerTest, "bzucaky"},
    {TShowPage::Join, "telefony"},
    {TShowPage::Final, "finale"},
    {TShowPage::Figures, "cisla"},
}};

} // namespace

QString ShowPageName(TShowPage page)
{
    for (const auto &[named, name] : Names) {
        if (named == page)
            return QString::fromLatin1(name);
    }
    // Reached only for a value without a row in Names.
    return QString();
}

std::optional<TShowPage> ShowPageNamed(const QString &name)
{
    for (const auto &[page, named] : Names) {
        // The match is exact and case-sensitive: "tema" gives Theme, while "Tema" falls through to
        // nullopt.
        if (name == QLatin1String(named))
            return page;
    }
    return std::nullopt;
}
