// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "contentcheck.h"
#include "testpaths.h"
#include "quiztable.h"
#include "stepbound.h"
#include "strangefile.h"
#include "startup.h"
#include "tapplication.h"
#include "tifohlavni.h"
#include "tquestionpage.h"
#include "ttlabel.h"
#include "tbutton.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Tests the commands that turn a table into a quiz and a quiz into a table: which command lines
// are accepted, what gets written, and how bad input is refused. RunImport and RunExport are
// called in this process and give back the exit code, the errors and the output. RunExport with an
// empty target name puts the table into that output instead of a file. An imported quiz is also
// opened in the main form, and others are passed to the checker, so the result is judged by the
// code that uses it.
const QString Table = TestPath("QUIZCSV_FIXTURES", "/quiz-cp1250.csv");

} // namespace

// The exit codes tell two failures apart: 1 for a table that was read but has mistakes in it, 2
// for input that could not be read or a command line that was refused.
class tst_QuizTable : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: goes on
        QTest::newRow("import to standard output") << QStringList{"vortena", "--import", "t.csv"} << -1;
        QTest::newRow("import to a file") << QStringList{"vortena", "--import", "t.csv", "-o", "k.dat"} << -1;
        QTest::newRow("export") << QStringList{"vortena", "--export", "k.dat", "-o", "t.csv"} << -1;
        QTest::newRow("both at once") << QStringList{"vortena", "--import", "t.csv", "--export", "k.dat"} << 2;
        QTest::newRow("with a check") << QStringList{"vortena", "--import", "t.csv", "--check"} << 2;
        QTest::newRow("with a file to play") << QStringList{"vortena", "--export", "k.dat", "jiny.dat"} << 2;
        QTest::newRow("-o alone") << QStringList{"vortena", "-o", "k.dat"} << 2;
        QTest::newRow("results of a game") << QStringList{"vortena", "--vysledky", "hra.json", "-o", "v.pdf"} << -1;
        // Unlike --import, which may go without -o and then writes to standard output, --vysledky
        // has to be told where its report goes.
        QTest::newRow("results nowhere") << QStringList{"vortena", "--vysledky", "hra.json"} << 2;
        QTest::newRow("results of a game and a file to play")
            << QStringList{"vortena", "--vysledky", "hra.json", "-o", "v.pdf", "kviz.dat"} << 2;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        // These rows hold the program's name themselves, so the arguments are passed on as they
        // are.
        const TCommandLine parsed = ParseCommandLine(arguments);
        QCOMPARE(parsed.ExitCode.value_or(-1), exitCode);
    }

    void importWritesAQuizThePlayerShows()
    {
        QTemporaryDir folder;
        const QString quiz = folder.filePath(QStringLiteral("nastaveni.dat"));
        const TQuizTableRun run = RunImport(Table, quiz);
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Errors, QString());
        QFile file(quiz);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The quiz has to begin with the UTF-8 byte order mark.
        QVERIFY(file.readAll().startsWith("\xEF\xBB\xBF"));

        // The page shows the table's texts in their places, an empty cell as nothing.
        QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(quiz);
        form->Silent = true;
        form->Show();
        // The topic comes first, because the cube clicked next is one of its cubes. Item counts
        // from zero, so this opens the second cube of the first topic.
        qobject_cast<TButton *>(form->TopicButtons->Item(0))->Click();
        qobject_cast<TButton *>(form->CubeButtons->Item(1))->Click();
        QCOMPARE(form->CurrentPage(), TShowPage::Question);
        QCOMPARE(form->Question()->ILblOtazkaText->Caption(), QStringLiteral("Kolik?"));
        QCOMPARE(form->Question()->ILblOdpovedA->Caption(), QStringLiteral("Labe"));
        // An empty cell keeps its place: B shows nothing and "Odra" stays at C instead of moving
        // up.
        QCOMPARE(form->Question()->ILblOdpovedB->Caption(), QString());
        QCOMPARE(form->Question()->ILblOdpovedC->Caption(), QStringLiteral("Odra"));
        QCOMPARE(form->Question()->ILblOdpovedD->Caption(), QStringLiteral("Morava"));
        QCOMPARE(form->Question()->CorrectAnswerIndex, 2);
        QCOMPARE(form->ILblOtazkaZduvodneni->Caption(), QStringLiteral("Proto."));
        form->Free();
    }

    // A table without mistakes makes a quiz the checker finds no error in.
    void theCheckerFindsNoError_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("report");
        QTest::newRow("a table without stories")
            << TestPath("QUIZCSV_FIXTURES", "/no-stories.csv") << QStringLiteral("0 chyb, 0 varování; 2 témata, 3 kostky\n");
        QTest::newRow("the template, a new user's first step")
            << TestPath("PROJECT_ROOT", "/examples/sablona.csv") << QStringLiteral("0 chyb, 0 varování; 2 témata, 3 kostky\n");
    }

    void theCheckerFindsNoError()
    {
        QFETCH(QString, table);
        QFETCH(QString, report);
        QTemporaryDir folder;
        const QString quiz = folder.filePath(QStringLiteral("kviz.dat"));
        QCOMPARE(RunImport(table, quiz).ExitCode, 0);
        // The report is compared whole, so a single warning line above the summary would fail it
        // too. The plain name is passed because the temporary folder's path differs from run to
        // run.
        QCOMPARE(FormatCheckReport(CheckContent(quiz), QStringLiteral("kviz.dat")), report);
    }

    void aTableWithMistakesWritesNothing()
    {
        QTemporaryDir folder;
        const QString table = folder.filePath(QStringLiteral("chyby.csv"));
        QFile out(table);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("TEMA;KOSTKA;OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0\nA;1;Ot?;E;x\nA;1;Ot?;A;x\n");
        out.close();
        const QString quiz = folder.filePath(QStringLiteral("kviz.dat"));
        const TQuizTableRun run = RunImport(table, quiz);
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(run.Errors, table + QStringLiteral(":2: error: správná odpověď „E“ není žádná ze značek A, B, C, D\n")
                                 + table + QStringLiteral(":3: error: kostka 1 tématu „A“ už je na řádku 2\n"));
        // A failed import must not leave a file behind, not even an empty one, and must not put a
        // partial quiz into the output either.
        QVERIFY(!QFile::exists(quiz));
        QCOMPARE(run.Output, QByteArray());
    }

    // Nothing that is not a plain file is waited on or read without end.
    void unreadableInput_data()
    {
        QTest::addColumn<bool>("import");
        QTest::addColumn<QString>("path"); // "|" is a named pipe
        QTest::addColumn<QString>("reason");
        QTest::newRow("a table that is not there") << true << "/neni/tabulka.csv" << "";
        QTest::newRow("a quiz that is not there") << false << "/neni/kviz.dat" << "";
        QTest::newRow("/dev/zero as the table") << true << "/dev/zero" << "není to obyčejný soubor";
        QTest::newRow("/dev/zero as the quiz") << false << "/dev/zero" << "není to obyčejný soubor";
        // Opening a named pipe for reading normally blocks until someone opens it for writing, and
        // nobody does here, so the kind of the file has to be found out before it is opened that
        // way.
        QTest::newRow("a named pipe as the table") << true << "|" << "není to obyčejný soubor";
        QTest::newRow("a named pipe as the quiz") << false << "|" << "není to obyčejný soubor";
    }

    void unreadableInput()
    {
        QFETCH(bool, import);
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        if (path == QLatin1String("|")) {
            // QFETCH made path a local variable, so the row's marker can be replaced by the real
            // place of the pipe in this run's temporary folder.
            path = folder.filePath(QStringLiteral("roura"));
            QVERIFY(PlaceStrangeFile(QStringLiteral("pipe"), path));
        }
        QElapsedTimer clock;
        clock.start();
        const TQuizTableRun run = import ? RunImport(path, QString()) : RunExport(path, QString());
        // A refusal has to come within StepBoundMs(), so input that is read or waited on for long
        // before it is turned down fails as well.
        QVERIFY(clock.elapsed() < StepBoundMs());
        QCOMPARE(run.ExitCode, 2);
        // The table and the quiz share this beginning of the message; the reason after it differs
        // by row.
        QVERIFY2(run.Errors.startsWith(QStringLiteral("vortena: nelze přečíst")), qPrintable(run.Errors));
        QVERIFY2(run.Errors.contains(reason), qPrintable(run.Errors));
    }

    void exportToStandardOutput()
    {
        const TQuizTableRun run = RunExport(TestPath("DEMO"), QString());
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Output.startsWith("\xEF\xBB\xBFTEMA;KOSTKA;"));
        // The output is bytes in UTF-8, so it is decoded before the search for a topic with an
        // accented letter. The text looked for is the start of a row: the topic, then cube 1.
        QVERIFY(QString::fromUtf8(run.Output).contains(QStringLiteral("Zeměpis;1;")));
    }
};

QTEST_MAIN(tst_QuizTable)
#include "tst_quiztable.moc"
