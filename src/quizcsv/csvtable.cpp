#include "csvtable.h"

#include "textencoding.h"

namespace {

// The separator the first row uses most outside quotes.
QChar detectSeparator(const QString &text)
{
    int semicolons = 0;
    int commas = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted)
            c == u';' ? ++semicolons : c == u',' ? ++commas : c == u'\t' ? ++tabs : 0;
    }
    if (semicolons >= commas && semicolons >= tabs)
        return u';';
    return commas >= tabs ? u',' : u'\t';
}

} // namespace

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
    auto endRow = [&] {
        row.append(cell);
        cell.clear();
        cellWasQuoted = false;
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
            quoted = true;
            cellWasQuoted = true;
        } else if (c == table.Separator) {
            row.append(cell);
            cell.clear();
            cellWasQuoted = false;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endRow();
        } else {
            cell += c;
        }
    }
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
            const QString &cell = row.at(i);
            const bool quote = cell.contains(u';') || cell.contains(u'"') || cell.contains(u'\n')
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
