// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "packedlines.h"
#include "testpaths.h"
#include "textencoding.h"
#include "tstringlist.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The lines of the whole file decoded at once: what the packed lines must give.
QList<QString> wholeTextLines(const QByteArray &bytes)
{
    // Decoding comes before splitting, so the encoding is settled once, by the whole content.
    // Packed lines must reach the same decision although they are decoded one at a time.
    return SplitLines(DecodeText(bytes));
}

} // namespace

// Holds the packed line store to a plain reference: decode everything, then split. Hand-made byte
// strings cover line breaks, marks, broken UTF-8 and NULs; the fixture files then repeat the
// comparison on real content. TStringList is checked on the same bytes, since it loads the same
// files.
class tst_PackedLines : public QObject
{
    Q_OBJECT

private slots:
    void sameLinesAsTheWholeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // 300 letters of two bytes each, so 600 bytes of valid UTF-8 come before whatever a row
        // adds to them.
        const QByteArray utf8Letters = QString(300, QChar(0x0161)).toUtf8();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only breaks") << QByteArray("\r\n\r\n\n\r\r");
        QTest::newRow("CR LF lines") << QByteArray("[Zemepis]\r\nA=1\r\nB=2\r\n");
        QTest::newRow("lone CR, LF CR and CR CR LF") << QByteArray("a\rb\n\rc\r\r\nd");
        QTest::newRow("no break at the end") << QByteArray("a\r\nlast");
        QTest::newRow("Windows-1250") << QByteArray("P\xF8\xED\x6C\x69\x9A\r\n\x9Elu\x9Dou\xE8k\xFD");
        QTest::newRow("UTF-8 letters on both sides of a break") << QByteArray("\xC5\xA1\r\n\xC3\xAD\n\xF0\x9F\x8E\xB2");
        QTest::newRow("the mark, then lines") << QByteArray("\xEF\xBB\xBF[Zem\xC4\x9Bpis]\r\nA=1");
        QTest::newRow("only the mark") << QByteArray("\xEF\xBB\xBF");
        // The literal is split after the mark because a hex escape takes in every hex digit that
        // follows, and "A" is one. The mark keeps the file UTF-8 despite the broken bytes, and
        // here some sequences are cut off by a line break.
        QTest::newRow("the mark, bytes UTF-8 lacks at line ends")
            << QByteArray("\xEF\xBB\xBF" "A\xE8\r\nB\xC5\nC\xE0\x80\r\xF0\x9F");
        // A decoder started afresh on each line could take these bytes for the file's mark and
        // drop them; decoding the whole text meets the file's mark only at its very start.
        QTest::newRow("a mark at the start of later lines")
            << QByteArray("A\r\n\xEF\xBB\xBF" "B\r\n\xEF\xBB\xBF\xEF\xBB\xBF" "C");
        QTest::newRow("two marks at the start") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "A\r\n\xEF\xBB\xBF" "B");
        QTest::newRow("a second mark and nothing else") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF");
        QTest::newRow("a second mark, then a break") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\r\nA");
        // EF BB without BF is neither a mark nor valid UTF-8.
        QTest::newRow("half a mark, then ASCII") << QByteArray("\xEF\xBB" "A\r\nB");
        // The single byte at the end makes the whole content Windows-1250, so even the first line,
        // read as UTF-8 until then, has to come out in the other encoding.
        QTest::newRow("long UTF-8, then a Windows-1250 byte") << utf8Letters + "\r\n\xE8";
        QTest::newRow("long UTF-8, cut short at the end") << utf8Letters + "\r\nk\xC5";
        QTest::newRow("long UTF-8 that stays UTF-8") << utf8Letters + "\r\n" + utf8Letters;
        QTest::newRow("long ASCII, then UTF-8") << QByteArray(500, 'a') + "\r\n\xC5\xA1";
        // Explicit lengths carry the NUL and what follows it into the array: here 8 bytes,
        // counting the NUL, CR and LF.
        QTest::newRow("NUL in a line") << QByteArray("ab\0cd\r\nx", 8);
        QTest::newRow("NUL after a CR") << QByteArray("a\r\0\nb", 5);
        QTest::newRow("a Windows-1250 byte after the NUL") << QByteArray("\xC5\xA1\0\xE8", 4);
    }

    // The store keeps a loaded file's bytes and decodes a line when it is read.
    void sameLinesAsTheWholeText()
    {
        QFETCH(QByteArray, bytes);
        const QList<QString> expected = wholeTextLines(bytes);
        const std::optional<TPackedLines> packed = TPackedLines::FromBytes(bytes);
        QVERIFY(packed);
        QCOMPARE(packed->Lines(), expected);
        // The answer about a line's first character must agree with its decoded text, also for
        // empty lines and for lines that begin with a mark.
        for (int i = 0; i < packed->Count(); ++i) {
            for (const char c : {'[', 'A', 'B'})
                QCOMPARE(packed->LineStartsWith(i, c), expected.at(i).startsWith(QLatin1Char(c)));
        }
        // A list loaded from the file reads the same, and still after a change.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("content.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes QFile's buffer; the list opens the file by its path and could otherwise
        // find it still empty.
        file.close();
        TStringList list;
        list.LoadFromFile(path);
        QCOMPARE(list.Count(), expected.size());
        QList<QString> read;
        for (int i = 0; i < list.Count(); ++i)
            read.append(list.Strings(i));
        QCOMPARE(read, expected);
        // Text ends every line with CR LF, the last one too: "a\r\nlast" comes back as
        // "a\r\nlast\r\n". No lines give an empty text, not a lone break.
        QCOMPARE(list.Text(), QStringList(expected).join(QStringLiteral("\r\n"))
                                  + (expected.isEmpty() ? QString() : QStringLiteral("\r\n")));
        // A change to the list must leave the lines loaded earlier readable under the same
        // indexes.
        list.Add(QStringLiteral("added"));
        QCOMPARE(list.Strings(list.Count() - 1), QStringLiteral("added"));
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(list.Strings(i), expected.at(i));
    }

    // Every file the tests and the demo read.
    void fixturesReadTheSame()
    {
        // DEMO is a single file; the other names are folders searched with their subfolders.
        QStringList files{TestPath("DEMO")};
        for (const char *folder : {"FIXTURES", "SHOW_FIXTURES", "CHECK_FIXTURES", "APP_FIXTURES"}) {
            QDirIterator it(TestPath(folder), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
        }
        // Iterating over a missing folder yields nothing, so this floor keeps wrong paths from
        // passing unnoticed.
        QVERIFY(files.size() > 50);
        for (const QString &path : files) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QList<QString> expected = wholeTextLines(file.readAll());
            // readAll left the position at the end of the file, so it is rewound before the packed
            // lines read from the same QFile.
            QVERIFY(file.seek(0));
            const std::optional<TPackedLines> packed = TPackedLines::Read(file);
            QVERIFY(packed);
            // QVERIFY2 is used rather than QCOMPARE so that a failure names the file.
            QVERIFY2(packed->Lines() == expected, qPrintable(path));
        }
    }
};

QTEST_GUILESS_MAIN(tst_PackedLines)
#include "tst_packedlines.moc"
