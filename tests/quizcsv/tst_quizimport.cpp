// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "csvtable.h"
#include "testpaths.h"
#include "filebytes.h"
#include "quizimport.h"
#include "ttdynpole.h"
#include "ttinistring.h"
#include "tstringlist.h"
#include "valuelist.h"

#include <QFile>
#include <QTest>

namespace {

// What the player reads of a cube: each named field as its page takes it.
QString field(TTIniString &ini, const QString &topic, int cube, const QString &name)
{
    TTDynPole record(false);
    // Names come from POLE_DATA in the topic's section, values from the cube's line in its ;DATA
    // section, and the two lists pair by position: one field too many or too few in the line
    // shifts every value after it.
    record.Fields = {SplitText(ini.ReadString(topic, QStringLiteral("POLE_DATA"), QString()), QStringLiteral(";"), true),
                     SplitText(ini.ReadString(topic + QStringLiteral(";DATA"), QString::number(cube), QString()),
                               QStringLiteral(";"), true)};
    return record.ValueByName(TDValue(name), QString(), false).trimmed();
}

QStringList topicsOf(TTIniString &ini)
{
    // The names come back without the ;DATA sections that field() reads, so the tests compare the
    // list with the topics alone.
    TStringList names;
    ini.ReadSectionNames(names, 0, 1000000);
    QStringList topics;
    for (int i = 0; i < names.Count(); ++i)
        topics.append(names.Strings(i));
    return topics;
}

QByteArray fixture(const QString &name)
{
    // The raw bytes are handed on undecoded, because telling the encoding is ReadCsv's work and
    // part of what is tested.
    return FileBytes(TestPath("FIXTURES", "/") + name);
}

} // namespace

// Most tests here run a table through ReadCsv and ImportQuiz, then open the resulting content as a
// TTIniString and ask it for keys and fields, so they check what can be read back rather than how
// the text is laid out. Only tables() compares the whole text.
class tst_QuizImport : public QObject
{
    Q_OBJECT

private slots:
    // One quiz, written every way a spreadsheet may save it: always the same content.
    void tables_data()
    {
        QTest::addColumn<QByteArray>("csv");
        const QByteArray table = fixture(QStringLiteral("quiz-utf8.csv"));
        // Stops before any row is added when the main fixture is missing or empty; the row made
        // from it with mid(3) would be empty as well.
        QVERIFY(!table.isEmpty());
        QTest::newRow("semicolons, UTF-8 with the mark") << table;
        QTest::newRow("commas") << fixture(QStringLiteral("quiz-commas.csv"));
        QTest::newRow("tabs, UTF-8 without the mark") << fixture(QStringLiteral("quiz-tabs.csv"));
        // Cuts off the three bytes of the mark, EF BB BF, so the encoding must be told from the
        // text alone.
        QTest::newRow("UTF-8 without the mark") << table.mid(3);
        QTest::newRow("Windows-1250, as a Czech spreadsheet saves it") << fixture(QStringLiteral("quiz-cp1250.csv"));
    }

    void tables()
    {
        QFETCH(QByteArray, csv);
        const TImportResult result = ImportQuiz(ReadCsv(csv));
        // Compared before the content: an import with mistakes leaves the content empty, and the
        // list says why.
        QCOMPARE(result.Mistakes, QList<TImportMistake>());
        QFile expected(TestPath("FIXTURES", "/quiz.expected.dat"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        // The file is what --import wrote: the same text after the mark, which fromUtf8 drops.
        QCOMPARE(result.Content, QString::fromUtf8(expected.readAll()));
    }

    // What the player reads of the imported quiz is what the table says, cell by cell.
    void thePlayerReadsTheTable_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<int>("cube");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("a quoted cell with a separator and a line break")
            << "Zeměpis" << 1 << "OTAZKA_TEXT" << "Která řeka; protéká Prahou a teče do Labe?";
        // The C++ literal holds a single backslash. It must come through the splitting of the
        // cube's line, where a backslash can act on the character after it.
        QTest::newRow("a backslash reaches the page") << "Zeměpis" << 1 << "OTAZKA_ZDUVODNENI" << "Vltava\\Labe";
        QTest::newRow("an empty cell in the middle stays empty") << "Zeměpis" << 2 << "ODPOVED_1" << "";
        // Together with the row above this proves the empty answer still takes its place in the
        // line: were it left out, "Odra" would be read as ODPOVED_1.
        QTest::newRow("the field after it keeps its place") << "Zeměpis" << 2 << "ODPOVED_2" << "Odra";
        QTest::newRow("the correct answer as typed: the player compares it in upper case") << "Zeměpis" << 2 << "ODPOVED_SPRAVNA" << "c";
        // The number is a cube's position within its own topic, so the second story is cube 2
        // whatever rows other topics have.
        QTest::newRow("without KOSTKA, numbered in order") << "Příběhy" << 2 << "PRIBEH_ANOTACE" << "O Libuši";
        QTest::newRow("a story's text") << "Příběhy" << 1 << "PRIBEH_TEXT" << "Šemík skočil z hradeb.";
    }

    void thePlayerReadsTheTable()
    {
        QFETCH(QString, topic);
        QFETCH(int, cube);
        QFETCH(QString, name);
        QFETCH(QString, text);
        const TImportResult result = ImportQuiz(ReadCsv(fixture(QStringLiteral("quiz-utf8.csv"))));
        TTIniString ini(result.Content);
        // The list needs its own parentheses: the preprocessor would take the commas between the
        // braces for further macro arguments.
        QCOMPARE(topicsOf(ini), (QStringList{"Zeměpis", "Témata", "Příběhy"}));
        QCOMPARE(field(ini, topic, cube, name), text);
    }

    void keysAndKinds()
    {
        const TImportResult result = ImportQuiz(ReadCsv(fixture(QStringLiteral("quiz-utf8.csv"))));
        TTIniString ini(result.Content);
        // The quiz's keys and a topic's, from the first value in their columns.
        QCOMPARE(ini.ReadString(QString(), QStringLiteral("TYMY"), QString()), QStringLiteral("Červení;Modří"));
        QCOMPARE(ini.ReadString(QStringLiteral("Zeměpis"), QStringLiteral("ODPOVEDI_BARVY"), QString()),
                 QStringLiteral("$00D7FF;$6060FF;$60D060;$FFB060"));
        // Kinds from the fields that have values.
        QCOMPARE(ini.ReadString(QStringLiteral("Zeměpis"), QStringLiteral("CHOVANI_TYP"), QStringLiteral("OTAZKY")),
                 QStringLiteral("OTAZKY"));
        // The default is empty here, so the key must really be written; for the questions above it
        // is OTAZKY, so that check passes with the key left out.
        QCOMPARE(ini.ReadString(QStringLiteral("Témata"), QStringLiteral("CHOVANI_TYP"), QString()), QStringLiteral("TEMA"));
        // A theme's line is the text itself, not a list of fields, so its semicolon stands as
        // typed.
        QCOMPARE(ini.ReadString(QStringLiteral("Témata;DATA"), QStringLiteral("1"), QString()),
                 QStringLiteral("Jaro; léto, podzim a zima"));
        // Only the columns this topic has values in are listed, though the same table carries the
        // question columns of the other topics.
        QCOMPARE(ini.ReadString(QStringLiteral("Příběhy"), QStringLiteral("POLE_DATA"), QString()),
                 QStringLiteral("PRIBEH_ANOTACE;PRIBEH_TEXT"));
    }

    // Whatever the table names, the file's structure stays the player's: a
    // topic named like a section of data, a cell ending in a backslash, and
    // grids whose numbers would overflow a sum.
    void namesAndNumbersKeepTheStructure_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("key"); // a topic key, or a field of cube 1 ("=FIELD")
        QTest::addColumn<QString>("value");
        // In the rows below + binds tighter than <<, so header and data join into one csv value
        // before the columns are filled.
        const QByteArray header("TEMA;KOSTKA;OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0;ODPOVED_1\n");
        QTest::newRow("a topic named like a data section") << header + "2:DATA;1;Ot?;A;x;y\n"
                                                          << "2:DATA" << "=ODPOVED_1" << "y";
        QTest::newRow("a topic with a colon") << header + "Otázka: zvířata;1;Ot?;A;x;y\n"
                                              << "Otázka: zvířata" << "=ODPOVED_0" << "x";
        // To the CSV reader the backslash is an ordinary character, so the cells are "x\" and "y".
        // In the cube's line it must not act on the semicolon that follows, or "y" would be drawn
        // into the field before it.
        QTest::newRow("a cell that ends in a backslash") << header + "A;1;Ot?;A;x\\;y\n" << "A" << "=ODPOVED_1" << "y";
        QTest::newRow("the backslash itself reaches the page") << header + "A;1;Ot?;A;x\\;y\n" << "A" << "=ODPOVED_0"
                                                               << "x\\";
        // The blank hides the backslash from a check of the last character alone, yet once the
        // blank is trimmed the backslash is last again.
        QTest::newRow("a cell that is a backslash and a blank") << header + "A;1;Ot?;A;\\ ;y\n" << "A" << "=ODPOVED_1" << "y";
        // A pyramid of 100000 rows has 100000 * 100001 / 2 = 5000050000 places, more than a 32-bit
        // int holds. An empty SEZNAM_TYP means the key was not written and the topic keeps its
        // pyramid.
        QTest::newRow("100000 rows of a pyramid hold the cubes") << QByteArray("TEMA;KOSTKA;POCET_SVISLE;OTAZKA_TEXT\nA;30;100000;Ot?\n")
                                                  << "A" << "SEZNAM_TYP" << "";
        // One row is enough for 100 cubes, but rounding the division up by way of 100 + 2147483647
        // - 1 would overflow an int.
        QTest::newRow("columns as many as an int holds")
            << QByteArray("TEMA;KOSTKA;POCET_VODOROVNE;OTAZKA_TEXT\nA;100;2147483647;Ot?\n") << "A" << "POCET_SVISLE" << "1";
    }

    void namesAndNumbersKeepTheStructure()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, topic);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const TImportResult result = ImportQuiz(ReadCsv(csv));
        QCOMPARE(result.Mistakes, QList<TImportMistake>());
        TTIniString ini(result.Content);
        // Exactly one topic may come out: a name taken for structure would show up here as a
        // split, renamed or additional one.
        QCOMPARE(topicsOf(ini), QStringList{topic});
        // The leading equals sign picks the reading: "=ODPOVED_1" is a field of cube 1, anything
        // else a key of the topic. A missing key reads as empty, which is how a row can expect
        // that nothing was written.
        if (key.startsWith(u'='))
            QCOMPARE(field(ini, topic, 1, key.mid(1)), value);
        else
            QCOMPARE(ini.ReadString(topic, key, QString()), value);
    }

    void manyCubesLeaveThePyramid()
    {
        // There is no KOSTKA column, so the rows of the one topic become cubes 1 to 30.
        QByteArray csv("TEMA;OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0\n");
        for (int i = 1; i <= 30; ++i)
            csv += "Velké;Otázka " + QByteArray::number(i) + ";A;ano\n";
        TTIniString ini(ImportQuiz(ReadCsv(csv)).Content);
        // 21 cubes fill the pyramid of 6 rows; 30 take rows of 7.
        QCOMPARE(ini.ReadString(QStringLiteral("Velké"), QStringLiteral("SEZNAM_TYP"), QStringLiteral("P")),
                 QStringLiteral("M"));
        // Four rows of 7 hold 28 cubes, so the last two need a fifth.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Velké"), QStringLiteral("POCET_SVISLE"), 0), 5);
    }

    void mistakes_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QList<TImportMistake>>("mistakes");
        using M = QList<TImportMistake>;
        const QByteArray header("TEMA;KOSTKA;OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0;ODPOVED_1\n");
        // Mistakes carry the table's row numbers, the header being row 1, so the second cube is on
        // row 3.
        QTest::newRow("a correct answer that is no marker")
            << header + "A;1;Ot?;A;x;y\nA;2;Ot?;E;x;y\n" << M{{3, "správná odpověď „E“ není žádná ze značek A, B, C, D"}};
        // Cube numbers are unique within a topic only: B may have its own cube 1 on row 3. The
        // mistake goes to the later row and names the earlier one.
        QTest::newRow("a cube number twice")
            << header + "A;1;Ot?;A;x;y\nB;1;Ot?;A;x;y\nA;1;Ot?;B;x;y\n" << M{{4, "kostka 1 tématu „A“ už je na řádku 2"}};
        QTest::newRow("a row without a topic") << header + "A;1;Ot?;A;x;y\n;2;Ot?;A;x;y\n"
                                               << M{{3, "řádek nemá téma (sloupec TEMA je prázdný)"}};
        QTest::newRow("a cube number that is none") << header + "A;první;Ot?;A;x;y\n"
                                                    << M{{2, "KOSTKA „první“ není číslo kostky (1, 2, 3 …)"}};
        // The header has six columns, so a seventh cell with text has no field to go to; an empty
        // one there is let through, as remarksAndEmptyCellsPastTheHeader() shows.
        QTest::newRow("a cell past the header") << header + "A;1;Ot?;A;x;y;navíc\n"
                                                << M{{2, "buňka 7 je za posledním sloupcem záhlaví: nemá jméno"}};
        QTest::newRow("no topic column") << QByteArray("KOSTKA;OTAZKA_TEXT\n1;Ot?\n")
                                         << M{{1, "chybí sloupec TEMA: řádky nemají téma"}};
        // The second row leaves CHOVANI_TYP empty and still counts as a theme, since the kind
        // belongs to the topic. Its points do too, so 200 clashes with the 100 above.
        QTest::newRow("a theme's cubes with different points")
            << QByteArray("TEMA;CHOVANI_TYP;BODY;TEMA_TEXT\nT;TEMA;100;Jaro\nT;;200;Léto\n")
            << M{{3, "kostky tématu „T“ mají body jen společné: 200 není 100"}};
        // Only this mistake is expected: the rows after the quote are part of its cell and cannot
        // be judged.
        QTest::newRow("a quote that never closes, at the row it opened")
            << header + "A;1;Ot?;A;x;y\nA;2;\"Ot?;A;x;y\nA;3;Ot?;A;x;y\n"
            << M{{3, "uvozovky otevřené v buňce na tomto řádku se nikde nezavírají: zbytek tabulky by byl jedinou buňkou"}};
        QTest::newRow("a topic named with a semicolon, which the player reads as a path")
            << header + "\"A;B\";1;Ot?;A;x;y\n" << M{{2, "téma „A;B“ nesmí obsahovat středník"}};
        // The pair differs in accented letters as well, so the comparison must fold case beyond
        // ASCII.
        QTest::newRow("topics that differ only in case, which the player takes for one")
            << header + "Řeky;1;Ot?;A;x;y\nŘEKY;2;Ot?;A;x;y\n"
            << M{{3, "téma „ŘEKY“ se od tématu „Řeky“ z řádku 2 liší jen velikostí písmen: přehrávač je nerozliší"}};
        // POLE_DATA joins the column names with semicolons, so such a name would fall apart into
        // two fields.
        QTest::newRow("a column named with a semicolon")
            << QByteArray("TEMA;OTAZKA_TEXT;\"X;Y\"\nA;Ot?;z\n")
            << M{{1, "jméno sloupce „X;Y“ nesmí obsahovat středník ani zpětné lomítko"}};
        // 2147483647 itself is accepted. The next row has no number and takes the one after it,
        // 2147483648, which must be worked out in a type wider than 32 bits to be reported at all.
        QTest::newRow("a cube number past the largest the player reads")
            << header + "A;2147483647;Ot?;A;x;y\nA;;Ot?;A;x;y\n"
            << M{{3, "kostka by měla číslo 2147483648, větší než největší možné 2147483647"}};
        QTest::newRow("a cube number that is too large to be one")
            << header + "A;99999999999;Ot?;A;x;y\n" << M{{2, "KOSTKA „99999999999“ není číslo kostky (1, 2, 3 …)"}};
        QTest::newRow("rows of the grid that are no 32-bit number")
            << QByteArray("TEMA;POCET_SVISLE;OTAZKA_TEXT\nA;99999999999;Ot?\n")
            << M{{2, "POCET_SVISLE „99999999999“ není celé číslo od -2147483648 do 2147483647"}};
        // A semicolon is fine in a question's text, as the quoted cell of thePlayerReadsTheTable
        // shows, but not in a picture's name.
        QTest::newRow("a picture named with a semicolon, which would end its field")
            << QByteArray("TEMA;OTAZKA_TEXT;OBRAZEK\nA;Ot?;\"a;b.png\"\n")
            << M{{2, "OBRAZEK „a;b.png“ obsahuje středník, který jméno obrázku mít nemůže: ukončil by pole"}};
        // The literal ends in one backslash and a line break, so the cell is "OBRAZKY\".
        QTest::newRow("a theme's picture that names a folder")
            << QByteArray("TEMA;CHOVANI_TYP;TEMA_TEXT;OBRAZEK\nT;TEMA;Jaro;OBRAZKY\\\n")
            << M{{2, "OBRAZEK „OBRAZKY\\“ končí zpětným lomítkem: to je jméno složky, ne obrázku"}};
        // Checking goes on after the first mistake, so one import reports both rows, in table
        // order.
        QTest::newRow("several, by row") << header + "A;1;Ot?;X;x;y\n;2;Ot?;A;x;y\n"
                                         << M{{2, "správná odpověď „X“ není žádná ze značek A, B, C, D"},
                                              {3, "řádek nemá téma (sloupec TEMA je prázdný)"}};
    }

    void mistakes()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QList<TImportMistake>, mistakes);
        const TImportResult result = ImportQuiz(ReadCsv(csv));
        // The whole list is compared, so an additional mistake fails the test just as a missing
        // one does.
        QCOMPARE(result.Mistakes, mistakes);
        // One mistake is enough to leave the content empty; a table is never imported in part.
        QCOMPARE(result.Content, QString());
    }

    void aThemesPointsAreItsTopics()
    {
        // The second row leaves BODY empty, which agrees with the 300 above it rather than
        // counting as different points.
        TTIniString ini(ImportQuiz(ReadCsv("TEMA;CHOVANI_TYP;BODY;TEMA_TEXT\nT;TEMA;300;Jaro\nT;;;Léto\n")).Content);
        QCOMPARE(ini.ReadString(QStringLiteral("T"), QStringLiteral("BODY"), QString()), QStringLiteral("300"));
        // The points are kept in the topic's section, so the cube's line holds nothing but its
        // text.
        QCOMPARE(ini.ReadString(QStringLiteral("T;DATA"), QStringLiteral("2"), QString()), QStringLiteral("Léto"));
    }

    void theTemplateImports()
    {
        QFile file(TestPath("EXAMPLES", "/sablona.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const TImportResult result = ImportQuiz(ReadCsv(file.readAll()));
        QCOMPARE(result.Mistakes, QList<TImportMistake>());
        TTIniString ini(result.Content);
        // No story: its cube would need a recording the template cannot bring; its remark says how to name one.
        QCOMPARE(topicsOf(ini), (QStringList{"Zeměpis", "Čeština"}));
        QCOMPARE(ini.ReadString(QStringLiteral("Čeština"), QStringLiteral("CHOVANI_TYP"), QString()), QStringLiteral("TEMA"));
        QCOMPARE(field(ini, QStringLiteral("Zeměpis"), 2, QStringLiteral("ODPOVED_2")), QStringLiteral("Vltava"));
    }

    void remarksAndEmptyCellsPastTheHeader()
    {
        // The remark's first cell starts with #, so it gives neither a topic nor a mistake. The
        // row of A has seven cells for four columns, and the three past the header are empty and
        // ignored.
        const QByteArray csv("TEMA;OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0\n"
                             "# téma;text otázky;značka;odpověď\n"
                             "A;Ot?;A;ano;;;\n");
        const TImportResult result = ImportQuiz(ReadCsv(csv));
        QCOMPARE(result.Mistakes, QList<TImportMistake>());
        TTIniString ini(result.Content);
        QCOMPARE(topicsOf(ini), QStringList{"A"});
        // The remark takes no number either: the row after it is cube 1.
        QCOMPARE(field(ini, QStringLiteral("A"), 1, QStringLiteral("ODPOVED_0")), QStringLiteral("ano"));
    }
};

// Importing and reading back need no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_QuizImport)
#include "tst_quizimport.moc"
