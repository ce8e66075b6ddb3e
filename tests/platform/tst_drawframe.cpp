#include "drawframe.h"
#include "drawtext.h"
#include "embossedreference.h"
#include "classiccolors.h"
#include "tcanvas.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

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
        QTest::newRow("inactive is drawn raised") << (DFCS_BUTTONPUSH | DFCS_INACTIVE) << Classic::ButtonHighlight
                                                  << Classic::DarkShadow << Classic::Light3D << Classic::ButtonShadow;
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

        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TRect rect{0, 0, 20, 10};
        QVERIFY(DrawFrameControl(canvas, rect, DFC_BUTTON, state | DFCS_ADJUSTRECT));
        painter.end();

        QCOMPARE(rect, (TRect{2, 2, 18, 8}));
        QCOMPARE(image.pixelColor(0, 0), outerTopLeft);
        QCOMPARE(image.pixelColor(10, 0), outerTopLeft);
        QCOMPARE(image.pixelColor(0, 5), outerTopLeft);
        QCOMPARE(image.pixelColor(19, 9), outerBottomRight);
        QCOMPARE(image.pixelColor(19, 0), outerBottomRight); // the top-right corner is the right side's
        QCOMPARE(image.pixelColor(0, 9), outerBottomRight); // the bottom-left corner is the bottom's
        QCOMPARE(image.pixelColor(1, 1), innerTopLeft);
        QCOMPARE(image.pixelColor(18, 8), innerBottomRight);
        QCOMPARE(image.pixelColor(10, 5), Classic::ButtonFace);
    }

    void withoutAdjustTheRectangleStays()
    {
        QImage image(20, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TRect rect{0, 0, 20, 10};
        DrawFrameControl(canvas, rect, DFC_BUTTON, DFCS_BUTTONPUSH);
        QCOMPARE(rect, (TRect{0, 0, 20, 10}));
        QVERIFY(!DrawFrameControl(canvas, rect, 3, 0));
    }

    void disabledTextIsEmbossed()
    {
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
        TColor colourAfter = 0;
        const QImage embossed = canvasImage([&](TCanvas &canvas) {
            DrawDisabledText(canvas, 5, 5, QStringLiteral("I&"));
            colourAfter = canvas.Font().Color();
        });
        const QImage expected = canvasImage([](TCanvas &canvas) {
            DrawEmbossedReference(canvas, QStringLiteral("I&"), {5, 5, 60, 40}, DT_NOPREFIX);
        });
        QCOMPARE(embossed, expected);
        QCOMPARE(colourAfter, clRed);
    }
};

QTEST_MAIN(tst_DrawFrame)
#include "tst_drawframe.moc"
