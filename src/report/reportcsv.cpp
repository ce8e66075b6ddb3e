// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "reportcsv.h"

#include "csvtable.h"

#include <QDateTime>

namespace {

// Seconds with a decimal comma, as a Czech spreadsheet reads a number.
QString seconds(qint64 ms)
{
    // QString::number writes a decimal point whatever the locale, so the swap is enough: 1234 ms
    // becomes "1,234".
    return QString::number(double(ms) / 1000.0, 'f', 3).replace(u'.', u',');
}

// A team without a verdict gets an empty cell.
QString verdictText(TTeamOutcome::TVerdict verdict)
{
    switch (verdict) {
    case TTeamOutcome::Right: return QStringLiteral("správně");
    case TTeamOutcome::Wrong: return QStringLiteral("špatně");
    case TTeamOutcome::None: break;
    }
    return QString();
}

} // namespace

// The header and the rows below list the same twelve columns in the same order; a column added to
// one must be added to the other at the same place.
QList<QStringList> ReportRows(const TGameReport &report)
{
    QList<QStringList> rows{{QStringLiteral("TEMA"), QStringLiteral("KOSTKA"), QStringLiteral("OTAZKA"),
                             QStringLiteral("SPRAVNA_ODPOVED"), QStringLiteral("OTEVRENO"), QStringLiteral("TYM"), QStringLiteral("HRAC"),
                             QStringLiteral("ODPOVED"), QStringLiteral("PORADI_BZUCENI"),
                             QStringLiteral("PRVNI_BZUCNUTI_S"), QStringLiteral("VYSLEDEK"), QStringLiteral("BODY")}};
    for (const TQuestionFigures &question : report.Questions) {
        // A time of 0 means the opening was not recorded and leaves the cell empty. Other times
        // are written in the computer's local time.
        const QString opened = question.OpenedAtMs > 0
            ? QDateTime::fromMSecsSinceEpoch(question.OpenedAtMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            : QString();
        const QString firstBuzz = question.FirstBuzzMs ? seconds(*question.FirstBuzzMs) : QString();
        for (int team = 0; team < question.Teams.size() && team < report.Teams.size(); ++team) {
            const TTeamOutcome &outcome = question.Teams.at(team);
            // The question's own values, the first buzz among them, are repeated on each team's
            // row, so a row can be filtered or sorted alone. Answers count from 0: 0 is written as
            // A, 2 as C.
            rows.append({question.Topic, QString::number(question.Cube), question.Question, question.RightAnswer, opened,
                         report.Teams.at(team).Name, outcome.Player,
                         outcome.Answer ? QString(QChar(u'A' + *outcome.Answer)) : QString(),
                         outcome.BuzzPlace > 0 ? QString::number(outcome.BuzzPlace) : QString(), firstBuzz,
                         verdictText(outcome.Verdict), QString::number(outcome.Points)});
        }
    }
    return rows;
}

QByteArray ReportToCsv(const TGameReport &report)
{
    return WriteCsv(ReportRows(report));
}
