// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "csvtable.h"

#include "textencoding.h"

#include <QRegularExpression>

namespace {

// The separator the first row uses most outside quotes.
QChar detectSeparator(const QString &text)
{
    int semicolons = 0;
    int commas = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote flips the flag twice and so changes nothing. A line break inside quotes
        // does not end the first row.
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted)
            c == u';' ? ++semicolons : c == u',' ? ++commas : c == u'\t' ? ++tabs : 0;
    }
    // Commas win a tie with tabs; a first row with no separator at all counts 0 for each and gives
    // ";".
    if (semicolons >= commas && semicolons >= tabs)
        return u';';
    return commas >= tabs ? u',' : u'\t';
}

bool startsFormula(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// Whether the cell, after any apostrophes it starts with, starts as a formula
// would; a plain number, negative or with a decimal comma, is no formula.
bool looksLikeFormula(const QString &cell)
{
    // Matched against the whole cell, apostrophes included: "-3,5" is a number, but "'-3,5" is not
    // and gets one more apostrophe when written, so reading gives it back unchanged.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    qsizetype first = 0;
    while (first < cell.size() && cell.at(first) == u'\'')
        ++first;
    return first < cell.size() && startsFormula(cell.at(first)) && !number.match(cell).hasMatch();
}

} // namespace

// Goes through the text once, one character at a time. The quoted flag decides whether a separator
// or line break is data or ends something; endCell and endRow move what has gathered into the row
// and the table.
TCsvTable ReadCsv(const QByteArray &bytes)
{
    const QString text = DecodeText(bytes);
    TCsvTable table;
    table.Separator = detectSeparator(text);
    QStringList row;
    QString cell;
    bool quoted = false;
    bool cellWasQuoted = false;
    int spreadsheetRow = 1;
    int quoteRow = 0;
    auto endCell = [&] {
        // Takes off one apostrophe, and only before a formula's start: "'=A1" becomes "=A1", while
        // "'hello" keeps its own.
        if (cell.startsWith(u'\'') && looksLikeFormula(cell))
            cell.remove(0, 1);
        row.append(cell);
        cell.clear();
    };
    auto endRow = [&] {
        endCell();
        cellWasQuoted = false;
        // A blank line is dropped but still counted below, so later row numbers match the
        // spreadsheet. A line of just ";" has two empty cells and stays.
        if (!(row.size() == 1 && row.first().isEmpty())) {
            table.Rows.append(row);
            table.RowNumbers.append(spreadsheetRow);
        }
        ++spreadsheetRow;
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"') {
                cell += c;
            } else if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u'"' && cell.isEmpty() && !cellWasQuoted) {
            // A quote opens a cell only at its very start; further in, as in 5", it is plain text.
            quoted = true;
            cellWasQuoted = true;
            quoteRow = spreadsheetRow;
        } else if (c == table.Separator) {
            endCell();
            cellWasQuoted = false;
        } else if (c == u'\r' || c == u'\n') {
            // CR LF is one break; taken as two, it would push every later row number up by one.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endRow();
        } else {
            cell += c;
        }
    }
    if (quoted)
        table.UnclosedQuoteRow = quoteRow;
    // Ends a last row that has no line break after it. After a final break nothing is left over,
    // so no extra row appears.
    if (!cell.isEmpty() || !row.isEmpty() || cellWasQuoted)
        endRow();
    return table;
}

QByteArray WriteCsv(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += u';';
            // The apostrophe goes on before the quoting is decided, so it ends up inside the
            // quotes: =A1;B1 is written as "'=A1;B1".
            const QString cell = looksLikeFormula(row.at(i)) ? u'\'' + row.at(i) : row.at(i);
            // Commas and tabs are quoted too, as the reader takes the separator
            // the first row has most of outside quotes.
            const bool quote = cell.contains(u';') || cell.contains(u',') || cell.contains(u'\t') || cell.contains(u'"')
                || cell.contains(u'\n')
                || cell.contains(u'\r') || (!cell.isEmpty() && (cell.front().isSpace() || cell.back().isSpace()));
            if (quote)
                text += u'"' + QString(cell).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
            else
                text += cell;
        }
        text += QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
