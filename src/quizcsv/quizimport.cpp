#include "quizimport.h"

#include "quizcolumns.h"
#include "valuelist.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace {

QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// The player compares a correct answer with its markers after making its ASCII letters upper case.
QString asciiUpper(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return upper;
}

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
    return escaped;
}

TImportResult ImportQuiz(const TCsvTable &table)
{
    TImportResult result;
    auto mistake = [&result](int row, const QString &text) { result.Mistakes.append({row, text}); };
    if (table.Rows.isEmpty()) {
        mistake(1, QStringLiteral("tabulka je prázdná: chybí řádek se jmény sloupců"));
        return result;
    }
    QStringList columns;
    for (const QString &header : table.Rows.first())
        columns.append(ColumnKey(header));
    const int headerRow = table.RowNumbers.first();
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
        if (key.isEmpty() || c == topicColumn || c == cubeColumn || QuizKeys().contains(key)
            || TopicKeys().contains(key) || key == ThemeTextColumn || key == TopicPointsColumn)
            continue;
        if (columns.indexOf(key) != c) {
            mistake(headerRow, QStringLiteral("sloupec %1 je v záhlaví dvakrát").arg(key));
            continue;
        }
        dataColumns.append(c);
    }
    std::stable_sort(dataColumns.begin(), dataColumns.end(), [&columns](qsizetype a, qsizetype b) {
        auto rank = [&columns](qsizetype c) {
            const qsizetype known = KnownFields().indexOf(columns.at(c));
            return known < 0 ? KnownFields().size() : known;
        };
        return rank(a) < rank(b);
    });

    QStringList topicOrder;
    QHash<QString, QList<TRow>> topics;
    for (qsizetype r = 1; r < table.Rows.size(); ++r) {
        const TRow row{table.RowNumbers.at(r), table.Rows.at(r)};
        // A remark, such as the template's row of explanations.
        const auto firstCell = std::find_if(row.Cells.cbegin(), row.Cells.cend(),
                                            [](const QString &cell) { return !cell.trimmed().isEmpty(); });
        if (firstCell != row.Cells.cend()
            && firstCell->trimmed().startsWith(QLatin1String("# ")))
            continue;
        for (qsizetype c = columns.size(); c < row.Cells.size(); ++c) {
            if (!row.Cells.at(c).trimmed().isEmpty()) {
                mistake(row.Number, QStringLiteral("buňka %1 je za posledním sloupcem záhlaví: nemá jméno").arg(c + 1));
                break;
            }
        }
        const QString topic = oneLine(row.Cells.value(topicColumn)).trimmed();
        if (topic.isEmpty()) {
            const bool empty = std::all_of(row.Cells.cbegin(), row.Cells.cend(),
                                           [](const QString &cell) { return cell.trimmed().isEmpty(); });
            if (!empty)
                mistake(row.Number, QStringLiteral("řádek nemá téma (sloupec TEMA je prázdný)"));
            continue;
        }
        if (!topics.contains(topic))
            topicOrder.append(topic);
        topics[topic].append(row);
    }

    // The first value of a column in the rows: a key's setting.
    auto firstValue = [&columns](const QList<TRow> &rows, const QString &key) {
        const qsizetype c = columns.indexOf(key);
        for (const TRow &row : rows) {
            const QString value = oneLine(row.Cells.value(c)).trimmed();
            if (c >= 0 && !value.isEmpty())
                return value;
        }
        return QString();
    };
    QList<TRow> allRows;
    for (const QString &topic : topicOrder)
        allRows += topics.value(topic);

    QString content;
    for (const QString &key : QuizKeys()) {
        const QString value = firstValue(allRows, key);
        if (!value.isEmpty())
            content += key + u'=' + value + QStringLiteral("\r\n");
    }
    for (const QString &topic : topicOrder) {
        const QList<TRow> &rows = topics.value(topic);
        auto hasValues = [&](const QString &field) {
            const qsizetype c = columns.indexOf(field);
            return c >= 0 && std::any_of(rows.cbegin(), rows.cend(),
                                         [c](const TRow &row) { return !row.Cells.value(c).trimmed().isEmpty(); });
        };
        QString behaviour = asciiUpper(firstValue(rows, QStringLiteral("CHOVANI_TYP")));
        if (behaviour.isEmpty()) {
            behaviour = hasValues(QStringLiteral("PRIBEH_TEXT")) ? QStringLiteral("PRIBEH")
                : !hasValues(QStringLiteral("OTAZKA_TEXT")) ? QStringLiteral("TEMA")
                                                            : QStringLiteral("OTAZKY");
        }
        const bool theme = behaviour == QLatin1String("TEMA");

        // Cubes: numbered by KOSTKA, or on from the last number.
        QMap<int, QString> lines;
        QHash<int, int> rowOfCube;
        int next = 1;
        const QString markerSetting = firstValue(rows, QStringLiteral("ODPOVEDI_ZNACENI"));
        const QStringList markers =
            SplitText(markerSetting.isEmpty() ? QStringLiteral("A;B;C;D") : markerSetting, QStringLiteral(";"), true)
                .value_or(QStringList())
                .mid(0, 4);
        QList<qsizetype> fields;
        for (qsizetype c : dataColumns) {
            if (hasValues(columns.at(c)))
                fields.append(c);
        }
        for (const TRow &row : rows) {
            int cube = next;
            const QString number = cubeColumn >= 0 ? row.Cells.value(cubeColumn).trimmed() : QString();
            // A row of the topic's settings alone opens no cube.
            const bool noCube = number.isEmpty() && row.Cells.value(columns.indexOf(ThemeTextColumn)).trimmed().isEmpty()
                && std::all_of(dataColumns.cbegin(), dataColumns.cend(),
                               [&row](qsizetype c) { return row.Cells.value(c).trimmed().isEmpty(); });
            if (noCube)
                continue;
            if (!number.isEmpty()) {
                bool ok = false;
                cube = number.toInt(&ok);
                if (!ok || cube < 1) {
                    mistake(row.Number, QStringLiteral("KOSTKA „%1“ není číslo kostky (1, 2, 3 …)").arg(number));
                    continue;
                }
            }
            if (rowOfCube.contains(cube)) {
                mistake(row.Number, QStringLiteral("kostka %1 tématu „%2“ už je na řádku %3")
                                        .arg(cube)
                                        .arg(topic)
                                        .arg(rowOfCube.value(cube)));
                continue;
            }
            rowOfCube.insert(cube, row.Number);
            next = std::max(next, cube + 1);
            if (behaviour == QLatin1String("OTAZKY")) {
                const QString correct =
                    asciiUpper(row.Cells.value(columns.indexOf(QStringLiteral("ODPOVED_SPRAVNA"))).trimmed());
                // None is allowed: nothing blinks; one that is no marker is a slip.
                if (!correct.isEmpty() && !markers.contains(correct))
                    mistake(row.Number, QStringLiteral("správná odpověď „%1“ není žádná ze značek %2")
                                            .arg(correct, markers.join(QStringLiteral(", "))));
            }
            if (theme) {
                lines.insert(cube, oneLine(row.Cells.value(columns.indexOf(ThemeTextColumn))));
            } else {
                QStringList values;
                for (qsizetype c : fields)
                    values.append(EscapeField(row.Cells.value(c)));
                lines.insert(cube, values.join(u';'));
            }
        }

        content += u'[' + topic + QStringLiteral("]\r\n");
        bool listTypeGiven = false;
        for (const QString &key : TopicKeys()) {
            const QString value = firstValue(rows, key);
            if (value.isEmpty())
                continue;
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
        if (!listTypeGiven) {
            // The pyramid while it holds the cubes, rows of the columns beyond.
            const int highest = lines.isEmpty() ? 0 : lines.lastKey();
            const QString given = firstValue(rows, QStringLiteral("POCET_SVISLE"));
            const int pyramidRows = given.isEmpty() ? 6 : given.toInt();
            if (highest > pyramidRows * (pyramidRows + 1) / 2) {
                content += QStringLiteral("SEZNAM_TYP=M\r\n");
                if (given.isEmpty()) {
                    const QString across = firstValue(rows, QStringLiteral("POCET_VODOROVNE"));
                    const int columnsAcross = across.isEmpty() ? 7 : std::max(1, across.toInt());
                    content += QStringLiteral("POCET_SVISLE=%1\r\n").arg((highest + columnsAcross - 1) / columnsAcross);
                }
            }
        }
        if (!theme) {
            QStringList names;
            for (qsizetype c : fields)
                names.append(columns.at(c));
            content += QStringLiteral("POLE_DATA=") + names.join(u';') + QStringLiteral("\r\n");
        }
        content += QStringLiteral("[2:DATA]\r\n");
        for (auto line = lines.cbegin(); line != lines.cend(); ++line)
            content += QString::number(line.key()) + u'=' + line.value() + QStringLiteral("\r\n");
    }
    std::stable_sort(result.Mistakes.begin(), result.Mistakes.end(),
                     [](const TImportMistake &a, const TImportMistake &b) { return a.Row < b.Row; });
    if (result.Mistakes.isEmpty())
        result.Content = content;
    return result;
}
