// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tfont.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include <functional>

// Lets a test table hold such functions as a column. It has to stand at global scope and before
// the first use of the type with QFETCH or addColumn.
Q_DECLARE_METATYPE(std::function<void(TFont &)>)

class tst_TFont : public QObject
{
    Q_OBJECT

private slots:
    // The rows follow size = -height * 72 / 96, rounded: -11 gives 8.25 and so 8, and -13 gives
    // 9.75 and so 10.
    void sizeFromHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("size");

        QTest::newRow("label default -11 is 8 pt") << -11 << 8;
        QTest::newRow("-13 is 10 pt") << -13 << 10;
        QTest::newRow("-16 is exactly 12 pt") << -16 << 12;
        QTest::newRow("-27 is 20 pt") << -27 << 20;
        QTest::newRow("-35 is 26 pt") << -35 << 26;
        // -10 gives exactly 7.5 and -14 exactly 10.5. These halves catch a conversion that
        // truncates or rounds to the nearest even number.
        QTest::newRow("-10 rounds half up to 8 pt") << -10 << 8;
        QTest::newRow("-14 rounds half up to 11 pt") << -14 << 11;
        // The sign carries meaning: a negative height measures the characters, a positive one the
        // whole cell, and the size takes the opposite sign.
        QTest::newRow("positive cell height gives negative size") << 16 << -12;
        QTest::newRow("zero") << 0 << 0;
    }

    void sizeFromHeight()
    {
        QFETCH(int, height);
        QFETCH(int, size);
        TFont font;
        font.SetHeight(height);
        QCOMPARE(font.Size(), size);
    }

    // The reverse conversion is height = -size * 96 / 72, rounded: 8 gives 10.67 and so -11, and
    // 20 gives 26.67 and so -27. The two are not exact inverses, since height -10 gives 8 pt but 8
    // pt gives -11.
    void heightFromSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("height");

        QTest::newRow("8 pt is -11") << 8 << -11;
        QTest::newRow("9 pt is -12") << 9 << -12;
        QTest::newRow("10 pt is -13") << 10 << -13;
        QTest::newRow("20 pt is -27") << 20 << -27;
        QTest::newRow("1 pt is -1") << 1 << -1;
        QTest::newRow("0 pt is 0") << 0 << 0;
        QTest::newRow("negative size is a cell height") << -12 << 16;
    }

    void heightFromSize()
    {
        QFETCH(int, size);
        QFETCH(int, height);
        TFont font;
        font.SetSize(size);
        QCOMPARE(font.Height(), height);
    }

    void substitution_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<QString>("family");

        // The rows expect the DejaVu and Liberation fonts to be installed on the machine that runs
        // the test.
        QTest::newRow("Verdana") << "Verdana" << int(fpDefault) << "DejaVu Sans";
        // The pitch must not override the choice made by the name, or Verdana would turn into a
        // monospaced face.
        QTest::newRow("Verdana asking for fixed pitch keeps the face") << "Verdana" << int(fpFixed) << "DejaVu Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << int(fpDefault) << "DejaVu Sans";
        QTest::newRow("Courier New") << "Courier New" << int(fpDefault) << "Liberation Mono";
        QTest::newRow("a face the machine has stays") << "DejaVu Serif" << int(fpDefault) << "DejaVu Serif";
    }

    void substitution()
    {
        QFETCH(QString, name);
        QFETCH(int, pitch);
        QFETCH(QString, family);
        TFont font;
        font.SetName(name);
        font.SetPitch(TFontPitch(pitch));
        // QFontInfo names the font that was really matched, whereas QFont::family() would only
        // repeat the request.
        QCOMPARE(QFontInfo(font.ToQFont()).family(), family);
    }

    void characterHeightIsThePixelSize()
    {
        TFont font;
        font.SetName(QStringLiteral("Verdana"));
        // A negative height is the character height, so it becomes the pixel size unchanged apart
        // from the sign.
        font.SetHeight(-27);
        font.SetStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
        const QFont qfont = font.ToQFont();
        QCOMPARE(qfont.pixelSize(), 27);
        QVERIFY(qfont.bold());
        QVERIFY(qfont.italic());
        QVERIFY(qfont.underline());
        QVERIFY(qfont.strikeOut());
    }

    // These heights are positive, so each is the room for a whole text cell and the pixel size has
    // to be searched for or computed to fit.
    void cellHeightFitsAscentPlusDescent_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("small cell") << 13;
        QTest::newRow("button cell") << 24;
        QTest::newRow("large cell") << 60;
    }

    void cellHeightFitsAscentPlusDescent()
    {
        QFETCH(int, height);
        TFont font;
        font.SetName(QStringLiteral("Verdana"));
        font.SetHeight(height);
        const QFont qfont = font.ToQFont();
        const QFontMetrics metrics(qfont);
        // Together with the check one pixel larger, this pins the result down: it must be the
        // largest pixel size whose ascent plus descent still fits the cell.
        QVERIFY(metrics.ascent() + metrics.descent() <= height);
        QFont larger = qfont;
        larger.setPixelSize(qfont.pixelSize() + 1);
        const QFontMetrics largerMetrics(larger);
        QVERIFY(largerMetrics.ascent() + largerMetrics.descent() > height);
        QVERIFY(qfont.pixelSize() < height); // the cell holds leading above the characters
    }

    // Fonts are built once per set of properties and shared; a property that
    // the shared font did not tell apart would draw one font's text in another.
    void qfontFollowsEveryPropertyItDraws_data()
    {
        QTest::addColumn<std::function<void(TFont &)>>("change");
        QTest::addColumn<bool>("sameQFont");
        using Change = std::function<void(TFont &)>;
        // The lambda is wrapped in Change because the type streamed into a row must be exactly
        // that of the column.
        QTest::newRow("face name") << Change([](TFont &f) { f.SetName(QStringLiteral("Courier New")); }) << false;
        QTest::newRow("pixel height") << Change([](TFont &f) { f.SetHeight(-20); }) << false;
        // The test starts from -24, so this gives 24. Only the sign differs, and it must be enough
        // to tell the two fonts apart.
        QTest::newRow("cell height of the same magnitude")
            << Change([](TFont &f) { f.SetHeight(-f.Height()); }) << false;
        QTest::newRow("bold") << Change([](TFont &f) { f.SetStyle(fsBold); }) << false;
        QTest::newRow("italic") << Change([](TFont &f) { f.SetStyle(fsItalic); }) << false;
        QTest::newRow("underline") << Change([](TFont &f) { f.SetStyle(fsUnderline); }) << false;
        QTest::newRow("strike-out") << Change([](TFont &f) { f.SetStyle(fsStrikeOut); }) << false;
        // The face stays the same for Verdana, as the substitution rows show, yet the resulting
        // QFont must differ.
        QTest::newRow("fixed pitch") << Change([](TFont &f) { f.SetPitch(fpFixed); }) << false;
        // A QFont has no colour, so a change of colour need not produce another one.
        QTest::newRow("colour only") << Change([](TFont &f) { f.SetColor(clRed); }) << true;
        QTest::newRow("character set only") << Change([](TFont &f) { f.SetCharset(238); }) << true;
    }

    void qfontFollowsEveryPropertyItDraws()
    {
        QFETCH(std::function<void(TFont &)>, change);
        QFETCH(bool, sameQFont);
        TFont original;
        original.SetName(QStringLiteral("Verdana"));
        original.SetHeight(-24);
        const QFont before = original.ToQFont();
        // The change is made to a copy. The last check of the test shows that the original still
        // gives the font it gave before.
        TFont changed(original);
        change(changed);
        QCOMPARE(changed.ToQFont() == before, sameQFont);
        QCOMPARE(original.ToQFont(), before);
    }

    void notifiesOnRealChangesOnly()
    {
        TFont font;
        int changes = 0;
        font.OnChange = [&] { ++changes; };
        // Writing back the value a property already holds must not notify.
        font.SetHeight(font.Height());
        font.SetName(font.Name());
        font.SetStyle(font.Style());
        QCOMPARE(changes, 0);
        font.SetSize(20);
        font.SetColor(clRed);
        QCOMPARE(changes, 2);

        TFont other;
        other.SetHeight(-40);
        other.SetName(QStringLiteral("Courier New"));
        // Height and name both differ here, but the listener is called once for the whole
        // assignment, which takes the count from 2 to 3.
        font.Assign(other);
        QCOMPARE(changes, 3);
        QCOMPARE(font.Height(), -40);
        QCOMPARE(font.Name(), QStringLiteral("Courier New"));
        QVERIFY(font.OnChange); // assigning copies attributes, not the listener
    }
};

QTEST_MAIN(tst_TFont)
#include "tst_tfont.moc"
