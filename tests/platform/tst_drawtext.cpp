// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "classiccolors.h"
#include "drawtext.h"
#include "tcanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Checks how DrawText() measures and paints text, and how IsAccel() finds the marked letter of a
// caption. Measuring tests pass DT_CALCRECT on a canvas without a painter and compare the
// rectangle with sums of QFontMetrics values. Most painting tests go through render(), which draws
// on a sentinel-filled image, and inkBox(), which reduces the result to the rectangle of changed
// pixels. Canvases and metrics share testFont(), so expected sizes are calculated from the font
// instead of being written down as pixel counts.
constexpr TColor Ink = clBlack;

// The canvases and metrics() both start from this font. Changing it moves the expected and the
// drawn sizes together, but a canvas set up with another font would no longer match metrics().
TFont testFont()
{
    TFont font;
    font.SetName(QStringLiteral("Verdana"));
    font.SetHeight(-20);
    font.SetColor(Ink);
    return font;
}

// The box around every pixel that is not the sentinel, or an empty rectangle.
QRect inkBox(const QImage &image)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other, so the
    // first pixel found sets the box without pulling in (0, 0).
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Compares with the sentinel and not with Ink, so the blended edge pixels of smoothed
            // glyphs count as ink too.
            if (image.pixelColor(x, y) != Classic::Sentinel)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

struct Rendered {
    QImage image;
    int height = 0;
};

// Takes rect by value, so what DrawText() does to it is not seen by the caller; tests of the
// resulting rectangle call DrawText() themselves.
Rendered render(const QString &text, TRect rect, unsigned flags, QSize size = {400, 200})
{
    Rendered result{QImage(size, QImage::Format_RGB32)};
    result.image.fill(Classic::Sentinel);
    QPainter painter(&result.image);
    TCanvas canvas(&painter);
    canvas.Font().Assign(testFont());
    // Keeps the line background unpainted, so inkBox() finds the glyphs. With OPAQUE the box would
    // cover the whole line, as opaqueBackgroundFillsTheLine() shows.
    canvas.SetBkMode(TRANSPARENT);
    result.height = DrawText(canvas, text, rect, flags);
    return result;
}

} // namespace

class tst_DrawText : public QObject
{
    Q_OBJECT

private:
    QFontMetrics metrics() const { return QFontMetrics(testFont().ToQFont()); }
    // Ascent plus descent, without the leading that QFontMetrics::lineSpacing() would add; the
    // tests expect lines to stack at exactly this distance.
    int lineHeight() const { return metrics().ascent() + metrics().descent(); }
    int advance(const QString &s) const { return metrics().horizontalAdvance(s); }

private slots:
    // In each row widthOf sets the width the rectangle starts with, and lines gives the expected
    // result: its widest entry is the final width and its number of entries the height.
    void calcRect_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<QString>("widthOf"); // the rectangle is as wide as this text
        QTest::addColumn<QStringList>("lines"); // the lines as they come out

        const unsigned wrap = DT_WORDBREAK | DT_CALCRECT;
        const unsigned plain = DT_CALCRECT;
        // The rectangle is exactly as wide as "aaa bbb", so a line that fills the width to the
        // last pixel still fits.
        QTest::newRow("wrap breaks at the width") << "aaa bbb ccc" << wrap << "aaa bbb" << QStringList{"aaa bbb", "ccc"};
        QTest::newRow("wrap of text that fits is one line") << "aaa bbb ccc" << wrap << "aaa bbb ccc" << QStringList{"aaa bbb ccc"};
        // The three spaces belong to neither line; if they were counted, the result would be wider
        // than "aaa".
        QTest::newRow("wrap drops the spaces at a break") << "aaa   bbb" << wrap << "aaa" << QStringList{"aaa", "bbb"};
        // The width holds just "Ency", yet the word stays whole and the rectangle grows to fit it.
        QTest::newRow("wrap never breaks inside a word") << "Encyclopedia" << wrap << "Ency" << QStringList{"Encyclopedia"};
        QTest::newRow("wrap puts a long word on a line of its own") << "a Encyclopedia b" << wrap << "a b"
                                                                     << QStringList{"a", "Encyclopedia", "b"};
        QTest::newRow("wrap keeps leading spaces of a paragraph") << "  aaa" << wrap << "  aaa bbb" << QStringList{"  aaa"};
        QTest::newRow("wrap starts over after a line break") << "aaa\nbbb ccc" << wrap << "bbb ccc" << QStringList{"aaa", "bbb ccc"};
        QTest::newRow("CR LF, CR and LF each break once") << "a\r\nbb\rccc\ndddd" << plain << "x"
                                                          << QStringList{"a", "bb", "ccc", "dddd"};
        // A final break ends the line before it and opens no new one, while the next row shows
        // that a break followed by another does leave an empty line.
        QTest::newRow("a break at the end adds no line") << "abc\r\n" << plain << "x" << QStringList{"abc"};
        QTest::newRow("an empty line between breaks counts") << "a\n\nb" << plain << "x" << QStringList{"a", "", "b"};
        QTest::newRow("unwrapped text ignores the width") << "aaa bbb ccc" << plain << "aaa" << QStringList{"aaa bbb ccc"};
        QTest::newRow("single line draws breaks as spaces") << "a\nb" << (plain | DT_SINGLELINE) << "x" << QStringList{"a b"};
        QTest::newRow("single line ignores word break") << "aaa bbb" << (wrap | DT_SINGLELINE) << "aaa" << QStringList{"aaa bbb"};
        QTest::newRow("prefix is not measured") << "&File" << plain << "x" << QStringList{"File"};
        QTest::newRow("double ampersand is one") << "A&&B" << plain << "x" << QStringList{"A&B"};
        QTest::newRow("ampersand at the end is not measured") << "AB&" << plain << "x" << QStringList{"AB"};
        // One line of no width: the height is a full line, unlike the empty text below, whose
        // height is 0.
        QTest::newRow("lone ampersand measures as an empty line") << "&" << plain << "x" << QStringList{""};
        QTest::newRow("no prefix keeps ampersands") << "&File && &" << (plain | DT_NOPREFIX) << "x" << QStringList{"&File && &"};
        QTest::newRow("empty text has no lines") << "" << plain << "x" << QStringList{};
        QTest::newRow("empty text wrapped has no lines") << "" << wrap << "x" << QStringList{};
        QTest::newRow("Czech letters") << "Příliš žluťoučký kůň" << wrap << "Příliš žluťoučký"
                                       << QStringList{"Příliš žluťoučký", "kůň"};
    }

    void calcRect()
    {
        QFETCH(QString, text);
        QFETCH(unsigned, flags);
        QFETCH(QString, widthOf);
        QFETCH(QStringList, lines);

        // Starting at 0 covers the rows without lines, which expect a width and height of 0.
        int widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, advance(line));
        const int width = advance(widthOf);
        // Wrapped or not, the rectangle takes the widest line, narrower or wider than before.
        const int expectedWidth = widest;
        const int expectedHeight = int(lines.size()) * lineHeight();

        // Has no painter, as measuring does not need one.
        TCanvas canvas;
        canvas.Font().Assign(testFont());
        // Starts away from the origin and with a height of 5, so the checks show that Left and Top
        // stay put while Right and Bottom are both replaced.
        TRect rect{10, 20, 10 + width, 25};
        const int height = DrawText(canvas, text, rect, flags);

        QCOMPARE(height, expectedHeight);
        QCOMPARE(rect.Left, 10);
        QCOMPARE(rect.Top, 20);
        QCOMPARE(rect.Bottom - rect.Top, expectedHeight);
        QCOMPARE(rect.Right - rect.Left, expectedWidth);
    }

    void calcRectDrawsNothing()
    {
        const Rendered r = render(QStringLiteral("Hello"), {0, 0, 400, 200}, DT_CALCRECT);
        QVERIFY(inkBox(r.image).isEmpty());
        QCOMPARE(r.height, lineHeight());
    }

    // Measured widths are kept for the next paint, but long texts must not pile
    // up: each line of one is up to 32 KB, and a page of them is measured again
    // at every size it is fitted to.
    void measuredTextsStayBounded_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<int>("texts");
        QTest::newRow("single lines of the longest laid out")
            << QString(MaxLaidOutCharacters, u'x') << unsigned(DT_SINGLELINE) << 400;
        // The repeated piece is 12 characters long, tab and final space included, so dividing by
        // 12 keeps the whole text within MaxLaidOutCharacters.
        QTest::newRow("wrapped words with tabs, measured as growing lines")
            << QStringLiteral("slovo\tdalší ").repeated(MaxLaidOutCharacters / 12)
            << unsigned(DT_WORDBREAK | DT_EXPANDTABS) << 20;
    }

    void measuredTextsStayBounded()
    {
        QFETCH(QString, line);
        QFETCH(unsigned, flags);
        QFETCH(int, texts);
        TCanvas canvas;
        canvas.Font().Assign(testFont());
        TRect first{0, 0, 300, 0};
        // The leading number makes this text differ from those in the loop. Its result is kept in
        // first, to be compared with a second measurement after the cache has been put under load.
        DrawText(canvas, QStringLiteral("0 ") + line, first, flags | DT_CALCRECT);
        for (int i = 1; i <= texts; ++i) {
            TRect rect{0, 0, 300, 0};
            // A new number each time gives a text not measured before, so the cache has to take in
            // new entries instead of answering from old ones.
            DrawText(canvas, QString::number(i) + u' ' + line, rect, flags | DT_CALCRECT);
            // Checked after each text, since a check after the loop could miss a limit that was
            // exceeded for a while.
            QVERIFY2(MeasuredCharactersKept() <= MaxMeasuredCharactersKept, qPrintable(QString::number(i)));
        }
        // Starting afresh changes no result, and the cache takes new texts again.
        TRect again{0, 0, 300, 0};
        DrawText(canvas, QStringLiteral("0 ") + line, again, flags | DT_CALCRECT);
        QCOMPARE(again.Right, first.Right);
        QCOMPARE(again.Bottom, first.Bottom);
        const qsizetype kept = MeasuredCharactersKept();
        // The row's tag serves as a short text not measured so far. It differs between the rows,
        // which matters because the count is not tied to a canvas and may carry over from the row
        // before.
        const QString unseen = QString::fromLatin1(QTest::currentDataTag());
        TRect word{0, 0, 300, 0};
        DrawText(canvas, unseen, word, DT_SINGLELINE | DT_CALCRECT);
        const qsizetype now = MeasuredCharactersKept();
        // Either the text was added to what was kept or the cache was emptied first and holds it
        // alone. The first row's tag has 36 characters, so the count must grow by 36 or be 36.
        QVERIFY2(now == kept + unseen.size() || now == unseen.size(),
                 qPrintable(QStringLiteral("%1 then %2").arg(kept).arg(now)));
    }

    void tabs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stops"); // tab stops passed before the tail
        QTest::addColumn<QString>("tail");

        QTest::newRow("one tab") << "a\tb" << 1 << "b";
        QTest::newRow("two tabs") << "\t\tx" << 2 << "x";
        QTest::newRow("text past the first stop") << "abcdefghijkl\tb" << 2 << "b";
    }

    void tabs()
    {
        QFETCH(QString, text);
        QFETCH(int, stops);
        QFETCH(QString, tail);
        // A tab stop comes every eight average character widths.
        const int stop = 8 * metrics().averageCharWidth();
        const int head = advance(text.left(text.lastIndexOf(u'\t')));
        // Guards the row itself: the text before the last tab must end short of the stop that the
        // tab is expected to reach, or the font does not suit the row.
        QVERIFY(head < stop * stops); // the row is what it says
        // The text before the last tab must also have passed the previous stop, as the twelve
        // letters do, unless each stop has its own tab, as in "\t\tx".
        QVERIFY(head >= stop * (stops - 1) || text.count(u'\t') == stops);

        TCanvas canvas;
        canvas.Font().Assign(testFont());
        TRect rect{0, 0, 1000, 0};
        DrawText(canvas, text, rect, DT_CALCRECT | DT_EXPANDTABS);
        // Left is 0, so Right is the width: for "\t\tx" two stops plus the advance of "x".
        QCOMPARE(rect.Right, stops * stop + advance(tail));
    }

    void alignment_data()
    {
        QTest::addColumn<unsigned>("flags");
        // 0 means no shift, 1 half of the free space and 2 all of it; dy counts the same way.
        QTest::addColumn<int>("dx"); // shift of the ink against DT_LEFT | DT_TOP, in units of the free space
        QTest::addColumn<int>("dy");

        QTest::newRow("left top") << (DT_LEFT | DT_SINGLELINE) << 0 << 0;
        QTest::newRow("centre") << (DT_CENTER | DT_SINGLELINE) << 1 << 0;
        QTest::newRow("right") << (DT_RIGHT | DT_SINGLELINE) << 2 << 0;
        QTest::newRow("vertical centre of a single line") << (DT_SINGLELINE | DT_VCENTER) << 0 << 1;
        QTest::newRow("bottom of a single line") << (DT_SINGLELINE | DT_BOTTOM) << 0 << 2;
        // Without DT_SINGLELINE the flag has no effect and the text stays at the top.
        QTest::newRow("vertical centre needs a single line") << DT_VCENTER << 0 << 0;
        QTest::newRow("centred and vertically centred") << (DT_CENTER | DT_VCENTER | DT_SINGLELINE) << 1 << 1;
    }

    void alignment()
    {
        QFETCH(unsigned, flags);
        QFETCH(int, dx);
        QFETCH(int, dy);
        const QString text = QStringLiteral("Quiz");
        const TRect rect{20, 10, 321, 111};
        // Shifts are taken against this drawing and not against rect, because glyphs do not start
        // exactly at the edge of their advance or at the top of the line.
        const QRect reference = inkBox(render(text, rect, DT_LEFT | DT_SINGLELINE).image);
        const QRect ink = inkBox(render(text, rect, flags).image);

        const int freeX = rect.Width() - advance(text);
        const int freeY = rect.Height() - lineHeight();
        // Half of an odd space is rounded down: the rectangle is 301 wide, so a text of 50 would
        // leave 251 and shift by 125.
        const int expectedDx = dx == 0 ? 0 : dx == 1 ? freeX / 2 : freeX;
        const int expectedDy = dy == 0 ? 0 : dy == 1 ? freeY / 2 : freeY;
        QCOMPARE(ink.size(), reference.size());
        QCOMPARE(ink.left() - reference.left(), expectedDx);
        QCOMPARE(ink.top() - reference.top(), expectedDy);
    }

    void linesStackByLineHeight()
    {
        const QRect one = inkBox(render(QStringLiteral("x"), {0, 0, 400, 200}, 0).image);
        // The leading break leaves an empty first line, so the same letter is drawn one line lower
        // and the two boxes differ by exactly the line distance.
        const QRect two = inkBox(render(QStringLiteral("\nx"), {0, 0, 400, 200}, 0).image);
        QCOMPARE(two.top() - one.top(), lineHeight());
    }

    void clipsToTheRectangle()
    {
        // Too narrow for the first line and too low for the second, so text would spill out both
        // ways without clipping.
        const TRect rect{0, 0, 30, 10};
        const QRect ink = inkBox(render(QStringLiteral("Wide text\nsecond line"), rect, 0).image);
        QVERIFY(!ink.isEmpty());
        QVERIFY(rect.ToQRect().contains(ink));

        const QRect unclipped = inkBox(render(QStringLiteral("Wide text"), rect, DT_NOCLIP).image);
        // QRect::right() is the last column inside the box while rect.Right is the first one
        // outside, so equality already means a pixel beyond the rectangle.
        QVERIFY(unclipped.right() >= rect.Right);
    }

    void prefixUnderlines()
    {
        // The letter x has no descender, so a lower bottom in the marked text can come only from
        // the underline.
        const QRect plain = inkBox(render(QStringLiteral("xx"), {0, 0, 400, 200}, 0).image);
        const QRect marked = inkBox(render(QStringLiteral("&xx"), {0, 0, 400, 200}, 0).image);
        const QRect literal = inkBox(render(QStringLiteral("&xx"), {0, 0, 400, 200}, DT_NOPREFIX).image);
        QVERIFY(marked.bottom() > plain.bottom()); // the underline lies below the baseline
        QCOMPARE(marked.left(), plain.left());
        // With DT_NOPREFIX the ampersand is drawn as a glyph of its own, which makes the ink
        // wider.
        QVERIFY(literal.width() > plain.width());
    }

    void opaqueBackgroundFillsTheLine()
    {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Classic::Sentinel);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        canvas.Font().Assign(testFont());
        // The brush gives the colour of the background that OPAQUE fills behind the text.
        canvas.Brush().Color = clYellow;
        canvas.SetBkMode(OPAQUE);
        TRect rect{5, 5, 200, 100};
        DrawText(canvas, QStringLiteral("ab"), rect, 0);
        painter.end();
        QCOMPARE(image.pixelColor(5, 5), QColor(255, 255, 0));
        // The last pixel of the filled area, hence the - 1 in both directions; the two checks
        // below take the first pixel past it to the right and underneath.
        QCOMPARE(image.pixelColor(5 + advance("ab") - 1, 5 + lineHeight() - 1), QColor(255, 255, 0));
        QCOMPARE(image.pixelColor(5 + advance("ab"), 5), Classic::Sentinel);
        QCOMPARE(image.pixelColor(5, 5 + lineHeight()), Classic::Sentinel);
    }

    void drawingReturnsTheHeight()
    {
        // The width takes "aaa bbb" and no more, so "ccc" wraps and the returned height is two
        // lines, although nothing asked for DT_CALCRECT.
        const Rendered r = render(QStringLiteral("aaa bbb ccc"), {0, 0, advance("aaa bbb"), 200}, DT_WORDBREAK);
        QCOMPARE(r.height, 2 * lineHeight());
    }

    void isAccel_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("accel");

        QTest::newRow("marked letter") << "&Ano" << QChar('a') << true;
        QTest::newRow("other letter") << "&Ano" << QChar('n') << false;
        // A capital key against a small marked letter: the case must not matter, in either
        // direction, as the first row has it the other way round.
        QTest::newRow("marked inside") << "Z&rušit" << QChar('R') << true;
        QTest::newRow("double ampersand marks nothing") << "A&&B" << QChar('B') << false;
        // The pair is used up as one literal ampersand, so the search has to go on to the single
        // one before C.
        QTest::newRow("mark after a double ampersand") << "A&&B &C" << QChar('c') << true;
        QTest::newRow("no mark") << "Ano" << QChar('a') << false;
        // Ignoring case must work beyond ASCII as well: the caption has a capital Š and the key is
        // small.
        QTest::newRow("Czech letter") << "&Šipka" << QChar(u'š') << true;
    }

    void isAccel()
    {
        QFETCH(QString, caption);
        QFETCH(QChar, key);
        QFETCH(bool, accel);
        QCOMPARE(IsAccel(key, caption), accel);
    }
};

// Supplies main(), which runs the private slots as tests and feeds each one from the slot of the
// same name ending in _data, if there is one.
QTEST_MAIN(tst_DrawText)
#include "tst_drawtext.moc"
