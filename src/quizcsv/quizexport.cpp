// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "quizexport.h"

#include "quizcolumns.h"
#include "tstringlist.h"
#include "ttdynpole.h"
#include "ttinistring.h"
#include "ttstringlist.h"
#include "valuelist.h"

#include <QMap>

namespace {

// The key of a data line: the text before its first "=" without a backslash before it.
QString lineKey(const QString &line)
{
    // In "a\=b=c" the first "=" follows a backslash, so the key is "a\=b". A "=" at the very start
    // gives an empty key.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u'=' && (i == 0 || line.at(i - 1) != u'\\'))
            return line.left(i).trimmed();
    }
    // A line without a separator has no key, and the caller drops it because an empty text is no
    // number.
    return QString();
}

// One row of the table to be. Number 0 marks the row of a topic without cubes, whose KOSTKA cell
// stays empty. Cells is keyed by column name.
struct TCube {
    QString Topic;
    int Number = 0;
    QHash<QString, QString> Cells;
};

} // namespace

// Works in two passes. The first walks the topics, gathers a TCube for each row and notes which
// columns are needed; the second lays the cells out under the finished column list. The columns
// can't be settled earlier, since any later topic may bring a new one. Without topics the result
// is the header row alone.
QList<QStringList> ExportQuiz(TTIniString &settings)
{
    TStringList topics;
    settings.ReadSectionNames(topics, 0, 1000000);
    QStringList columns{TopicColumn, CubeColumn};
    // Ignores a column already present, so the place of its first mention stands and a name can't
    // head two columns.
    auto addColumn = [&columns](const QString &column) {
        if (!columns.contains(column))
            columns.append(column);
    };
    QHash<QString, QString> quizCells;
    for (const QString &key : QuizKeys()) {
        const int line = settings.FindKey(QString(), key, false);
        if (line >= 0) {
            // Held apart from the cubes, since these values belong to the quiz and are placed on
            // the first row only when the rows are built.
            quizCells.insert(key, settings.ValueAt(line));
            addColumn(key);
        }
    }
    QList<TCube> cubes;
    QStringList otherFields;
    bool anyPoints = false;
    bool anyTheme = false;
    QList<QString> topicKeyColumns;
    QStringList exported;
    for (int t = 0; t < topics.Count(); ++t) {
        const QString topic = topics.Strings(t);
        // A repeated topic's button opens the first one's cubes: its own lines are never read.
        if (exported.contains(topic.toCaseFolded()))
            continue;
        exported.append(topic.toCaseFolded());
        QHash<QString, QString> topicCells;
        // The kind and the grid as the player takes them, so the import need not guess them.
        // An empty kind is one the player does not know: its cubes open nothing, as "-" does.
        const QString kind = settings.ReadString(topic, QStringLiteral("CHOVANI_TYP"), QStringLiteral("OTAZKY"));
        // These two cells are filled before the loop over the topic keys, defaults included, and
        // that loop leaves cells already present alone.
        topicCells.insert(QStringLiteral("CHOVANI_TYP"), kind.trimmed().isEmpty() ? QStringLiteral("-") : kind);
        topicCells.insert(QStringLiteral("SEZNAM_TYP"),
                          settings.ReadString(topic, QStringLiteral("SEZNAM_TYP"), QStringLiteral("P")));
        for (const QString &key : {QStringLiteral("CHOVANI_TYP"), QStringLiteral("SEZNAM_TYP")}) {
            if (!topicKeyColumns.contains(key))
                topicKeyColumns.append(key);
        }
        for (const QString &key : TopicKeys()) {
            const int line = settings.FindKey(topic, key, false);
            // Without the second test the raw value would replace the kind settled above, such as
            // the "-" put in place of an empty one.
            if (line >= 0 && !topicCells.contains(key)) {
                topicCells.insert(key, settings.ValueAt(line));
                if (!topicKeyColumns.contains(key))
                    topicKeyColumns.append(key);
            }
        }
        if (const int line = settings.FindKey(topic, QStringLiteral("BODY"), false); line >= 0) {
            // Stored under BODY_TEMATU, as the BODY column carries the points of single cubes and
            // the two would otherwise collide.
            topicCells.insert(TopicPointsColumn, settings.ValueAt(line));
            anyPoints = true;
        }
        const bool theme = settings.ReadString(topic, QStringLiteral("CHOVANI_TYP"), QStringLiteral("OTAZKY")).toUpper()
            == QLatin1String("TEMA");
        anyTheme = anyTheme || theme;
        // A list that is absent or can't be split leaves no fields. A theme then shows its whole
        // line, while cubes of other kinds get rows without field cells.
        const QStringList fields =
            SplitText(settings.ReadString(topic, QStringLiteral("POLE_DATA"), QString()), QStringLiteral(";"), true)
                .value_or(QStringList());
        for (const QString &field : fields) {
            // Names are compared as column keys, so spellings that differ in case or accents share
            // one column.
            const QString column = ColumnKey(field);
            if (!KnownFields().contains(column) && !otherFields.contains(column))
                otherFields.append(column);
        }
        // The cubes in number order, each as the player finds it: the first line of its number.
        TTStringList lines(false);
        settings.ReadSectionLines(topic + QStringLiteral(";DATA"), lines, false, false, true);
        QMap<int, QString> byNumber;
        for (int i = 0; i < lines.Count(); ++i) {
            bool isNumber = false;
            const QString key = lineKey(lines.Strings(i));
            const int number = key.toInt(&isNumber);
            // Comparing the number written back with the key refuses forms such as "02" or "+2",
            // which also convert to 2. Of two lines "2=" the first is kept.
            if (isNumber && number >= 1 && QString::number(number) == key && !byNumber.contains(number))
                byNumber.insert(number, lines.ValueAt(i));
        }
        bool first = true;
        // Hands the topic's own cells to the first cube made and to no other. It changes "first"
        // by reference, so it must be called once per row and in row order: with cubes 3 and 5,
        // the row of 3 carries the topic's keys.
        auto cubeOf = [&](int number) {
            TCube cube{topic, number, {}};
            if (first)
                cube.Cells = topicCells;
            first = false;
            return cube;
        };
        for (auto line = byNumber.cbegin(); line != byNumber.cend(); ++line) {
            TCube cube = cubeOf(line.key());
            if (theme && !fields.contains(QStringLiteral("OBRAZEK"), Qt::CaseInsensitive)) {
                cube.Cells.insert(ThemeTextColumn, line.value());
            } else if (theme) {
                // The page's text and its picture, read as the theme's page reads them.
                TTDynPole record(false);
                // The line is split twice. This record gives the text and the test for a blank
                // picture; the one below, split with the last argument false, gives the picture's
                // name with its backslashes kept.
                record.Fields = {fields, SplitText(line.value(), QStringLiteral(";"), true)};
                TTDynPole written(false);
                written.Fields = {fields, SplitText(line.value(), QStringLiteral(";"), false)};
                cube.Cells.insert(ThemeTextColumn, record.ValueByName(TDValue(ThemeTextColumn), QString(), false).trimmed());
                // Tested on the first record, because an empty picture may stand in the line as an
                // escaped blank, whose written form still holds a backslash and would not look
                // empty.
                const bool blank = record.ValueByName(TDValue(QStringLiteral("OBRAZEK")), QString(), false).trimmed().isEmpty();
                cube.Cells.insert(QStringLiteral("OBRAZEK"),
                                  blank ? QString() : written.ValueByName(TDValue(QStringLiteral("OBRAZEK")), QString(), false).trimmed());
            } else {
                // As the page reads it: fields only when their count is POLE_DATA's,
                // a picture's name as written.
                const QStringList values = SplitText(line.value(), QStringLiteral(";"), true).value_or(QStringList());
                const QStringList written = SplitText(line.value(), QStringLiteral(";"), false).value_or(QStringList());
                // With five names in POLE_DATA and four values in the line, the loop doesn't run
                // and the cube keeps only its number and any topic keys.
                for (qsizetype f = 0; f < fields.size() && values.size() == fields.size(); ++f) {
                    const QString column = ColumnKey(fields.at(f));
                    // A blank picture takes the read value instead, so the backslash of an escaped
                    // blank never reaches the table. The sizes are compared because "written" is
                    // indexed by the same position.
                    const bool raw = RawFields().contains(column) && !values.at(f).trimmed().isEmpty()
                        && written.size() == values.size();
                    cube.Cells.insert(column, raw ? written.at(f).trimmed() : values.at(f));
                }
            }
            cubes.append(cube);
        }
        // Without this row the topic and its keys would vanish from the table.
        if (byNumber.isEmpty())
            cubes.append(cubeOf(0));
    }
    // topicKeyColumns is in order of discovery; walking TopicKeys() instead gives the columns the
    // same order for every quiz.
    for (const QString &key : TopicKeys()) {
        if (topicKeyColumns.contains(key))
            addColumn(key);
    }
    if (anyPoints)
        addColumn(TopicPointsColumn);
    if (anyTheme)
        addColumn(ThemeTextColumn);
    // A known field gets a column once some cube has a cell for it, even an empty one. This also
    // brings in the OBRAZEK cell of a theme with a picture.
    for (const QString &field : KnownFields()) {
        for (const TCube &cube : cubes) {
            if (cube.Cells.contains(field)) {
                addColumn(field);
                break;
            }
        }
    }
    // The remaining fields follow in the order the topics first named them.
    for (const QString &field : otherFields)
        addColumn(field);

    QList<QStringList> rows{columns};
    for (qsizetype i = 0; i < cubes.size(); ++i) {
        const TCube &cube = cubes.at(i);
        QStringList row;
        for (const QString &column : columns) {
            if (column == TopicColumn)
                row.append(cube.Topic);
            else if (column == CubeColumn)
                row.append(cube.Number > 0 ? QString::number(cube.Number) : QString());
            else if (i == 0 && quizCells.contains(column))
                row.append(quizCells.value(column));
            else
                row.append(cube.Cells.value(column));
        }
        rows.append(row);
    }
    return rows;
}
