#include "contentcheck.h"
#include "quiztable.h"
#include "stepbound.h"
#include "strangefile.h"
#include "startup.h"
#include "tapplication.h"
#include "tifohlavni.h"
#include "ttlabel.h"
#include "tbutton.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QString Table = QStringLiteral(QUIZCSV_FIXTURES "/quiz-cp1250.csv");

// The project's examples and tests, copied with their folders, so that a quiz
// and the one made from its table lie side by side and name the same pictures.
bool copyTree(const QString &from, const QString &to)
{
    for (QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories); it.hasNext();) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isSymLink() || !it.fileInfo().isFile())
            continue;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

// The pages as the program's --render draws them, each quiz in a process of its own.
bool render(const QString &quiz, const QString &folder)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(PROGRAM), {QStringLiteral("--render"), folder, quiz});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("--render %s: %s", qPrintable(quiz), qPrintable(process.readAllStandardOutput()));
        return false;
    }
    return true;
}

QStringList renderedPages(const QString &folder)
{
    QStringList pages;
    for (QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pages.append(QDir(folder).relativeFilePath(it.next()));
    pages.sort();
    return pages;
}

} // namespace

class tst_QuizTable : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tree;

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
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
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
        QVERIFY(file.readAll().startsWith("\xEF\xBB\xBF"));

        // The page shows the table's texts in their places, an empty cell as nothing.
        QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(quiz);
        form->Silent = true;
        form->Show();
        qobject_cast<TButton *>(form->TopicButtons->Item(0))->Click();
        qobject_cast<TButton *>(form->CubeButtons->Item(1))->Click();
        QCOMPARE(form->CurrentPage(), int(pgOtazka));
        QCOMPARE(form->ILblOtazkaText->Caption(), QStringLiteral("Kolik?"));
        QCOMPARE(form->ILblOdpovedA->Caption(), QStringLiteral("Labe"));
        QCOMPARE(form->ILblOdpovedB->Caption(), QString());
        QCOMPARE(form->ILblOdpovedC->Caption(), QStringLiteral("Odra"));
        QCOMPARE(form->ILblOdpovedD->Caption(), QStringLiteral("Morava"));
        QCOMPARE(form->CorrectAnswerIndex, 2);
        QCOMPARE(form->ILblOtazkaZduvodneni->Caption(), QStringLiteral("Proto."));
        form->Free();
    }

    // A table without mistakes makes a quiz the checker finds no error in.
    void theCheckerFindsNoError_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("report");
        QTest::newRow("a table without stories")
            << QStringLiteral(QUIZCSV_FIXTURES "/no-stories.csv") << QStringLiteral("0 chyb, 0 varování; 2 témata, 3 kostky\n");
        QTest::newRow("the template, a new user's first step")
            << QStringLiteral(PROJECT_ROOT "/examples/sablona.csv") << QStringLiteral("0 chyb, 0 varování; 2 témata, 3 kostky\n");
    }

    void theCheckerFindsNoError()
    {
        QFETCH(QString, table);
        QFETCH(QString, report);
        QTemporaryDir folder;
        const QString quiz = folder.filePath(QStringLiteral("kviz.dat"));
        QCOMPARE(RunImport(table, quiz).ExitCode, 0);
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
            path = folder.filePath(QStringLiteral("roura"));
            QVERIFY(PlaceStrangeFile(QStringLiteral("pipe"), path));
        }
        QElapsedTimer clock;
        clock.start();
        const TQuizTableRun run = import ? RunImport(path, QString()) : RunExport(path, QString());
        QVERIFY(clock.elapsed() < StepBoundMs());
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.Errors.startsWith(QStringLiteral("vortena: nelze přečíst")), qPrintable(run.Errors));
        QVERIFY2(run.Errors.contains(reason), qPrintable(run.Errors));
    }

    void roundTripShowsTheSamePages_data()
    {
        QTest::addColumn<QString>("quiz");
        QTest::newRow("the demo") << QStringLiteral("examples/demo/nastaveni.dat");
        QTest::newRow("the teams' demo") << QStringLiteral("examples/teams/nastaveni.dat");
        const QDir root(QStringLiteral(PROJECT_ROOT));
        for (const char *folder : {SHOW_FIXTURES, CHECK_FIXTURES, FIXTURES}) {
            for (QDirIterator it(QString::fromUtf8(folder), {QStringLiteral("*.dat")}, QDir::Files); it.hasNext();) {
                const QString quiz = root.relativeFilePath(it.next());
                QTest::newRow(qPrintable(quiz)) << quiz;
            }
        }
    }

    // A quiz without errors, through a table and back, shows the same pages
    // to the pixel: its pictures too, whose names are read as written.
    void roundTripShowsTheSamePages()
    {
        QFETCH(QString, quiz);
        if (!m_tree) {
            m_tree = std::make_unique<QTemporaryDir>();
            QVERIFY(copyTree(QStringLiteral(PROJECT_ROOT "/examples"), m_tree->filePath(QStringLiteral("examples"))));
            QVERIFY(copyTree(QStringLiteral(PROJECT_ROOT "/tests"), m_tree->filePath(QStringLiteral("tests"))));
        }
        const QString original = m_tree->filePath(quiz);
        const TCheckReport check = CheckContent(original);
        if (check.Errors() > 0)
            QSKIP("the checker finds errors in it, so the table may refuse it");
        // A table names a topic once: the second button of a topic named twice,
        // which opens the first one's cubes and which the checker warns of, is not kept.
        if (std::any_of(check.Findings.cbegin(), check.Findings.cend(), [](const TCheckFinding &f) {
                return f.Text.contains(QStringLiteral("jeho tlačítko otevře to první"));
            }))
            QSKIP("a topic is named twice, which a table cannot hold");
        const QString table = original + QStringLiteral(".csv");
        const QString again = QFileInfo(original).dir().filePath(QStringLiteral("z-tabulky-") + QFileInfo(original).fileName());
        QCOMPARE(RunExport(original, table).ExitCode, 0);
        const TQuizTableRun imported = RunImport(table, again);
        QVERIFY2(imported.ExitCode == 0, qPrintable(imported.Errors));

        QTemporaryDir pages;
        const QString before = pages.filePath(QStringLiteral("before"));
        const QString after = pages.filePath(QStringLiteral("after"));
        QVERIFY(render(original, before));
        QVERIFY(render(again, after));
        const QStringList shown = renderedPages(before);
        QCOMPARE(renderedPages(after), shown);
        QStringList differing;
        for (const QString &page : shown) {
            if (QImage(before + u'/' + page).convertToFormat(QImage::Format_RGB32)
                != QImage(after + u'/' + page).convertToFormat(QImage::Format_RGB32))
                differing.append(page);
        }
        QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("%1 of %2 pages differ: %3")
                                                     .arg(differing.size())
                                                     .arg(shown.size())
                                                     .arg(differing.join(QStringLiteral(", ")))));
    }

    void exportToStandardOutput()
    {
        const TQuizTableRun run = RunExport(QStringLiteral(DEMO), QString());
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Output.startsWith("\xEF\xBB\xBFTEMA;KOSTKA;"));
        QVERIFY(QString::fromUtf8(run.Output).contains(QStringLiteral("Zeměpis;1;")));
    }
};

QTEST_MAIN(tst_QuizTable)
#include "tst_quiztable.moc"
