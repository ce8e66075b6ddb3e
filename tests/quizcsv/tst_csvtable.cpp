// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "csvtable.h"

#include <QTest>

// Checks that ReadCsv and WriteCsv agree on one table format. The reading rows give raw bytes and
// state the separator, cells and row numbers that must come out; the other tests write a table,
// look at its bytes where quoting or marking matters, and read it back to the same cells. Each
// _data slot fills the table that Qt Test runs the slot of the same name over, one run per row.
// The slots share no state, so they pass in any order.
class tst_CsvTable : public QObject
{
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QList<int>>("rowNumbers");

        using R = QList<QStringList>;
        QTest::newRow("semicolons, CR LF") << QByteArray("TEMA;KOSTKA\r\nA;1\r\n") << ";" << R{{"TEMA", "KOSTKA"}, {"A", "1"}}
                                          << QList<int>{1, 2};
        QTest::newRow("commas, LF, no last line break") << QByteArray("TEMA,KOSTKA\nA,1") << ","
                                                        << R{{"TEMA", "KOSTKA"}, {"A", "1"}} << QList<int>{1, 2};
        QTest::newRow("tabs, CR") << QByteArray("TEMA\tKOSTKA\rA\t1\r") << "\t" << R{{"TEMA", "KOSTKA"}, {"A", "1"}}
                                  << QList<int>{1, 2};
        QTest::newRow("a semicolon table with commas in its cells")
            << QByteArray("TEMA;OTAZKA_TEXT\nA;Kolik, prosím?\n") << ";" << R{{"TEMA", "OTAZKA_TEXT"}, {"A", "Kolik, prosím?"}}
            << QList<int>{1, 2};
        // Row numbers count table rows, not text lines: the quoted break spreads row 2 over two
        // lines, yet C, on the fourth line, is row 3.
        QTest::newRow("quoted cells: the separator, doubled quotes, a line break")
            << QByteArray("TEMA;TEXT\n\"A;B\";\"řekl \"\"ne\"\"\na dost\"\nC;x\n") << ";"
            << R{{"TEMA", "TEXT"}, {"A;B", "řekl \"ne\"\na dost"}, {"C", "x"}} << QList<int>{1, 2, 3};
        // Two commas stand inside the quotes and one semicolon outside, so a plain count would
        // pick the comma.
        QTest::newRow("separators counted outside quotes only")
            << QByteArray("\"a,b,c\";d\n") << ";" << R{{"a,b,c", "d"}} << QList<int>{1};
        // Row 2 has no cell at all and is dropped, so the numbers go 1, 3, 4; the row ";;" has
        // three empty cells and stays.
        QTest::newRow("empty cells kept, empty rows left out, still counted")
            << QByteArray("A;;C;\n\n;;\nD\n") << ";" << R{{"A", "", "C", ""}, {"", "", ""}, {"D"}} << QList<int>{1, 3, 4};
        QTest::newRow("UTF-8 with the mark") << QByteArray("\xEF\xBB\xBFT\xC3\xA9ma;x\n") << ";" << R{{"Téma", "x"}}
                                             << QList<int>{1};
        QTest::newRow("UTF-8 without the mark") << QByteArray("T\xC3\xA9ma;\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD\n") << ";"
                                                << R{{"Téma", "žluťoučký"}} << QList<int>{1};
        // 0xE9 followed by "m" is no valid UTF-8 sequence, which is what tells these bytes from
        // the rows above.
        QTest::newRow("Windows-1250, a Czech spreadsheet's default")
            << QByteArray("T\xE9ma;\x9Elu\x9Dou\xE8k\xFD\n") << ";" << R{{"Téma", "žluťoučký"}} << QList<int>{1};
    }

    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, separator);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<int>, rowNumbers);
        const TCsvTable table = ReadCsv(bytes);
        QCOMPARE(QString(table.Separator), separator);
        QCOMPARE(table.Rows, rows);
        QCOMPARE(table.RowNumbers, rowNumbers);
    }

    void writtenAsItIsRead()
    {
        const QList<QStringList> rows{{"TEMA", "TEXT", "X"},
                                      {"A;B", "řekl \"ne\"\r\na dost", " mezery "},
                                      {"", "", "konec"}};
        const QByteArray bytes = WriteCsv(rows);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // Blanks at a cell's edges force quotes too, so that " mezery " keeps them.
        QVERIFY(bytes.contains("\"A;B\";\"řekl \"\"ne\"\"\r\na dost\";\" mezery \"\r\n"));
        // The first cell also proves the mark is dropped: left in, it would stick to "TEMA".
        QCOMPARE(ReadCsv(bytes).Rows, rows);
    }

    // A cell a spreadsheet would run as a formula is written as text, marked
    // with an apostrophe, and read back without it; a plain number stays one.
    void formulasAreWrittenAsText_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("a command") << "=cmd|' /C calc'!A0" << QByteArray("'=cmd|' /C calc'!A0");
        QTest::newRow("a link") << "=HYPERLINK(\"http://x\")" << QByteArray("\"'=HYPERLINK(\"\"http://x\"\")\"");
        QTest::newRow("a plus") << "+1+1" << QByteArray("'+1+1");
        QTest::newRow("a minus before text") << "-A1" << QByteArray("'-A1");
        QTest::newRow("an at sign") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
        QTest::newRow("a tab first") << "\t=1" << QByteArray("\"'\t=1\"");
        QTest::newRow("a negative number stays a number") << "-5" << QByteArray("-5");
        QTest::newRow("a decimal number with a comma") << "-2,5" << QByteArray("\"-2,5\"");
        // The reader takes one apostrophe off before a formula, so the quiz's own needs a second
        // to survive.
        QTest::newRow("an apostrophe of the quiz's own before a formula") << "'=1" << QByteArray("''=1");
        QTest::newRow("an apostrophe before plain text stays as it is") << "'tak" << QByteArray("'tak");
        QTest::newRow("plain text") << "Praha" << QByteArray("Praha");
    }

    void formulasAreWrittenAsText()
    {
        QFETCH(QString, cell);
        QFETCH(QByteArray, written);
        // The cell stands last in its row, so the check below can pin both its ends: "A;" before
        // it and the line break after it.
        const QList<QStringList> rows{{"TEMA", "X"}, {"A", cell}};
        const QByteArray bytes = WriteCsv(rows);
        QVERIFY2(bytes.contains("\r\nA;" + written + "\r\n"), bytes.constData());
        QCOMPARE(ReadCsv(bytes).Rows, rows);
    }

    // The reader takes the separator the first row has most of: commas in the
    // names of the columns must not win over the semicolons written.
    void commasInTheHeaderKeepTheSeparator()
    {
        // The header holds seven commas against three separators; only the quotes around those
        // cells keep the commas out of the count.
        const QList<QStringList> rows{{"TEMA", "X,,,,,,Y", "A,B", "C\tD"}, {"A", "1,5", "2", "3"}};
        const TCsvTable table = ReadCsv(WriteCsv(rows));
        QCOMPARE(QString(table.Separator), QStringLiteral(";"));
        QCOMPARE(table.Rows, rows);
    }

    // A quote opened and never closed would swallow every row after it.
    void aQuoteThatNeverCloses()
    {
        const TCsvTable table = ReadCsv("TEMA;X\nA;1\nB;\"dva\nC;3\nD;4\n");
        QCOMPARE(table.UnclosedQuoteRow, 3);
        // Zero means no open quote; rows count from 1, so it cannot be mistaken for one.
        QCOMPARE(ReadCsv("TEMA;X\nA;\"1\n2\"\n").UnclosedQuoteRow, 0);
    }
};

// Runs on a QCoreApplication, with no display; the .moc include below is needed because the
// Q_OBJECT class lives in a .cpp file.
QTEST_GUILESS_MAIN(tst_CsvTable)
#include "tst_csvtable.moc"
