// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "textfit.h"
#include "ttbevel.h"
#include "ttlabel.h"
#include "twincontrol.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// AutoSize goes off before the bounds are set, so the width asked for is the one the text is
// measured against. The height of 10 is well below one line in this font, so a test that expects a
// whole line cannot pass by reading the label's own bounds.
TTLabel *makeLabel(TWinControl *parent, const QString &name, const QString &caption, bool wordWrap, int width)
{
    auto *label = new TTLabel(parent);
    label->SetName(name);
    label->Font().SetName(QStringLiteral("Verdana"));
    label->Font().SetHeight(-32);
    label->SetAutoSize(false);
    label->SetWordWrap(wordWrap);
    label->SetAlignment(taLeftJustify);
    label->SetCaption(caption);
    label->SetBounds(0, 0, width, 10);
    return label;
}

// Works out the expected line height from Qt's metrics for the label's own font, so the tests hold
// whichever font the system puts in for Verdana. Leading between lines is not part of it.
int lineHeight(const TTLabel *label)
{
    const QFontMetrics fm(label->Font().ToQFont());
    return fm.ascent() + fm.descent();
}

} // namespace

// Checks the text measuring and shrinking functions on real labels. A slot ending in _data fills a
// table, and the slot of the same name runs once per row and reads it with QFETCH. Expected sizes
// come from QFontMetrics or from a made-up measure, not from fixed pixel numbers.
class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void measureTextHeight_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<int>("lines");
        // Pixels added to the lines, decided by the label's name alone: the same "Slovo" expects
        // one line plus 10 as ILblOdpovedA and just one line as ILblOdpovedD.
        QTest::addColumn<int>("extra");

        QTest::newRow("one word wrapped is one line") << "ILblOtazkaText" << "Slovo" << true << 1 << 0;
        QTest::newRow("unwrapped text is one line") << "ILblOtazkaText" << "dlouhý text na jednom řádku" << false << 1 << 0;
        QTest::newRow("line breaks count") << "ILblOtazkaText" << "a\nb\nc" << true << 3 << 0;
        QTest::newRow("answer A has its gap") << "ILblOdpovedA" << "Slovo" << true << 1 << 10;
        QTest::newRow("answer B has its gap") << "ILblOdpovedB" << "Slovo" << true << 1 << 10;
        QTest::newRow("answer C has its gap") << "ILblOdpovedC" << "Slovo" << true << 1 << 10;
        QTest::newRow("answer D has none") << "ILblOdpovedD" << "Slovo" << true << 1 << 0;
        QTest::newRow("an empty text measures one line, as the label sizes itself") << "ILblOtazkaText" << "" << true << 1
                                                                                   << 0;
        QTest::newRow("the prefix is not measured as a line") << "ILblOtazkaText" << "&A" << true << 1 << 0;
    }

    void measureTextHeight()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, wordWrap);
        QFETCH(int, lines);
        QFETCH(int, extra);
        TWinControl parent(nullptr);
        // At 800 pixels none of the wrapped captions reaches the right edge, so the line count
        // comes from line breaks alone.
        TTLabel *label = makeLabel(&parent, name, caption, wordWrap, 800);
        QCOMPARE(MeasureTextHeight(label), lines * lineHeight(label) + extra);
    }

    void widthOfTheText()
    {
        TWinControl parent(nullptr);
        const QString text = QStringLiteral("dlouhý text na jednom řádku");
        // The label is far narrower than its text, so the width reported has to be that of the
        // text and not the label's 50 pixels.
        TTLabel *unwrapped = makeLabel(&parent, QString(), text, false, 50);
        int width = 0;
        // The second argument is an optional output for the width; the height returned is not
        // needed here.
        MeasureTextHeight(unwrapped, &width);
        QCOMPARE(width, QFontMetrics(unwrapped->Font().ToQFont()).horizontalAdvance(text));
        TTLabel *wrapped = makeLabel(&parent, QString(), QStringLiteral("krátký"), true, 800);
        // The variable still holds the longer text's width, so a call that left it untouched would
        // fail the next check.
        MeasureTextHeight(wrapped, &width);
        // A wrapped label measures as wide as its widest line.
        QCOMPARE(width, QFontMetrics(wrapped->Font().ToQFont()).horizontalAdvance(QStringLiteral("krátký")));
    }

    void sumTextHeights()
    {
        TWinControl parent(nullptr);
        TTLabel *text = makeLabel(&parent, QStringLiteral("ILblOtazkaText"), QStringLiteral("a"), true, 800);
        auto *bevel = new TTBevel(&parent);
        bevel->SetBounds(0, 0, 10, 20);
        TTLabel *hidden = makeLabel(&parent, QStringLiteral("ILblOdpovedA"), QStringLiteral("b"), true, 800);
        hidden->SetVisible(false);
        auto *other = new TWinControl(&parent);
        // One line for the text and 20 for the bevel. The hidden label would add a line and its
        // gap of 10, and the plain TWinControl is neither label nor bevel and adds nothing.
        QCOMPARE(SumTextHeights({text, bevel, hidden, other}), lineHeight(text) + 20);
        bevel->SetVisible(false); // only labels drop out when hidden
        QCOMPARE(SumTextHeights({text, bevel}), lineHeight(text) + 20);
    }

    void shrinkFontsByOnePoint()
    {
        TWinControl parent(nullptr);
        TTLabel *a = makeLabel(&parent, QString(), QStringLiteral("a"), false, 100);
        TTLabel *b = makeLabel(&parent, QString(), QStringLiteral("b"), false, 100);
        // SetSize replaces the height given by makeLabel. Two different sizes show that each label
        // loses a point from its own size, 20 to 19 and 10 to 9, rather than taking a common one.
        a->Font().SetSize(20);
        b->Font().SetSize(10);
        ShrinkFonts({a, b});
        QCOMPARE(a->Font().Size(), 19);
        QCOMPARE(b->Font().Size(), 9);
    }

    void fitLoop_data()
    {
        QTest::addColumn<int>("available");
        // Counts the calls of the measuring function, so a loop that measures once too often fails
        // even when the final size is right.
        QTest::addColumn<int>("measurements");
        QTest::addColumn<int>("finalSize");

        // The measure is 10 pixels per point of the label's size, which starts at 20.
        QTest::newRow("fits at once: measured once, not shrunk") << 200 << 1 << 20;
        // Measures 200, 190, 180, 170, 160 and 150: six calls, and the sixth is accepted because
        // 150 is not more than 150.
        QTest::newRow("equal counts as fitting") << 150 << 6 << 15;
        // Sizes 20 down to 1 are measured once each, which makes 20 calls. At 1 point the loop
        // gives up although 10 is still more than 0.
        QTest::newRow("never fits: stops at 1 point") << 0 << 20 << 1;
    }

    void fitLoop()
    {
        QFETCH(int, available);
        QFETCH(int, measurements);
        QFETCH(int, finalSize);
        TWinControl parent(nullptr);
        TTLabel *label = makeLabel(&parent, QString(), QStringLiteral("a"), false, 100);
        label->Font().SetSize(20);
        int measured = 0;
        // Both functions are called while the loop runs, so the measure has to read the label's
        // current size. A value taken beforehand would not fall as the font shrinks. The label is
        // wide enough for its "a" that only the height drives this loop.
        FitFonts(
            [&] {
                ++measured;
                return label->Font().Size() * 10;
            },
            [&] { return available; }, {label});
        QCOMPARE(measured, measurements);
        QCOMPARE(label->Font().Size(), finalSize);
    }

    void fitLoopShrinksEveryLabelItCan_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<int>("available");
        // First row below: 20 and 3 measure 230, then 19 and 2 give 210, then 18 and 1 give 190.
        // From there only the first label shrinks, until 9 and 1 give exactly 100.
        QTest::addColumn<QList<int>>("expected");

        // The measure is 10 pixels per point of all the labels' sizes together.
        QTest::newRow("a label at 1 point waits, the others go on") << QList<int>{20, 3} << 100 << QList<int>{9, 1};
        // 300 has to come down to 200. Each round takes 10 from both labels, so five rounds leave
        // 15 and 5.
        QTest::newRow("together while all can shrink") << QList<int>{20, 10} << 200 << QList<int>{15, 5};
        // Two labels at 1 point still measure 20, more than the 0 available, so the end comes from
        // having nothing left to shrink.
        QTest::newRow("all at 1 point: the loop ends") << QList<int>{5, 2} << 0 << QList<int>{1, 1};
    }

    void fitLoopShrinksEveryLabelItCan()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(int, available);
        QFETCH(QList<int>, expected);
        TWinControl parent(nullptr);
        QList<TTLabel *> labels;
        for (int size : sizes) {
            // 1000 pixels are plenty for one letter, so no label shrinks on account of its width.
            labels.append(makeLabel(&parent, QString(), QStringLiteral("a"), false, 1000));
            labels.last()->Font().SetSize(size);
        }
        FitFonts(
            [&] {
                int sum = 0;
                for (const TTLabel *label : labels)
                    sum += label->Font().Size() * 10;
                return sum;
            },
            [&] { return available; }, labels);
        for (qsizetype i = 0; i < labels.size(); ++i)
            QCOMPARE(labels[i]->Font().Size(), expected[i]);
    }

    void fitLoopShrinksWhatIsTooWide_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<QString>("widest"); // what has to fit the label's width
        QTest::addColumn<bool>("shrinks");

        // A wrapped label can break at the space, so the longer word alone decides; an unwrapped
        // one has to hold its whole line.
        QTest::newRow("a word wider than a wrapped label") << "Krátké zdůvodnění" << true << "zdůvodnění" << true;
        QTest::newRow("an unwrapped line wider than its label") << "12." << false << "12." << true;
        QTest::newRow("wrapped words that fit keep their size") << "a b c d e f g" << true << "a" << false;
        QTest::newRow("an unwrapped line that fits keeps its size") << "1." << false << "1." << false;
    }

    void fitLoopShrinksWhatIsTooWide()
    {
        QFETCH(QString, caption);
        QFETCH(bool, wordWrap);
        QFETCH(QString, widest);
        QFETCH(bool, shrinks);
        TWinControl parent(nullptr);
        TTLabel *label = makeLabel(&parent, QString(), caption, wordWrap, 50);
        label->Font().SetSize(30);
        FitFonts([] { return 0; }, [] { return 1000; }, {label}); // the height always fits
        // Measures with a font of its own, so trying other sizes leaves the label under test as
        // FitFonts left it.
        auto widthAt = [label, &widest](int size) {
            TFont font;
            font.Assign(label->Font());
            font.SetSize(size);
            return QFontMetrics(font.ToQFont()).horizontalAdvance(widest);
        };
        const int size = label->Font().Size();
        QCOMPARE(size < 30, shrinks);
        QVERIFY(widthAt(size) <= 50);
        // One point larger must be too wide, which shows that the loop did not shrink further than
        // needed. A label that kept its size may have room to spare, so the check is left out for
        // it.
        if (shrinks)
            QVERIFY(widthAt(size + 1) > 50); // the first size that fits
    }
};

// A class with Q_OBJECT in a .cpp file needs the generated .moc included after the class, as the
// next line does.
QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
