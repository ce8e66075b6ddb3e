// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "gamereport.h"
#include "reportcsv.h"
#include "reportfile.h"
#include "testpaths.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The separating slash comes from the second argument, so names are passed without a leading one.
QString fixture(const QString &name)
{
    return TestPath("FIXTURES", "/") + name;
}

// The saved games belonging to the tests in tests/game, read from there so that both sets of tests
// work on the same files.
QString gameFixture(const QString &name)
{
    return TestPath("PROJECT_ROOT", "/tests/game/fixtures/") + name;
}

} // namespace

// Each _data slot fills the table for the slot of the same name without the suffix, which then
// runs once per row. QFETCH finds a column by its name and type, so a column renamed or retyped
// here has to change in both slots.
class tst_GameReport : public QObject
{
    Q_OBJECT

private slots:
    void soundPartsAreReportedAndTheRestNamed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QList<qint64>>("scores");
        // Each question's teams' verdicts: + right, - wrong, . neither.
        QTest::addColumn<QStringList>("verdicts");
        QTest::addColumn<QString>("firstQuestion");
        QTest::newRow("a game from before the record") << gameFixture("game.json") << QStringList() << QList<qint64>{300}
                                                      << QStringList{"."} << "";
        // One question and two teams give the single string "..", with a mark for each team in the
        // report's order.
        QTest::newRow("its history broken: the board, the buzzes and the record still stand")
            << fixture("no-history.json") << QStringList{"seznam „history“ chybí nebo je poškozený"}
            << QList<qint64>{100, 0} << QStringList{".."} << "Hlavní město Slovenska?";
        // The verdicts read by question, then by team: "+." has the first team right in the first
        // question, ".-" the second team wrong in the second. Scores are signed, so -50 has to
        // come through as it is.
        QTest::newRow("entries of every list broken, each list counted")
            << fixture("broken-entries.json")
            << QStringList{"nečitelné změny bodů: 1", "nečitelné otevřené kostky: 1", "nečitelné záznamy průběhu hry: 2",
                           "finále nešlo přečíst"}
            << QList<qint64>{100, -50} << QStringList{"+.", ".-"} << "Hlavní město Slovenska?";
    }

    void soundPartsAreReportedAndTheRestNamed()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, problems);
        QFETCH(QList<qint64>, scores);
        QFETCH(QStringList, verdicts);
        QFETCH(QString, firstQuestion);
        const TResult<TGameReport> report = ReadGameReport(path);
        // A failed QVERIFY2 leaves the slot at once, so the report is dereferenced below only
        // after it has been read.
        QVERIFY2(report.Ok(), qPrintable(report.Reason()));
        // The lists are compared in order, so the sequence of the messages counts as well as their
        // wording.
        QCOMPARE(report->Problems, problems);
        QList<qint64> seen;
        for (const TTeamFigures &team : report->Teams)
            seen.append(team.Score);
        QCOMPARE(seen, scores);
        QStringList marks;
        for (const TQuestionFigures &question : report->Questions) {
            QString mark;
            for (const TTeamOutcome &outcome : question.Teams)
                mark += outcome.Verdict == TTeamOutcome::Right ? u'+' : outcome.Verdict == TTeamOutcome::Wrong ? u'-' : u'.';
            marks.append(mark);
        }
        QCOMPARE(marks, verdicts);
        // Taking the first question relies on the comparison above: every row expects at least one
        // verdict string, so an empty list of questions has already failed there.
        QCOMPARE(report->Questions.constFirst().Question, firstQuestion);
        // Dated by the game's start or, before the start was kept, by the file.
        QVERIFY(report->StartedAtMs > 0);
        // Both formats are written whole from what could be read.
        QTemporaryDir folder;
        // The ending of the name picks the format.
        for (const char *name : {"v.pdf", "v.csv"}) {
            const QString written = folder.filePath(QLatin1String(name));
            QVERIFY(WriteGameReport(*report, written).Ok());
            QFile file(written);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.size() > 0);
        }
    }

    void theBuzzesOfAGameFromItsFile()
    {
        const TResult<TGameReport> report = ReadGameReport(fixture("no-history.json"));
        QVERIFY(report.Ok());
        QCOMPARE(report->Teams.at(0).BuzzesWon, 1);
        // Comparing whole optionals makes a missing time fail the comparison instead of being
        // dereferenced.
        QCOMPARE(report->Teams.at(0).FastestBuzzMs, std::optional<qint64>(2500));
        QCOMPARE(report->Teams.at(1).BuzzesWon, 0);
        // The second team buzzed but came second, which is why it has a place here and yet no buzz
        // won above.
        QCOMPARE(report->Questions.constFirst().Teams.at(1).BuzzPlace, 2);
        const QList<QStringList> rows = ReportRows(*report);
        // Row 0 is passed over and mid(5) drops the first five columns, leaving those that differ
        // by team. The first team's 2500 ms appears as "2,500", in seconds with a decimal comma.
        QCOMPARE(rows.at(1).mid(5), (QStringList{"Červení", "Jana", "", "1", "2,500", "", "0"}));
        QCOMPARE(rows.at(2).mid(5), (QStringList{"Modří", "", "", "2", "2,500", "", "0"}));
    }

    void aFileThatIsNoGameFails_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a list") << gameFixture("a-list.json") << "není v něm uložená hra";
        QTest::newRow("another version") << gameFixture("version-2.json") << "je ve verzi 2, tento program čte verzi 1";
        QTest::newRow("cut short") << gameFixture("cut-short.json") << "není to JSON";
        QTest::newRow("no teams") << fixture("no-teams.json") << "nejsou v něm týmy";
        // This name must stay absent from the fixtures folder for the row to mean anything.
        QTest::newRow("nothing there") << fixture("neni.json") << "soubor neexistuje";
    }

    void aFileThatIsNoGameFails()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const TResult<TGameReport> report = ReadGameReport(path);
        QVERIFY(!report.Ok());
        // Only the beginning is compared, so a reason may go on with details after it.
        QVERIFY2(report.Reason().startsWith(reason), qPrintable(report.Reason()));
    }

    void anOutputOfNoKnownFormatIsRefused()
    {
        const TResult<TGameReport> report = ReadGameReport(gameFixture("game.json"));
        QTemporaryDir folder;
        const TDone written = WriteGameReport(*report, folder.filePath(QStringLiteral("vysledky.docx")));
        QVERIFY(!written.Ok());
        QVERIFY(written.Reason().startsWith(QStringLiteral("neznám formát")));
        // A refusal must also leave no empty or partial file behind.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("vysledky.docx"))));
    }
};

// The macro creates the Qt application object before the slots run; drawing text, as for a PDF,
// needs a GUI one for its fonts.
QTEST_MAIN(tst_GameReport)
#include "tst_gamereport.moc"
