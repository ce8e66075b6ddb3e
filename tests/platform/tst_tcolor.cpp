// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "classiccolors.h"
#include "tcolor.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

// Checks the conversion between TColor, a signed 32-bit value, and QColor in both directions. A
// plain colour keeps red in its low byte and blue in its third; a system colour is negative and
// stands for an index that is looked up in the classic scheme. The table test covers both kinds,
// and a separate test changes the application's palette to show that the lookup does not depend on
// it.
class tst_TColor : public QObject
{
    Q_OBJECT

private slots:

    void toQColor_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("low byte is red") << int(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("middle byte is green") << int(0x00FF00) << QColor(0, 255, 0);
        QTest::newRow("high byte is blue") << int(0xFF0000) << QColor(0, 0, 255);
        QTest::newRow("silver") << int(clSilver) << QColor(192, 192, 192);
        // Three different bytes reveal any swap: 0x56 is the low byte and so red, 0x34 is green
        // and 0x12 is blue.
        QTest::newRow("mixed bytes") << int(0x123456) << QColor(0x56, 0x34, 0x12);
        QTest::newRow("button face from the classic scheme") << int(clBtnFace) << Classic::ButtonFace;
        QTest::newRow("button text from the classic scheme") << int(clBtnText) << Classic::ButtonText;
        QTest::newRow("button shadow from the classic scheme") << int(clBtnShadow) << Classic::ButtonShadow;
        QTest::newRow("button highlight from the classic scheme") << int(clBtnHighlight) << Classic::ButtonHighlight;
        QTest::newRow("3D dark shadow from the classic scheme") << int(cl3DDkShadow) << Classic::DarkShadow;
        QTest::newRow("3D light from the classic scheme") << int(cl3DLight) << Classic::Light3D;
        QTest::newRow("window from the classic scheme") << int(clWindow) << Classic::Window;
        QTest::newRow("window text from the classic scheme") << int(clWindowText) << Classic::WindowText;
        QTest::newRow("window frame from the classic scheme") << int(clWindowFrame) << Classic::WindowFrame;
        QTest::newRow("gray text is the disabled text") << int(clGrayText) << Classic::GrayText;
        // The cast to int makes this value negative, as clBtnFace is. The low byte, 0x0F, is the
        // index.
        QTest::newRow("written as the file writes button face") << int(0x8000000F) << Classic::ButtonFace;
        // SystemColor builds the colour from a bare index, so entries without a cl constant in
        // this table can be tested too.
        QTest::newRow("caption text") << int(SystemColor(COLOR_CAPTIONTEXT)) << QColor(255, 255, 255);
        // An index without an entry must still give a colour rather than fail.
        QTest::newRow("an index beyond the scheme is black") << int(SystemColor(60)) << QColor(0, 0, 0);
    }

    void toQColor()
    {
        QFETCH(int, color);
        QFETCH(QColor, expected);
        QCOMPARE(ColorToQColor(TColor(color)), expected);
    }

    void systemColorIgnoresThePalette()
    {
        // The palette belongs to the whole application, so it is kept here and put back at the end
        // for the tests that follow.
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        // If the lookup read the palette, the button face would come out as this dark grey.
        dark.setColor(QPalette::All, QPalette::Button, QColor(40, 40, 40));
        dark.setColor(QPalette::All, QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::All, QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        QCOMPARE(ColorToQColor(clBtnFace), Classic::ButtonFace);
        QCOMPARE(ColorToQColor(clWindowText), Classic::WindowText);
        QCOMPARE(ColorToQColor(clWindowFrame), Classic::WindowFrame);
        QApplication::setPalette(before);
    }

    void rgbAndBack()
    {
        // The arguments come in the order red, green, blue, but the first goes into the low byte,
        // so 0x12, 0x34, 0x56 reads as 0x563412.
        QCOMPARE(RGB(0x12, 0x34, 0x56), TColor(0x563412));
        QCOMPARE(QColorToColor(QColor(0x12, 0x34, 0x56)), TColor(0x563412));
        // A system colour is told apart by its value alone, so plain white must not be taken for
        // one.
        QVERIFY(IsSystemColor(clBtnFace));
        QVERIFY(!IsSystemColor(clWhite));
        QVERIFY(clBtnFace < 0); // stored as the file's signed 32-bit integer
    }
};

QTEST_MAIN(tst_TColor)
#include "tst_tcolor.moc"
