// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "filebytes.h"
#include "testpaths.h"
#include "textencoding.h"
#include "ttinistring.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Tests how the encoding of a content file is recognised from its bytes and what text comes of it.
// Hand-made rows pin down where UTF-8 ends and Windows-1250 takes over, and the files used by the
// tests are then checked to be recognised as before. Finally the demo is rewritten as UTF-8, with
// and without the mark, and must load line for line as the original does. The declaration lets the
// encoding be used as a QTest column and has to precede the test class.
Q_DECLARE_METATYPE(TTextEncoding)

class tst_TextEncoding : public QObject
{
    Q_OBJECT

private slots:
    void detect_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TTextEncoding>("encoding");
        QTest::addColumn<QString>("text");
        const auto w = TTextEncoding::Windows1250;
        const auto u = TTextEncoding::Utf8;
        const auto m = TTextEncoding::Utf8WithMark;
        // Without a mark or any byte above 0x7F nothing speaks for UTF-8, so empty and ASCII
        // content counts as Windows-1250; the text is the same either way.
        QTest::newRow("empty") << QByteArray() << w << "";
        QTest::newRow("plain ASCII") << QByteArray("[Zemepis]\r\nA=1") << w << "[Zemepis]\r\nA=1";
        QTest::newRow("Czech in Windows-1250") << QByteArray("P\xF8\xED\x6C\x69\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2")
                                               << w << QString::fromUtf8("Příliš žluťoučký kůň");
        QTest::newRow("Czech in UTF-8") << QByteArray("P\xC5\x99\xC3\xAD\x6C\x69\xC5\xA1") << u << QString::fromUtf8("Příliš");
        QTest::newRow("Czech in UTF-8 with the mark")
            << QByteArray("\xEF\xBB\xBF[Zem\xC4\x9Bpis]") << m << QString::fromUtf8("[Zeměpis]");
        QTest::newRow("the mark alone") << QByteArray("\xEF\xBB\xBF") << m << "";
        QTest::newRow("the mark, then ASCII") << QByteArray("\xEF\xBB\xBF" "A=1") << m << "A=1";
        // The mark outweighs broken content: the encoding stays UTF-8 and the byte that does not
        // fit becomes U+FFFD. Without the mark, one such byte turns the whole content into
        // Windows-1250.
        QTest::newRow("the mark, then a byte UTF-8 lacks")
            << QByteArray("\xEF\xBB\xBF" "A\xE8") << m << QStringLiteral("A") + QChar(0xFFFD);
        QTest::newRow("four-byte sequence") << QByteArray("\xF0\x9F\x8E\xB2") << u << QString::fromUtf8("🎲");
        // C0 AF would spell "/" (2F) in two bytes where one is enough. UTF-8 forbids such forms,
        // so each byte is read as a Windows-1250 letter; the next row does the same with three
        // bytes.
        QTest::newRow("overlong slash is not UTF-8") << QByteArray("\xC0\xAF") << w << QString::fromUtf8("ŔŻ");
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << w << QString::fromUtf8("ŕ€Ż");
        // ED A0 80 would be U+D800, half of a surrogate pair, which UTF-8 may not encode.
        QTest::newRow("a surrogate is not UTF-8") << QByteArray("\xED\xA0\x80") << w << QString::fromUtf8("í\u00A0€"); // A0 is a no-break space
        // F4 90 80 80 would be U+110000, one past the last code point.
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << w << QString::fromUtf8("ô\u0090€€"); // 90 is undefined and kept
        QTest::newRow("cut short at the end") << QByteArray("k\xC5") << w << QString::fromUtf8("kĹ");
        QTest::newRow("a lone continuation byte") << QByteArray("\x9A") << w << QString::fromUtf8("š");
        // C5 A1 alone would be "š", but the E8 after it is not UTF-8, so those two bytes are read
        // as two Windows-1250 characters as well.
        QTest::newRow("UTF-8, then Windows-1250") << QByteArray("\xC5\xA1 \xE8") << w << QString::fromUtf8("Ĺˇ č");
        // The length of 4 brings the E8 into the array; it comes after the NUL and so neither
        // changes the encoding nor appears in the text.
        QTest::newRow("only what comes before a NUL counts")
            << QByteArray("\xC5\xA1\0\xE8", 4) << u << QString::fromUtf8("š");
    }

    void detect()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TTextEncoding, encoding);
        QFETCH(QString, text);
        QCOMPARE(DetectTextEncoding(bytes), encoding);
        QCOMPARE(DecodeText(bytes), text);
    }

    // Czech in Windows-1250 is practically never valid UTF-8: the demo and every
    // file the tests read stay Windows-1250.
    void existingFilesStayWindows1250()
    {
        QStringList files{TestPath("DEMO")};
        for (const char *folder : {"FIXTURES", "SHOW_FIXTURES", "CHECK_FIXTURES", "APP_FIXTURES"}) {
            // Content files end in .dat, while the "crash-" ones are matched by prefix, whatever
            // their suffix; other files in these folders are left out.
            QDirIterator it(TestPath(folder), {QStringLiteral("*.dat"), QStringLiteral("crash-*")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
        }
        // Guards against wrong paths, which would leave the loop below with next to nothing to
        // check.
        QVERIFY(files.size() > 10);
        // Only the files made to be UTF-8 say so in their names.
        for (const QString &file : files) {
            // Files with "utf8" in their names are skipped here, not checked to be UTF-8.
            if (!QFileInfo(file).fileName().contains(QLatin1String("utf8")))
                QVERIFY2(DetectTextEncoding(FileBytes(file)) == TTextEncoding::Windows1250, qPrintable(file));
        }
    }

    void utf8CopyOfTheDemoReadsTheSame_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("without the mark") << QByteArray();
        QTest::newRow("with the mark") << QByteArray("\xEF\xBB\xBF");
    }

    void utf8CopyOfTheDemoReadsTheSame()
    {
        QFETCH(QByteArray, mark);
        TTIniString original;
        original.LoadFromFile(TestPath("DEMO"));
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("nastaveni.dat"));
        QFile out(copy);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Text gives decoded characters, so toUtf8 re-encodes them rather than copying the demo's
        // bytes. The demo has accented letters, so the copy without the mark can still be told
        // from Windows-1250.
        out.write(mark + original.Text().toUtf8());
        out.close();

        TTIniString converted;
        converted.LoadFromFile(copy);
        // The counts are compared first because the loop below uses the original's count to index
        // both lists.
        QCOMPARE(converted.Count(), original.Count());
        for (int i = 0; i < original.Count(); ++i)
            QCOMPARE(converted.Strings(i), original.Strings(i));
        // Looks a value up through an accented section name, so section, key and value must all
        // have survived the change of encoding. The default is empty and cannot pass for the
        // value, which comes back raw, with its backslashes and trailing space.
        QCOMPARE(converted.ReadString(QString::fromUtf8("Zeměpis;DATA"), QStringLiteral("3"), QString()),
                 QString::fromUtf8("Jak se jmenuje nejvyšší hora Česka?;A;Sněžka;Praděd;Lysá hora;Klínovec;"
                                   "Sněžka v Krkonoších měří 1 603 metrů.;\\ ;\\ "));
    }
};

QTEST_GUILESS_MAIN(tst_TextEncoding)
#include "tst_textencoding.moc"
