// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "classiccolors.h"
#include "testpaths.h"
#include "tbitmap.h"
#include "timagelist.h"

#include <QPainter>
#include <QTest>

namespace {

// Reads a bitmap by file name from the folder that TestPath gives. QImage reports an unreadable
// file as a null image and raises no error here.
TBitmap fixture(const char *name)
{
    return TBitmap(QImage(TestPath("FIXTURES", "/") + QLatin1String(name)));
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills the table
// of rows for the test it is named after, which then runs once per row. The tests load their own
// copies of the fixtures, so changing one bitmap does not affect the next test.
class tst_TBitmap : public QObject
{
    Q_OBJECT

private slots:
    void monochromeSetsTheBrushColour()
    {
        // mono_source.bmp holds black, white, olive, red, grey and navy pixels;
        // the expected image is white exactly where the source is black.
        TBitmap bitmap = fixture("mono_source.bmp");
        const TBitmap expected = fixture("mono_expected.bmp");
        QCOMPARE(bitmap.Width(), 6);
        // The brush must be set before the conversion, which sets the pixels that match it. With a
        // black brush, black becomes white and the five other colours become black.
        bitmap.Brush().Color = clBlack;
        bitmap.SetMonochrome(true);
        QVERIFY(bitmap.Monochrome());
        QCOMPARE(bitmap.Image(), expected.Image());
    }

    void colouringAMonochromeBitmap()
    {
        TBitmap bitmap = fixture("mono_expected.bmp");
        bitmap.Brush().Color = clWhite;
        bitmap.SetMonochrome(true); // white stays set, black stays clear
        // These colours are set between the two conversions. Leaving monochrome paints set pixels
        // in the brush colour and clear ones in the font colour, so white becomes blue and black
        // becomes red.
        bitmap.SetFontColor(clRed);
        bitmap.Brush().Color = clBlue;
        bitmap.SetMonochrome(false);
        QCOMPARE(bitmap.Pixel(0, 0), clBlue); // was set
        QCOMPARE(bitmap.Pixel(1, 0), clRed); // was clear
    }

    void transparentColour()
    {
        TBitmap bitmap = fixture("mono_source.bmp");
        QCOMPARE(bitmap.TransparentMode(), tmAuto);
        // A TColor holds blue, green and red from high byte to low, so 0x008080 is green 128 and
        // red 128 without blue.
        QCOMPARE(bitmap.TransparentColor(), TColor(0x008080)); // the bottom-left pixel, olive
        // Setting a colour also switches the mode to fixed. Going back to automatic gives the
        // corner pixel's colour again, not the red set here.
        bitmap.SetTransparentColor(clRed);
        QCOMPARE(bitmap.TransparentMode(), tmFixed);
        QCOMPARE(bitmap.TransparentColor(), clRed);
        bitmap.SetTransparentMode(tmAuto);
        QCOMPARE(bitmap.TransparentColor(), TColor(0x008080));
    }

    void rasterOperationPaintsTheBrushWhereTheMaskIsSet()
    {
        TBitmap target(8, 3);
        target.FillRect({0, 0, 8, 3}, clLime);
        TBitmap mask = fixture("mono_expected.bmp");
        // The mask is 6 pixels wide and drawn at x = 1, so it covers columns 1 to 6 of 8. Columns
        // 0 and 7 show any spill to the sides.
        target.PaintBrushThroughMask(1, 0, mask, clRed);
        for (int y = 0; y < 3; ++y) {
            QCOMPARE(target.Pixel(0, y), clLime); // left of the mask
            QCOMPARE(target.Pixel(7, y), clLime); // right of it
            for (int x = 0; x < 6; ++x)
                QCOMPARE(target.Pixel(x + 1, y), mask.Pixel(x, y) == clWhite ? clRed : clLime);
        }
    }

    void resizingKeepsTheTopLeft()
    {
        TBitmap bitmap = fixture("mono_source.bmp");
        int changes = 0;
        // The listener is in place before the brush changes, so the count of 1 below shows that
        // the brush colour alone does not notify and that changing width and height together
        // notifies once.
        bitmap.OnChange = [&changes](TBitmap *) { ++changes; };
        bitmap.Brush().Color = clYellow;
        // Two columns are added and the height is cut to two rows. Column 7 is new, so it takes
        // the brush colour.
        bitmap.SetSize(8, 2);
        QCOMPARE(changes, 1);
        QCOMPARE(bitmap.Pixel(1, 0), clWhite);
        QCOMPARE(bitmap.Pixel(7, 0), clYellow);
        bitmap.SetWidth(3);
        QCOMPARE(bitmap.Width(), 3);
        QCOMPARE(bitmap.Pixel(0, 1), QColorToColor(QColor(128, 128, 128)));
    }

    void imageListMasks_data()
    {
        // The colour travels as an int, which Qt Test can store without a registration, and is
        // cast back to TColor in the test.
        QTest::addColumn<int>("mask");
        QTest::addColumn<QColor>("hole"); // the colour that became transparent
        QTest::newRow("a given colour") << int(clWhite) << QColor(255, 255, 255);
        QTest::newRow("the default: the bottom-left pixel's") << int(clDefault) << QColor(128, 128, 0);
    }

    void imageListMasks()
    {
        QFETCH(int, mask);
        QFETCH(QColor, hole);
        TImageList list(6, 3);
        // AddEmpty returns the index of the new slot. Slot 0 stays empty so that drawing it can be
        // checked later.
        QCOMPARE(list.AddEmpty(), 0);
        QCOMPARE(list.AddEmpty(), 1);
        list.ReplaceMasked(1, fixture("mono_source.bmp"), TColor(mask));
        list.ReplaceMasked(5, fixture("mono_source.bmp"), TColor(mask)); // out of range: nothing

        for (const bool masked : {true, false}) {
            // The 6 by 3 picture drawn at (1, 1) leaves a border one pixel wide in this 8 by 5
            // image, where stray drawing would show.
            QImage image(8, 5, QImage::Format_RGB32);
            image.fill(Classic::Sentinel);
            QPainter painter(&image);
            TCanvas canvas(&painter);
            // Masked drawing leaves the background visible in the hole; unmasked drawing fills the
            // hole with the given blue.
            list.Draw(canvas, 1, 1, 1, masked, clBlue);
            list.Draw(canvas, 1, 1, 0, true); // the empty slot draws nothing
            // Painting has to end before the pixels are read.
            painter.end();
            const QImage source = fixture("mono_source.bmp").Image();
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 6; ++x) {
                    const QColor original = source.pixelColor(x, y);
                    const QColor behind = masked ? Classic::Sentinel : QColor(0, 0, 255);
                    QCOMPARE(image.pixelColor(x + 1, y + 1), original == hole ? behind : original);
                }
            }
            QCOMPARE(image.pixelColor(0, 0), Classic::Sentinel);
            QCOMPARE(image.pixelColor(7, 4), Classic::Sentinel);
        }
    }
};

// The macro supplies main(). The moc output is included after it because the class with Q_OBJECT
// is declared in a source file, not in a header.
QTEST_MAIN(tst_TBitmap)
#include "tst_tbitmap.moc"
