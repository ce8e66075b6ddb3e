// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "startup.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Tests the check at three levels: RunCheck called in this process for its exit code and texts,
// ParseCommandLine for the options that go with --check, and the built program run as a child
// process for the lines it really writes. The table-driven tests take their rows from the function
// of the same name ending in _data, and fetch each column by its name. Files the tests make lie in
// temporary folders that go away with the test.
const QString CheckFixtures = TestPath("CHECK_FIXTURES");

} // namespace

// --check as the command line runs it: which file, what it prints, how it ends.
class tst_CheckCommand : public QObject
{
    Q_OBJECT

private slots:
    void exitCodes_data()
    {
        // Exit code 0 means no errors, even when there are warnings; 1 means the quiz has errors;
        // 2 means the file could not be read as a quiz at all. The output column is a part of the
        // text, not the whole of it.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // the summary, or what goes to the errors
        QTest::newRow("the demo has no errors") << TestPath("DEMO") << 0
                                                << QString::fromUtf8("0 chyb, 0 varování; 4 témata, 36 kostek");
        QTest::newRow("warnings only") << CheckFixtures + "/looks.dat" << 0 << QString::fromUtf8("0 chyb, 8 varování");
        QTest::newRow("errors") << CheckFixtures + "/field_count.dat" << 1 << QString::fromUtf8("1 chyba, 1 varování");
        QTest::newRow("a missing file") << CheckFixtures + "/neni.dat" << 2 << QString::fromUtf8("Nebyl nalezen");
        QTest::newRow("a folder") << CheckFixtures << 2 << QString::fromUtf8("složka");
        // Reading /dev/zero never comes to an end, so this row passes only when the device is
        // refused for its kind and not read through.
        QTest::newRow("a device") << "/dev/zero" << 2 << QString::fromUtf8("není to obyčejný soubor");
    }

    void exitCodes()
    {
        QFETCH(QString, file);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QString printed;
        QString errors;
        // The first argument is the folder searched when no file is named. Each row names its
        // file, so the temporary folder plays no part here.
        QCOMPARE(RunCheck(QDir::tempPath(), file, printed, errors), exitCode);
        // A refused file is explained in the errors, while findings and the summary are printed,
        // so the exit code decides which text is searched. On failure both are shown.
        QVERIFY2((exitCode == 2 ? errors : printed).contains(output), qPrintable(printed + errors));
        // Errors found in a quiz are a result and go to the printed text, so with exit code 1 the
        // error text still has to be empty.
        QCOMPARE(errors.isEmpty(), exitCode != 2);
    }

    // Without a file, the one beside the program, named by its path.
    void defaultFileBesideTheProgram()
    {
        QTemporaryDir program;
        // The copy is put under the name SettingsPath gives for this folder, and the empty file
        // name passed to RunCheck below makes it look there.
        QVERIFY(QFile::copy(CheckFixtures + "/field_count.dat", SettingsPath(program.path())));
        QString printed;
        QString errors;
        QCOMPARE(RunCheck(program.path(), QString(), printed, errors), 1);
        QVERIFY2(printed.startsWith(QDir::toNativeSeparators(SettingsPath(program.path())) + ":11: error: "),
                 qPrintable(printed));
    }

    // So many topics that no button fits: the page is empty, which the check
    // says instead of failing on the missing buttons.
    void tooManyTopicsForAnyButton()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("mnoho.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each topic takes four lines, 12000 in all, and the names run from T0 to T2999, so no
        // topic repeats another and adds a finding of its own.
        for (int i = 0; i < 3000; ++i)
            file.write(QByteArray("[T") + QByteArray::number(i) + "]\r\nCHOVANI_TYP=TEMA\r\n[2:DATA]\r\n1=Text\r\n");
        // Closing writes out what is still buffered; without it the check could read a file cut
        // short.
        file.close();
        QString printed;
        QString errors;
        QCOMPARE(RunCheck(QDir::tempPath(), file.fileName(), printed, errors), 0);
        QVERIFY2(printed.startsWith(file.fileName() + QString::fromUtf8(":1: warning: 3000 témat: na stránku témat se "
                                                                        "nevejde ani jedno tlačítko")),
                 qPrintable(printed + errors));
    }

    void checkOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: it checks
        QTest::addColumn<QString>("file");
        QTest::newRow("a file") << QStringList{"--check", "kviz.dat"} << -1 << "kviz.dat";
        QTest::newRow("the default file") << QStringList{"--check"} << -1 << "";
        QTest::newRow("not with --render") << QStringList{"--check", "--render", "out"} << 2 << "";
        QTest::newRow("not with --fullscreen") << QStringList{"--check", "--fullscreen"} << 2 << "";
    }

    void checkOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, file);
        // The parser expects the program's name first, as in argv, and the rows leave it out.
        const TCommandLine parsed = ParseCommandLine(QStringList{QStringLiteral("vortena")} + arguments);
        // No exit code means the program goes on, which value_or turns into the -1 of the rows so
        // that both cases compare as numbers.
        QCOMPARE(parsed.ExitCode.value_or(-1), exitCode);
        // A refused command line must also leave Check unset: for --check with --render the code
        // is 2 and Check is false.
        QCOMPARE(parsed.Check, exitCode < 0);
        QCOMPARE(parsed.ContentFile, file);
    }

    void onlyTheProgramsOwnLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // What every line of each output must be.
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString pictures = CheckFixtures + "/pictures.dat";
        // A line is either a finding, such as a path followed by ":11: error: " and a text, or the
        // summary. The .* after "chyb" lets both "0 chyb, ..." and "1 chyba, ..." through.
        const QString findings = QStringLiteral("^(.+:\\d+: (error|warning): .+|\\d+ chyb.*)$");
        // Empty lines are dropped before matching, so with this pattern one printed line is enough
        // to fail the test.
        const QString nothing = QStringLiteral("^$");
        QTest::newRow("--check of broken pictures")
            << QStringList{"--check", pictures} << 1 << findings << nothing;
        // Broken pictures do not stop the rendering: the exit code is 0, and both the problems and
        // the closing count of pages go to the errors, leaving standard output empty.
        QTest::newRow("--render of broken pictures")
            << QStringList{"--render", "stranky", pictures} << 0 << nothing
            << QStringLiteral("^(téma \\d+/\\d+: .+|vortena: \\d+ stránek v .+)$");
        QTest::newRow("--export") << QStringList{"--export", pictures, "-o", "kviz.csv"} << 0 << nothing << nothing;
        QTest::newRow("--import") << QStringList{"--import", TestPath("QUIZCSV_FIXTURES", "/no-stories.csv"), "-o", "kviz.dat"}
                                  << 0 << nothing << nothing;
        const QString oldGame = TestPath("PROJECT_ROOT", "/tests/game/fixtures/game.json");
        QTest::newRow("--vysledky of a game from before the record, as a PDF")
            << QStringList{"--vysledky", oldGame, "-o", "vysledky.pdf"} << 0 << nothing << nothing;
        QTest::newRow("--vysledky as a table")
            << QStringList{"--vysledky", oldGame, "-o", "vysledky.csv"} << 0 << nothing << nothing;
        QTest::newRow("--vysledky of a file that is no game")
            << QStringList{"--vysledky", TestPath("PROJECT_ROOT", "/tests/game/fixtures/a-list.json"), "-o", "v.pdf"} << 1
            << nothing << QStringLiteral("^.+a-list\\.json: error: není to hra: .+$");
        QTest::newRow("--vysledky in a format it does not know")
            << QStringList{"--vysledky", oldGame, "-o", "vysledky.txt"} << 1 << nothing
            << QStringLiteral("^vysledky\\.txt: error: neznám formát.+$");
    }

    // A command's output is read by scripts and editors: Qt's own warnings (no
    // runtime folder, as for root or in a container; libpng's and the JPEG
    // reader's words on a picture the program reports itself) are not in it.
    void onlyTheProgramsOwnLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir folder;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Taken out so that Qt meets a missing runtime folder on each machine that runs the test,
        // not just where the variable happens to be unset.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        program.setProcessEnvironment(environment);
        // The rows give relative names such as "stranky" and "vysledky.pdf", which therefore land
        // in the temporary folder.
        program.setWorkingDirectory(folder.path());
        program.start(TestPath("PROGRAM"), arguments);
        // This is false when the program could not be started as well as when two minutes run out,
        // so the exit code below is read from a program that has ended.
        QVERIFY(program.waitForFinished(120000));
        QCOMPARE(program.exitCode(), exitCode);
        // QVERIFY2 in the lambda leaves the lambda and not the test, so a wrong line on standard
        // output is recorded and the errors are still looked at.
        const auto verifyLines = [](const QByteArray &output, const QString &pattern) {
            const QRegularExpression line(pattern);
            for (const QString &printed : QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts))
                QVERIFY2(line.match(printed).hasMatch(), qPrintable(printed));
        };
        verifyLines(program.readAllStandardOutput(), out);
        verifyLines(program.readAllStandardError(), err);
        // A report said to be written is there whole: a PDF or the table's header.
        if (arguments.constFirst() == QLatin1String("--vysledky") && exitCode == 0) {
            // The report's name has to stay the last argument in the --vysledky rows, since it is
            // picked up from there.
            QFile written(folder.filePath(arguments.last()));
            QVERIFY(written.open(QIODevice::ReadOnly));
            // Sixteen bytes are enough for either beginning: five for the PDF mark, or eight for
            // the UTF-8 byte order mark and "TEMA;".
            const QByteArray head = written.read(16);
            QVERIFY2(head.startsWith("%PDF-") || head.startsWith("\xEF\xBB\xBFTEMA;"), head.constData());
        }
    }
};

QTEST_MAIN(tst_CheckCommand)
#include "tst_checkcommand.moc"
