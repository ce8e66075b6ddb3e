// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "drawtext.h"
#include "embossedreference.h"
#include "classiccolors.h"
#include "snapshot.h"
#include "tform.h"
#include "ttlabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

namespace {

// Counts the calls of Paint and then lets TTLabel draw as usual, so a test can tell whether a
// change repainted the label and whether it did so at once.
class CountingLabel : public TTLabel
{
public:
    using TTLabel::TTLabel;
    int paints = 0;

protected:
    void Paint(TCanvas &canvas) override
    {
        ++paints;
        TTLabel::Paint(canvas);
    }
};

// The font is set before the caption because a change of the label's own font resizes nothing; the
// caption set last is measured in the final font. No test deletes the label, which is left to its
// parent.
TTLabel *makeLabel(TWinControl *parent, const QString &caption)
{
    auto *label = new TTLabel(parent);
    label->Font().SetName(QStringLiteral("Verdana"));
    label->Font().SetHeight(-20);
    label->Font().SetColor(clBlack);
    label->SetCaption(caption);
    return label;
}

QFontMetrics metricsOf(const TTLabel *label)
{
    return QFontMetrics(label->Font().ToQFont());
}

// Ascent plus descent without leading, the unit the tests count heights in: a label of three lines
// is three times this high.
int lineHeight(const TTLabel *label)
{
    const QFontMetrics fm = metricsOf(label);
    return fm.ascent() + fm.descent();
}

} // namespace

// Sizes are compared with Qt's font metrics, so they do not depend on which font the system
// supplies. Pictures are compared with a reference drawn on a canvas or by a single pixel, and
// repaints are counted on a shown form.
class tst_TTLabel : public QObject
{
    Q_OBJECT

private slots:

    void defaults()
    {
        // Declared before the label so that it is destroyed after it, as locals go in reverse
        // order.
        TWinControl parent(nullptr);
        TTLabel label(&parent);
        QCOMPARE(label.Font().Style(), TFontStyles(fsBold));
        QCOMPARE(label.Font().Height(), -11);
        QCOMPARE(label.Font().Color(), clWindowText);
        QCOMPARE(label.Font().Charset(), 1);
        QCOMPARE(label.Alignment(), taRightJustify);
        QVERIFY(label.AutoSize());
        QVERIFY(label.ShowAccelChar());
        QVERIFY(!label.Transparent());
        QCOMPARE(label.Layout(), tlTop);
        QVERIFY(!label.WordWrap());
    }

    // measuredAs is the text whose width the label must have: "&Ano" counts as "Ano" when the
    // ampersand marks an accelerator and as four characters when it does not.
    void sizeToText_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("showAccelChar");
        QTest::addColumn<QString>("measuredAs");

        QTest::newRow("an empty caption is one space") << "" << true << " ";
        QTest::newRow("a lone ampersand is an underlined space") << "&" << true << " ";
        QTest::newRow("a lone ampersand shown as it is") << "&" << false << "&";
        QTest::newRow("the prefix is not measured") << "&Ano" << true << "Ano";
        QTest::newRow("ampersands as they are") << "&Ano" << false << "&Ano";
        QTest::newRow("plain text") << "Otázka" << true << "Otázka";
    }

    void sizeToText()
    {
        QFETCH(QString, caption);
        QFETCH(bool, showAccelChar);
        QFETCH(QString, measuredAs);
        TWinControl parent(nullptr);
        TTLabel *label = makeLabel(&parent, QStringLiteral("x"));
        label->SetShowAccelChar(showAccelChar);
        label->SetCaption(caption);
        label->SizeToText(); // the own font is not watched
        QCOMPARE(label->Height(), lineHeight(label));
        QCOMPARE(label->Width(), metricsOf(label).horizontalAdvance(measuredAs));
    }

    // Ten words go into a width that holds the first three, so the text must break into several
    // lines; switching the wrapping off must bring back one line of the full width.
    void wordWrapWrapsAtTheWidth()
    {
        TWinControl parent(nullptr);
        TTLabel *label = makeLabel(&parent, QStringLiteral("x"));
        label->SetAlignment(taLeftJustify);
        const QString text = QStringLiteral("jedno dvě tři čtyři pět šest sedm osm devět deset");
        label->SetCaption(text);
        label->SetBounds(0, 0, metricsOf(label).horizontalAdvance(QStringLiteral("jedno dvě tři")), 10);
        const int width = label->Width();
        label->SetWordWrap(true);
        // As wide as its widest line, which the wrapping kept within the width.
        QVERIFY(label->Width() <= width);
        // A lower bound: one word per line would leave the label narrower than these two words
        // together.
        QVERIFY(label->Width() >= metricsOf(label).horizontalAdvance(QStringLiteral("devět deset")));
        QVERIFY(label->Height() >= 3 * lineHeight(label));
        QCOMPARE(label->Height() % lineHeight(label), 0);

        label->SetWordWrap(false); // sizes again, on one line
        QCOMPARE(label->Height(), lineHeight(label));
        QCOMPARE(label->Width(), metricsOf(label).horizontalAdvance(text));
    }

    void wordWrapNarrowsToTheWidestLine()
    {
        TWinControl parent(nullptr);
        TTLabel *label = makeLabel(&parent, QStringLiteral("Krátký text"));
        label->SetAlignment(taLeftJustify);
        label->SetBounds(0, 0, 400, 10);
        label->SetWordWrap(true);
        // A wrapped line is measured word by word, as the breaking measured it.
        QCOMPARE(label->Width(), metricsOf(label).horizontalAdvance(QStringLiteral("Krátký"))
                     + metricsOf(label).horizontalAdvance(QStringLiteral(" text")));
        QCOMPARE(label->Height(), lineHeight(label));
    }

    // Relies on the default right alignment, which makeLabel leaves alone. If the label grows from
    // 60 to 150 pixels, its left edge must go from 240 to 150 so that the right one stays at 300.
    void rightAlignedKeepsItsRightEdge()
    {
        TWinControl parent(nullptr);
        TTLabel *label = makeLabel(&parent, QStringLiteral("krátký"));
        label->SizeToText();
        label->SetLeft(300 - label->Width());
        label->SetCaption(QStringLiteral("mnohem delší text"));
        QCOMPARE(label->Left() + label->Width(), 300);
        QVERIFY(label->Width() > metricsOf(label).horizontalAdvance(QStringLiteral("krátký")));
    }

    // Covers both halves of the rule: a font change alone neither paints nor resizes, and a later
    // repaint for another reason still keeps the old bounds.
    void ownFontChangesNothingUntilRepainted()
    {
        TForm *form = new TForm;
        auto *label = new CountingLabel(form);
        label->SetCaption(QStringLiteral("Text"));
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(label->paints > 0);
        const int paints = label->paints;
        const QRect bounds = label->geometry();
        label->Font().SetSize(30);
        // Delivers a repaint that might have been queued; without it the unchanged count would
        // prove nothing.
        QCoreApplication::processEvents();
        QCOMPARE(label->paints, paints);
        QCOMPARE(label->geometry(), bounds);

        label->SetAlignment(taCenter); // repaints, never resizes
        QTRY_VERIFY(label->paints > paints);
        QCOMPARE(label->geometry(), bounds);
        form->Free();
    }

    // UnderLine and the font's style are one state: setting the property adds fsUnderline, and
    // changing the style through the font changes what the property reports.
    void underLine()
    {
        TForm *form = new TForm;
        auto *label = new CountingLabel(form);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // No events are processed between this and the comparison, so the extra paint must happen
        // inside SetUnderLine.
        const int paints = label->paints;
        label->SetUnderLine(true);
        QVERIFY(label->Font().Style().testFlag(fsUnderline));
        QCOMPARE(label->paints, paints + 1); // at once, not later
        label->Font().SetStyle(fsBold);
        QVERIFY(!label->UnderLine());
        label->Font().SetStyle(fsBold | fsUnderline);
        QVERIFY(label->UnderLine());
        form->Free();
    }

    void transparency_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::newRow("opaque fills its colour") << false;
        QTest::newRow("transparent lets the parent show") << true;
    }

    // The bottom-right pixel lies below the single line of text, so it shows the background alone:
    // yellow when opaque, alpha 0 when transparent.
    void transparency()
    {
        QFETCH(bool, transparent);
        TWinControl parent(nullptr);
        TTLabel *label = makeLabel(&parent, QStringLiteral("."));
        // Automatic sizing goes off first, or the label could shrink back to its dot and lose the
        // pixel that is read.
        label->SetAutoSize(false);
        label->SetBounds(0, 0, 60, 40);
        label->SetColor(clYellow);
        label->SetTransparent(transparent);
        QCOMPARE(label->Transparent(), transparent);
        const QColor corner = Snapshot(label).pixelColor(59, 39);
        QCOMPARE(corner, transparent ? QColor(Qt::transparent) : QColor(255, 255, 0));
    }

    void disabledDrawsTwice()
    {
        TWinControl parent(nullptr);
        TTLabel *label = makeLabel(&parent, QStringLiteral("Hi"));
        label->SetAutoSize(false);
        label->SetBounds(0, 0, 80, 40);
        label->SetAlignment(taLeftJustify);
        label->SetTransparent(true);
        label->SetEnabled(false);

        // Same size and format as the snapshot: images that differ in either are unequal whatever
        // their pixels.
        QImage expected(80, 40, QImage::Format_ARGB32);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            TCanvas canvas(&painter);
            canvas.Font().Assign(label->Font());
            DrawEmbossedReference(canvas, QStringLiteral("Hi"), {0, 0, 80, 40}, DT_EXPANDTABS);
        }
        QCOMPARE(Snapshot(label), expected);
    }

    // Half lines keep the shifts whole numbers. One line in a label of three leaves two free, so
    // the bottom moves it by 4 halves and the centre by 2; five lines are two too many, and
    // centring moves them up by one line, -2 halves.
    void layout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("shiftInLines"); // of the caption against tlTop, in half lines

        QTest::newRow("top") << int(tlTop) << "A" << 0;
        QTest::newRow("bottom of a three-line label") << int(tlBottom) << "A" << 4;
        QTest::newRow("centre of a three-line label") << int(tlCenter) << "A" << 2;
        QTest::newRow("centre of a text taller than the label cuts both ends") << int(tlCenter) << "A\nB\nC\nD\nE" << -2;
    }

    void layout()
    {
        QFETCH(int, layout);
        QFETCH(QString, caption);
        QFETCH(int, shiftInLines);
        TWinControl parent(nullptr);
        TTLabel *label = makeLabel(&parent, caption);
        label->SetAutoSize(false);
        label->SetAlignment(taLeftJustify);
        label->SetTransparent(true);
        const int line = lineHeight(label);
        label->SetBounds(0, 0, 100, 3 * line);

        // Draw the same text at the shifted place and compare.
        QImage expected(100, 3 * line, QImage::Format_ARGB32);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            TCanvas canvas(&painter);
            canvas.Font().Assign(label->Font());
            canvas.SetBkMode(TRANSPARENT);
            TRect rect{0, 0, 100, 3 * line};
            // With a line of 24 pixels a shift of 4 gives 48. The shifts used are even, so the
            // division loses nothing.
            rect.Offset(0, shiftInLines * line / 2);
            DrawText(canvas, caption, rect, DT_EXPANDTABS);
        }
        label->SetLayout(TTextLayout(layout));
        QCOMPARE(Snapshot(label), expected);
    }

    // Alt with the marked letter moves the focus from other to target. Nothing may move when the
    // ampersand is plain text, nor when the target no longer exists.
    void acceleratorFocusesItsControl()
    {
        TForm *form = new TForm;
        auto *label = new TTLabel(form);
        label->SetCaption(QStringLiteral("&Jméno"));
        auto *target = new TWinControl(form);
        target->SetTabStop(true);
        target->SetBounds(10, 40, 50, 20);
        auto *other = new TWinControl(form);
        other->SetTabStop(true);
        other->SetBounds(10, 70, 50, 20);
        label->SetFocusControl(target);
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        other->SetFocus();
        QTRY_VERIFY(other->Focused());

        QTest::keyClick(other, Qt::Key_J, Qt::AltModifier);
        QTRY_VERIFY(target->Focused());

        other->SetFocus();
        label->SetShowAccelChar(false);
        QTest::keyClick(other, Qt::Key_J, Qt::AltModifier);
        QVERIFY(other->Focused());

        // Turned on again so that the missing target is the one reason left for the key to do
        // nothing.
        label->SetShowAccelChar(true);
        delete target; // a freed focus control is forgotten
        QVERIFY(!label->FocusControl());
        QTest::keyClick(other, Qt::Key_J, Qt::AltModifier);
        QVERIFY(other->Focused());
        form->Free();
    }
};

QTEST_MAIN(tst_TTLabel)
#include "tst_ttlabel.moc"
