// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "twagers.h"

#include <QLocale>

#include <algorithm>

// Holds one optional wager per team, checked against a range fixed by the score the team began
// with. Typed text goes through read and then the same check as a number, so both ways of wagering
// obey one set of rules. Close settles the round by filling the gaps with 0 and noting whose they
// were, and Restore rebuilds that state from saved values.
TWagers::TWagers(const QList<qint64> &scores)
    : m_scores(scores)
    , m_wagers(scores.size())
{
}

TWagers::TRange TWagers::RangeOf(int team) const
{
    if (team < 0 || team >= Teams())
        return {};
    return {0, std::max<qint64>(m_scores.at(team), 0)};
}

TWagers::TWagerResult TWagers::check(int team, qint64 amount) const
{
    if (team < 0 || team >= Teams())
        return TWagerResult::NoSuchTeam;
    if (m_closed)
        return TWagerResult::Closed;
    const TRange range = RangeOf(team);
    if (amount < range.Low || amount > range.High)
        return TWagerResult::OutOfRange;
    return TWagerResult::Taken;
}

TWagers::TWagerResult TWagers::read(int team, const QString &typed, qint64 *amount) const
{
    QString digits = typed.trimmed();
    digits.remove(u' ');
    // The no-break space, which also comes between thousands: "1 500" is read as 1500 with either
    // kind.
    digits.remove(QChar(0x00a0));
    // A negative whole number is a number, only out of range; a lone "-" falls through to
    // NotANumber.
    if (digits.startsWith(u'-') && digits.size() > 1
        && std::all_of(digits.cbegin() + 1, digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return team < 0 || team >= Teams() ? TWagerResult::NoSuchTeam : TWagerResult::OutOfRange;
    // Compared with the ASCII digits alone, so signs, decimal points and digits of other scripts
    // are refused.
    if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return TWagerResult::NotANumber;
    bool fits = false;
    *amount = digits.toLongLong(&fits);
    // Too many digits for any score.
    if (!fits)
        return team < 0 || team >= Teams() ? TWagerResult::NoSuchTeam : TWagerResult::OutOfRange;
    return TWagerResult::Taken;
}

TWagers::TWagerResult TWagers::Wager(int team, const QString &typed)
{
    qint64 amount = 0;
    const TWagerResult result = read(team, typed, &amount);
    return result == TWagerResult::Taken ? Wager(team, amount) : result;
}

TWagers::TWagerResult TWagers::Wager(int team, qint64 amount)
{
    const TWagerResult result = check(team, amount);
    if (result == TWagerResult::Taken)
        m_wagers[team] = amount;
    return result;
}

bool TWagers::Wagered(int team) const
{
    return team >= 0 && team < Teams() && m_wagers.at(team).has_value();
}

bool TWagers::AllIn() const
{
    return std::all_of(m_wagers.cbegin(), m_wagers.cend(), [](const std::optional<qint64> &wager) { return wager.has_value(); });
}

void TWagers::Close()
{
    // A second call must not touch the list of missing teams.
    if (m_closed)
        return;
    m_closed = true;
    for (int team = 0; team < Teams(); ++team) {
        if (!m_wagers.at(team)) {
            // Restore may have put the team here already, from the saved list.
            if (!m_missing.contains(team))
                m_missing.append(team);
            m_wagers[team] = 0;
        }
    }
    std::sort(m_missing.begin(), m_missing.end());
}

void TWagers::Restore(const QList<std::optional<qint64>> &wagers, bool closed, const QList<int> &missing)
{
    // Reopened first, as check refuses every wager while the wagers are closed.
    m_closed = false;
    m_missing.clear();
    for (int team = 0; team < Teams(); ++team) {
        // A list shorter than the teams yields an empty wager for the rest.
        const std::optional<qint64> wager = wagers.value(team);
        m_wagers[team] = wager && check(team, *wager) == TWagerResult::Taken ? wager : std::nullopt;
    }
    if (!closed)
        return;
    // A team that missed was saved with a wager of 0, which Close cannot tell from a real one;
    // only the saved list knows.
    for (const int team : missing) {
        if (team >= 0 && team < Teams() && !m_missing.contains(team))
            m_missing.append(team);
    }
    Close();
}

std::optional<qint64> TWagers::WagerOf(int team) const
{
    if (!Shown() || team < 0 || team >= Teams())
        return std::nullopt;
    return m_wagers.at(team);
}

QString WagerRefusal(TWagers::TWagerResult result, TWagers::TRange range)
{
    using R = TWagers::TWagerResult;
    static const QLocale czech(QLocale::Czech);
    // Low and High are equal for a team at 0 or below, whose only wager is 0, so the sentence
    // names one number instead of a range.
    const QString between = range.High == range.Low
        ? QStringLiteral("Váš tým může vsadit jen %1.").arg(czech.toString(range.Low))
        : QStringLiteral("Sázka musí být celé číslo od %1 do %2.").arg(czech.toString(range.Low), czech.toString(range.High));
    switch (result) {
    case R::Taken:
        return {};
    case R::NotANumber:
    case R::OutOfRange:
        return between;
    case R::Closed:
        return QStringLiteral("Sázky jsou uzavřené.");
    case R::NoSuchTeam:
        return QStringLiteral("Nejdřív vyberte tým.");
    }
    return {};
}
