// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "windowplacement.h"

#include <QTest>

// Checks PlaceCentred against a table of expected results. A window is centred by its outside,
// client plus frame; one that does not fit is maximised if it may be, and otherwise starts at the
// area's edge on the side that is too long.
class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    // Values are streamed in the order of the columns, so a new column needs a value at the same
    // place in every row.
    void placeCentred_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<bool>("mayMaximise");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QSize>("minimum");

        const QSize designed(1016, 741);
        // 1016 + 8 = 1024 and 741 + 27 = 768: an exact fit still counts as fitting and is not
        // maximised.
        QTest::newRow("designed window in its designed frame fills 1024x768 exactly")
            << QRect(0, 0, 1024, 768) << designed << QSize(8, 27) << true << QPoint(0, 0) << false << designed;
        QTest::newRow("a thinner frame on 1024x768 is centred by its outside")
            << QRect(0, 0, 1024, 768) << designed << QSize(2, 21) << true << QPoint(3, 3) << false << designed;
        // 741 + 37 = 778 is over 768, so the minimum height drops to 768 - 37 = 731; the width
        // still fits and keeps its 1016.
        QTest::newRow("a 37 px title bar on 1024x768 opens maximised, minimum lowered")
            << QRect(0, 0, 1024, 768) << designed << QSize(0, 37) << true << QPoint(0, 0) << true << QSize(1016, 731);
        // The area's origin is added after centring: y = 27 + (773 - 768) / 2 = 29, with the half
        // pixel dropped.
        QTest::newRow("a panel above the area moves the window below it")
            << QRect(0, 27, 1280, 773) << designed << QSize(8, 27) << true << QPoint(128, 29) << false << designed;
        QTest::newRow("a second screen right of the first")
            << QRect(1920, 0, 1920, 1080) << designed << QSize(8, 27) << true << QPoint(2368, 156) << false << designed;
        QTest::newRow("800x600 holds neither side")
            << QRect(0, 0, 800, 600) << designed << QSize(8, 27) << true << QPoint(0, 0) << true << QSize(792, 573);
        QTest::newRow("a frame wider than the area lowers the minimum to nothing, not below")
            << QRect(0, 0, 4, 4) << designed << QSize(8, 27) << true << QPoint(0, 0) << true << QSize(0, 0);
        // 900 + 8 is over 800, so x stays at the left edge, while y is still centred: (600 - 527)
        // / 2 = 36.
        QTest::newRow("a dialog wider than the area keeps its caption on it")
            << QRect(0, 0, 800, 600) << QSize(900, 500) << QSize(8, 27) << false << QPoint(0, 36) << false
            << designed;
        QTest::newRow("a dialog taller than the area, below a panel")
            << QRect(0, 30, 800, 570) << QSize(300, 700) << QSize(8, 27) << false << QPoint(246, 30) << false
            << designed;
    }

    void placeCentred()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, client);
        QFETCH(QSize, frame);
        QFETCH(bool, mayMaximise);
        QFETCH(QPoint, position);
        QFETCH(bool, maximised);
        QFETCH(QSize, minimum);
        // The minimum passed in is the designed size in the dialog rows too, which is why they
        // expect it back unchanged.
        const TWindowPlacement placement = PlaceCentred(area, client, frame, QSize(1016, 741), mayMaximise);
        QCOMPARE(placement.FramePosition, position);
        QCOMPARE(placement.Maximised, maximised);
        QCOMPARE(placement.MinimumClient, minimum);
        // Whatever it decided, the whole window is on the area: placed, or maximised into it.
        if (!maximised && client.width() + frame.width() <= area.width()
            && client.height() + frame.height() <= area.height())
            QVERIFY(area.contains(QRect(position, client + frame)));
        // The larger of area and frame is the bound because a minimum cannot go below 0: on the
        // 4x4 area, 0 + 8 <= max(4, 8).
        if (maximised)
            QVERIFY(minimum.width() + frame.width() <= std::max(area.width(), frame.width())
                    && minimum.height() + frame.height() <= std::max(area.height(), frame.height()));
    }
};

QTEST_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
