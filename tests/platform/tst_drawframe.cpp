// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "drawframe.h"
#include "drawtext.h"
#include "embossedreference.h"
#include "framecheck.h"
#include "classiccolors.h"
#include "tcanvas.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

// Checks button frames, bevelled rings and disabled text by drawing through a TCanvas onto a small
// QImage and comparing pixels. The frame tests whose pixels are read fill the image with a
// sentinel colour first, so a pixel nobody drew can be told from a drawn one, and end the painter
// before reading. Frames are checked as nested one-pixel rings with CompareRing(), then corner by
// corner. The text test compares the whole image with one drawn by DrawEmbossedReference().
class tst_DrawFrame : public QObject
{
    Q_OBJECT

private slots:

    void pushButtonFrame_data()
    {
        QTest::addColumn<unsigned>("state");
        QTest::addColumn<QColor>("outerTopLeft");
        QTest::addColumn<QColor>("outerBottomRight");
        QTest::addColumn<QColor>("innerTopLeft");
        QTest::addColumn<QColor>("innerBottomRight");

        QTest::newRow("raised") << DFCS_BUTTONPUSH << Classic::ButtonHighlight << Classic::DarkShadow << Classic::Light3D
                                << Classic::ButtonShadow;
        // Expects the same four colours as the raised row, so the inactive flag must not change
        // the frame.
        QTest::newRow("inactive is drawn raised") << (DFCS_BUTTONPUSH | DFCS_INACTIVE) << Classic::ButtonHighlight
                                                  << Classic::DarkShadow << Classic::Light3D << Classic::ButtonShadow;
        // Both rings swap their two colours against the raised row: the outer one goes from
        // highlight and dark shadow to dark shadow and highlight, the inner one likewise.
        QTest::newRow("pushed is sunk") << (DFCS_BUTTONPUSH | DFCS_PUSHED) << Classic::DarkShadow << Classic::ButtonHighlight
                                        << Classic::ButtonShadow << Classic::Light3D;
    }

    void pushButtonFrame()
    {
        QFETCH(unsigned, state);
        QFETCH(QColor, outerTopLeft);
        QFETCH(QColor, outerBottomRight);
        QFETCH(QColor, innerTopLeft);
        QFETCH(QColor, innerBottomRight);

        // The button is 20×10 at (2, 2) of a sentinel-filled image.
        QImage image(24, 14, QImage::Format_RGB32);
        image.fill(Classic::Sentinel);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        // Right and Bottom are exclusive: 22 - 2 gives 20 columns and 12 - 2 gives 10 rows, so the
        // last button pixel is (21, 11).
        TRect rect{2, 2, 22, 12};
        // DFCS_ADJUSTRECT asks for the rectangle to be shrunk to the inside of the frame, which
        // the comparison of rect below relies on.
        QVERIFY(DrawFrameControl(canvas, rect, DFC_BUTTON, state | DFCS_ADJUSTRECT));
        painter.end();

        // Two rings of one pixel come off every side: 2 + 2 = 4 at the left and top, 22 - 2 = 20
        // at the right, 12 - 2 = 10 at the bottom.
        QCOMPARE(rect, (TRect{4, 4, 20, 10}));
        CompareRing(image, QRect(2, 2, 20, 10), outerTopLeft, outerBottomRight);
        CompareRing(image, QRect(3, 3, 18, 8), innerTopLeft, innerBottomRight);
        QCOMPARE(image.pixelColor(2, 2), outerTopLeft);
        QCOMPARE(image.pixelColor(21, 2), outerBottomRight); // the top-right corner is the right side's
        QCOMPARE(image.pixelColor(2, 11), outerBottomRight); // the bottom-left corner is the bottom's
        QCOMPARE(image.pixelColor(21, 11), outerBottomRight);
        QCOMPARE(image.pixelColor(3, 3), innerTopLeft);
        // The inner ring starts at (3, 3) and is 18×8, so its last pixel is (3 + 18 - 1, 3 + 8 -
        // 1).
        QCOMPARE(image.pixelColor(20, 10), innerBottomRight);
        QCOMPARE(image.pixelColor(4, 4), Classic::ButtonFace);
        // The face fills the adjusted rectangle {4, 4, 20, 10}, whose last pixel is (19, 9); this
        // and (4, 4) are its opposite corners.
        QCOMPARE(image.pixelColor(19, 9), Classic::ButtonFace);
        // Nothing outside the button.
        for (const QPoint p : {QPoint(1, 1), QPoint(12, 1), QPoint(22, 12), QPoint(1, 7), QPoint(22, 7), QPoint(12, 12)})
            QCOMPARE(image.pixelColor(p), Classic::Sentinel);
    }

    void frame3D_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("one ring") << 1;
        QTest::newRow("three rings") << 3;
    }

    void frame3D()
    {
        QFETCH(int, width);
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Classic::Sentinel);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TRect rect{2, 2, 22, 14};
        Frame3D(canvas, rect, clRed, clBlue, width);
        painter.end();

        // The rectangle moves in by the full width on every side: a width of 3 leaves {5, 5, 19,
        // 11}.
        QCOMPARE(rect, (TRect{2 + width, 2 + width, 22 - width, 14 - width}));
        // Ring i starts i pixels further in and loses 2 * i in both sizes, so with a width of 3
        // the last ring is 16×8 at (4, 4).
        for (int i = 0; i < width; ++i)
            CompareRing(image, QRect(2 + i, 2 + i, 20 - 2 * i, 12 - 2 * i), QColor(255, 0, 0), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(21, 2), QColor(0, 0, 255)); // the top-right corner is the right side's
        QCOMPARE(image.pixelColor(2, 13), QColor(0, 0, 255)); // the bottom-left corner is the bottom's
        // Row 2 + width is the first one below the top rings, so a ring too many would show here.
        QCOMPARE(image.pixelColor(12, 2 + width), Classic::Sentinel); // the inside is left alone
        QCOMPARE(image.pixelColor(1, 7), Classic::Sentinel);
    }

    void withoutAdjustTheRectangleStays()
    {
        QImage image(20, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TRect rect{0, 0, 20, 10};
        // The state has no DFCS_ADJUSTRECT, so the frame is drawn but the caller's rectangle must
        // come back as it was. The image is not filled first because no pixel of it is read.
        DrawFrameControl(canvas, rect, DFC_BUTTON, DFCS_BUTTONPUSH);
        QCOMPARE(rect, (TRect{0, 0, 20, 10}));
        QVERIFY(!DrawFrameControl(canvas, rect, 3, 0));
    }

    void disabledTextIsEmbossed()
    {
        // Both pictures get the same size, background and font from here, so a difference between
        // them can come from the draw callback alone.
        auto canvasImage = [](const std::function<void(TCanvas &)> &draw) {
            QImage image(60, 40, QImage::Format_RGB32);
            image.fill(QColor(0, 128, 0));
            QPainter painter(&image);
            TCanvas canvas(&painter);
            canvas.Font().SetHeight(-24);
            canvas.Font().SetColor(clRed);
            draw(canvas);
            return image;
        };
        // Starts at a value other than clRed, so the last check fails unless the callback has
        // really read the colour back.
        TColor colourAfter = 0;
        const QImage embossed = canvasImage([&](TCanvas &canvas) {
            DrawDisabledText(canvas, 5, 5, QStringLiteral("I&"));
            // Read inside the callback because the canvas is local to canvasImage and gone once
            // that returns.
            colourAfter = canvas.Font().Color();
        });
        const QImage expected = canvasImage([](TCanvas &canvas) {
            // DT_NOPREFIX makes the ampersand a character to draw, so DrawDisabledText() must not
            // take it for a prefix. The rectangle starts at the same point (5, 5) and reaches the
            // edges of the 60×40 image.
            DrawEmbossedReference(canvas, QStringLiteral("I&"), {5, 5, 60, 40}, DT_NOPREFIX);
        });
        QCOMPARE(embossed, expected);
        QCOMPARE(colourAfter, clRed);
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it; without that its meta-object has no definition and the test does not link.
QTEST_MAIN(tst_DrawFrame)
#include "tst_drawframe.moc"
