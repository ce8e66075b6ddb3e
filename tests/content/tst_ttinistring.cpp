// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "exceptions.h"
#include "testpaths.h"
#include "readeverything.h"
#include "ttinistring.h"
#include "windows1250.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The name is joined as Latin-1, so fixture names have to stay within that character set; accented
// characters written as UTF-8 in this source would come out garbled.
QString fixture(const char *name)
{
    return TestPath("FIXTURES", "/") + QLatin1String(name);
}

// Builds the expected text in the form the list joins its lines: a break follows the last line
// too. crlf({"a", ""}) gives "a\r\n\r\n", so a blank line at the end of a section has to be
// written as an empty string.
QString crlf(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// Copies the filled list into a QStringList so that QCOMPARE can compare it in one step. Both
// bounds count headers, not lines. Callers pass 1000000 as last to mean up to the end; a smaller
// number past the last header throws, as sectionNamesOutOfRange() shows.
QStringList names(TTIniString &ini, int first, int last)
{
    TStringList list;
    ini.ReadSectionNames(list, first, last);
    QStringList result;
    for (int i = 0; i < list.Count(); ++i)
        result.append(list.Strings(i));
    return result;
}

} // namespace

// Checks how the reader turns lines into sections, keys and values. Qt Test runs initTestCase()
// first and feeds each test from the function of the same name ending in _data. The example tests
// share m_example and only read from it, so their order does not matter; a test that adds or
// changes lines builds its own TTIniString. Defaults are chosen to differ from the wanted value
// wherever the two could be confused.
class tst_TTIniString : public QObject
{
    Q_OBJECT

    TTIniString m_example;

private slots:
    void initTestCase() { m_example.LoadFromFile(fixture("worked_example.dat")); }

    void exampleStructure()
    {
        QCOMPARE(m_example.Count(), 14);
        QCOMPARE(m_example.SectionIndex().Values(), (QList<int>{2, 6, 10, 12}));
        TDRange lines{0, 13};
        TDRange indices{0, 3};
        QVERIFY(m_example.FindSection(QStringLiteral("Fyzika"), lines, indices, 1, false));
        QCOMPARE(lines, (TDRange{3, 9}));
        // FindSection narrows both ranges in place, so they have to be set back to the whole file
        // before the next search. Otherwise it would look only inside the section found last.
        lines = {0, 13};
        indices = {0, 3};
        QVERIFY(m_example.FindSection(QStringLiteral("Fyzika;DATA"), lines, indices, 1, false));
        QCOMPARE(lines, (TDRange{7, 9}));
        lines = {0, 13};
        indices = {0, 3};
        // The empty path stands for the lines before the first header, here 0 and 1.
        QVERIFY(m_example.FindSection(QString(), lines, indices, 1, false));
        QCOMPARE(lines, (TDRange{0, 1}));
    }

    void exampleReadString_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<QString>("expected");

        QTest::newRow("key matches in any case") << "Fyzika" << "label" << "" << "label";
        QTest::newRow("a subsection's key is not the parent's") << "Fyzika" << "1" << "x" << "x";
        QTest::newRow("nested path in any case keeps the backslash") << "fyzika;data" << "2" << ""
                                                                       << "Znak \\; odděluje pole;A;ano;ne;2.";
        // The section does hold STARE=1, as the section text test shows, but a key lookup in a
        // switched-off section gives the default.
        QTest::newRow("switched-off section") << "#Archiv" << "STARE" << "0" << "0";
        QTest::newRow("missing section") << "Biologie" << "X" << "d" << "d";
        // The blank after the equals sign belongs to the string value. ReadInteger drops it and
        // gives 5 for the same key.
        QTest::newRow("value keeps its leading blank") << "Fyzika" << "POCET_VODOROVNE" << "" << " 5";
        QTest::newRow("a later top-level section") << "Chemie" << "CHOVANI_TYP" << "" << "tema";
    }

    void exampleReadString()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QString, defaultValue);
        QFETCH(QString, expected);
        QCOMPARE(m_example.ReadString(path, key, defaultValue), expected);
    }

    void exampleReadInteger_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("defaultValue");
        QTest::addColumn<int>("expected");

        QTest::newRow("dollar hexadecimal") << "" << "TLACITKA_POZADI" << 0 << 65535;
        QTest::newRow("0x becomes dollar") << "" << "TLACITKO_AKTIVNI" << 0 << 255;
        // The default 7 differs from the stored 5, so a failed conversion cannot pass as a
        // success.
        QTest::newRow("a blank before the number") << "Fyzika" << "POCET_VODOROVNE" << 7 << 5;
    }

    void exampleReadInteger()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(int, defaultValue);
        QFETCH(int, expected);
        QCOMPARE(m_example.ReadInteger(path, key, defaultValue), expected);
    }

    // The start is a position among the headers: 0 is Fyzika, 1 DATA, 2 #Archiv, 3 Chemie. From 0
    // the nested DATA is left out; from 1 the listing ends at #Archiv, which is back on the upper
    // level. A start equal to the number of headers, 4, is still valid and gives an empty list.
    void exampleReadSectionNames_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("top level, switched-off included") << 0 << QStringList{"Fyzika", "#Archiv", "Chemie"};
        QTest::newRow("subsections of the first") << 1 << QStringList{"DATA"};
        QTest::newRow("after the last header") << 4 << QStringList{};
    }

    void exampleReadSectionNames()
    {
        QFETCH(int, first);
        QFETCH(QStringList, expected);
        QCOMPARE(names(m_example, first, 1000000), expected);
    }

    void exampleReadSectionText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("subsections");
        QTest::addColumn<bool>("promote");
        QTest::addColumn<QString>("expected");

        const QString l3 = "POLE_DATA=OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0;ODPOVED_1;LABEL";
        const QString l4 = "LABEL=label";
        const QString l5 = "POCET_VODOROVNE= 5";
        const QString l7 = "1=Kolik je 2+2?;B;3;4;1.";
        const QString l8 = "2=Znak \\; odděluje pole;A;ano;ne;2.";
        QTest::newRow("all cube lines") << "Fyzika;DATA" << true << false << crlf({l7, l8, ""});
        QTest::newRow("own lines only") << "Fyzika" << false << false << crlf({l3, l4, l5});
        // Promotion lowers the depth in the subsection's header by one, from 2 to 1, and leaves
        // the other lines as they are.
        QTest::newRow("with promoted subsections") << "Fyzika" << true << true
                                                   << crlf({l3, l4, l5, "[1:DATA]", l7, l8, ""});
        QTest::newRow("with subsections as written") << "Fyzika" << true << false
                                                     << crlf({l3, l4, l5, "[2:DATA]", l7, l8, ""});
        // Reading the text of a switched-off section works, unlike reading one of its keys.
        QTest::newRow("switched-off section reads") << "#Archiv" << false << false << crlf({"STARE=1"});
        QTest::newRow("missing gives the default") << "Biologie" << true << false << crlf({"default"});
    }

    void exampleReadSectionText()
    {
        QFETCH(QString, path);
        QFETCH(bool, subsections);
        QFETCH(bool, promote);
        QFETCH(QString, expected);
        QCOMPARE(m_example.ReadSectionText(path, QStringLiteral("default"), subsections, promote), expected);
    }

    // Case has to be ignored for accented letters as well, in section names, nested names and
    // keys. Folding only A to Z would miss every row here.
    void czechNamesCompareWithoutCase_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("Kód finds KÓD") << "" << "Kód" << "ÚČET";
        QTest::newRow("section in other case") << "ŠŤASTNÁ ČÍSLA" << "žluťoučký" << "kůň";
        QTest::newRow("nested, last line without a break") << "šťastná čísla;DÍLČÍ" << "poznámka" << "ďábel";
    }

    void czechNamesCompareWithoutCase()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TTIniString ini;
        ini.LoadFromFile(fixture("czech_names.dat"));
        QCOMPARE(ini.Count(), 5); // CR, LF and CR LF mixed
        QCOMPARE(ini.ReadString(path, key, QStringLiteral("missing")), expected);
    }

    // The expected file holds the decoded lines as UTF-8 with a line feed between them. A line
    // feed at its very end would add an empty entry and break the count. Loading stops at the
    // first NUL byte, so the last line compared is the one just before it.
    void everyByteLoadsUpToTheFirstNul()
    {
        TTIniString ini;
        ini.LoadFromFile(fixture("all_bytes.dat"));
        QFile expectedFile(fixture("all_bytes.expected.txt"));
        QVERIFY(expectedFile.open(QIODevice::ReadOnly));
        const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split(u'\n');
        QCOMPARE(ini.Count(), int(expected.size()));
        for (int i = 0; i < ini.Count(); ++i)
            QCOMPARE(ini.Strings(i), expected.at(i));
        const QString last = ini.Strings(ini.Count() - 1);
        QVERIFY(last.contains(QChar(0x0160))); // 0x8A, Š
        QVERIFY(last.contains(QChar(0x011B))); // 0xEC, ě
        QVERIFY(last.contains(QChar(0x0081))); // undefined in the code page, kept
        QVERIFY(ini.SectionIndex().Count() == 0); // what followed the NUL is not there
    }

    void utf8ByteOrderMarkIsDropped()
    {
        // The mark makes the file UTF-8 and is not part of the first line, which stays a header.
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("nastaveni.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes EF BB BF are the UTF-8 mark. The escape \xBF ends at the bracket because that
        // is no hexadecimal digit; a letter from A to F in its place would be taken into the
        // escape.
        file.write("\xEF\xBB\xBF[A]\r\nK=1\r\n[B]\r\nK=2\r\n");
        // Closing writes out the buffered bytes before the reader opens the same file.
        file.close();
        TTIniString ini;
        ini.LoadFromFile(file.fileName());
        QCOMPARE(ini.Strings(0), QStringLiteral("[A]"));
        QCOMPARE(names(ini, 0, 1000000), (QStringList{"A", "B"}));
        // The first line is a header, so nothing lies in front of it and the empty path finds no
        // K. Had the mark stayed in the line, [A] would not be a header and K=1 would turn up
        // here.
        QCOMPARE(ini.ReadString(QString(), QStringLiteral("K"), QStringLiteral("none")), QStringLiteral("none"));
        QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("K"), QString()), QStringLiteral("1"));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("missing file") << false;
        QTest::newRow("a folder of that name") << true;
    }

    // Both cases have to end in EFOpenError with the full path in the message. The list is filled
    // beforehand to show that a failed load leaves the old lines in place.
    void unreadableFiles()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nastaveni.dat"));
        // A folder makes the path exist although it cannot be opened as a file, so a mere check
        // for existence would not be enough.
        if (folder)
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("nastaveni.dat")));
        TTIniString ini(QStringLiteral("A=1"));
        try {
            ini.LoadFromFile(path);
            QFAIL("no exception");
        } catch (const EFOpenError &e) {
            QCOMPARE(e.Message(), QStringLiteral("Cannot open file ") + path);
        }
        QCOMPARE(ini.ReadString(QString(), QStringLiteral("A"), QString()), QStringLiteral("1")); // nothing lost
    }

    // Depth -1 means that the line is no header. A prefix that is not a whole number within range
    // counts as depth 1, yet the name still starts after the first colon, so [Tema: voda] is named
    // " voda" with its blank. Promotion rewrites the number only for depths above 1.
    void headers_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("promoted");

        QTest::newRow("plain") << "[Fyzika]" << 1 << "Fyzika" << "[Fyzika]";
        QTest::newRow("depth prefix") << "[1:Fyzika]" << 1 << "Fyzika" << "[1:Fyzika]";
        QTest::newRow("no closing bracket") << "[1:Fyzika" << 1 << "Fyzika" << "[1:Fyzika";
        QTest::newRow("depth 2 promotes to 1") << "[2:DATA]" << 2 << "DATA" << "[1:DATA]";
        QTest::newRow("colon ends the prefix") << "[Tema: voda]" << 1 << " voda" << "[Tema: voda]";
        QTest::newRow("nothing after the colon") << "[Fyzika:" << 1 << "" << "[Fyzika:";
        QTest::newRow("prefix with a space is not a number") << "[2 :DATA]" << 1 << "DATA" << "[2 :DATA]";
        // The cap comes before the promotion: 99 is cut to 31 and then lowered to 30, not to 98.
        QTest::newRow("deep prefix is capped") << "[99:X]" << 31 << "X" << "[30:X]";
        QTest::newRow("huge prefix is not a number") << "[99999999999:x]" << 1 << "x" << "[99999999999:x]";
        QTest::newRow("negative prefix") << "[-5:x]" << -5 << "x" << "[-5:x]";
        QTest::newRow("zero prefix") << "[0:X]" << 0 << "X" << "[0:X]";
        // The dollar form is read as a number, but the promoted header is written in decimal.
        QTest::newRow("hexadecimal prefix") << "[$2:X]" << 2 << "X" << "[1:X]";
        QTest::newRow("colon first") << "[:x]" << 1 << "x" << "[:x]";
        QTest::newRow("bracket alone") << "[" << -1 << "" << "[";
        QTest::newRow("not a header") << "A=1" << -1 << "" << "A=1";
        QTest::newRow("only the last bracket goes") << "[x]]" << 1 << "x]" << "[x]]";
    }

    void headers()
    {
        QFETCH(QString, line);
        QFETCH(int, depth);
        QFETCH(QString, name);
        QFETCH(QString, promoted);
        QCOMPARE(TTIniString::HeaderDepth(line), depth);
        QCOMPARE(TTIniString::HeaderName(line), name);
        QCOMPARE(TTIniString::PromoteHeader(line), promoted);
    }

    // The default "-" keeps a missing key apart from a key whose value is empty. Texts without any
    // header are reached through the empty path only.
    void lookups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "-" for the default

        QTest::newRow("no header: the empty path reaches all lines") << "A=1\nB=2\n\nC=3" << "" << "C" << "3";
        QTest::newRow("no header: any other path is missing") << "A=1" << "A" << "A" << "-";
        QTest::newRow("first line a header: the unnamed area is empty") << "[S]\nA=1" << "" << "A" << "-";
        QTest::newRow("header without closing bracket") << "[x\nA=1" << "x" << "A" << "1";
        // The lone bracket closes S although it opens no section that could be named, so the A
        // below it belongs to nothing.
        QTest::newRow("a lone bracket ends every section") << "[S]\n[\nA=1" << "S" << "A" << "-";
        QTest::newRow("nothing after a depth-0 header is reached") << "[0:X]\n[S]\nA=1" << "S" << "A" << "-";
        // B has depth 3 directly below depth 1. The path asks for a depth of 2 at its second part
        // and does not find it.
        QTest::newRow("a skipped level is not reached") << "[1:A]\n[3:B]\nK=1" << "A;B" << "K" << "-";
        QTest::newRow("two sections of one name: the first wins") << "[S]\nA=1\n[S]\nA=2" << "S" << "A" << "1";
        QTest::newRow("key with a space only with the space") << "[S]\nKEY =1" << "S" << "KEY" << "-";
        QTest::newRow("key with a space found with it") << "[S]\nKEY =1" << "S" << "KEY " << "1";
        QTest::newRow("a key written twice: the first line wins") << "[S]\nA=1\nA=2" << "S" << "A" << "1";
        // A line without an equals sign has an empty key and an empty value, so the result is an
        // empty string and not the default.
        QTest::newRow("an empty key finds a line without equals") << "[S]\nremark\nA=1" << "S" << "" << "";
        QTest::newRow("escaped first equals: the key keeps the backslash") << "[S]\nK\\=x=v" << "S" << "K\\" << "v";
        QTest::newRow("value after a second equals") << "[S]\nK=a=b" << "S" << "K" << "a=b";
        // The ampersand in a path is replaced by the section name Nastaveni; insertSection() shows
        // the same when writing.
        QTest::newRow("ampersand is the default section") << "[Nastaveni]\nA=1" << "&" << "A" << "1";
        QTest::newRow("escaped semicolon belongs to the name") << "[a;b]\nA=1" << "a\\;b" << "A" << "1";
        QTest::newRow("own lines end at the first subsection") << "[S]\nA=1\n[2:T]\nB=2" << "S" << "B" << "-";
        QTest::newRow("a subsection at its own path") << "[S]\nA=1\n[2:T]\nB=2" << "S;T" << "B" << "2";
        QTest::newRow("a disabled subsection") << "[S]\n[2:#T]\nB=2" << "S;#T" << "B" << "-";
        QTest::newRow("a section after a disabled one") << "[#S]\nA=1\n[T]\nA=2" << "T" << "A" << "2";
    }

    void lookups()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TTIniString ini(text);
        QCOMPARE(ini.ReadString(path, key, QStringLiteral("-")), expected);
    }

    // The default -1 marks values that are refused. Blanks and control characters around the
    // number are dropped, but the rest has to be a number as a whole, so 12px is not read as 12.
    void readInteger_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");

        QTest::newRow("0x1A") << "0x1A" << 26;
        QTest::newRow("$1A") << "$1a" << 26;
        QTest::newRow("0X upper case") << "0X1A" << 26;
        QTest::newRow("0x alone") << "0x" << -1;
        QTest::newRow("letters") << "abc" << -1;
        QTest::newRow("negative between spaces") << "  -12 " << -12;
        QTest::newRow("tab and control characters trimmed") << "\t7\x01" << 7;
        QTest::newRow("plus sign") << "+8" << 8;
        // Hexadecimal may use all 32 bits and wraps into the negative range: $8000000F becomes
        // -2147483633. Decimal has to fit a signed int, so 2147483648 gives the default further
        // down.
        QTest::newRow("system colour in hexadecimal") << "$8000000F" << int(0x8000000F);
        QTest::newRow("largest int") << "2147483647" << 2147483647;
        QTest::newRow("smallest int") << "-2147483648" << int(-2147483648LL);
        QTest::newRow("beyond 32 bits decimal") << "2147483648" << -1;
        QTest::newRow("beyond 32 bits hexadecimal") << "$100000000" << -1;
        QTest::newRow("trailing text") << "12px" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("space inside") << "1 2" << -1;
        QTest::newRow("decimal point") << "1.5" << -1;
    }

    void readInteger()
    {
        QFETCH(QString, value);
        QFETCH(int, expected);
        TTIniString ini(QStringLiteral("K=") + value);
        QCOMPARE(ini.ReadInteger(QString(), QStringLiteral("K"), -1), expected);
    }

    // The value is read as a number, and anything but 0 is true. Words are not understood: K=true
    // gives the default, here false. In the rows with a number the default is the opposite of the
    // result, so it cannot hide a failed read.
    void readBool_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");

        QTest::newRow("0 is false") << "K=0" << true << false;
        QTest::newRow("2 is true") << "K=2" << false << true;
        QTest::newRow("a word gives the default true") << "K=ne" << true << true;
        QTest::newRow("a word gives the default false") << "K=true" << false << false;
        QTest::newRow("empty gives the default") << "K=" << true << true;
        QTest::newRow("missing gives the default") << "X=0" << true << true;
    }

    void readBool()
    {
        QFETCH(QString, line);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        TTIniString ini(line);
        QCOMPARE(ini.ReadBool(QString(), QStringLiteral("K"), defaultValue), expected);
    }

    // A section that exists without lines gives an empty text; only a missing one gives the
    // default. The default is passed through a list of lines, so its breaks become CR LF and one
    // is added at the end, except when it is empty. The unnamed area counts as existing even if
    // the first line is a header.
    void readSectionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<QString>("expected");

        QTest::newRow("a section without lines is empty, not the default") << "[S]\n[T]" << "S" << "d" << "";
        QTest::newRow("a missing one gets a line break behind the default") << "[S]" << "X" << "d" << "d\r\n";
        QTest::newRow("an empty default stays empty") << "[S]" << "X" << "" << "";
        QTest::newRow("a default of several lines") << "[S]" << "X" << "a\nb" << "a\r\nb\r\n";
        QTest::newRow("first line a header: empty unnamed area") << "[S]\nA=1" << "" << "d" << "";
        QTest::newRow("no header: the whole file") << "A=1\rB=2" << "" << "d" << "A=1\r\nB=2\r\n";
    }

    void readSectionText()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        QFETCH(QString, defaultValue);
        QFETCH(QString, expected);
        TTIniString ini(text);
        QCOMPARE(ini.ReadSectionText(path, defaultValue, true, false), expected);
    }

    void sectionNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no headers") << "A=1" << 0 << QStringList{};
        QTest::newRow("repeated names are listed") << "[S]\n[S]" << 0 << QStringList{"S", "S"};
        QTest::newRow("a lone bracket stops the listing") << "[A]\n[\n[B]" << 0 << QStringList{"A"};
        // Starting at 1 asks for the subsections of A, which means depth 2. B with depth 3 is
        // passed over and C is still found behind it.
        QTest::newRow("a skipped level is no subsection") << "[1:A]\n[3:B]\n[2:C]" << 1 << QStringList{"C"};
    }

    void sectionNames()
    {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(QStringList, expected);
        TTIniString ini(text);
        QCOMPARE(names(ini, first, 1000000), expected);
    }

    // With two headers, a last position of 5 is too large and throws, while 1000000 is accepted as
    // the end. A start of 3 lies beyond the number of headers and throws whatever the last
    // position is.
    void sectionNamesOutOfRange()
    {
        TTIniString ini(QStringLiteral("[A]\n[B]"));
        QVERIFY_THROWS_EXCEPTION(EListError, names(ini, 0, 5));
        QVERIFY_THROWS_EXCEPTION(EListError, names(ini, 3, 1000000));
    }

    // The fourth argument decides what a missing section does: false makes the call return false,
    // true makes it throw EAbort. It has no effect when the section is found.
    void readSectionLinesAbortsWhenAsked()
    {
        TTIniString ini(QStringLiteral("[A]\nX=1"));
        TStringList lines;
        QVERIFY(!ini.ReadSectionLines(QStringLiteral("B"), lines, false, false, true));
        QVERIFY_THROWS_EXCEPTION(EAbort, ini.ReadSectionLines(QStringLiteral("B"), lines, false, true, true));
        QVERIFY(ini.ReadSectionLines(QStringLiteral("A"), lines, false, true, true));
        QCOMPARE(lines.Count(), 1);
    }

    void createPaths()
    {
        // Lines before the first insertion: 0 A=1, 1 [S], 2 X=1, 3 blank, 4 [T], 5 Y=2.
        TTIniString ini(QStringLiteral("A=1\n[S]\nX=1\n\n[T]\nY=2"));
        // A new key goes before the blank line that closes the section.
        QCOMPARE(ini.FindKey(QStringLiteral("S"), QStringLiteral("NEW"), true), 3);
        QCOMPARE(ini.Strings(3), QStringLiteral("NEW="));
        QCOMPARE(ini.Strings(4), QString());
        // The inserted line pushes [T] from 4 to 5. The index has to move with it, or later
        // lookups would cut the sections at the wrong lines.
        QCOMPARE(ini.SectionIndex().Values(), (QList<int>{1, 5}));
        // An existing key is found, not added.
        QCOMPARE(ini.FindKey(QStringLiteral("s"), QStringLiteral("x"), true), 2);

        // A missing nested path gets a header for every part.
        const int line = ini.FindKey(QStringLiteral("U;V"), QStringLiteral("K"), true);
        QCOMPARE(ini.Strings(line - 2), QStringLiteral("[1:U]"));
        QCOMPARE(ini.Strings(line - 1), QStringLiteral("[2:V]"));
        QCOMPARE(ini.Strings(line), QStringLiteral("K="));
        // An empty string instead of "-" proves that the key exists with an empty value. The next
        // check proves that the new section did not cut T off from its line.
        QCOMPARE(ini.ReadString(QStringLiteral("U;V"), QStringLiteral("K"), QStringLiteral("-")), QString());
        QCOMPARE(ini.ReadString(QStringLiteral("T"), QStringLiteral("Y"), QStringLiteral("-")), QStringLiteral("2"));

        // A missing subsection of an existing section goes inside it.
        QVERIFY(ini.FindKey(QStringLiteral("S;W"), QStringLiteral("Z"), true) > 0);
        // The new subsection comes after the blank line of S, not before it, and takes its depth 2
        // from its place in the path.
        QCOMPARE(ini.ReadSectionText(QStringLiteral("S"), QString(), true, false),
                 crlf({"X=1", "NEW=", "", "[2:W]", "Z="}));
        // A switched-off section gets nothing.
        TTIniString off(QStringLiteral("[#S]"));
        // The result -1 means no line, and the count stays at 1 because nothing may be added to a
        // switched-off section, not even on request.
        QCOMPARE(off.FindKey(QStringLiteral("#S"), QStringLiteral("K"), true), -1);
        QCOMPARE(off.Count(), 1);
    }

    void insertSection()
    {
        TTIniString ini(QStringLiteral("A=1"));
        TDRange inserted;
        // An empty path has no part to write a header for, so nothing is inserted and First is -1.
        ini.InsertSection(QString(), 1, 0, inserted);
        QCOMPARE(inserted.First, -1);
        ini.InsertSection(QStringLiteral("&;B"), 1, 99, inserted);
        QCOMPARE(inserted, (TDRange{1, 2}));
        QCOMPARE(ini.Strings(1), QStringLiteral("[1:Nastaveni]"));
        QCOMPARE(ini.Strings(2), QStringLiteral("[2:B]"));
    }

    // Values must not be kept from an earlier lookup, since lines can be replaced through the list
    // at any time.
    void linesChangedThroughTheListAreSeen()
    {
        TTIniString ini(QStringLiteral("[S]\nA=1"));
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("A"), QString()), QStringLiteral("1"));
        ini.SetStrings(1, QStringLiteral("A=2"));
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("A"), QString()), QStringLiteral("2"));
        ini.Add(QStringLiteral("[T]"));
        ini.RebuildSectionIndex();
        // This line comes after the index was rebuilt. The last section has to reach to the
        // current end of the list, not to the end at the time of the rebuild.
        ini.Add(QStringLiteral("B=3"));
        QCOMPARE(ini.ReadString(QStringLiteral("T"), QStringLiteral("B"), QString()), QStringLiteral("3"));
    }

    // The inputs aim at size, nesting and number limits. Where topics is not negative, it is the
    // count that ReadEverything must return, which also catches a reader that survives but loses
    // sections.
    void badInputNeverBreaksTheReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("topics"); // -1: any number

        // A fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator random(20261215);
        QByteArray noise(256 * 1024, Qt::Uninitialized);
        for (char &c : noise)
            c = char(random.bounded(256));
        QByteArray headers;
        for (int i = 0; i < 100000; ++i)
            headers += "[S" + QByteArray::number(i) + "]\r\nK=" + QByteArray::number(i) + "\r\n";
        // Depths run from 1 to 40, past the cap of 31. All of it hangs below the single header of
        // depth 1, hence one topic.
        QByteArray deep;
        for (int d = 1; d <= 40; ++d)
            deep += "[" + QByteArray::number(d) + ":DATA]\n1=x\n";

        QTest::newRow("random bytes") << noise << -1;
        QTest::newRow("10 MB single line") << "K=" + QByteArray(10 * 1024 * 1024, 'x') << 0;
        QTest::newRow("100 000 headers") << headers << 100000;
        // The prefix of x is too large for a number and counts as depth 1. The negative depth of y
        // then ends the listing before z, which leaves one topic.
        QTest::newRow("huge and negative depth prefixes") << QByteArray("[99999999999:x]\n[-5:y]\n[z]\nA=1") << 1;
        QTest::newRow("lines of only brackets, equals and backslashes") << QByteArray("[\n=\n\\\n[[\n==\n\\\\") << 0;
        QTest::newRow("nesting deeper than 31") << deep << 1;
        QTest::newRow("a header line of a million semicolons") << "[" + QByteArray(1000000, ';') + "]\nA=1" << 1;
        QTest::newRow("escapes everywhere") << QByteArray(100000, '\\') + "=\\;\\=" << 0;
    }

    // The bytes go through a real file, so decoding and line splitting are put to the test along
    // with the lookups.
    void badInputNeverBreaksTheReader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, topics);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("nastaveni.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        TTIniString ini;
        ini.LoadFromFile(file.fileName());
        const int found = ReadEverything(ini);
        if (topics >= 0)
            QCOMPARE(found, topics);
    }

    void fuzzFindingsStayFixed()
    {
        const QDir dir(fixture("fuzz"));
        // A folder that went missing or empty would replay nothing and pass.
        const QStringList findings = dir.entryList(QDir::Files);
        QVERIFY2(!findings.isEmpty(), qPrintable(QStringLiteral("no findings to replay in %1").arg(dir.path())));
        for (const QString &name : findings) {
            TTIniString ini;
            ini.LoadFromFile(dir.filePath(name));
            // The result is not compared, as the inputs have no known count. The test passes if
            // reading ends without a crash or an exception.
            ReadEverything(ini);
        }
    }

    void isHeaderLine()
    {
        TTIniString ini(QStringLiteral("[A]\nx\n[B]\ny\n[C]"));
        QVERIFY(ini.IsHeaderLine(2));
        QVERIFY(!ini.IsHeaderLine(1));
        QVERIFY(!ini.IsHeaderLine(0, 1, 2)); // searched from position 1 only
        QVERIFY(ini.IsHeaderLine(4, 1, 0)); // a last position below 1 means the last
        // A line number outside the list is answered with false instead of an exception.
        QVERIFY(!ini.IsDisabledHeader(99));
        QVERIFY(!ini.IsDisabledHeader(-1));
    }
};

// Starts without a graphical interface, so the test runs on machines without a display. The moc
// file has to be included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_TTIniString)
#include "tst_ttinistring.moc"
