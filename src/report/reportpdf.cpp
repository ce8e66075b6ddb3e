// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "reportpdf.h"

#include "buzzorder.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// Dots per inch. Layout lengths below are in these dots: the 180 mm between the margins of an A4
// page make about 2126.
constexpr int Resolution = 300;

// Red is the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
QColor fromFile(std::int32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Two decimals and the unit, for reading: 1234 ms becomes "1,23 s".
QString seconds(qint64 ms)
{
    return QString::number(double(ms) / 1000.0, 'f', 2).replace(u'.', u',') + QStringLiteral(" s");
}

QString cubeName(const TQuestionFigures &question)
{
    return QStringLiteral("%1, kostka %2").arg(question.Topic).arg(question.Cube);
}

// Lines written down the pages: a new page where the next block would not fit.
class TPageFlow
{
public:
    // Keeps references only, so the writer and the painter must outlive the flow, and the painter
    // must already be painting on that writer.
    TPageFlow(QPdfWriter &writer, QPainter &painter)
        : m_writer(writer)
        , m_painter(painter)
    {
    }

    int Width() const { return m_writer.width(); }
    int Y() const { return m_y; }
    void Advance(int height) { m_y += height; }
    // Must be called before a block reads Y(), since it may move the position to a new page. At
    // the top of a page it does nothing, so a block taller than a page does not leave an empty
    // page before it.
    void Need(int height)
    {
        if (m_y > 0 && m_y + height > m_writer.height()) {
            m_writer.newPage();
            // Reset before the head is drawn: the head is a table row that calls Need itself, and
            // at 0 that call returns without another page.
            m_y = 0;
            if (m_pageHead)
                m_pageHead();
        }
    }
    // What every new page starts with (a table's header), until it is cleared.
    void SetPageHead(std::function<void()> head) { m_pageHead = std::move(head); }
    // The font stays on the painter until the next call, and line heights, paragraphs and table
    // rows all measure with it. Set it before measuring.
    void SetFont(int points, bool bold = false)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        font.setKerning(false);
        m_painter.setFont(font);
    }
    // Measured for the writer, not the screen, so the height is in the page's dots.
    int LineHeight() const { return QFontMetrics(m_painter.font(), &m_writer).lineSpacing(); }
    // Text as text (never markup), wrapped to the width from the left edge.
    void Paragraph(const QString &text, int indent = 0)
    {
        // Far taller than a page, so that only the width limits the text while its wrapped height
        // is measured.
        const QRect room(indent, 0, Width() - indent, 1 << 20);
        const QRect needed = m_painter.boundingRect(room, Qt::TextWordWrap, text);
        Need(needed.height());
        // Uses the position as Need left it, which may be on a new page. The paragraph moves there
        // whole; it is not split.
        m_painter.drawText(QRect(indent, m_y, room.width(), needed.height()), Qt::TextWordWrap, text);
        m_y += needed.height();
    }
    // Opens no page by itself; the next block's Need does that. At a line height of 60, a gap of
    // 1.5 moves down by 90.
    void Gap(double lines = 0.5) { m_y += int(LineHeight() * lines); }

private:
    QPdfWriter &m_writer;
    QPainter &m_painter;
    int m_y = 0;
    std::function<void()> m_pageHead;
};

// A row of cells, each cut short with "…" to its column; shares add up to 1.
void tableRow(TPageFlow &flow, QPainter &painter, const QList<double> &shares, const QStringList &cells, bool header)
{
    const int height = flow.LineHeight() * 13 / 10;
    // Comes before anything is drawn, so the background, cells and rule of a row land on one page.
    flow.Need(height);
    if (header)
        painter.fillRect(QRect(0, flow.Y(), flow.Width(), height), QColor(224, 224, 224));
    int x = 0;
    const int pad = height / 5;
    // Stops at the shorter list, so shares and cells should be kept equally long: a cell without a
    // share would not be drawn.
    for (int i = 0; i < shares.size() && i < cells.size(); ++i) {
        const int width = int(flow.Width() * shares.at(i));
        // The padding is taken off both sides, so the "…" falls inside the cell and the text keeps
        // clear of the next column.
        const QString text = QFontMetrics(painter.font(), painter.device()).elidedText(cells.at(i), Qt::ElideRight, width - 2 * pad);
        painter.drawText(QRect(x + pad, flow.Y(), width - 2 * pad, height), Qt::AlignVCenter | Qt::AlignLeft, text);
        x += width;
    }
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    painter.drawLine(0, flow.Y() + height, flow.Width(), flow.Y() + height);
    // Text is drawn with the pen too; left grey, it would colour the next row's text.
    painter.setPen(Qt::black);
    flow.Advance(height);
}

void standings(TPageFlow &flow, QPainter &painter, const TGameReport &report)
{
    // The bars' lengths are divided by this. Starting from 1 keeps the division valid when every
    // team stands at 0.
    qint64 most = 1;
    bool negative = false;
    for (const TTeamFigures &team : report.Teams) {
        most = std::max(most, std::abs(team.Score));
        negative = negative || team.Score < 0;
    }
    // Set before the row height and the metrics are taken, since both depend on the font.
    flow.SetFont(12, true);
    const int row = flow.LineHeight() * 16 / 10;
    const QFontMetrics metrics(painter.font(), painter.device());
    int labelWidth = 0;
    for (const TStanding &standing : report.Standings)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(
                                              QStringLiteral("%1. %2").arg(standing.Place).arg(report.Teams.at(standing.Team).Name)));
    // A long team name may take at most a third of the width, which leaves room for the bars; it
    // is cut short when drawn.
    labelWidth = std::min(labelWidth + row / 2, flow.Width() / 3);
    const int scoreWidth = metrics.horizontalAdvance(QStringLiteral("-999 999 999 999"));
    const int room = flow.Width() - labelWidth - scoreWidth;
    // Negative scores reach left of the zero line, as the show's standings draw them.
    const int zero = labelWidth + (negative ? room / 3 : 0);
    const int span = negative ? room * 2 / 3 : room;
    for (const TStanding &standing : report.Standings) {
        const TTeamFigures &team = report.Teams.at(standing.Team);
        flow.Need(row);
        const QRect label(0, flow.Y(), labelWidth - row / 4, row);
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft,
                         metrics.elidedText(QStringLiteral("%1. %2").arg(standing.Place).arg(team.Name), Qt::ElideRight,
                                            label.width()));
        // The bar's share of the largest absolute score: with 800 the most and a span of 1000, a
        // score of 400 gives 500. A score of 0 is still drawn 2 dots wide.
        const int length = int(double(std::abs(team.Score)) / double(most) * span);
        const QRect bar = team.Score >= 0 ? QRect(zero, flow.Y() + row / 8, std::max(length, 2), row * 3 / 4)
                                          : QRect(zero - length, flow.Y() + row / 8, length, row * 3 / 4);
        painter.fillRect(bar, fromFile(team.Colour));
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(bar);
        const QString score = QString::number(team.Score);
        // A negative bar runs left from the zero line, so its score goes to the right of the line,
        // where the bar does not reach.
        const int scoreLeft = team.Score >= 0 ? bar.right() + row / 4 : zero + row / 4;
        painter.drawText(QRect(scoreLeft, flow.Y(), scoreWidth, row), Qt::AlignVCenter | Qt::AlignLeft, score);
        flow.Advance(row);
    }
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(zero, flow.Y() - row * int(report.Standings.size()), zero, flow.Y());
    painter.setPen(Qt::black);
}

// Names the teams with the given verdict, in the game's order. A team with an answer has its
// letter added, "(B)" for answer 1. With no such team the text is empty and so is the cell.
QString teamsWith(const TGameReport &report, const TQuestionFigures &question, TTeamOutcome::TVerdict verdict)
{
    QStringList names;
    for (int team = 0; team < question.Teams.size() && team < report.Teams.size(); ++team) {
        const TTeamOutcome &outcome = question.Teams.at(team);
        if (outcome.Verdict != verdict)
            continue;
        names.append(outcome.Answer ? QStringLiteral("%1 (%2)").arg(report.Teams.at(team).Name, QChar(u'A' + *outcome.Answer))
                                    : report.Teams.at(team).Name);
    }
    return names.join(QStringLiteral(", "));
}

// Gives the name alone when no time was recorded, and an empty text when no team has place 1.
QString firstBuzz(const TGameReport &report, const TQuestionFigures &question)
{
    for (int team = 0; team < question.Teams.size() && team < report.Teams.size(); ++team) {
        if (question.Teams.at(team).BuzzPlace == 1) {
            const QString name = BuzzerName(report.Teams.at(team).Name, question.Teams.at(team).Player);
            return question.FirstBuzzMs ? QStringLiteral("%1, %2").arg(name, seconds(*question.FirstBuzzMs)) : name;
        }
    }
    return QString();
}

} // namespace

// The PDF is written through the buffer into bytes as the painter draws, section by section from
// the top. Each section sets its own font before it measures or draws, because the flow carries
// the last one on.
QByteArray ReportToPdf(const TGameReport &report)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // Set before the painter starts and before anything is measured, as the page's width and
    // height in dots follow from it.
    writer.setResolution(Resolution);
    writer.setTitle(QStringLiteral("Výsledky: %1").arg(report.QuizName));
    writer.setCreator(QStringLiteral("vortena"));
    QPainter painter(&writer);
    TPageFlow flow(writer, painter);

    flow.SetFont(20, true);
    flow.Paragraph(report.QuizName.isEmpty() ? QStringLiteral("Kvíz") : report.QuizName);
    flow.SetFont(11);
    const QString date = report.StartedAtMs > 0
        ? QDateTime::fromMSecsSinceEpoch(report.StartedAtMs).toString(QStringLiteral("d. M. yyyy H:mm"))
        : QStringLiteral("datum neznámé");
    flow.Paragraph(QStringLiteral("Výsledky hry, %1 · týmů: %2 · otevřených kostek: %3")
                       .arg(date)
                       .arg(report.Teams.size())
                       .arg(report.Questions.size()));
    flow.Gap(1);

    flow.SetFont(14, true);
    flow.Paragraph(QStringLiteral("Pořadí"));
    flow.Gap();
    standings(flow, painter, report);
    flow.Gap(1.5);

    flow.SetFont(14, true);
    flow.Paragraph(QStringLiteral("Týmy"));
    flow.Gap();
    flow.SetFont(10, true);
    // Seven shares adding up to 1, one for each cell of the rows below; a new column needs its
    // share taken from the others.
    const QList<double> teamColumns{0.09, 0.25, 0.10, 0.11, 0.11, 0.17, 0.17};
    tableRow(flow, painter, teamColumns,
             {QStringLiteral("Místo"), QStringLiteral("Tým"), QStringLiteral("Body"), QStringLiteral("Správně"),
              QStringLiteral("Špatně"), QStringLiteral("Bzučel první"), QStringLiteral("Nejrychleji")},
             true);
    flow.SetFont(10);
    // Goes through Standings for the order, as Teams is in the game's order.
    for (const TStanding &standing : report.Standings) {
        const TTeamFigures &team = report.Teams.at(standing.Team);
        tableRow(flow, painter, teamColumns,
                 {QStringLiteral("%1.").arg(team.Place), team.Name, QString::number(team.Score),
                  QString::number(team.Right), QString::number(team.Wrong), QString::number(team.BuzzesWon),
                  team.FastestBuzzMs ? seconds(*team.FastestBuzzMs) : QStringLiteral("–")},
                 false);
    }
    flow.Gap(1.5);

    flow.SetFont(14, true);
    flow.Paragraph(QStringLiteral("Nejtěžší otázky"));
    flow.Gap();
    // No cube was played, so a sentence stands in for the list and the loop below does nothing.
    if (report.Hardest.isEmpty()) {
        flow.SetFont(10);
        flow.Paragraph(QStringLiteral("Žádná otázka nebyla odehrána."));
    }
    for (int i = 0; i < report.Hardest.size(); ++i) {
        // Hardest holds indexes into Questions, not the questions themselves.
        const TQuestionFigures &question = report.Questions.at(report.Hardest.at(i));
        flow.SetFont(10, true);
        flow.Paragraph(QStringLiteral("%1. %2 – správně %3 z %4 týmů")
                           .arg(i + 1)
                           .arg(cubeName(question))
                           .arg(question.RightCount)
                           .arg(report.Teams.size()));
        flow.SetFont(10);
        if (!question.Question.isEmpty())
            flow.Paragraph(question.Question, flow.LineHeight());
        if (!question.RightAnswer.isEmpty())
            flow.Paragraph(QStringLiteral("Správná odpověď: %1").arg(question.RightAnswer), flow.LineHeight());
        flow.Gap(0.4);
    }
    flow.Gap(1);

    flow.SetFont(14, true);
    // Keeps the heading from standing alone at the foot of a page: without four lines of room it
    // moves to the next one along with the start of the table.
    flow.Need(flow.LineHeight() * 4);
    flow.Paragraph(QStringLiteral("Otázky"));
    flow.Gap();
    flow.SetFont(9, true);
    const QList<double> questionColumns{0.19, 0.27, 0.14, 0.13, 0.13, 0.14};
    const QStringList questionHeader{QStringLiteral("Kostka"),  QStringLiteral("Otázka"), QStringLiteral("Správná odpověď"),
                                     QStringLiteral("Správně"), QStringLiteral("Špatně"), QStringLiteral("První bzučel")};
    // Drawn before the page head is set. If this row had to open a page with the head already set,
    // the header would come out twice.
    tableRow(flow, painter, questionColumns, questionHeader, true);
    flow.SetFont(9);
    // A long table goes on over pages, each headed as the first.
    flow.SetPageHead([&] {
        // The head is drawn in the middle of another row's tableRow, which goes on to draw its
        // cells with the painter's font. Without putting it back, the first row on each new page
        // would be bold.
        const QFont rows = painter.font();
        flow.SetFont(9, true);
        tableRow(flow, painter, questionColumns, questionHeader, true);
        painter.setFont(rows);
    });
    for (const TQuestionFigures &question : report.Questions) {
        tableRow(flow, painter, questionColumns,
                 {cubeName(question), question.Question, question.RightAnswer,
                  teamsWith(report, question, TTeamOutcome::Right), teamsWith(report, question, TTeamOutcome::Wrong),
                  firstBuzz(report, question)},
                 false);
    }
    // Cleared as soon as the table ends; otherwise the paragraphs below would get the table's
    // header on a new page.
    flow.SetPageHead({});
    if (report.Undos > 0) {
        flow.Gap();
        flow.Paragraph(QStringLiteral("Vzato zpět: %1×").arg(report.Undos));
    }

    // ReadGameReport fills these in; a report made straight from a game has none and the section
    // is left out.
    if (!report.Problems.isEmpty()) {
        flow.Gap(1.5);
        flow.SetFont(14, true);
        flow.Paragraph(QStringLiteral("Co se ze souboru hry nepodařilo přečíst"));
        flow.SetFont(10);
        for (const QString &problem : report.Problems)
            flow.Paragraph(QStringLiteral("• ") + problem, flow.LineHeight());
    }
    // Finishes the PDF. Its closing parts are written only now, so bytes is not a complete
    // document before this call.
    painter.end();
    return bytes;
}
