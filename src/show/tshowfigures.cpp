// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tshowfigures.h"

#include "gamereport.h"
#include "pagelabels.h"
#include "showscale.h"
#include "textfit.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "ttstandings.h"

#include <algorithm>

namespace {

// Designed font sizes in points, and the share of the page the hardest question may take.
constexpr int HeadingPoints = 26;
constexpr int LinePoints = 22;
// The hardest question's share is fixed because its text wraps; Fit shrinks the font into that
// height instead of letting the label grow over the bars.
constexpr double HardestShare = 0.3;

// Two decimals with a decimal comma: 1234 ms becomes "1,23 s". The number is formatted with a
// point whatever the system's locale, so the replacement always finds it.
QString seconds(qint64 ms)
{
    return QString::number(double(ms) / 1000.0, 'f', 2).replace(u'.', u',') + QStringLiteral(" s");
}

} // namespace

// Automatic sizing is off for all three labels because Fit sets their heights. The heading takes
// the top, the other two the bottom, and the bars the space between.
TShowFigures::TShowFigures(TTPanel *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
{
    ILblNadpis = DesignedLabel(page, QStringLiteral("ILblNadpis"), -Designed::HeadingFont, taCenter, false);
    ILblNadpis->SetAutoSize(false);
    ILblNadpis->SetCaption(QStringLiteral("Správné odpovědi"));
    ILblNadpis->SetAlign(alTop);
    ILblNejtezsi = DesignedLabel(page, QStringLiteral("ILblNejtezsi"), -Designed::HeadingFont, taCenter, true);
    ILblNejtezsi->SetAutoSize(false);
    ILblNejtezsi->SetLayout(tlCenter);
    ILblNejtezsi->SetAlign(alBottom);
    ILblRychlost = DesignedLabel(page, QStringLiteral("ILblRychlost"), -Designed::HeadingFont, taCenter, false);
    ILblRychlost->SetAutoSize(false);
    ILblRychlost->SetLayout(tlCenter);
    ILblRychlost->SetAlign(alBottom);
    IPravne = new TTStandings(page);
    IPravne->SetName(QStringLiteral("IPravne"));
    IPravne->SetAlign(alClient);
}

// Sets captions and bars but no fonts, so a Fit has to follow for new texts to be fitted.
void TShowFigures::Fill(const TGameReport &report)
{
    // Ranked by right answers as the standings rank by points: equal counts share a place.
    QList<int> order;
    for (int team = 0; team < report.Teams.size(); ++team)
        order.append(team);
    // Sorts team indexes, not the teams, leaving the report untouched. The stable sort keeps teams
    // with equal counts in their playing order.
    std::stable_sort(order.begin(), order.end(),
                     [&report](int a, int b) { return report.Teams.at(a).Right > report.Teams.at(b).Right; });
    QList<TStandingsBar> bars;
    for (qsizetype i = 0; i < order.size(); ++i) {
        const TTeamFigures &team = report.Teams.at(order.at(i));
        // A team level with the one before takes over its place, otherwise its position counts: 5,
        // 3, 3 and 1 right answers give places 1, 2, 2 and 4. One bar is added each turn, so the
        // last bar is the previous team's.
        const int place = i > 0 && team.Right == report.Teams.at(order.at(i - 1)).Right ? bars.constLast().Place : int(i) + 1;
        bars.append({team.Name, team.Right, place, false, TColor(team.Colour), TColor(team.TextColour)});
    }
    IPravne->SetBars(bars);

    const TTeamFigures *fastest = nullptr;
    for (const TTeamFigures &team : report.Teams) {
        // Teams without a recorded press are passed over, and on equal times the earlier team
        // stays. The pointer refers into the report, which outlives it here.
        if (team.FastestBuzzMs && (!fastest || *team.FastestBuzzMs < *fastest->FastestBuzzMs))
            fastest = &team;
    }
    ILblRychlost->SetCaption(fastest ? QStringLiteral("Nejrychlejší bzučení: %1, %2").arg(fastest->Name, seconds(*fastest->FastestBuzzMs))
                                     : QStringLiteral("Nikdo nebzučel."));
    if (report.Hardest.isEmpty()) {
        ILblNejtezsi->SetCaption(QStringLiteral("Žádná otázka ještě nebyla odehrána."));
        return;
    }
    // Hardest holds indexes into Questions; when it has several, only the first is shown.
    const TQuestionFigures &hardest = report.Questions.at(report.Hardest.constFirst());
    // The question is put in last, so a percent sign and digit in its text is not taken for a
    // placeholder. A question without text is named by its topic and cube.
    QString text = QStringLiteral("Nejtěžší otázka (správně %1 z %2): %3")
                       .arg(hardest.RightCount)
                       .arg(report.Teams.size())
                       .arg(hardest.Question.isEmpty() ? QStringLiteral("%1, kostka %2").arg(hardest.Topic).arg(hardest.Cube)
                                                       : hardest.Question);
    if (!hardest.RightAnswer.isEmpty())
        text += QStringLiteral("\nSprávně: %1").arg(hardest.RightAnswer);
    ILblNejtezsi->SetCaption(text);
}

void TShowFigures::Fit(double scale)
{
    // Sizes are cut to whole points and kept at 1 or more: a scale of 0.5 gives 11 for the lines
    // and 13 for the heading.
    const int line = std::max(1, int(LinePoints * scale));
    ILblNadpis->Font().SetSize(std::max(1, int(HeadingPoints * scale)));
    ILblNadpis->SetHeight(ILblNadpis->Font().ToQFont().pixelSize() * 2);
    ILblRychlost->Font().SetSize(line);
    ILblRychlost->SetHeight(ILblRychlost->Font().ToQFont().pixelSize() * 2);
    ILblNejtezsi->Font().SetSize(line);
    // The height is set before the fitting below, which shrinks the wrapped text until it fits
    // this box. A page 605 pixels high gives it 181.
    ILblNejtezsi->SetHeight(int(m_page->ClientHeight() * HardestShare));
    FitWidths({ILblNadpis, ILblRychlost});
    FitFonts([this] { return MeasureTextHeight(ILblNejtezsi); }, [this] { return ILblNejtezsi->ClientHeight(); },
             {ILblNejtezsi});
    m_page->Invalidate();
}
