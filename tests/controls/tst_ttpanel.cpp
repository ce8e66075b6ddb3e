// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "alignedchildren.h"
#include "classiccolors.h"
#include "framecheck.h"
#include "snapshot.h"
#include "tgraphiccontrol.h"
#include "ttpanel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

namespace {

const QColor PanelColour(0, 255, 0); // clLime

// A panel with no frame of its own (as in the program's forms) unless asked.
TTPanel *plainPanel(TWinControl *parent, int width, int height)
{
    auto *panel = new TTPanel(parent);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clLime);
    panel->SetBounds(0, 0, width, height);
    return panel;
}

} // namespace

// Checks the panel in two ways. The frame and caption tests take a picture and read single pixels
// or whole rings. The layout tests build children and compare their geometry afterwards; in the
// alignment and margin tests a border of 5 leaves 190×90 for them. DrawFrameSides is also called
// directly, without a panel.
class tst_TTPanel : public QObject
{
    Q_OBJECT

private slots:

    // The three lists name pixels that must have the top, bottom and hidden colours. Without
    // corners the bottom-left pixel (2, 6) goes to the bottom side and the top-right (7, 2) to the
    // right one.
    void frameSides_data()
    {
        QTest::addColumn<int>("sides");
        QTest::addColumn<bool>("corners");
        QTest::addColumn<QList<QPoint>>("topColour");
        QTest::addColumn<QList<QPoint>>("bottomColour");
        QTest::addColumn<QList<QPoint>>("hiddenColour");

        // One ring on the rectangle (2, 2, 8, 7): columns 2..7, rows 2..6.
        const int all = int(AllSides);
        QTest::newRow("all sides") << all << false << QList<QPoint>{{2, 2}, {2, 5}, {6, 2}}
                                   << QList<QPoint>{{7, 2}, {7, 6}, {2, 6}} << QList<QPoint>{};
        QTest::newRow("corners give the bottom-left pixel to the left side")
            << all << true << QList<QPoint>{{2, 2}, {2, 6}} << QList<QPoint>{{7, 2}, {3, 6}} << QList<QPoint>{};
        // The hidden side is still painted, in the third colour. The top side then begins at
        // column 3 and the bottom one at column 1, outside the rectangle.
        QTest::newRow("hidden left reaches one more pixel to the left")
            << int(ddiTop | ddiRight | ddiBottom) << false << QList<QPoint>{{3, 2}} << QList<QPoint>{{1, 6}, {2, 6}}
            << QList<QPoint>{{2, 2}, {2, 5}};
        QTest::newRow("hidden top") << int(ddiLeft | ddiRight | ddiBottom) << false << QList<QPoint>{{2, 2}}
                                    << QList<QPoint>{{7, 2}} << QList<QPoint>{{3, 2}, {6, 2}};
    }

    void frameSides()
    {
        QFETCH(int, sides);
        QFETCH(bool, corners);
        QFETCH(QList<QPoint>, topColour);
        QFETCH(QList<QPoint>, bottomColour);
        QFETCH(QList<QPoint>, hiddenColour);

        QImage image(12, 10, QImage::Format_RGB32);
        image.fill(Classic::Sentinel);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TRect rect{2, 2, 8, 7};
        DrawFrameSides(canvas, rect, clRed, clBlue, clYellow, 1, TDDirections(sides), corners);
        // The painter must be finished before pixels are read from its image.
        painter.end();

        for (const QPoint &p : topColour)
            QCOMPARE(image.pixelColor(p), QColor(255, 0, 0));
        for (const QPoint &p : bottomColour)
            QCOMPARE(image.pixelColor(p), QColor(0, 0, 255));
        for (const QPoint &p : hiddenColour)
            QCOMPARE(image.pixelColor(p), QColor(255, 255, 0));
        QCOMPARE(image.pixelColor(4, 4), Classic::Sentinel);
        QCOMPARE(image.pixelColor(0, 6), Classic::Sentinel); // never further than one pixel out
        // The rectangle comes back smaller by the ring. A hidden left side is still taken off, a
        // hidden top one is not, so that {2, 2, 8, 7} becomes {3, 2, 7, 6}.
        const int top = TDDirections(sides).testFlag(ddiTop) ? 3 : 2;
        QCOMPARE(rect, (TRect{3, top, 7, 6}));
    }

    // Three rings take 3 pixels from each side, leaving {3, 3, 7, 7} of a 10×10 rectangle; no
    // rings leave it as it was. The pixels are not looked at, so the image is not filled first.
    void frameSidesRings()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TRect rect{0, 0, 10, 10};
        DrawFrameSides(canvas, rect, clRed, clBlue, clYellow, 3, AllSides, false);
        QCOMPARE(rect, (TRect{3, 3, 7, 7}));
        rect = {0, 0, 10, 10};
        DrawFrameSides(canvas, rect, clRed, clBlue, clYellow, 0, AllSides, false);
        QCOMPARE(rect, (TRect{0, 0, 10, 10}));
    }

    // The frame's settings have nothing to act on while there is no bevel, so the picture must
    // stay equal to the first one. The caption at the end also shows that the comparison does
    // notice a change.
    void withoutBevelsOnlyColourAndCaption()
    {
        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 40, 30);
        const QImage plain = Snapshot(panel);
        QCOMPARE(plain.pixelColor(0, 0), PanelColour);
        QCOMPARE(plain.pixelColor(39, 29), PanelColour);
        panel->SetFrameVisible(ddiLeft);
        panel->SetCorners(true);
        panel->SetBevelSolid(true);
        panel->SetCompactBevel(false);
        QCOMPARE(Snapshot(panel), plain);

        panel->SetCaption(QStringLiteral("X"));
        QVERIFY(Snapshot(panel) != plain);
    }

    // The handler gets stop already true. It sets it to false, and the panel must still paint
    // nothing.
    void onPaintDrawsInstead()
    {
        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 20, 10);
        bool received = false;
        panel->OnPaint = [&](QObject *sender, bool &stop) {
            QCOMPARE(sender, panel);
            received = stop;
            stop = false;
        };
        const QImage image = Snapshot(panel);
        QVERIFY(received);
        QCOMPARE(image.pixelColor(5, 5).alpha(), 0); // nothing of the panel, whatever AStop says
    }

    // With the left side hidden, its two columns show the fill, yet the client stays inset by 2 on
    // that side too: 40 - 4 = 36 wide, 30 - 4 = 26 high.
    void hiddenLeftSide()
    {
        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 40, 30);
        panel->SetBevelOuter(bvRaised);
        panel->SetBevelWidth(2);
        panel->SetFrameVisible(ddiRight | ddiTop | ddiBottom);
        auto *client = new TGraphicControl(panel);
        client->SetVisible(false); // only its bounds matter here
        client->SetAlign(alClient);
        client->SetVisible(true);
        const QImage image = Snapshot(panel);
        QCOMPARE(image.pixelColor(0, 10), PanelColour);
        QCOMPARE(image.pixelColor(1, 10), PanelColour);
        QCOMPARE(image.pixelColor(5, 0), Classic::ButtonHighlight);
        QCOMPARE(image.pixelColor(39, 10), Classic::ButtonShadow);
        QCOMPARE(client->geometry(), QRect(2, 2, 36, 26));
    }

    // Two bevels of width 3 put the outer ring in columns 0 to 2 and the inner one in 3 to 5,
    // mirrored on the right. The pixels read in row 0 show that both run up to the edge when there
    // is no top side.
    void hiddenTopSide()
    {
        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 40, 30);
        panel->SetBevelOuter(bvRaised);
        panel->SetBevelInner(bvLowered);
        panel->SetBevelWidth(3);
        panel->SetFrameVisible(ddiLeft | ddiRight | ddiBottom);
        auto *client = new TGraphicControl(panel);
        client->SetAlign(alClient);
        const QImage image = Snapshot(panel);
        // The fill starts at the top row; the inner rings' sides reach it.
        QCOMPARE(image.pixelColor(20, 0), PanelColour);
        QCOMPARE(image.pixelColor(3, 0), Classic::ButtonShadow); // inner ring, lowered: left in shadow
        QCOMPARE(image.pixelColor(0, 0), Classic::ButtonHighlight);
        QCOMPARE(image.pixelColor(36, 0), Classic::ButtonHighlight); // inner right, lowered
        QCOMPARE(client->geometry(), QRect(6, 6, 28, 18)); // still inset at the top
    }

    void bevelCuts_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("bottomRight");
        QTest::newRow("raised") << int(bvRaised) << Classic::ButtonHighlight << Classic::ButtonShadow;
        QTest::newRow("lowered") << int(bvLowered) << Classic::ButtonShadow << Classic::ButtonHighlight;
        QTest::newRow("space draws as raised") << int(bvSpace) << Classic::ButtonHighlight << Classic::ButtonShadow;
    }

    // A width of 2 means two nested rings of one pixel, the second starting at (1, 1), and column
    // 2 is already fill.
    void bevelCuts()
    {
        QFETCH(int, cut);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, bottomRight);
        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 40, 30);
        panel->SetBevelOuter(TBevelCut(cut));
        panel->SetBevelWidth(2);
        const QImage image = Snapshot(panel);
        CompareRing(image, QRect(0, 0, 40, 30), topLeft, bottomRight);
        CompareRing(image, QRect(1, 1, 38, 28), topLeft, bottomRight);
        QCOMPARE(image.pixelColor(2, 15), PanelColour);
    }

    void compactBevelOrder_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QRect>("innerRing");
        QTest::addColumn<QList<int>>("bandColumns"); // the border band's columns at mid-height

        // 40×30, no outer bevel, a lowered inner bevel of width 1, border 2.
        QTest::newRow("compact: the inner bevel first, the band inside it") << true << QRect(0, 0, 40, 30)
                                                                            << QList<int>{1, 2};
        QTest::newRow("not compact: the band first, the inner bevel inside it") << false << QRect(2, 2, 36, 26)
                                                                                << QList<int>{0, 1};
    }

    // Either way the frame is 3 pixels thick; what changes is whether the ring lies at the edge,
    // with the band in columns 1 and 2, or at (2, 2) behind a band in columns 0 and 1.
    void compactBevelOrder()
    {
        QFETCH(bool, compact);
        QFETCH(QRect, innerRing);
        QFETCH(QList<int>, bandColumns);
        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 40, 30);
        panel->SetBevelInner(bvLowered);
        panel->SetBorderWidth(2);
        panel->SetColor(clYellow); // the band's colour, told apart from the fill below
        panel->SetCompactBevel(compact);
        const QImage image = Snapshot(panel);
        CompareRing(image, innerRing, Classic::ButtonShadow, Classic::ButtonHighlight);
        for (int x : bandColumns)
            QCOMPARE(image.pixelColor(x, 15), QColor(255, 255, 0));
        QCOMPARE(image.pixelColor(20, 15), QColor(255, 255, 0));
    }

    void captionPlacement_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << int(taLeftJustify);
        QTest::newRow("centre") << int(taCenter);
        QTest::newRow("right") << int(taRightJustify);
    }

    void captionPlacement()
    {
        QFETCH(int, alignment);
        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 120, 61);
        panel->SetBorderWidth(4);
        panel->SetBevelInner(bvRaised); // the band and the bevel take 5 pixels on every side
        panel->SetAlignment(TAlignment(alignment));
        panel->Font().SetHeight(-20);
        panel->Font().SetColor(clBlack);
        panel->SetCaption(QStringLiteral("Wy"));
        const QImage image = Snapshot(panel);

        // Starts null; uniting it with one differing pixel after another grows it to the bounding
        // box of the painted text.
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The test on the inner rectangle keeps the bevel, which has other colours too,
                // out of the box.
                if (image.pixelColor(x, y) != PanelColour && QRect(5, 5, 110, 51).contains(x, y))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // One line of the height of "W", centred between the fill's top and bottom
        // (5 and 56), truncating toward zero; placed horizontally by the alignment.
        const QFontMetrics fm(panel->Font().ToQFont());
        const int line = fm.ascent() + fm.descent();
        // For a line of 24 pixels this is 37 / 2, cut to 18.
        const int top = (5 + 56 - line) / 2;
        QVERIFY(ink.top() >= top);
        QVERIFY(ink.bottom() < top + line);
        QVERIFY(ink.top() < top + fm.ascent()); // the capital reaches above the baseline
        const int width = fm.horizontalAdvance(QStringLiteral("Wy"));
        // For a text 30 pixels wide the three places are 5 on the left, 85 on the right and 5 + 80
        // / 2 = 45 in the centre.
        const int left = alignment == taLeftJustify ? 5 : alignment == taRightJustify ? 115 - width : 5 + (110 - width) / 2;
        // Ink need not begin or end just where the advance width does, so 2 pixels are allowed at
        // both ends.
        QVERIFY(std::abs(ink.left() - left) <= 2);
        QVERIFY(std::abs(ink.right() + 1 - (left + width)) <= 2);
    }

    void solidBevel()
    {
        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 20, 20);
        panel->SetBevelOuter(bvRaised);
        panel->SetBevelSolid(true);
        panel->SetBevelColor(clRed);
        const QImage image = Snapshot(panel);
        QCOMPARE(image.pixelColor(0, 0), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(19, 19), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(10, 10), PanelColour);
    }

    // Expected rectangles follow the order of the children, not that of the layout. In the first
    // row the client is listed first but placed last: the top takes 15 and the bottom 10 of the
    // height 90, the left column gets the 65 between them, and the client what remains, 190 - 20 =
    // 170 wide.
    void alignment_data()
    {
        QTest::addColumn<bool>("oneSide");
        QTest::addColumn<QList<Child>>("children");
        QTest::addColumn<QList<QRect>>("expected");

        // The panel is 200×100 with a border of 5.
        QTest::newRow("stacking in the platform's order")
            << false
            << QList<Child>{child(alClient, 0, 0, 1, 1), child(alLeft, 0, 0, 20, 1), child(alBottom, 0, 0, 1, 10),
                            child(alTop, 0, 0, 1, 15)}
            << QList<QRect>{{25, 20, 170, 65}, {5, 20, 20, 65}, {5, 85, 190, 10}, {5, 5, 190, 15}};
        // The second child has the smaller top, so it goes first and fills 5 to 25; the other
        // follows at 25.
        QTest::newRow("stacked tops by their top")
            << false << QList<Child>{child(alTop, 0, 50, 1, 10), child(alTop, 0, 0, 1, 20)}
            << QList<QRect>{{5, 25, 190, 10}, {5, 5, 190, 20}};
        QTest::newRow("an invisible child takes no space")
            << false << QList<Child>{child(alTop, 0, 0, 1, 30, false), child(alTop, 0, 40, 1, 10)}
            << QList<QRect>{{0, 5, 1, 30}, {5, 5, 190, 10}}; // the hidden one waits on the edge of its place
        // The two strips ask for 100 of the 90 pixels and overlap. Nothing is left for the client,
        // which is then not touched.
        QTest::newRow("client without room keeps its bounds")
            << false << QList<Child>{child(alTop, 0, 0, 1, 50), child(alBottom, 0, 0, 1, 50), child(alClient, 7, 8, 9, 10)}
            << QList<QRect>{{5, 5, 190, 50}, {5, 45, 190, 50}, {7, 8, 9, 10}};
        // Only the edge facing the panel's border moves. The first child ends at 40 + 20 = 60 and
        // is stretched up to 5, so it is 55 high; both start at 5, without stacking.
        QTest::newRow("one side: tops keep left, width and bottom")
            << true << QList<Child>{child(alTop, 30, 40, 50, 20), child(alTop, 100, 20, 10, 10)}
            << QList<QRect>{{30, 5, 50, 55}, {100, 5, 10, 25}};
        QTest::newRow("one side: bottom edge pulled down") << true << QList<Child>{child(alBottom, 30, 40, 50, 20)}
                                                           << QList<QRect>{{30, 40, 50, 55}};
        QTest::newRow("one side: left edge pulled left") << true << QList<Child>{child(alLeft, 30, 40, 50, 20)}
                                                         << QList<QRect>{{5, 40, 75, 20}};
        QTest::newRow("one side: right edge pulled right") << true << QList<Child>{child(alRight, 30, 40, 50, 20)}
                                                           << QList<QRect>{{30, 40, 165, 20}};
        // In this mode the top child takes no room away, so the client gets the whole 190×90
        // inside the border.
        QTest::newRow("one side: client still takes the rest") << true
                                                               << QList<Child>{child(alTop, 0, 40, 5, 5), child(alClient, 0, 0, 1, 1)}
                                                               << QList<QRect>{{0, 5, 5, 40}, {5, 5, 190, 90}};
        QTest::newRow("no aligned child: nothing moves") << false << QList<Child>{child(alNone, 1, 2, 3, 4)}
                                                         << QList<QRect>{{1, 2, 3, 4}};
    }

    // The mode is set before the children are added. It keeps three of a child's edges, so a
    // normal stacking done first would leave its own bounds behind.
    void alignment()
    {
        QFETCH(bool, oneSide);
        QFETCH(QList<Child>, children);
        QFETCH(QList<QRect>, expected);

        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 200, 100);
        panel->SetBorderWidth(5);
        panel->SetCtrlAlignOneSide(oneSide);
        const QList<TControl *> controls = AddChildren(panel, children);
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), expected[i]);
    }

    // Reserved margins come off the inner area on top of the border: a right strip of 60 leaves
    // 190 - 60 = 130 for the width, a bottom one of 40 leaves 90 - 15 - 40 = 35 under the top
    // child.
    void reservedMargins_data()
    {
        QTest::addColumn<QMargins>("reserved");
        QTest::addColumn<QList<Child>>("children");
        QTest::addColumn<QList<QRect>>("expected");

        // The panel is 200×100 with a border of 5.
        QTest::newRow("a strip on the right narrows the tops and the client")
            << QMargins(0, 0, 60, 0) << QList<Child>{child(alTop, 0, 0, 1, 15), child(alClient, 0, 0, 1, 1)}
            << QList<QRect>{{5, 5, 130, 15}, {5, 20, 130, 75}};
        QTest::newRow("a strip at the bottom shortens the client")
            << QMargins(0, 0, 0, 40) << QList<Child>{child(alTop, 0, 0, 1, 15), child(alClient, 0, 0, 1, 1)}
            << QList<QRect>{{5, 5, 190, 15}, {5, 20, 190, 35}};
        QTest::newRow("a left column stays left of a right strip")
            << QMargins(0, 0, 50, 0) << QList<Child>{child(alLeft, 0, 0, 20, 1), child(alClient, 0, 0, 1, 1)}
            << QList<QRect>{{5, 5, 20, 90}, {25, 5, 120, 90}};
        QTest::newRow("a placed child is not moved into the strip")
            << QMargins(0, 0, 60, 0) << QList<Child>{child(alNone, 150, 10, 40, 40), child(alClient, 0, 0, 1, 1)}
            << QList<QRect>{{150, 10, 40, 40}, {5, 5, 130, 90}};
    }

    void reservedMargins()
    {
        QFETCH(QMargins, reserved);
        QFETCH(QList<Child>, children);
        QFETCH(QList<QRect>, expected);

        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 200, 100);
        panel->SetBorderWidth(5);
        const QList<TControl *> controls = AddChildren(panel, children);
        panel->SetReservedMargins(reserved);
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), expected[i]);
        // Given back, the room is the client's again.
        panel->SetReservedMargins({});
        // Works because the client is the last child in each data row and the rows reserve room
        // just on the right and at the bottom. A row that breaks either needs another expectation.
        QCOMPARE(controls.last()->geometry(), expected.last().adjusted(0, 0, reserved.right(), reserved.bottom()));
    }

    // The rows come from the shared helper, which must supply the "steps" column fetched below.
    void reshownChildReturnsToItsPlace_data() { AddColumnHistories(); }

    // Four tops of heights 10, 20, 30 and 40 go through a history of steps. The panel is 400 high,
    // so they fit with room to spare, and at the end they must be stacked from the border at 5.
    void reshownChildReturnsToItsPlace()
    {
        QFETCH(QStringList, steps);

        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 200, 400);
        panel->SetBorderWidth(5);
        QList<TControl *> column = AddChildren(panel, {child(alTop, 0, 0, 1, 10), child(alTop, 0, 10, 1, 20),
                                                       child(alTop, 0, 30, 1, 30), child(alTop, 0, 60, 1, 40)});
        RunColumnSteps(column, steps);

        CompareStacked(column, 5);
    }

    // The panel grows by 100 both ways. The top child widens with it, which shows that the layout
    // ran, while the child anchored right and bottom stays at (150, 50) and does not go to (250,
    // 150).
    void anchorsAreNotAppliedByThePanel()
    {
        TWinControl parent(nullptr);
        TTPanel *panel = plainPanel(&parent, 200, 100);
        auto *top = new TGraphicControl(panel);
        top->SetBounds(0, 0, 10, 10);
        top->SetAlign(alTop);
        auto *anchored = new TGraphicControl(panel);
        anchored->SetBounds(150, 50, 20, 20);
        anchored->SetAnchors(akRight | akBottom);
        panel->SetBounds(0, 0, 300, 200);
        QCOMPARE(top->geometry(), QRect(0, 0, 300, 10));
        QCOMPARE(anchored->geometry(), QRect(150, 50, 20, 20));
    }
};

QTEST_MAIN(tst_TTPanel)
#include "tst_ttpanel.moc"
