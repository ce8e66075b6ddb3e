// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "classiccolors.h"
#include "framecheck.h"
#include "snapshot.h"
#include "tgraphiccontrol.h"
#include "tpanel.h"

#include <QTest>

// Draws a TPanel of 40×30 into an image and checks its frame pixel by pixel, for several pairs of
// outer and inner bevel. The frame is walked from the edge inwards: outer bevel, border band,
// inner bevel. A child that fills the panel shows which area is left for contents.
class tst_TPanel : public QObject
{
    Q_OBJECT

private slots:

    void bevels_data()
    {
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("inner");
        QTest::addColumn<QColor>("corner");
        QTest::addColumn<QColor>("farCorner");
        QTest::addColumn<QRect>("client");

        // 40×30 panel, bevel width 2, border width 3.
        QTest::newRow("raised outer") << int(bvRaised) << int(bvNone) << Classic::ButtonHighlight << Classic::ButtonShadow
                                      << QRect(5, 5, 30, 20);
        QTest::newRow("lowered outer") << int(bvLowered) << int(bvNone) << Classic::ButtonShadow << Classic::ButtonHighlight
                                       << QRect(5, 5, 30, 20);
        // With no outer bevel the border band reaches the edge, so both corners show the plain
        // face colour.
        QTest::newRow("no outer, lowered inner") << int(bvNone) << int(bvLowered) << Classic::ButtonFace
                                                 << Classic::ButtonFace << QRect(5, 5, 30, 20);
        // The contents are inset by the border of 3 and by 2 for each bevel present: 3 + 2 + 2 = 7
        // a side, leaving 40 - 14 = 26 by 30 - 14 = 16.
        QTest::newRow("both") << int(bvRaised) << int(bvLowered) << Classic::ButtonHighlight << Classic::ButtonShadow
                              << QRect(7, 7, 26, 16);
        QTest::newRow("none") << int(bvNone) << int(bvNone) << Classic::ButtonFace << Classic::ButtonFace
                              << QRect(3, 3, 34, 24);
    }

    void bevels()
    {
        QFETCH(int, outer);
        QFETCH(int, inner);
        QFETCH(QColor, corner);
        QFETCH(QColor, farCorner);
        QFETCH(QRect, client);

        TWinControl parent(nullptr);
        auto *panel = new TPanel(&parent);
        panel->SetBounds(0, 0, 40, 30);
        panel->SetBevelOuter(TBevelCut(outer));
        panel->SetBevelInner(TBevelCut(inner));
        panel->SetBevelWidth(2);
        panel->SetBorderWidth(3);
        auto *child = new TGraphicControl(panel);
        // An alClient child takes all the room its parent leaves, so its geometry reveals the
        // panel's client area.
        child->SetAlign(alClient);

        const QImage image = Snapshot(panel);
        QCOMPARE(image.pixelColor(0, 0), corner);
        QCOMPARE(image.pixelColor(39, 29), farCorner);
        // Each ring of each bevel on all four sides: the outer bevel on the edge,
        // the border band of 3 in the panel's colour, the inner bevel inside it.
        int edge = 0;
        // Checks one bevel, two pixels wide, and moves the shared edge inwards with each ring, so
        // the calls must follow the order of the frame. With both bevels, the outer takes rings 0
        // and 1, the border 2 to 4 and the inner 5 and 6. A lowered cut swaps light and dark.
        auto rings = [&](int cut) {
            const QColor light = Classic::ButtonHighlight;
            const QColor dark = Classic::ButtonShadow;
            for (int i = 0; i < 2; ++i, ++edge) {
                const QRect ring(edge, edge, 40 - 2 * edge, 30 - 2 * edge);
                CompareRing(image, ring, cut == bvLowered ? dark : light, cut == bvLowered ? light : dark);
            }
        };
        if (outer != bvNone)
            rings(outer);
        for (int i = 0; i < 3; ++i, ++edge)
            CompareRing(image, QRect(edge, edge, 40 - 2 * edge, 30 - 2 * edge), Classic::ButtonFace, Classic::ButtonFace);
        if (inner != bvNone)
            rings(inner);
        // This point lies inside the client area in every row, so the panel's face colour must
        // show even where the child covers it.
        QCOMPARE(image.pixelColor(20, 15), Classic::ButtonFace);
        QCOMPARE(child->geometry(), client); // inside border and bevels
    }
};

QTEST_MAIN(tst_TPanel)
#include "tst_tpanel.moc"
