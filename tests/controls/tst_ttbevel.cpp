// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "classiccolors.h"
#include "framecheck.h"
#include "snapshot.h"
#include "ttbevel.h"
#include "twincontrol.h"

#include <QTest>

namespace {

// Where a shape puts its colours: a row or column index and what lies there.
struct Stroke {
    bool row; // a whole row (true) or a whole column (false)
    int at;
    int colour; // 1 = the first line colour, 2 = the second
};

} // namespace

// QTest stores row data in QVariant, so the types need meta-type declarations. The macro
// specialises a Qt template and has to stay at global scope, outside the anonymous namespace that
// holds Stroke.
Q_DECLARE_METATYPE(Stroke)
Q_DECLARE_METATYPE(QList<Stroke>)

class tst_TTBevel : public QObject
{
    Q_OBJECT

private slots:

    // Each row gives the strokes expected for one shape and the total of coloured pixels. The
    // strokes of a row don't overlap, so the total is the sum of their lengths: two rows of 30
    // pixels make 60.
    void lines_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<Stroke>>("strokes");
        QTest::addColumn<int>("painted"); // how many pixels carry any colour

        // The pair straddles the middle: 20 / 2 = 10 is the lower row and 9 the upper one.
        QTest::newRow("horizontal line of height 20") << int(bsHorzLine) << QSize(30, 20)
                                                      << QList<Stroke>{{true, 9, 1}, {true, 10, 2}} << 60;
        // Here 1 / 2 = 0 is the lower row, and the upper one would be row -1, outside the control.
        // Only the second colour is left, 30 pixels of it.
        QTest::newRow("horizontal line of height 1 loses its upper line") << int(bsHorzLine) << QSize(30, 1)
                                                                          << QList<Stroke>{{true, 0, 2}} << 30;
        // An odd width rounds down: 11 / 2 = 5, so the columns are 4 and 5, each 8 pixels high.
        QTest::newRow("vertical line") << int(bsVertLine) << QSize(11, 8) << QList<Stroke>{{false, 4, 1}, {false, 5, 2}}
                                       << 16;
        QTest::newRow("top line") << int(bsTopLine) << QSize(30, 20) << QList<Stroke>{{true, 0, 1}, {true, 1, 2}} << 60;
        QTest::newRow("bottom line") << int(bsBottomLine) << QSize(30, 20) << QList<Stroke>{{true, 18, 1}, {true, 19, 2}}
                                     << 60;
        QTest::newRow("left line") << int(bsLeftLine) << QSize(30, 20) << QList<Stroke>{{false, 0, 1}, {false, 1, 2}} << 40;
        QTest::newRow("right line") << int(bsRightLine) << QSize(30, 20) << QList<Stroke>{{false, 28, 1}, {false, 29, 2}}
                                    << 40;
        // With an empty stroke list the colour loop has nothing to check, and the pixel count of 0
        // alone proves the case.
        QTest::newRow("spacer draws nothing") << int(bsSpacer) << QSize(30, 20) << QList<Stroke>{} << 0;
    }

    void lines()
    {
        QFETCH(int, shape);
        QFETCH(QSize, size);
        QFETCH(QList<Stroke>, strokes);
        QFETCH(int, painted);

        // The strokes keep their places in both styles and only swap colours, which is why a
        // Stroke holds 1 or 2 and not a real colour.
        for (const TBevelStyle style : {bsLowered, bsRaised}) {
            TWinControl parent(nullptr);
            auto *bevel = new TTBevel(&parent);
            bevel->SetShape(TDBevelShape(shape));
            bevel->SetStyle(style);
            bevel->SetBounds(0, 0, size.width(), size.height());
            const QImage image = Snapshot(bevel);
            const QColor c1 = style == bsLowered ? Classic::ButtonShadow : Classic::ButtonHighlight;
            const QColor c2 = style == bsLowered ? Classic::ButtonHighlight : Classic::ButtonShadow;

            for (const Stroke &s : strokes) {
                const int length = s.row ? size.width() : size.height();
                for (int i = 0; i < length; ++i) {
                    const QPoint p = s.row ? QPoint(i, s.at) : QPoint(s.at, i);
                    QCOMPARE(image.pixelColor(p), s.colour == 1 ? c1 : c2);
                }
            }
            // The stroke checks can't notice paint in other places. Counting each pixel that isn't
            // fully transparent does, and it relies on the snapshot leaving unpainted pixels at
            // alpha 0.
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
            }
            QCOMPARE(count, painted); // the bevel fills no background
        }
    }

    // Neither shape nor style is set, so this also pins the defaults: a box with shadow at the top
    // left and highlight at the bottom right.
    void box()
    {
        TWinControl parent(nullptr);
        auto *bevel = new TTBevel(&parent);
        bevel->SetBounds(0, 0, 10, 6);
        const QImage image = Snapshot(bevel);
        QCOMPARE(image.pixelColor(0, 0), Classic::ButtonShadow);
        QCOMPARE(image.pixelColor(0, 4), Classic::ButtonShadow);
        QCOMPARE(image.pixelColor(8, 0), Classic::ButtonShadow);
        QCOMPARE(image.pixelColor(9, 0), Classic::ButtonHighlight); // the second polyline starts at the corner
        QCOMPARE(image.pixelColor(9, 5), Classic::ButtonHighlight);
        QCOMPARE(image.pixelColor(1, 5), Classic::ButtonHighlight);
        QCOMPARE(image.pixelColor(0, 5), Classic::ButtonShadow); // the first line's start, the second's excluded end
        // The single pixels above settle who owns the corners; this call goes round the whole edge
        // of the 10 by 6 control.
        CompareRing(image, QRect(0, 0, 10, 6), Classic::ButtonShadow, Classic::ButtonHighlight);
        QCOMPARE(image.pixelColor(5, 3).alpha(), 0);
    }

    void frame()
    {
        TWinControl parent(nullptr);
        // Lime is neither the shadow nor the highlight colour, so a side that shows the parent's
        // colour can't be mistaken for a drawn one.
        parent.SetColor(clLime);
        auto *bevel = new TTBevel(&parent);
        bevel->SetShape(bsFrame);
        bevel->SetBounds(0, 0, 12, 10);
        QImage image = Snapshot(bevel);
        // Outer ring shadow and highlight, inner ring the other way round; the
        // frame works on a rectangle one pixel smaller than the control.
        QCOMPARE(image.pixelColor(0, 0), Classic::ButtonShadow);
        // The control is 12 by 10, the frame's rectangle 11 by 9, so its last pixel is (10, 8).
        // The inner ring starts at (1, 1), is 9 by 7 and ends at (9, 7).
        QCOMPARE(image.pixelColor(10, 8), Classic::ButtonHighlight);
        QCOMPARE(image.pixelColor(1, 1), Classic::ButtonHighlight);
        QCOMPARE(image.pixelColor(9, 7), Classic::ButtonShadow);
        CompareRing(image, QRect(0, 0, 11, 9), Classic::ButtonShadow, Classic::ButtonHighlight);
        CompareRing(image, QRect(1, 1, 9, 7), Classic::ButtonHighlight, Classic::ButtonShadow);
        // Column 11 and row 9 lie outside the smaller rectangle and stay transparent, as does the
        // area within the inner ring.
        QCOMPARE(image.pixelColor(11, 9).alpha(), 0);
        QCOMPARE(image.pixelColor(5, 4).alpha(), 0);

        // The left side is the one missing from the set. The point checked below, (0, 4), is on
        // the outer ring's left column and well away from the corners, which the top and bottom
        // sides share.
        bevel->SetFrameVisible(ddiTop | ddiRight | ddiBottom);
        image = Snapshot(bevel);
        QCOMPARE(image.pixelColor(0, 4), QColor(0, 255, 0)); // a hidden side takes the colour
    }
};

QTEST_MAIN(tst_TTBevel)
#include "tst_ttbevel.moc"
