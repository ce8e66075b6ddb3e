// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "quizimport.h"

#include "quizcolumns.h"
#include "valuelist.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <climits>

namespace {

QString oneLine(QString text)
{
    // The pair goes first; otherwise one Windows line break would turn into two blanks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// The player compares a correct answer with its markers after making its ASCII letters upper case.
QString asciiUpper(const QString &text)
{
    // Shifts only a to z, by 32 places ("a" is 97, "A" is 65). Letters with accents stay as they
    // are, which QString::toUpper would change.
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return upper;
}

// A row of the table with its number in the spreadsheet, kept for messages. Cells may be shorter
// than the header, so it is read with value(), which gives an empty text for a position past the
// end or for -1, the index of a missing column.
struct TRow {
    int Number = 0;
    QStringList Cells;
};

} // namespace

QString EscapeField(const QString &text)
{
    QString escaped = oneLine(text);
    if (escaped.trimmed().isEmpty())
        return QStringLiteral("\\ ");
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u';', QStringLiteral("\\;"));
    // The reader takes any separator after a backslash for an escaped one, so a
    // field ending in one gets an escaped blank after it, which the page trims.
    if (escaped.endsWith(u'\\'))
        escaped += QStringLiteral("\\ ");
    return escaped;
}

QString RawFieldProblem(const QString &text)
{
    // The result is the tail of a sentence that the callers put after the column's name and the
    // cell. A blank name passes, and the callers then write it as an escaped blank.
    const QString name = text.trimmed();
    if (name.contains(u';'))
        return QStringLiteral("obsahuje středník, který jméno obrázku mít nemůže: ukončil by pole");
    if (name.endsWith(u'\\'))
        return QStringLiteral("končí zpětným lomítkem: to je jméno složky, ne obrázku");
    return QString();
}

// Reads the header, groups the rows by topic, then writes one section with its data lines per
// topic. Faults that leave nothing to work on return at once; the others are collected while the
// work goes on, so that one run reports as many as it can. The text is handed over only if none
// was found.
TImportResult ImportQuiz(const TCsvTable &table)
{
    TImportResult result;
    auto mistake = [&result](int row, const QString &text) { result.Mistakes.append({row, text}); };
    if (table.UnclosedQuoteRow > 0) {
        mistake(table.UnclosedQuoteRow, QStringLiteral("uvozovky otevřené v buňce na tomto řádku se nikde nezavírají: "
                                                       "zbytek tabulky by byl jedinou buňkou"));
        return result;
    }
    if (table.Rows.isEmpty()) {
        mistake(1, QStringLiteral("tabulka je prázdná: chybí řádek se jmény sloupců"));
        return result;
    }
    QStringList columns;
    const int headerRow = table.RowNumbers.first();
    for (const QString &header : table.Rows.first()) {
        // Added even when the name is refused below, so that positions in "columns" keep matching
        // positions in the rows.
        columns.append(ColumnKey(header));
        // A field's name stands in POLE_DATA, a list the reader splits at ";".
        if (header.contains(u';') || header.contains(u'\\'))
            mistake(headerRow, QStringLiteral("jméno sloupce „%1“ nesmí obsahovat středník ani zpětné lomítko").arg(header));
    }
    const qsizetype topicColumn = columns.indexOf(TopicColumn);
    const qsizetype cubeColumn = columns.indexOf(CubeColumn);
    if (topicColumn < 0) {
        mistake(headerRow, QStringLiteral("chybí sloupec TEMA: řádky nemají téma"));
        return result;
    }
    // Which column is what: a quiz key, a topic key, or a data field (the rest).
    QList<qsizetype> dataColumns;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const QString &key = columns.at(c);
        // Columns without a name and those holding settings are not data fields. What remains goes
        // into the cubes' lines, so an unknown header is taken as a field of its own and not
        // refused.
        if (key.isEmpty() || c == topicColumn || c == cubeColumn || QuizKeys().contains(key)
            || TopicKeys().contains(key) || key == ThemeTextColumn || key == TopicPointsColumn)
            continue;
        if (columns.indexOf(key) != c) {
            mistake(headerRow, QStringLiteral("sloupec %1 je v záhlaví dvakrát").arg(key));
            continue;
        }
        dataColumns.append(c);
    }
    // Known fields are ranked by their place in KnownFields(), the rest share the rank after the
    // last. Headers OBRAZEK, XYZ, NAZEV rank 11, 13, 0 and end as NAZEV, OBRAZEK, XYZ. The sort
    // has to be stable so that unknown fields keep the table's order.
    std::stable_sort(dataColumns.begin(), dataColumns.end(), [&columns](qsizetype a, qsizetype b) {
        auto rank = [&columns](qsizetype c) {
            const qsizetype known = KnownFields().indexOf(columns.at(c));
            return known < 0 ? KnownFields().size() : known;
        };
        return rank(a) < rank(b);
    });

    // The hash has no order of its own, so this list keeps the topics as they first appear.
    QStringList topicOrder;
    QHash<QString, QList<TRow>> topics;
    // Maps a case-folded name to the spelling and row that used it first, for the message about a
    // clash.
    QHash<QString, std::pair<QString, int>> firstRowOfFolded;
    for (qsizetype r = 1; r < table.Rows.size(); ++r) {
        const TRow row{table.RowNumbers.at(r), table.Rows.at(r)};
        // A remark, such as the template's row of explanations.
        const auto firstCell = std::find_if(row.Cells.cbegin(), row.Cells.cend(),
                                            [](const QString &cell) { return !cell.trimmed().isEmpty(); });
        if (firstCell != row.Cells.cend()
            && firstCell->trimmed().startsWith(QLatin1String("# ")))
            continue;
        // Blank cells past the header are let through. Only the first filled one is reported, with
        // its position counted from 1, and the row is still read.
        for (qsizetype c = columns.size(); c < row.Cells.size(); ++c) {
            if (!row.Cells.at(c).trimmed().isEmpty()) {
                mistake(row.Number, QStringLiteral("buňka %1 je za posledním sloupcem záhlaví: nemá jméno").arg(c + 1));
                break;
            }
        }
        const QString topic = oneLine(row.Cells.value(topicColumn)).trimmed();
        if (topic.isEmpty()) {
            // A wholly empty row is passed over in silence; one with content but no topic is a
            // mistake.
            const bool empty = std::all_of(row.Cells.cbegin(), row.Cells.cend(),
                                           [](const QString &cell) { return cell.trimmed().isEmpty(); });
            if (!empty)
                mistake(row.Number, QStringLiteral("řádek nemá téma (sloupec TEMA je prázdný)"));
            continue;
        }
        // The checks run only for a spelling not met before. Later rows of the same name are just
        // added, so a topic's rows need not stand together.
        if (!topics.contains(topic)) {
            // The player finds a topic by a path of names joined by ";", and
            // finds names without regard to case.
            if (topic.contains(u';')) {
                mistake(row.Number, QStringLiteral("téma „%1“ nesmí obsahovat středník").arg(topic));
                continue;
            }
            const QString folded = topic.toCaseFolded();
            if (const auto same = firstRowOfFolded.constFind(folded); same != firstRowOfFolded.cend()) {
                mistake(row.Number, QStringLiteral("téma „%1“ se od tématu „%2“ z řádku %3 liší jen velikostí písmen: "
                                                   "přehrávač je nerozliší")
                                        .arg(topic, same->first)
                                        .arg(same->second));
                continue;
            }
            firstRowOfFolded.insert(folded, {topic, row.Number});
            topicOrder.append(topic);
        }
        topics[topic].append(row);
    }

    // The first value of a column in the rows, a key's setting, with the row it stands on (0: none).
    auto firstCell = [&columns](const QList<TRow> &rows, const QString &key) -> std::pair<QString, int> {
        // The index is -1 when the table lacks the column; the result is then an empty value with
        // row 0.
        const qsizetype c = columns.indexOf(key);
        for (const TRow &row : rows) {
            const QString value = oneLine(row.Cells.value(c)).trimmed();
            if (c >= 0 && !value.isEmpty())
                return {value, row.Number};
        }
        return {QString(), 0};
    };
    auto firstValue = [&firstCell](const QList<TRow> &rows, const QString &key) { return firstCell(rows, key).first; };
    // The keys the grid is laid out by, which the player reads as 32-bit numbers.
    const QStringList gridKeys{QStringLiteral("POCET_VODOROVNE"), QStringLiteral("POCET_SVISLE")};
    // Grouped by topic, not in table order. For rows of topics A, B, A the order is A, A, B, so a
    // quiz key on the third row is found before one on the second.
    QList<TRow> allRows;
    for (const QString &topic : topicOrder)
        allRows += topics.value(topic);

    QString content;
    // Written ahead of the first section header, as these keys belong to the quiz and to no topic.
    for (const QString &key : QuizKeys()) {
        const QString value = firstValue(allRows, key);
        if (!value.isEmpty())
            content += key + u'=' + value + QStringLiteral("\r\n");
    }
    for (const QString &topic : topicOrder) {
        const QList<TRow> &rows = topics.value(topic);
        // True when at least one row of this topic fills the column; a column that is present but
        // blank here doesn't count.
        auto hasValues = [&](const QString &field) {
            const qsizetype c = columns.indexOf(field);
            return c >= 0 && std::any_of(rows.cbegin(), rows.cend(),
                                         [c](const TRow &row) { return !row.Cells.value(c).trimmed().isEmpty(); });
        };
        QString behaviour = asciiUpper(firstValue(rows, QStringLiteral("CHOVANI_TYP")));
        if (behaviour.isEmpty()) {
            // With no kind given, any text in PRIBEH_TEXT makes a story; otherwise a topic without
            // OTAZKA_TEXT is a theme, and one with it holds questions.
            behaviour = hasValues(QStringLiteral("PRIBEH_TEXT")) ? QStringLiteral("PRIBEH")
                : !hasValues(QStringLiteral("OTAZKA_TEXT")) ? QStringLiteral("TEMA")
                                                            : QStringLiteral("OTAZKY");
        }
        const bool theme = behaviour == QLatin1String("TEMA");
        // A theme shows its line whole, or its text beside a picture when its fields say so.
        const bool themePicture = theme && hasValues(QStringLiteral("OBRAZEK"));

        // Cubes: numbered by KOSTKA, or on from the last number.
        QMap<int, QString> lines;
        QHash<int, int> rowOfCube;
        // Wider than int, so that the step past INT_MAX can be counted and reported instead of
        // overflowing. KOSTKA cells 5, empty, 2, empty give the cubes 5, 6, 2, 7.
        qint64 next = 1;
        const QString markerSetting = firstValue(rows, QStringLiteral("ODPOVEDI_ZNACENI"));
        // At most four markers are taken, A to D when the topic sets none.
        const QStringList markers =
            SplitText(markerSetting.isEmpty() ? QStringLiteral("A;B;C;D") : markerSetting, QStringLiteral(";"), true)
                .value_or(QStringList())
                .mid(0, 4);
        QList<qsizetype> fields;
        // Only columns filled in this topic become its fields, so topics may differ in theirs. The
        // same list orders both the values in the lines and the names in POLE_DATA; the two must
        // agree, or values would land under wrong names.
        for (qsizetype c : dataColumns) {
            if (hasValues(columns.at(c)))
                fields.append(c);
        }
        for (const TRow &row : rows) {
            qint64 cube = next;
            const QString number = cubeColumn >= 0 ? row.Cells.value(cubeColumn).trimmed() : QString();
            // A row of the topic's settings alone opens no cube.
            const bool noCube = number.isEmpty() && row.Cells.value(columns.indexOf(ThemeTextColumn)).trimmed().isEmpty()
                && std::all_of(dataColumns.cbegin(), dataColumns.cend(),
                               [&row](qsizetype c) { return row.Cells.value(c).trimmed().isEmpty(); });
            // Skipped before numbering, so a row of settings uses up no cube number. A row with
            // KOSTKA filled counts as a cube even if the rest is blank.
            if (noCube)
                continue;
            if (!number.isEmpty()) {
                bool ok = false;
                // The conversion fails beyond the range of int, so the casts to int further down
                // lose nothing.
                cube = number.toInt(&ok);
                if (!ok || cube < 1) {
                    mistake(row.Number, QStringLiteral("KOSTKA „%1“ není číslo kostky (1, 2, 3 …)").arg(number));
                    continue;
                }
            } else if (cube > INT_MAX) {
                mistake(row.Number, QStringLiteral("kostka by měla číslo %1, větší než největší možné %2").arg(cube).arg(INT_MAX));
                continue;
            }
            if (rowOfCube.contains(int(cube))) {
                mistake(row.Number, QStringLiteral("kostka %1 tématu „%2“ už je na řádku %3")
                                        .arg(cube)
                                        .arg(topic)
                                        .arg(rowOfCube.value(int(cube))));
                continue;
            }
            // Recorded before the line is checked, so a second row with this number is reported
            // even when the first one's fields turn out faulty.
            rowOfCube.insert(int(cube), row.Number);
            // A number lower than those before doesn't pull the count back.
            next = std::max(next, cube + 1);
            if (behaviour == QLatin1String("OTAZKY")) {
                const QString correct =
                    asciiUpper(row.Cells.value(columns.indexOf(QStringLiteral("ODPOVED_SPRAVNA"))).trimmed());
                // None is allowed: nothing blinks; one that is no marker is a slip.
                if (!correct.isEmpty() && !markers.contains(correct))
                    mistake(row.Number, QStringLiteral("správná odpověď „%1“ není žádná ze značek %2")
                                            .arg(correct, markers.join(QStringLiteral(", "))));
            }
            // The whole line is the text here, so it is not escaped; only its line breaks become
            // blanks.
            if (theme && !themePicture) {
                lines.insert(int(cube), oneLine(row.Cells.value(columns.indexOf(ThemeTextColumn))));
            } else if (theme) {
                // The text and then the picture, in the order the theme's POLE_DATA names them
                // below. A blank picture is written as an escaped blank to keep the count at two.
                const QString picture = row.Cells.value(columns.indexOf(QStringLiteral("OBRAZEK")));
                if (const QString problem = RawFieldProblem(picture); !problem.isEmpty())
                    mistake(row.Number, QStringLiteral("OBRAZEK „%1“ %2").arg(picture.trimmed(), problem));
                else
                    lines.insert(int(cube), EscapeField(row.Cells.value(columns.indexOf(ThemeTextColumn))) + u';'
                                                + (picture.trimmed().isEmpty() ? EscapeField(picture) : oneLine(picture)));
            } else {
                QStringList values;
                bool written = true;
                // Puts in one value per field, empty ones included, so the line has as many values
                // as POLE_DATA has names. A bad picture name doesn't stop the loop, so a second
                // one in the row is reported too.
                for (qsizetype c : fields) {
                    const QString cell = row.Cells.value(c);
                    if (!RawFields().contains(columns.at(c))) {
                        values.append(EscapeField(cell));
                    } else if (const QString problem = RawFieldProblem(cell); !problem.isEmpty()) {
                        mistake(row.Number, QStringLiteral("%1 „%2“ %3").arg(columns.at(c), cell.trimmed(), problem));
                        written = false;
                    } else {
                        values.append(cell.trimmed().isEmpty() ? EscapeField(cell) : oneLine(cell));
                    }
                }
                if (written)
                    lines.insert(int(cube), values.join(u';'));
            }
        }

        // A name with a colon would be read from after it, as "[2:DATA]" is; an
        // explicit first level keeps it whole.
        content += (topic.contains(u':') ? QStringLiteral("[1:") : QStringLiteral("[")) + topic + QStringLiteral("]\r\n");
        bool listTypeGiven = false;
        for (const QString &key : TopicKeys()) {
            const auto [value, valueRow] = firstCell(rows, key);
            if (value.isEmpty())
                continue;
            if (gridKeys.contains(key)) {
                // Only the two grid keys must be whole numbers: "7" passes, "7,5" does not. The
                // other keys are written as they stand.
                bool ok = false;
                value.toInt(&ok);
                if (!ok) {
                    mistake(valueRow, QStringLiteral("%1 „%2“ není celé číslo od %3 do %4")
                                                       .arg(key, value)
                                                       .arg(INT_MIN)
                                                       .arg(INT_MAX));
                    continue;
                }
            }
            listTypeGiven = listTypeGiven || key == QLatin1String("SEZNAM_TYP");
            content += key + u'=' + value + QStringLiteral("\r\n");
        }
        // A kind found from the fields is written: the player would take a question.
        if (firstValue(rows, QStringLiteral("CHOVANI_TYP")).isEmpty() && behaviour != QLatin1String("OTAZKY"))
            content += QStringLiteral("CHOVANI_TYP=") + behaviour + QStringLiteral("\r\n");
        QString topicPoints = firstValue(rows, TopicPointsColumn);
        // A theme's line is its text alone: its cubes' points can only be the topic's, all alike.
        if (theme && topicPoints.isEmpty() && columns.contains(QStringLiteral("BODY"))) {
            topicPoints = firstValue(rows, QStringLiteral("BODY"));
            const qsizetype c = columns.indexOf(QStringLiteral("BODY"));
            for (const TRow &row : rows) {
                const QString points = row.Cells.value(c).trimmed();
                if (!points.isEmpty() && points != topicPoints)
                    mistake(row.Number, QStringLiteral("kostky tématu „%1“ mají body jen společné: %2 není %3")
                                            .arg(topic, points, topicPoints));
            }
        }
        if (!topicPoints.isEmpty())
            content += QStringLiteral("BODY=") + topicPoints + QStringLiteral("\r\n");
        // An own SEZNAM_TYP is left as given, and no layout is worked out.
        if (!listTypeGiven) {
            // The pyramid while it holds the cubes, rows of the columns beyond;
            // in 64 bits, as the player's 32-bit numbers multiply past 32.
            const qint64 highest = lines.isEmpty() ? 0 : lines.lastKey();
            const QString given = firstValue(rows, QStringLiteral("POCET_SVISLE"));
            const qint64 pyramidRows = given.isEmpty() ? 6 : given.toInt();
            // A pyramid of n rows holds n * (n + 1) / 2 cubes, so the usual 6 rows hold 21. Cube
            // 21 still fits, 22 changes the layout.
            if (highest > pyramidRows * (pyramidRows + 1) / 2) {
                content += QStringLiteral("SEZNAM_TYP=M\r\n");
                if (given.isEmpty()) {
                    const QString across = firstValue(rows, QStringLiteral("POCET_VODOROVNE"));
                    // At least one column, as the number is divided by below and a table may say
                    // 0.
                    const qint64 columnsAcross = across.isEmpty() ? 7 : std::max(1, across.toInt());
                    // Division rounded up: 22 cubes in 7 columns need (22 + 6) / 7 = 4 rows. Row
                    // counts set in the table are kept and never get here.
                    content += QStringLiteral("POCET_SVISLE=%1\r\n").arg((highest + columnsAcross - 1) / columnsAcross);
                }
            }
        }
        // A theme of text alone gets no POLE_DATA, which is how its line stays whole when read.
        if (themePicture) {
            content += QStringLiteral("POLE_DATA=") + ThemeTextColumn + QStringLiteral(";OBRAZEK\r\n");
        } else if (!theme) {
            QStringList names;
            for (qsizetype c : fields)
                names.append(columns.at(c));
            content += QStringLiteral("POLE_DATA=") + names.join(u';') + QStringLiteral("\r\n");
        }
        // The second level puts the data under the topic just opened; ExportQuiz reads the same
        // section as the topic's name with ";DATA" after it.
        content += QStringLiteral("[2:DATA]\r\n");
        for (auto line = lines.cbegin(); line != lines.cend(); ++line)
            content += QString::number(line.key()) + u'=' + line.value() + QStringLiteral("\r\n");
    }
    // Mistakes were found topic by topic, so they are put in row order here. Being stable, the
    // sort keeps those of one row as they were found.
    std::stable_sort(result.Mistakes.begin(), result.Mistakes.end(),
                     [](const TImportMistake &a, const TImportMistake &b) { return a.Row < b.Row; });
    // Content stays empty after any mistake, so a partly built quiz is never handed on.
    if (result.Mistakes.isEmpty())
        result.Content = content;
    return result;
}
