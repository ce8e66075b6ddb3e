#include "pinnedpalette.h"
#include "tcolor.h"

#include <QTest>

class tst_TColor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Pinned::Apply(); }

    void toQColor_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("low byte is red") << int(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("middle byte is green") << int(0x00FF00) << QColor(0, 255, 0);
        QTest::newRow("high byte is blue") << int(0xFF0000) << QColor(0, 0, 255);
        QTest::newRow("silver") << int(clSilver) << QColor(192, 192, 192);
        QTest::newRow("mixed bytes") << int(0x123456) << QColor(0x56, 0x34, 0x12);
        QTest::newRow("button face from palette") << int(clBtnFace) << Pinned::ButtonFace;
        QTest::newRow("button text from palette") << int(clBtnText) << Pinned::ButtonText;
        QTest::newRow("button shadow from palette") << int(clBtnShadow) << Pinned::ButtonShadow;
        QTest::newRow("button highlight from palette") << int(clBtnHighlight) << Pinned::ButtonHighlight;
        QTest::newRow("3D dark shadow from palette") << int(cl3DDkShadow) << Pinned::DarkShadow;
        QTest::newRow("3D light from palette") << int(cl3DLight) << Pinned::Light3D;
        QTest::newRow("window from palette") << int(clWindow) << Pinned::Window;
        QTest::newRow("window text from palette") << int(clWindowText) << Pinned::WindowText;
        QTest::newRow("window frame from palette") << int(clWindowFrame) << Pinned::WindowFrame;
        QTest::newRow("gray text is the disabled text") << int(clGrayText) << Pinned::GrayText;
        QTest::newRow("written as the file writes button face") << int(0x8000000F) << Pinned::ButtonFace;
        QTest::newRow("system index without a role is classic") << int(SystemColor(COLOR_CAPTIONTEXT))
                                                                << QColor(255, 255, 255);
    }

    void toQColor()
    {
        QFETCH(int, color);
        QFETCH(QColor, expected);
        QCOMPARE(ColorToQColor(TColor(color)), expected);
    }

    void systemColorFollowsThePalette()
    {
        QPalette dark = QApplication::palette();
        dark.setColor(QPalette::All, QPalette::Button, QColor(40, 40, 40));
        QApplication::setPalette(dark);
        QCOMPARE(ColorToQColor(clBtnFace), QColor(40, 40, 40));
        Pinned::Apply();
        QCOMPARE(ColorToQColor(clBtnFace), Pinned::ButtonFace);
    }

    void rgbAndBack()
    {
        QCOMPARE(RGB(0x12, 0x34, 0x56), TColor(0x563412));
        QCOMPARE(QColorToColor(QColor(0x12, 0x34, 0x56)), TColor(0x563412));
        QVERIFY(IsSystemColor(clBtnFace));
        QVERIFY(!IsSystemColor(clWhite));
        QVERIFY(clBtnFace < 0); // stored as the file's signed 32-bit integer
    }
};

QTEST_MAIN(tst_TColor)
#include "tst_tcolor.moc"
