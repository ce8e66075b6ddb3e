// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "classiccolors.h"
#include "tcanvas.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

namespace {

// The background must differ from both drawing colours, or untouched pixels would count as drawn.
const QColor Paper = Classic::Sentinel;
const QColor PenColor(255, 0, 0);
const QColor BrushColor(0, 0, 255);

// Runs the drawing code on a canvas over a fresh image filled with Paper. The pen and brush are
// preset to the TColor forms of PenColor and BrushColor, so that results can be looked up by those
// constants.
QImage paint(const std::function<void(TCanvas &)> &draw, QSize size = {12, 12})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Paper);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    canvas.Pen().Color = clRed;
    canvas.Brush().Color = clBlue;
    draw(canvas);
    return image;
}

// Collects the pixels of exactly this colour, row by row. A blended edge pixel would not match, so
// smoothed drawing makes the list come out short.
QList<QPoint> inked(const QImage &image, const QColor &color)
{
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                points.append(QPoint(x, y));
        }
    }
    return points;
}

// Orders points by row, then by column, so that expected lists can be written in drawing order.
QList<QPoint> sorted(QList<QPoint> points)
{
    std::sort(points.begin(), points.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return points;
}

} // namespace

// Most checks compare the exact set of painted pixels or probe the pixels on either side of an
// edge, since an error of one pixel is what they are meant to catch.
class tst_TCanvas : public QObject
{
    Q_OBJECT

private slots:

    void lineExcludesItsLastPoint_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("pixels");

        QTest::newRow("rightwards") << QPoint(1, 2) << QPoint(5, 2) << QList<QPoint>{{1, 2}, {2, 2}, {3, 2}, {4, 2}};
        // It is the destination that stays unpainted, not the larger coordinate: going from 5 to 1
        // paints 2 to 5, while going from 1 to 5 paints 1 to 4.
        QTest::newRow("leftwards") << QPoint(5, 2) << QPoint(1, 2) << QList<QPoint>{{2, 2}, {3, 2}, {4, 2}, {5, 2}};
        QTest::newRow("downwards") << QPoint(3, 0) << QPoint(3, 3) << QList<QPoint>{{3, 0}, {3, 1}, {3, 2}};
        QTest::newRow("upwards") << QPoint(3, 3) << QPoint(3, 0) << QList<QPoint>{{3, 1}, {3, 2}, {3, 3}};
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3) << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}};
        QTest::newRow("one pixel long") << QPoint(4, 4) << QPoint(5, 4) << QList<QPoint>{{4, 4}};
        // Here the only pixel is also the last point, so it is left out.
        QTest::newRow("zero length draws nothing") << QPoint(4, 4) << QPoint(4, 4) << QList<QPoint>{};
        QTest::newRow("row -1 lies outside") << QPoint(0, -1) << QPoint(6, -1) << QList<QPoint>{};
    }

    void lineExcludesItsLastPoint()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, pixels);
        // The position is copied out inside the callback because the canvas exists only while
        // paint() runs.
        QPoint penPos;
        const QImage image = paint([&](TCanvas &c) {
            c.MoveTo(from.x(), from.y());
            c.LineTo(to.x(), to.y());
            penPos = c.PenPos();
        });
        QCOMPARE(sorted(inked(image, PenColor)), sorted(pixels));
        // The pen stands on the end point even though that pixel was not painted, and also when
        // nothing was drawn at all.
        QCOMPARE(penPos, to);
    }

    void polylineJoinsSegments()
    {
        // The corner (4, 1) is left out by the first segment but painted as the start of the
        // second. Only the final point (4, 4) stays blank.
        const QImage image = paint([](TCanvas &c) { c.Polyline({{1, 1}, {4, 1}, {4, 4}}); });
        QCOMPARE(sorted(inked(image, PenColor)), sorted(QList<QPoint>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
    }

    void rectangleOutlinesAndFills_data()
    {
        QTest::addColumn<int>("brushStyle");
        QTest::addColumn<QColor>("inside");
        QTest::newRow("solid brush fills the inside") << int(bsSolid) << BrushColor;
        QTest::newRow("clear brush leaves the inside") << int(bsClear) << Paper;
    }

    void rectangleOutlinesAndFills()
    {
        QFETCH(int, brushStyle);
        QFETCH(QColor, inside);
        const QImage image = paint([&](TCanvas &c) {
            c.Brush().Style = TBrushStyle(brushStyle);
            // Left 2, top 3, right 8 and bottom 9 cover columns 2 to 7 and rows 3 to 8.
            c.Rectangle(2, 3, 8, 9);
        });
        QCOMPARE(image.pixelColor(2, 3), PenColor);
        QCOMPARE(image.pixelColor(7, 8), PenColor); // right and bottom edges are exclusive
        QCOMPARE(image.pixelColor(8, 8), Paper);
        QCOMPARE(image.pixelColor(7, 9), Paper);
        // These two points touch the outline from the inside at opposite corners, so an outline
        // thicker than one pixel would fail here.
        QCOMPARE(image.pixelColor(3, 4), inside);
        QCOMPARE(image.pixelColor(6, 7), inside);
    }

    void fillRectExcludesRightAndBottom()
    {
        // The rectangle is given as left, top, right, bottom: columns 2 to 4 in rows 2 and 3, six
        // pixels in all.
        const QImage image = paint([](TCanvas &c) { c.FillRect({2, 2, 5, 4}); });
        QCOMPARE(sorted(inked(image, BrushColor)), sorted(QList<QPoint>{{2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}}));
    }

    void systemColoursResolveWhenDrawing()
    {
        // The colour passed here takes the place of the blue brush. It names a system colour,
        // which has to be looked up before it can be painted.
        const QImage image = paint([](TCanvas &c) { c.FillRect({0, 0, 2, 2}, clBtnFace); });
        QCOMPARE(image.pixelColor(1, 1), Classic::ButtonFace);
    }

    void focusRectDotsEveryOtherPixel()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(QColor(200, 100, 50));
        {
            // The inner block ends the painting before the pixels are read.
            QPainter painter(&image);
            TCanvas canvas(&painter);
            canvas.DrawFocusRect({1, 1, 9, 9});
        }
        // The dots invert what lies below them, so (200, 100, 50) becomes (55, 155, 205).
        const QColor inverted(255 - 200, 255 - 100, 255 - 50);
        // On the border, a pixel is inverted when x + y is even: 1 + 1 is, 2 + 1 is not, 8 + 2 is
        // and 8 + 1 is not. The pattern therefore carries on around the corners.
        QCOMPARE(image.pixelColor(1, 1), inverted);
        QCOMPARE(image.pixelColor(2, 1), QColor(200, 100, 50));
        QCOMPARE(image.pixelColor(3, 1), inverted);
        QCOMPARE(image.pixelColor(1, 3), inverted);
        QCOMPARE(image.pixelColor(8, 8), inverted);
        QCOMPARE(image.pixelColor(8, 1), QColor(200, 100, 50));
        QCOMPARE(image.pixelColor(8, 2), inverted);
        QCOMPARE(image.pixelColor(4, 4), QColor(200, 100, 50)); // inside stays
        QCOMPARE(image.pixelColor(9, 9), QColor(200, 100, 50)); // right and bottom are exclusive
    }

    void textOutMovesThePen()
    {
        // This canvas has no painter. Measuring text and moving the pen must work without one.
        TCanvas canvas;
        canvas.TextOut(3, 4, QStringLiteral("abc"));
        // The pen moves right by the width of the text and stays on the same y, so a second call
        // could continue the line.
        QCOMPARE(canvas.PenPos(), QPoint(3 + canvas.TextWidth(QStringLiteral("abc")), 4));
        const QFontMetrics fm = canvas.Metrics();
        QCOMPARE(canvas.TextHeight(QStringLiteral("W")), fm.ascent() + fm.descent());
    }
};

QTEST_MAIN(tst_TCanvas)
#include "tst_tcanvas.moc"
