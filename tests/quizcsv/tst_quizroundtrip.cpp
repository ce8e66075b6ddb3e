// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "contentcheck.h"
#include "testpaths.h"
#include "csvtable.h"
#include "quizcolumns.h"
#include "quizexport.h"
#include "quizimport.h"
#include "tstringlist.h"
#include "ttdynpole.h"
#include "ttinistring.h"
#include "ttstringlist.h"
#include "valuelist.h"

#include <QApplication>
#include <QDirIterator>
#include <QTest>

namespace {

// Everything the player reads of a quiz, a line each: the quiz's keys, the
// topics in order, their keys as the player takes them, and for each cube
// button the caption and every field its page shows (a theme: its line), and
// the fields it reads as written.
QStringList readings(TTIniString &ini)
{
    QStringList seen;
    for (const QString &key : QuizKeys())
        seen.append(key + u'=' + ini.ReadString(QString(), key, QStringLiteral("-")));
    TStringList topics;
    ini.ReadSectionNames(topics, 0, 1000000);
    QStringList named;
    for (int t = 0; t < topics.Count(); ++t) {
        const QString topic = topics.Strings(t);
        // A topic named again opens the first one's cubes: a table has it once.
        if (named.contains(topic.toCaseFolded()))
            continue;
        named.append(topic.toCaseFolded());
        seen.append(QStringLiteral("[%1]").arg(topic));
        const QString kind = ini.ReadString(topic, QStringLiteral("CHOVANI_TYP"), QStringLiteral("OTAZKY")).toUpper();
        // A kind the player does not know opens nothing, whatever it is.
        const bool known = kind == QLatin1String("OTAZKY") || kind == QLatin1String("TEMA") || kind == QLatin1String("PRIBEH");
        seen.append(QStringLiteral("kind=") + (known ? kind : QStringLiteral("none")));
        seen.append(QStringLiteral("pyramid=%1").arg(
            ini.ReadString(topic, QStringLiteral("SEZNAM_TYP"), QStringLiteral("P")).toUpper() == QLatin1String("P")));
        for (const QString &key : TopicKeys() + QStringList{QStringLiteral("BODY")}) {
            if (key != QLatin1String("CHOVANI_TYP") && key != QLatin1String("SEZNAM_TYP"))
                seen.append(key + u'=' + ini.ReadString(topic, key, QStringLiteral("-")));
        }
        // The buttons: one per non-blank data line, captioned by the LABEL field.
        TTStringList lines(true);
        ini.ReadSectionLines(topic + QStringLiteral(";DATA"), lines, false, false, true);
        const ValueList names = SplitText(ini.ReadString(topic, QStringLiteral("POLE_DATA"), QString()), QStringLiteral(";"), true);
        const int label = IndexOfValue(names, ini.ReadString(topic, QStringLiteral("LABEL"), QString()).toUpper());
        int buttons = 0;
        for (int i = 0; i < lines.Count(); ++i) {
            if (lines.Strings(i).trimmed().isEmpty())
                continue;
            ++buttons;
            if (label >= 0)
                seen.append(QStringLiteral("caption %1=%2").arg(buttons).arg(FieldOfText(lines.ValueAt(i), QStringLiteral(";"), label)));
        }
        seen.append(QStringLiteral("buttons=%1").arg(buttons));
        for (int cube = 1; cube <= buttons; ++cube) {
            const QString line = ini.ReadString(topic + QStringLiteral(";DATA"), QString::number(cube), QString());
            if (kind == QLatin1String("TEMA")) {
                seen.append(QStringLiteral("%1 theme=%2").arg(cube).arg(line));
                continue;
            }
            TTDynPole record(false);
            record.Fields = {names, SplitText(line, QStringLiteral(";"), true)};
            for (const QString &field : KnownFields())
                seen.append(QStringLiteral("%1 %2=%3").arg(cube).arg(field, record.ValueByName(TDValue(field), QString(), false).trimmed()));
            // A picture's name as the page takes it: as written, its backslashes folder separators.
            TTDynPole written(false);
            written.Fields = {names, SplitText(line, QStringLiteral(";"), false)};
            for (const QString &field : RawFields()) {
                const bool blank = record.ValueByName(TDValue(field), QString(), false).trimmed().isEmpty();
                seen.append(QStringLiteral("%1 %2 as written=%3")
                                .arg(cube)
                                .arg(field, blank ? QString() : written.ValueByName(TDValue(field), QString(), false).trimmed()));
            }
        }
    }
    return seen;
}

} // namespace

class tst_QuizRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void exportThenImport_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("the demo") << TestPath("EXAMPLES", "/demo/nastaveni.dat");
        QTest::newRow("the teams' demo") << TestPath("EXAMPLES", "/teams/nastaveni.dat");
        const QDir tests(TestPath("SHOW_FIXTURES", "/../.."));
        for (const char *folder : {"SHOW_FIXTURES", "CHECK_FIXTURES", "APP_FIXTURES"}) {
            for (QDirIterator it(TestPath(folder), {QStringLiteral("*.dat")}, QDir::Files,
                                 QDirIterator::Subdirectories);
                 it.hasNext();) {
                const QString path = it.next();
                QTest::newRow(qPrintable(tests.relativeFilePath(path))) << path;
            }
        }
    }

    void exportThenImport()
    {
        QFETCH(QString, path);
        TTIniString original;
        original.LoadFromFile(path);
        const QByteArray csv = WriteCsv(ExportQuiz(original));
        const TImportResult imported = ImportQuiz(ReadCsv(csv));
        QStringList mistakes;
        for (const TImportMistake &mistake : imported.Mistakes)
            mistakes.append(QStringLiteral("%1: %2").arg(mistake.Row).arg(mistake.Text));
        // A quiz the checker finds no error in goes through a table unchanged; a
        // broken one may be refused as a table with mistakes, or lose what the
        // player could never show, but never lose a readable page silently.
        TTIniString again(imported.Content);
        if (imported.Mistakes.isEmpty() && readings(again) == readings(original))
            return;
        QVERIFY2(CheckContent(path).Errors() > 0, qPrintable(QStringLiteral("a quiz without errors changed:\n")
                                                             + mistakes.join(u'\n')));
    }
};

// The checker opens the pages in a window on the offscreen platform.
QTEST_MAIN(tst_QuizRoundTrip)
#include "tst_quizroundtrip.moc"
