// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "drawframe.h"
#include "framecheck.h"
#include "probebutton.h"
#include "classiccolors.h"
#include "snapshot.h"
#include "tcolorbutton.h"
#include "tbutton.h"
#include "tform.h"

#include <QPainter>
#include <QTest>

namespace {

// The same colours as the TColor constants given to the button in init(); a change there has to be
// made here too, since pixels are compared exactly.
const QColor Face(255, 255, 0); // clYellow
const QColor Hover(0, 255, 255); // clAqua
const QColor Ink(255, 0, 0); // clRed

// The box around the pixels inside area that are not the face.
QRect captionBox(const QImage &image, const QRect &area)
{
    // Starts null and grows by one pixel at a time, so an area that is all face gives an empty
    // box.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != Face)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

// The tests work on one 80 by 30 button, whose pixels run from (0, 0) to (79, 29). Some draw a
// chosen state directly with drawState(); others bring the state about by events and look at a
// Snapshot.
class tst_TColorButton : public QObject
{
    Q_OBJECT

    TForm *m_form = nullptr;
    ProbeButton<TColorButton> *m_button = nullptr;

private slots:

    // Runs before each test function and again before each data row, so no colour, focus or hover
    // is carried over.
    void init()
    {
        m_form = new TForm;
        m_form->SetClientSize(200, 100);
        m_button = new ProbeButton<TColorButton>(m_form);
        m_button->SetBounds(10, 10, 80, 30);
        m_button->SetBackColor(clYellow);
        m_button->SetHoverColor(clAqua);
        m_button->SetForeColor(clRed);
        m_button->SetCaption(QStringLiteral("Ok"));
        m_button->Font().SetHeight(-14);
    }

    void cleanup() { m_form->Free(); }

    void defaults()
    {
        // A button of its own, without a parent, because the shared one already had its colours
        // changed in init().
        TColorButton button(nullptr);
        QCOMPARE(button.BackColor(), clBtnFace);
        QCOMPARE(button.ForeColor(), clBtnText);
        QCOMPARE(button.HoverColor(), clBtnFace);
        QCOMPARE(button.SavedBackColor(), 0);
    }

    void raisedFace()
    {
        const QImage image = m_button->drawState(0, false);
        // Two nested rings, each one pixel wide, lit from the top left. They leave a face of 76 by
        // 26 pixels, from (2, 2) to (77, 27).
        CompareRing(image, QRect(0, 0, 80, 30), Classic::ButtonHighlight, Classic::DarkShadow);
        CompareRing(image, QRect(1, 1, 78, 28), Classic::Light3D, Classic::ButtonShadow);
        QCOMPARE(image.pixelColor(0, 0), Classic::ButtonHighlight);
        QCOMPARE(image.pixelColor(79, 29), Classic::DarkShadow);
        QCOMPARE(image.pixelColor(1, 1), Classic::Light3D);
        QCOMPARE(image.pixelColor(78, 28), Classic::ButtonShadow);
        QCOMPARE(image.pixelColor(2, 2), Face);
        QCOMPARE(image.pixelColor(77, 27), Face);
        // Makes sure that a caption was drawn at all; the tests comparing caption boxes would
        // otherwise compare empty ones.
        QVERIFY(!captionBox(image, QRect(2, 2, 76, 26)).isEmpty());
    }

    void pressedFaceMovesOnePixel()
    {
        const QImage up = m_button->drawState(0, false);
        const QImage down = m_button->drawState(ODS_SELECTED, false);
        // A shadow rectangle instead of the raised frame, filled in button face...
        QCOMPARE(down.pixelColor(0, 0), Classic::ButtonShadow);
        QCOMPARE(down.pixelColor(0, 29), Classic::ButtonShadow);
        QCOMPARE(down.pixelColor(40, 0), Classic::ButtonShadow);
        QCOMPARE(down.pixelColor(0, 15), Classic::ButtonShadow);
        QCOMPARE(down.pixelColor(40, 1), Classic::ButtonFace);
        QCOMPARE(down.pixelColor(1, 1), Classic::ButtonFace);
        // ...and the face, moved right and down, covers its far edges.
        QCOMPARE(down.pixelColor(2, 2), Face);
        QCOMPARE(down.pixelColor(79, 29), Face);
        const QRect upCaption = captionBox(up, QRect(2, 2, 76, 26));
        // The area is two pixels larger than for the raised button, since the moved face now
        // reaches the right and bottom edges.
        const QRect downCaption = captionBox(down, QRect(2, 2, 78, 28));
        QCOMPARE(downCaption, upCaption.translated(1, 1));
    }

    void disabledCaptionIsEmbossed()
    {
        const QImage enabled = m_button->drawState(0, false);
        const QImage disabled = m_button->drawState(ODS_DISABLED, false);
        QCOMPARE(disabled.pixelColor(0, 0), Classic::ButtonHighlight); // an inactive frame is still raised
        QCOMPARE(disabled.pixelColor(2, 2), Face);
        // Smoothed glyph edges blend into the face, so colours count when close.
        auto near = [](const QColor &a, const QColor &b) {
            // The sum of the three channel differences. Face and Ink are 255 apart, far over the
            // limit of 60, so plain face is not taken for ink.
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
        };
        bool shadow = false;
        bool highlight = false;
        // Leaves out the two-pixel frame, whose shadow and highlight would satisfy the search
        // without any caption.
        for (int y = 2; y < 28; ++y) {
            for (int x = 2; x < 78; ++x) {
                shadow |= near(disabled.pixelColor(x, y), Classic::ButtonShadow);
                highlight |= near(disabled.pixelColor(x, y), Classic::ButtonHighlight);
                QVERIFY(!near(disabled.pixelColor(x, y), Ink));
            }
        }
        QVERIFY(shadow && highlight);
        // Centred by the face's size but placed from the button's corner: two
        // pixels up and left of the enabled caption; the highlight adds one.
        const QRect on = captionBox(enabled, QRect(2, 2, 76, 26));
        const QRect off = captionBox(disabled, QRect(2, 2, 76, 26));
        QCOMPARE(off.topLeft(), on.topLeft() - QPoint(2, 2));
        QCOMPARE(off.bottomRight(), on.bottomRight() - QPoint(1, 1));
    }

    // Either flag alone brings the black frame; the focus dots need both.
    void focusAndActiveFrames_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QColor>("corner");
        QTest::addColumn<bool>("dots");

        QTest::newRow("focused and active: frame and focus dots") << true << true << Classic::WindowFrame << true;
        QTest::newRow("active without focus: frame only") << true << false << Classic::WindowFrame << false;
        QTest::newRow("focused but not active: frame only") << false << true << Classic::WindowFrame << false;
        QTest::newRow("neither") << false << false << Classic::ButtonHighlight << false;
    }

    void focusAndActiveFrames()
    {
        QFETCH(bool, active);
        QFETCH(bool, focused);
        QFETCH(QColor, corner);
        QFETCH(bool, dots);
        // Focus is passed as a state bit and active as a separate argument, so the four
        // combinations need no real focus.
        const QImage image = m_button->drawState(focused ? ODS_FOCUS : 0, active);
        QCOMPARE(image.pixelColor(0, 0), corner);
        QCOMPARE(image.pixelColor(79, 29), active || focused ? Classic::WindowFrame : Classic::DarkShadow);
        if (active || focused) {
            // The black frame, and the raised frame one pixel inside it.
            CompareRing(image, QRect(0, 0, 80, 30), Classic::WindowFrame, Classic::WindowFrame);
            CompareRing(image, QRect(1, 1, 78, 28), Classic::ButtonHighlight, Classic::DarkShadow);
            // The black frame pushes both raised rings one pixel inwards, so the face starts at
            // (3, 3) instead of (2, 2).
            CompareRing(image, QRect(2, 2, 76, 26), Classic::Light3D, Classic::ButtonShadow);
        }
        // The dots are drawn by inverting what lies under them: yellow (255, 255, 0) becomes blue
        // (0, 0, 255).
        const QColor inverted(255 - Face.red(), 255 - Face.green(), 255 - Face.blue());
        QCOMPARE(image.pixelColor(4, 4), dots ? inverted : Face);
        // Pixels 4 and 6 are inverted and 5 is left alone, which tells a dotted line from a solid
        // one.
        QCOMPARE(image.pixelColor(5, 4), Face);
        QCOMPARE(image.pixelColor(6, 4), dots ? inverted : Face);
    }

    void statesReachedByEvents_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("a mouse press") << "press";
        QTest::newRow("disabled") << "disable";
        QTest::newRow("the focus") << "focus";
        // The control row: with no event the button must keep its plain raised look, so the other
        // rows' changes come from their events.
        QTest::newRow("none") << "";
    }

    // Unlike the tests using drawState(), this one checks that real events lead to the right state
    // being drawn.
    void statesReachedByEvents()
    {
        QFETCH(QString, event);
        TButton other(m_form); // holds the focus, so only the event under test gives it to the button
        other.SetBounds(100, 10, 50, 30);
        m_form->Show();
        // Keyboard focus only takes effect in an active window, so this wait comes before the
        // focus is placed.
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        other.SetFocus();
        QTRY_VERIFY(other.Focused());
        // Taken while the other button has the focus; the later picture is measured against it.
        const QImage before = Snapshot(m_button);
        if (event == QLatin1String("press"))
            QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(40, 15));
        else if (event == QLatin1String("disable"))
            m_button->SetEnabled(false);
        else if (event == QLatin1String("focus"))
            m_button->SetFocus();
        // The mouse button is still held here. It is released only after the checks, as the
        // release would end the pressed look.
        const QImage image = Snapshot(m_button);
        if (event == QLatin1String("press")) {
            // Focused by the press: the black frame, the shadow rectangle inside
            // it and the face moved one pixel right and down.
            CompareRing(image, QRect(0, 0, 80, 30), Classic::WindowFrame, Classic::WindowFrame);
            QCOMPARE(image.pixelColor(40, 1), Classic::ButtonShadow);
            QCOMPARE(image.pixelColor(1, 15), Classic::ButtonShadow);
            QCOMPARE(image.pixelColor(2, 15), Classic::ButtonFace);
            QCOMPARE(image.pixelColor(3, 15), Face);
            // Inside the focus dots, the caption has moved with the face.
            QCOMPARE(captionBox(image, QRect(6, 6, 68, 18)), captionBox(before, QRect(5, 5, 68, 18)).translated(1, 1));
            QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(40, 15));
        } else if (event == QLatin1String("disable")) {
            CompareRing(image, QRect(0, 0, 80, 30), Classic::ButtonHighlight, Classic::DarkShadow);
            // The ring alone is the same as for an enabled button, so the picture as a whole has
            // to differ too.
            QVERIFY(image != before);
            bool ink = false;
            for (int y = 2; y < 28; ++y) {
                for (int x = 2; x < 78; ++x)
                    ink |= image.pixelColor(x, y) == Ink;
            }
            QVERIFY(!ink); // the caption is embossed, not in its colour
        } else if (event == QLatin1String("focus")) {
            CompareRing(image, QRect(0, 0, 80, 30), Classic::WindowFrame, Classic::WindowFrame);
            CompareRing(image, QRect(1, 1, 78, 28), Classic::ButtonHighlight, Classic::DarkShadow);
            const QColor inverted(255 - Face.red(), 255 - Face.green(), 255 - Face.blue());
            QCOMPARE(image.pixelColor(4, 4), inverted); // the focus dots
        } else {
            CompareRing(image, QRect(0, 0, 80, 30), Classic::ButtonHighlight, Classic::DarkShadow);
            QCOMPARE(image.pixelColor(4, 4), Face);
        }
    }

    // Entering stores the current back colour and shows the hover colour in its place; leaving
    // puts the stored one back.
    void hoverShowsAndRestores()
    {
        m_form->Show();
        // Sent by hand, so the test does not depend on where the real pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(m_button, &enter);
        QCOMPARE(m_button->BackColor(), clAqua);
        QCOMPARE(m_button->SavedBackColor(), clYellow);
        QCOMPARE(Snapshot(m_button).pixelColor(5, 5), Hover);

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_button, &leave);
        QCOMPARE(m_button->BackColor(), clYellow);
        QCOMPARE(Snapshot(m_button).pixelColor(5, 5), Face);

        // A colour set while the mouse is over the button gives way on leaving.
        QCoreApplication::sendEvent(m_button, &enter);
        // The stored yellow is not touched by this, so leaving brings back yellow and not red.
        m_button->SetBackColor(clRed);
        QCoreApplication::sendEvent(m_button, &leave);
        QCOMPARE(m_button->BackColor(), clYellow);
    }

    void sameColourDoesNotRepaint()
    {
        m_form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        // The first paint has to be over before counting, or it would be taken for one caused by
        // the setters.
        QTRY_VERIFY(m_button->paints > 0);
        const int before = m_button->paints;
        // These are the values set in init(), so none of the three calls may ask for a repaint.
        m_button->SetBackColor(clYellow);
        m_button->SetForeColor(clRed);
        m_button->SetHoverColor(clAqua);
        // Repaints are queued, so pending events are handled before the count is compared; a
        // needless one would show up here.
        QCoreApplication::processEvents();
        QCOMPARE(m_button->paints, before);
        // A real change must raise the count, which proves that the counter would have noticed a
        // repaint above.
        m_button->SetForeColor(clBlue);
        QTRY_VERIFY(m_button->paints > before);
    }

    void defaultButtonIsActive()
    {
        m_button->SetDefault(true);
        m_form->Show();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        // Being the default button makes it active without a call to SetFocus, and its corner
        // turns from highlight to the black frame.
        QVERIFY(m_button->Active());
        QCOMPARE(Snapshot(m_button).pixelColor(0, 0), Classic::WindowFrame);
    }
};

// Widgets are shown and painted, so a full QApplication is needed.
QTEST_MAIN(tst_TColorButton)
#include "tst_tcolorbutton.moc"
