// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "escapes.h"
#include "windows1250.h"

#include <QTest>

// Tests the text helpers beneath the content format: splitting at the first unescaped separator,
// removing backslash escapes, and decoding Windows-1250 bytes. Each helper has a data function
// whose rows are run by the method of the same name, and the last test builds the code page table
// directly. The tests share no state, so they can run in any order.
class tst_Escapes : public QObject
{
    Q_OBJECT

private slots:
    void splitAtChar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unescapeRight");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");

        QTest::newRow("first separator splits") << "x;y;z" << false << 2 << "x" << "y;z";
        QTest::newRow("no separator") << "xyz" << false << 1 << "xyz" << "";
        // The backslash shields the first semicolon and is dropped, so the left part is "x;y"; the
        // split falls at the second semicolon.
        QTest::newRow("escaped separator stays left without its backslash") << "x\\;y;z" << false << 2 << "x;y" << "z";
        QTest::newRow("every escaped separator") << "a\\;b\\;c" << false << 1 << "a;b;c" << "";
        QTest::newRow("separator first") << ";x" << false << 2 << "" << "x";
        QTest::newRow("separator last") << "x;" << false << 2 << "x" << "";
        // In "a\;;b" the first semicolon belongs to the text and the second separates, giving "a;"
        // and "b".
        QTest::newRow("escaped then a separator right after") << "a\\;;b" << false << 2 << "a;" << "b";
        QTest::newRow("right part keeps escapes") << "k;a\\;b" << false << 2 << "k" << "a\\;b";
        // The same kind of right part as above, now with its escapes resolved: "\;" becomes ";"
        // and the doubled backslash becomes one.
        QTest::newRow("right part unescaped") << "k;a\\;b\\\\" << true << 2 << "k" << "a;b\\";
        QTest::newRow("empty text") << "" << false << 1 << "" << "";
    }

    void splitAtChar()
    {
        QFETCH(QString, text);
        QFETCH(bool, unescapeRight);
        QFETCH(int, parts);
        QFETCH(QString, left);
        QFETCH(QString, right);
        // Both outputs start with a stale value, so rows with an empty right part prove that it is
        // cleared even when nothing was split.
        QString l = QStringLiteral("old");
        QString r = QStringLiteral("old");
        QCOMPARE(SplitAtChar(text, u';', unescapeRight, l, r), parts);
        QCOMPARE(l, left);
        QCOMPARE(r, right);
    }

    void removeEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keepNext");
        QTest::addColumn<QString>("expected");

        QTest::newRow("escaped separator") << "a\\;b" << true << "a;b";
        // With keepNext the character after a removed backslash is kept even if it is a backslash
        // itself, so pairs halve: two leave one, four leave two. Without it every backslash goes,
        // as in the row that turns "a\\b\;" into "ab;".
        QTest::newRow("two backslashes leave one") << "a\\\\b" << true << "a\\b";
        QTest::newRow("backslash at the end disappears") << "ab\\" << true << "ab";
        QTest::newRow("four backslashes leave two") << "\\\\\\\\" << true << "\\\\";
        QTest::newRow("without keep-next all go") << "a\\\\b\\;" << false << "ab;";
        QTest::newRow("nothing to remove") << "plain" << true << "plain";
    }

    void removeEscapes()
    {
        QFETCH(QString, text);
        QFETCH(bool, keepNext);
        QFETCH(QString, expected);
        QCOMPARE(RemoveEscapes(text, u'\\', keepNext), expected);
    }

    void windows1250_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("ASCII") << QByteArray("Kolik?") << "Kolik?";
        QTest::newRow("Czech letters") << QByteArray("\x8A\x9E\xEC\xF8\xE8\xEF\xF9\xFA\xDA") << "ŠžěřčďůúÚ";
        // These bytes have no character in the code page; each becomes the code point of the same
        // number, 0x81 giving U+0081, instead of a replacement character.
        QTest::newRow("undefined bytes keep their code points") << QByteArray("\x81\x83\x88\x90\x98")
                                                                << QString::fromUtf16(u"\u0081\u0083\u0088\u0090\u0098");
        // The length is given because a QByteArray made from a plain literal would itself stop at
        // the NUL, and the decoder would never see it.
        QTest::newRow("a NUL ends the text") << QByteArray("ab\0cd", 5) << "ab";
        QTest::newRow("euro sign") << QByteArray("\x80") << "€";
    }

    void windows1250()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeWindows1250(bytes), text);
    }

    void windows1250TableComesFromIconvOrNotAtAll()
    {
        QVERIFY(!BuildWindows1250Table("NO-SUCH-CODE-PAGE")); // no quiet stand-in
        // The table is indexed by the byte's value, so 0x9A must lead to "š". The optional has to
        // be checked before it is dereferenced below.
        const std::optional<TWindows1250Table> table = BuildWindows1250Table("CP1250");
        QVERIFY(table);
        QCOMPARE(QChar((*table)[0x9A]), QChar(u'š'));
        QVERIFY(Windows1250Problem().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_Escapes)
#include "tst_escapes.moc"
