// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "classiccolors.h"
#include "testpaths.h"
#include "drawframe.h"
#include "drawtext.h"
#include "framecheck.h"
#include "probebutton.h"
#include "snapshot.h"
#include "tapplication.h"
#include "tform.h"
#include "tglyphcache.h"
#include "ttbitbtn.h"

#include <QPainter>
#include <QTest>

namespace {

// The name is appended to the fixture directory as it stands, so it must include the extension.
TBitmap fixture(const char *name)
{
    return TBitmap(QImage(TestPath("FIXTURES", "/") + QLatin1String(name)));
}

// A solid glyph of one cell, easy to find on the face.
TBitmap solidGlyph(int size, TColor colour)
{
    TBitmap glyph(size, size);
    glyph.FillRect({0, 0, size, size}, colour);
    // Set by hand because a bitmap's transparent colour otherwise comes from its bottom-left
    // pixel, as kinds() checks. In a solid square that is the fill colour, and the whole glyph
    // would vanish.
    glyph.SetTransparentColor(clOlive);
    return glyph;
}

// The box of the pixels of one colour.
QRect boxOf(const QImage &image, const QColor &colour)
{
    // Uniting a null QRect with another gives the other, so the first hit starts the box. Without
    // a hit the result stays empty, which the hot test relies on. Hits from (2, 10) to (11, 19)
    // give a 10 by 10 box at (2, 10).
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// A form whose design sets a caption before the kind, as a stored form is read.
class DesignedForm : public TForm
{
public:
    // The order matters: SetKind has to run before AfterConstruction, while the form still counts
    // as being read, or the kind's caption would replace the one set just before.
    DesignedForm()
    {
        button = new TTBitBtn(this);
        button->SetCaption(QStringLiteral("Zavřít"));
        button->SetKind(bkOK);
        AfterConstruction();
    }
    TTBitBtn *button;
};

} // namespace

// The buttons share state across the process: the kinds' bitmaps and the picture cache, which
// exists only while some glyph does. A test that left a button or glyph alive would break
// glyphCacheLifetime(), which starts by expecting no cache.
class tst_TTBitBtn : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once, after the last test, so the kinds' bitmaps can serve all the rows
    // before they are freed.
    void cleanupTestCase() { TTBitBtn::FreeKindGlyphs(); }

    void placeGlyphAndText_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("room"); // the client's extent along the layout beyond glyph and text
        QTest::addColumn<bool>("glyph");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("glyphAt"); // along the layout, from the client's edge
        QTest::addColumn<bool>("glyphAfterText"); // the text's extent is added to glyphAt
        QTest::addColumn<int>("textAt");

        // An 18-pixel glyph; the text's extent T is measured, and the client is
        // 18 + T + room long on the layout's axis, so the expected places are
        // numbers.
        const int L = blGlyphLeft, R = blGlyphRight, T = blGlyphTop, B = blGlyphBottom;
        // 31 / 3 = 10 is both margin and spacing, so the glyph is at 10 and the text at 10 + 18 +
        // 10 = 38. The pixel left over stays at the far edge.
        QTest::newRow("left, both computed: a third of the room each") << L << -1 << -1 << 31 << true << "Ok" << false
                                                                       << 10 << false << 38;
        // The rest is 31 - 4 = 27, and (27 + 1) / 2 = 14 is the margin. The text follows at 14 +
        // 18 + 4 = 36.
        QTest::newRow("left, spacing given: half the rest, rounded up") << L << -1 << 4 << 31 << true << "Ok" << false
                                                                        << 14 << false << 36;
        // The rest is 31 - 5 = 26, half of it 13, so the text is at 5 + 18 + 13 = 36.
        QTest::newRow("left, margin given: spacing halves the rest") << L << 5 << -1 << 31 << true << "Ok" << false << 5
                                                                     << false << 36;
        QTest::newRow("left, both given") << L << 3 << 2 << 31 << true << "Ok" << false << 3 << false << 23;
        QTest::newRow("left, margin 0 against the edge") << L << 0 << 4 << 31 << true << "Ok" << false << 0 << false << 22;
        // The margin of 10 now counts from the right edge. The glyph starts at T + 18 + 31 - 10 -
        // 18 = T + 21, and the text 10 before it at 11, so the odd pixel ends up at the left.
        QTest::newRow("right, both computed") << R << -1 << -1 << 31 << true << "Ok" << false << 21 << true << 11;
        QTest::newRow("right to left swaps left for right") << L << -1 << -1 << 31 << true << "Ok" << true << 21 << true
                                                            << 11;
        QTest::newRow("right to left swaps right for left") << R << -1 << -1 << 31 << true << "Ok" << true << 10 << false
                                                            << 38;
        // -7 / 3 is -2 in C++, where rounding down would give -3. Margin and spacing are both -2,
        // which puts the text at -2 + 18 - 2 = 14, overlapping the glyph.
        QTest::newRow("too little room truncates toward zero") << L << -1 << -1 << -7 << true << "Ok" << false << -2
                                                               << false << 14;
        // The rest is -8 - 4 = -12, and (-12 + 1) / 2 truncates to -5. The text is at -5 + 18 + 4
        // = 17.
        QTest::newRow("too little room, spacing given") << L << -1 << 4 << -8 << true << "Ok" << false << -5 << false << 17;
        // The rest is -9 - 2 = -11, half of it truncated is -5, and the text is at 2 + 18 - 5 =
        // 15.
        QTest::newRow("too little room, margin given") << L << 2 << -1 << -9 << true << "Ok" << false << 2 << false << 15;
        // The spacing of 4 is dropped when either part is missing. What remains is (31 + 1) / 2 =
        // 16 for the glyph, with the empty text right behind it at 16 + 18 = 34.
        QTest::newRow("no caption: no spacing, the glyph centred") << L << -1 << 4 << 31 << true << "" << false << 16
                                                                   << false << 34;
        QTest::newRow("no glyph: no spacing, the caption centred") << L << -1 << 4 << 31 << false << "Ok" << false << 16
                                                                   << false << 16;
        QTest::newRow("top, both computed") << T << -1 << -1 << 31 << true << "Ok" << false << 10 << false << 38;
        // The margin is 14 as in the left case, counted from the bottom: the glyph is at T + 31 -
        // 14 = T + 17 and the text 4 above it, at 13.
        QTest::newRow("bottom, spacing given") << B << -1 << 4 << 31 << true << "Ok" << false << 17 << true << 13;
        QTest::newRow("top is not swapped by right to left") << T << 0 << 0 << 31 << true << "Ok" << true << 0 << false
                                                             << 18;
    }

    void placeGlyphAndText()
    {
        QFETCH(int, layout);
        QFETCH(int, margin);
        QFETCH(int, spacing);
        QFETCH(int, room);
        QFETCH(bool, glyph);
        QFETCH(QString, caption);
        QFETCH(bool, rightToLeft);
        QFETCH(int, glyphAt);
        QFETCH(bool, glyphAfterText);
        QFETCH(int, textAt);

        // Without a bitmap the holder stands for a button with no glyph, whose extent counts as 0
        // below.
        TButtonGlyph holder;
        if (glyph) {
            const TBitmap bitmap = solidGlyph(18, clRed);
            holder.AssignBitmap(&bitmap);
        }
        TCanvas canvas;
        canvas.Font().SetName(QStringLiteral("Verdana"));
        canvas.Font().SetHeight(-14);
        // DT_CALCRECT draws nothing and only fits the rectangle to the text. The real extent
        // depends on the fonts installed, which is why the rows hold offsets and not absolute
        // places.
        TRect measured{0, 0, 1000, 0};
        if (!caption.isEmpty())
            DrawText(canvas, caption, measured, DT_CALCRECT);
        const int tx = caption.isEmpty() ? 0 : measured.Width();
        const int ty = caption.isEmpty() ? 0 : measured.Height();
        const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
        const int extent = (glyph ? 18 : 0) + (horizontal ? tx : ty) + room;
        // The client starts at (2, 3) and not at the origin, so a placement that forgot to add the
        // client's corner would fail.
        const TRect client = horizontal ? TRect{2, 3, 2 + extent, 3 + 40} : TRect{2, 3, 2 + 100, 3 + extent};

        // The reading direction travels as the DT_RIGHT flag. It swaps left and right only, as the
        // row for the top layout shows.
        const TGlyphPlacement placed = holder.PlaceGlyphAndText(canvas, client, caption, TButtonLayout(layout), margin,
                                                                spacing, rightToLeft ? DT_RIGHT : 0);
        const int along = glyphAt + (glyphAfterText ? (horizontal ? tx : ty) : 0);
        // Across the layout both are centred, an odd pixel going after them.
        const int glyphAcross = ((horizontal ? 40 : 100) - (glyph ? 18 : 0) + 1) / 2;
        // The + 1 puts the odd pixel in front: a text 17 high in a client 40 high starts at (40 -
        // 17 + 1) / 2 = 12 and leaves 11 after it.
        const int textAcross = ((horizontal ? 40 : 100) - (horizontal ? ty : tx) + 1) / 2;
        if (horizontal) {
            QCOMPARE(placed.GlyphPos, QPoint(2 + along, 3 + glyphAcross));
            QCOMPARE(placed.TextBounds, (TRect{2 + textAt, 3 + textAcross, 2 + textAt + tx, 3 + textAcross + ty}));
        } else {
            QCOMPARE(placed.GlyphPos, QPoint(2 + glyphAcross, 3 + along));
            QCOMPARE(placed.TextBounds, (TRect{2 + textAcross, 3 + textAt, 2 + textAcross + tx, 3 + textAt + ty}));
        }
    }

    // The glyph is a strip of square cells, so its width is cells times cell size: 5 * 18 = 90 for
    // OK, 2 * 19 = 38 for All. All is the only kind here with 19-pixel cells, which
    // glyphCacheLifetime() uses to get a second list.
    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("modalResult");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<bool>("isCancel");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("cellSize");

        QTest::newRow("OK") << int(bkOK) << "OK" << 1 << true << false << 5 << 18;
        QTest::newRow("Cancel") << int(bkCancel) << "Cancel" << 2 << false << true << 5 << 18;
        QTest::newRow("Help") << int(bkHelp) << "&Help" << 0 << false << false << 2 << 18;
        QTest::newRow("Yes") << int(bkYes) << "&Yes" << 6 << true << false << 5 << 18;
        QTest::newRow("No") << int(bkNo) << "&No" << 7 << false << true << 2 << 18;
        QTest::newRow("Close") << int(bkClose) << "&Close" << 0 << false << false << 2 << 18;
        QTest::newRow("Abort") << int(bkAbort) << "Abort" << 3 << false << false << 2 << 18;
        QTest::newRow("Retry") << int(bkRetry) << "&Retry" << 4 << false << false << 2 << 18;
        QTest::newRow("Ignore") << int(bkIgnore) << "&Ignore" << 5 << false << false << 2 << 18;
        QTest::newRow("All") << int(bkAll) << "&All" << 8 << false << false << 2 << 19;
    }

    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(int, modalResult);
        QFETCH(bool, isDefault);
        QFETCH(bool, isCancel);
        QFETCH(int, cells);
        QFETCH(int, cellSize);

        TWinControl parent(nullptr);
        // Declared after its parent and so destroyed before it. The other way round, the parent
        // would try to delete a child that lives on the stack.
        TTBitBtn button(&parent);
        button.SetKind(TBitBtnKind(kind));
        QCOMPARE(int(button.Kind()), kind);
        QCOMPARE(button.Caption(), caption);
        QCOMPARE(button.ModalResult(), modalResult);
        QCOMPARE(button.Default(), isDefault);
        QCOMPARE(button.Cancel(), isCancel);
        QCOMPARE(button.NumGlyphs(), cells);
        QCOMPARE(button.Glyph().Width(), cells * cellSize);
        QCOMPARE(button.Glyph().Height(), cellSize);
        QCOMPARE(button.Glyph().TransparentColor(), clOlive); // the bottom-left pixel
        QCOMPARE(button.GlyphHolder().MaskColor(), clOlive);
    }

    void kindTurnsCustom_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("default changed") << "default";
        QTest::newRow("cancel changed") << "cancel";
        QTest::newRow("modal result changed") << "modal";
        QTest::newRow("glyph set by the user") << "glyph";
    }

    void kindTurnsCustom()
    {
        QFETCH(QString, change);
        TWinControl parent(nullptr);
        TTBitBtn button(&parent);
        button.SetKind(bkOK);
        QCOMPARE(button.Kind(), bkOK);
        // Each change has to differ from what bkOK sets, which is default on, cancel off and modal
        // result 1.
        if (change == QLatin1String("default"))
            button.SetDefault(false);
        else if (change == QLatin1String("cancel"))
            button.SetCancel(true);
        else if (change == QLatin1String("modal"))
            button.SetModalResult(2);
        else
            button.SetGlyph(solidGlyph(16, clRed));
        QCOMPARE(button.Kind(), bkCustom);
        QCOMPARE(button.Caption(), QStringLiteral("OK")); // nothing else changes
    }

    void kindWhileReadingKeepsTheCaption()
    {
        DesignedForm *form = Application()->CreateForm<DesignedForm>();
        QCOMPARE(form->button->Caption(), QStringLiteral("Zavřít"));
        // Only the caption is held back during reading; the kind's modal result is applied all the
        // same.
        QCOMPARE(form->button->ModalResult(), 1);
        form->button->SetKind(bkCancel); // read: the kind's caption now
        QCOMPARE(form->button->Caption(), QStringLiteral("Cancel"));
        form->Free();
    }

    // The count is taken from width / height if that divides evenly and gives at most five. An
    // invalid QVariant means that the count is left as the bitmap set it.
    void numGlyphs_data()
    {
        QTest::addColumn<QSize>("bitmap");
        QTest::addColumn<QVariant>("set"); // then NumGlyphs set to this, when given
        QTest::addColumn<int>("cells");

        QTest::newRow("90×18 is five cells") << QSize(90, 18) << QVariant() << 5;
        QTest::newRow("108×18 is six: one") << QSize(108, 18) << QVariant() << 1;
        QTest::newRow("40×18 is no multiple: unchanged") << QSize(40, 18) << QVariant() << 1;
        // The bitmap itself gives 36 / 18 = 2. A count set by hand is cut to 5 without regard to
        // the width, whereas 0 and negative numbers leave the 2 in place.
        QTest::newRow("7 is kept to 5") << QSize(36, 18) << QVariant(7) << 5;
        QTest::newRow("0 is ignored") << QSize(36, 18) << QVariant(0) << 2;
        QTest::newRow("a negative count is ignored") << QSize(36, 18) << QVariant(-3) << 2;
    }

    void numGlyphs()
    {
        QFETCH(QSize, bitmap);
        QFETCH(QVariant, set);
        QFETCH(int, cells);
        TWinControl parent(nullptr);
        TTBitBtn button(&parent);
        TBitmap glyph(bitmap.width(), bitmap.height());
        button.SetGlyph(glyph);
        if (set.isValid())
            button.SetNumGlyphs(set.toInt());
        QCOMPARE(button.NumGlyphs(), cells);
    }

    void statePictures()
    {
        TWinControl parent(nullptr);
        TTBitBtn two(&parent);
        two.SetKind(bkHelp); // two cells
        TButtonGlyph &glyph = two.GlyphHolder();
        const int up = glyph.ImageForState(gsUp);
        QCOMPARE(glyph.ImageForState(gsDown), up); // down is up with two cells
        const int hot = glyph.ImageForState(gsHot);
        QVERIFY(hot != up); // the up cell, kept in a slot of its own
        // The slots differ but the pixels are equal, so with two cells the hot picture costs a
        // second slot and changes nothing on screen.
        QCOMPARE(glyph.CachedList()->Image(hot), glyph.CachedList()->Image(up));
        QCOMPARE(glyph.ImageForState(gsUp), up); // made once

        TTBitBtn five(&parent);
        five.SetKind(bkOK);
        TButtonGlyph &okGlyph = five.GlyphHolder();
        const int okHot = okGlyph.ImageForState(gsHot);
        const int okUp = okGlyph.ImageForState(gsUp);
        QVERIFY(okGlyph.CachedList()->Image(okHot) != okGlyph.CachedList()->Image(okUp)); // its own fifth cell
        // Both kinds have 18-pixel cells, so two separate buttons end up in the same list.
        QCOMPARE(okGlyph.CachedList(), glyph.CachedList()); // one list per size
    }

    void disabledPictures_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one cell: the dark parts embossed") << "one_cell.bmp" << "one_cell_disabled.bmp";
        QTest::newRow("the bitmap's own cell, recoloured") << "two_cells.bmp" << "two_cells_disabled.bmp";
    }

    void disabledPictures()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        TButtonGlyph glyph;
        // The pointer from qPrintable belongs to a temporary that lives to the end of this
        // statement, long enough for the call but not to be stored.
        const TBitmap bitmap = fixture(qPrintable(source));
        glyph.AssignBitmap(&bitmap);
        const int index = glyph.ImageForState(gsDisabled);
        QVERIFY(index >= 0);
        const QImage want = fixture(qPrintable(expected)).Image();
        // One pixel larger on each side, with the drawing at (1, 1). The sentinel border shows
        // whether anything was drawn outside the picture's own area.
        QImage image(want.width() + 2, want.height() + 2, QImage::Format_RGB32);
        image.fill(Classic::Sentinel);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        glyph.CachedList()->Draw(canvas, 1, 1, index, false, clBtnFace);
        painter.end();
        // QImage's comparison also looks at the format, so the expected picture is converted to
        // that of the canvas first.
        QCOMPARE(image.copy(1, 1, want.width(), want.height()), want.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(image.pixelColor(0, 0), Classic::Sentinel);
    }

    // The glyph's place reveals the face. From 2 to 28 the face is 26 high, and 2 + (26 - 10) / 2
    // = 10 is the glyph's top. The margin of 0 makes the glyph's left the face's left.
    void paintButton_data()
    {
        QTest::addColumn<unsigned>("state");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QColor>("corner");
        QTest::addColumn<QPoint>("glyphAt"); // a 10-pixel glyph at margin 0 shows where the face was laid out
        QTest::addColumn<bool>("dots");

        // The face is (2, 2, 78, 28) inside the raised frame, centring the glyph at top 10.
        QTest::newRow("up") << 0u << false << Classic::ButtonHighlight << QPoint(2, 10) << false;
        // The numbers fit a face of (1, 1, 79, 29) moved by one pixel: left 1 + 1 = 2, top 2 + (28
        // - 10) / 2 = 11. Moving the raised face instead would put the left at 3.
        QTest::newRow("down: shadow rectangle, face one pixel on") << unsigned(ODS_SELECTED) << false
                                                                  << Classic::ButtonShadow << QPoint(2, 11) << false;
        QTest::newRow("disabled: the frame stays raised") << unsigned(ODS_DISABLED) << false
                                                         << Classic::ButtonHighlight << QPoint(2, 10) << false;
        QTest::newRow("active: the face as if no frame were drawn") << 0u << true << Classic::WindowFrame
                                                                   << QPoint(1, 10) << false;
        // The frame has moved in by one pixel and the face with it, to (3, 3, 77, 27): the left
        // becomes 3, while the top stays 3 + (24 - 10) / 2 = 10.
        QTest::newRow("focused, not active: inside the frame") << unsigned(ODS_FOCUS) << false << Classic::WindowFrame
                                                              << QPoint(3, 10) << false;
        QTest::newRow("active and focused: the focus dots") << unsigned(ODS_FOCUS) << true << Classic::WindowFrame
                                                           << QPoint(1, 10) << true;
        QTest::newRow("active and down") << unsigned(ODS_SELECTED) << true << Classic::WindowFrame << QPoint(2, 11)
                                         << false;
    }

    void paintButton()
    {
        QFETCH(unsigned, state);
        QFETCH(bool, active);
        QFETCH(QColor, corner);
        QFETCH(QPoint, glyphAt);
        QFETCH(bool, dots);

        TWinControl parent(nullptr);
        ProbeButton<TTBitBtn> button(&parent);
        button.SetBounds(0, 0, 80, 30);
        button.SetGlyph(solidGlyph(10, clRed));
        button.SetMargin(0);
        // The button's own property is kept in step with the state flag, so the two can't
        // contradict each other during the drawing.
        button.SetEnabled(!(state & ODS_DISABLED));
        const QImage image = button.drawState(state, active);

        QCOMPARE(image.pixelColor(0, 0), corner);
        // Either condition puts a window-frame ring round the whole button. Only otherwise does
        // the raised frame begin at the outer edge, which is why its two rings are compared in the
        // other branch.
        if (active || (state & ODS_FOCUS)) {
            CompareRing(image, QRect(0, 0, 80, 30), Classic::WindowFrame, Classic::WindowFrame);
            if (!(state & ODS_SELECTED))
                QCOMPARE(image.pixelColor(40, 1), Classic::ButtonHighlight); // the raised frame inside it
        } else if (!(state & ODS_SELECTED)) {
            CompareRing(image, QRect(0, 0, 80, 30), Classic::ButtonHighlight, Classic::DarkShadow);
            CompareRing(image, QRect(1, 1, 78, 28), Classic::Light3D, Classic::ButtonShadow);
        }
        // The glyph's left edge shows where the face was laid out; vertically it
        // is centred in the same rectangle.
        const QRect glyph = boxOf(image, state & ODS_DISABLED ? Classic::ButtonShadow : QColor(255, 0, 0));
        if (state & ODS_DISABLED) {
            // The frame uses the same shadow colour along its right and bottom edges, so the box
            // found covers more than the glyph. No exact size or place can be asked for here.
            QVERIFY(glyph.width() >= 10); // the embossed square
        } else {
            QCOMPARE(glyph.size(), QSize(10, 10));
            QCOMPARE(glyph.topLeft(), glyphAt);
        }
        // This point is above the glyph, whose top is at 10 or 11, and inside the frame. A colour
        // other than the face's must therefore come from the focus dots.
        const QColor dot = image.pixelColor(4, 4);
        QCOMPARE(dot != Classic::ButtonFace, dots);
    }

    void hotShowsTheFifthCellWhileTheMouseIsOver()
    {
        TForm form;
        form.SetClientSize(200, 100);
        auto *button = new ProbeButton<TTBitBtn>(&form);
        button->SetBounds(10, 10, 90, 40);
        button->SetKind(bkOK);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The first paint may come after the window counts as exposed, so it is awaited before the
        // pictures are compared.
        QTRY_VERIFY(button->paints > 0);
        const QImage up = Snapshot(button);
        const QColor lime(0, 255, 0); // only the hot cell's tick is lime
        QVERIFY(boxOf(up, lime).isEmpty());

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &enter);
        QVERIFY(button->MouseOver());
        QVERIFY(!boxOf(Snapshot(button), lime).isEmpty());
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(!button->MouseOver());
        QVERIFY(boxOf(Snapshot(button), lime).isEmpty());

        // Over and off, each shown once.
        QTest::qWait(50);
        // The baseline is read only after a pause, so repaints still pending from the steps above
        // aren't counted as a reaction to the mouse.
        const int before = button->paints;
        QCoreApplication::sendEvent(button, &enter);
        // Repaints arrive through the event loop. Waiting for this one before sending the leave
        // event keeps the two from merging into a single paint.
        QTRY_COMPARE(button->paints, before + 1);
        QCoreApplication::sendEvent(button, &leave);
        QTRY_COMPARE(button->paints, before + 2);
        // The count has already been reached here; the extra wait gives a surplus repaint time to
        // show up and fail the last check.
        QTest::qWait(50);
        QCOMPARE(button->paints, before + 2);
    }

    void clicks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("helpContext"); // on the form, 0 for none
        QTest::addColumn<int>("onClicks");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("help");

        QTest::newRow("Close closes its form, no OnClick") << int(bkClose) << 0 << 0 << true << 0;
        QTest::newRow("Help without a context clicks") << int(bkHelp) << 0 << 1 << false << 0;
        QTest::newRow("Help asks for its parents' context") << int(bkHelp) << 42 << 0 << false << 42;
        // The form has a help context here too, which shows that the context alone doesn't turn a
        // click into a help request.
        QTest::newRow("any other kind clicks") << int(bkAbort) << 42 << 1 << false << 0;
    }

    void clicks()
    {
        QFETCH(int, kind);
        QFETCH(int, helpContext);
        QFETCH(int, onClicks);
        QFETCH(bool, closes);
        QFETCH(int, help);

        TForm form;
        form.SetClientSize(200, 100);
        form.SetHelpContext(helpContext);
        auto *button = new TTBitBtn(&form);
        button->SetKind(TBitBtnKind(kind));
        int clicked = 0;
        button->OnClick = [&clicked](QObject *) { ++clicked; };
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The request list belongs to the application and may hold entries from earlier rows, so
        // only growth from this size counts. The first new entry sits at exactly this index, and
        // value() returns 0 if there is none, which fails against 42 without an out-of-range
        // access.
        const qsizetype requests = Application()->HelpRequests().size();
        button->Click();
        QCOMPARE(clicked, onClicks);
        // The form lives on the stack, so closing it has to hide it and must not delete it.
        QCOMPARE(form.isVisible(), !closes);
        if (help != 0)
            QCOMPARE(Application()->HelpRequests().value(requests), help);
        else
            QCOMPARE(Application()->HelpRequests().size(), requests);
    }

    void doubleClickIsTwoClicks()
    {
        TForm form;
        form.SetClientSize(200, 100);
        auto *button = new TTBitBtn(&form);
        button->SetBounds(10, 10, 80, 30);
        int clicked = 0;
        button->OnClick = [&clicked](QObject *) { ++clicked; };
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Through the window, as the window system delivers a double click.
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(50, 25));
        QCOMPARE(clicked, 2);
    }

    void marginBelowMinusOneIsIgnored()
    {
        TWinControl parent(nullptr);
        TTBitBtn button(&parent);
        button.SetMargin(3);
        // Values below -1 are dropped and not raised to -1, so the 3 survives. -1 itself is valid
        // and asks for a computed margin.
        button.SetMargin(-2);
        QCOMPARE(button.Margin(), 3);
        button.SetMargin(-1);
        QCOMPARE(button.Margin(), -1);
    }

    void glyphCacheLifetime()
    {
        QVERIFY(!SharedGlyphCache());
        TWinControl parent(nullptr);
        // The lambda dereferences the cache, so it may be called only while at least one glyph is
        // alive, and not after the last delete.
        auto lists = [] {
            QList<QSize> sizes;
            for (const auto &list : SharedGlyphCache()->SizeLists())
                sizes.append(QSize(list->Width(), list->Height()));
            return sizes;
        };
        auto *ok = new TTBitBtn(&parent);
        QVERIFY(SharedGlyphCache()); // made by the first glyph
        ok->SetKind(bkOK);
        QVERIFY(lists().isEmpty()); // no picture made yet
        // Pictures are made on request, and each takes the next slot of the list for its size: up
        // gets slot 0, disabled slot 1.
        ok->GlyphHolder().ImageForState(gsUp);
        ok->GlyphHolder().ImageForState(gsDisabled);
        QCOMPARE(lists(), (QList<QSize>{{18, 18}}));
        TGlyphList *list18 = ok->GlyphHolder().CachedList();
        QCOMPARE(list18->UsedCount(), 2);

        auto *all = new TTBitBtn(&parent);
        all->SetKind(bkAll);
        all->GlyphHolder().ImageForState(gsUp);
        QCOMPARE(lists(), (QList<QSize>{{18, 18}, {19, 19}}));

        // This button takes slot 2 and keeps the 18-pixel list in use. Without it, deleting ok
        // would leave that list without users, and list18 would dangle.
        auto *cancel = new TTBitBtn(&parent);
        cancel->SetKind(bkCancel);
        cancel->GlyphHolder().ImageForState(gsUp);
        QCOMPARE(list18->UsedCount(), 3);
        QCOMPARE(list18->Count(), 3);

        delete ok; // slots 0 and 1 are free again and keep their images
        QCOMPARE(list18->UsedCount(), 1);
        QCOMPARE(list18->Count(), 3);
        QVERIFY(!list18->SlotUsed().testBit(0) && !list18->SlotUsed().testBit(1) && list18->SlotUsed().testBit(2));
        // Used slots and list length are separate: the hot picture goes into freed slot 0, so two
        // slots are used while Count() stays at 3.
        cancel->GlyphHolder().ImageForState(gsHot);
        QVERIFY(list18->SlotUsed().testBit(0)); // the first free slot
        QCOMPARE(list18->Count(), 3);

        delete all; // its list is used by nobody now
        QCOMPARE(lists(), (QList<QSize>{{18, 18}}));
        // The 18-pixel list loses its last user here, so list18 must not be touched from this
        // point on.
        delete cancel;
        QVERIFY(!SharedGlyphCache()); // freed by the last glyph
    }
};

QTEST_MAIN(tst_TTBitBtn)
#include "tst_ttbitbtn.moc"
