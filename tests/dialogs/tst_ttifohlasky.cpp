// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "dialogrun.h"
#include "entrylist.h"
#include "messagedialogs.h"
#include "tapplication.h"
#include "tcanvas.h"
#include "drawtext.h"
#include "tscreen.h"
#include "ttbitbtn.h"
#include "ttcheckbox.h"
#include "ttcustomlabel.h"
#include "ttifohlaskyrozsirene.h"
#include "ttmemo.h"
#include "ttpanel.h"
#include "tttimer.h"

#include "core/exceptions.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTest>

// Lets the type of an entry's values be kept in a QVariant, the form in which QTest holds the
// columns of its test data.
Q_DECLARE_METATYPE(TDValue)

namespace {

// How the height of the client area comes about, before the button row is added: picture + 20,
// label + 20, or picture + label + 30 when one stands above the other.
enum HeightRule { PictureHeight, LabelHeight, PictureAndLabel };
// The label's top: centred on the height of the picture, or simply 10.
enum TopRule { CentredOnPicture, Ten };
// What sets the client width: the button row, picture and label side by side with 30 of margins,
// or the label alone with 20.
enum WidthRule { Row, PictureAndLabelWidth, LabelWidth };
// The label's left edge: 10, 0, or centred, either in the width the picture leaves free or in the
// whole width.
enum LeftRule { LeftTen, LeftZero, CentredBesidePicture, Centred };

// A plain red square. Size 0 gives an empty bitmap, which sizeContent() then does not pass on.
TBitmap picture(int size)
{
    TBitmap bitmap(size, size);
    bitmap.FillRect({0, 0, size, size}, clRed);
    return bitmap;
}

// Entries B1, B2 and so on, none of them the default, with modal results counted from 1, so that a
// button can be told by its caption and by its result.
QList<TDEntry> buttons(int count)
{
    QList<TDEntry> list;
    for (int i = 0; i < count; ++i)
        list.append({QStringLiteral("B%1").arg(i + 1), false, qint64(i + 1)});
    return list;
}

// A prepared dialog, freed at the end.
struct Prepared {
    // Turns null if the dialog is destroyed before the test ends, so the destructor does not free
    // it twice.
    QPointer<TTIFoHlasky> dialog;
    // Makes the plain dialog or the one with check boxes and prepares it without showing it. A
    // test can then read the layout or call the handlers directly, with no modal loop.
    explicit Prepared(const TMessageDialogParams &params, bool checkBoxes = false, TDEntryList *list = nullptr)
    {
        if (checkBoxes) {
            auto *extended = Application()->CreateForm<TTIFoHlaskyRozsirene>();
            // Has to be set before Prepare(), which lays the dialog out and must already count the
            // room for the boxes.
            extended->FCheckBoxes = list;
            dialog = extended;
        } else {
            dialog = Application()->CreateForm<TTIFoHlasky>();
        }
        dialog->Prepare(params);
    }
    // Also runs when a failed QCOMPARE returns early from the test, so no dialog is left over for
    // the next one.
    ~Prepared()
    {
        if (dialog)
            dialog->Free();
    }
};

} // namespace

// Tests the dialog in detail. Most tests fill TMessageDialogParams, let Prepared run Prepare() and
// read positions, captions and results from the hidden dialog; the countdown is then driven by
// calling the timer's handler by hand. Tests of closing and of check boxes go through the modal
// functions with WhileShown(), and failures() checks that a bad list raises before anything is
// shown.
class tst_TTIFoHlasky : public QObject
{
    Q_OBJECT

private slots:
    // Each row names the rules its layout must follow instead of pixels, as the text measures
    // differently with other fonts. Positions 0, 1 and 2 put the picture left, above and right; 3
    // shows the text alone.
    void sizeContent_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("pictureSize");   // 0: no picture
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("buttonCount");   // -1: no button list
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");

        const QString line = QStringLiteral("Jeden řádek zprávy, delší než tlačítko");
        // Six lines, meant to be higher than the 32-pixel picture, so that the label sets the
        // height.
        const QString lines = QStringLiteral("1\n2\n3\n4\n5\n6");
        const QString shortText = QStringLiteral("Ok");
        // The worked case: a 32×32 picture at the left, a button row, one line lower than the picture.
        QTest::newRow("left, picture higher, buttons") << 0 << 32 << line << 1 << int(PictureHeight) << int(CentredOnPicture)
                                                       << int(PictureAndLabelWidth) << int(LeftZero);
        QTest::newRow("left, label higher, no buttons") << 0 << 32 << lines << -1 << int(LabelHeight) << int(Ten)
                                                        << int(PictureAndLabelWidth) << int(LeftZero);
        // Four buttons ask for 4 × 85 + 10 = 350 pixels, more than the picture and a two-letter
        // message need.
        QTest::newRow("left, the row wider") << 0 << 32 << shortText << 4 << int(PictureHeight) << int(CentredOnPicture)
                                             << int(Row) << int(LeftTen);
        QTest::newRow("above") << 1 << 32 << line << 1 << int(PictureAndLabel) << int(Ten) << int(LabelWidth) << int(LeftTen);
        QTest::newRow("above, the row wider") << 1 << 32 << shortText << 3 << int(PictureAndLabel) << int(Ten) << int(Row)
                                              << int(Centred);
        QTest::newRow("right, picture higher") << 2 << 32 << line << 1 << int(PictureHeight) << int(CentredOnPicture)
                                               << int(PictureAndLabelWidth) << int(LeftTen);
        QTest::newRow("right, label higher, the row wider") << 2 << 32 << QStringLiteral("a\nb\nc\nd") << 4
                                                            << int(LabelHeight) << int(Ten) << int(Row)
                                                            << int(CentredBesidePicture);
        QTest::newRow("no picture") << 0 << 0 << line << 1 << int(LabelHeight) << int(Ten) << int(LabelWidth) << int(LeftTen);
        QTest::newRow("position 3 with a picture") << 3 << 32 << line << -1 << int(LabelHeight) << int(Ten)
                                                   << int(LabelWidth) << int(LeftTen);
        QTest::newRow("no picture, the row wider") << 3 << 0 << shortText << 2 << int(LabelHeight) << int(Ten) << int(Row)
                                                   << int(Centred);
        // The -1 values mean that no rule applies: the dialog keeps the size it was designed with.
        QTest::newRow("position 4 keeps the design") << 4 << 32 << line << 1 << -1 << -1 << -1 << -1;
    }

    // Works out the expected layout from the measured text and the rules of the data row, and
    // compares it with the prepared dialog.
    void sizeContent()
    {
        QFETCH(int, position);
        QFETCH(int, pictureSize);
        QFETCH(QString, message);
        QFETCH(int, buttonCount);
        QFETCH(int, height);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, left);

        // The parameters hold only a pointer to this bitmap, so it has to live at least as long as
        // they are used.
        const TBitmap graphic = picture(pictureSize);
        TMessageDialogParams params;
        params.Message = message;
        params.Graphic = pictureSize ? &graphic : nullptr;
        params.ImagePosition = quint8(position);
        // With -1 the list stays unset, which means no button row at all; that is not the same as
        // a list with no entries.
        if (buttonCount >= 0)
            params.Buttons = buttons(buttonCount);
        Prepared p(params);
        TTIFoHlasky *d = p.dialog;

        // The label is the message measured as DrawText measures it, at most ¾ of the screen wide.
        TCanvas canvas;
        // The division comes first and drops the remainder: a screen 1366 wide gives 341 × 3 =
        // 1023.
        TRect measured{0, 0, Screen()->Width() / 4 * 3, 0};
        DrawText(canvas, message, measured, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
        const int lw = measured.Right;
        const int lh = measured.Bottom;
        QCOMPARE(d->ILbLZprava->Width(), lw);
        QCOMPARE(d->ILbLZprava->Height(), lh);
        // Position 4: only the label was measured anew. The client keeps its 357 × 205 and the
        // picture's panel stays unaligned.
        if (height < 0) {
            QCOMPARE(d->ClientWidth(), 357);
            QCOMPARE(d->ClientHeight(), 205);
            QCOMPARE(d->IPanObrazek->Align(), alNone);
            return;
        }
        const int ih = pictureSize;
        const int iw = pictureSize;
        // Without a button list the row takes no height. Its real height is read from the panel,
        // not assumed.
        const int th = buttonCount >= 0 ? d->IPanTlacitka->Height() : 0;
        // A button is 75 wide with 10 after it, and 10 more stand before the first: one button
        // gives 95, four give 350. The max() keeps -1 from making it negative.
        const int bw = std::max(buttonCount, 0) * (75 + 10) + 10;
        // With the 32-pixel picture deciding, this is 52 plus the button row; a label 80 high
        // would give 100 plus the row.
        const int expectedHeight = (height == PictureHeight ? ih + 20 : height == LabelHeight ? lh + 20 : ih + lh + 30) + th;
        const int expectedWidth = width == Row ? bw : width == PictureAndLabelWidth ? iw + lw + 30 : lw + 20;
        QCOMPARE(d->ClientHeight(), expectedHeight);
        QCOMPARE(d->ClientWidth(), expectedWidth);
        // Both halves are rounded down on their own. A picture of 32 and a label of 13 give 16 - 6
        // + 10 = 20.
        QCOMPARE(d->ILbLZprava->Top(), top == CentredOnPicture ? ih / 2 - lh / 2 + 10 : 10);
        // Centring halves the width and the label separately, as the dialog must: a width of 95
        // and a label of 21 give 47 - 10 = 37. Beside a picture its width is taken off first.
        const int expectedLeft = left == LeftTen ? 10
            : left == LeftZero                    ? 0
            : left == CentredBesidePicture        ? (expectedWidth - iw) / 2 - lw / 2
                                                  : expectedWidth / 2 - lw / 2;
        QCOMPARE(d->ILbLZprava->Left(), expectedLeft);
        // The picture's panel has 10 pixels on either side of the picture, so 52 for a picture of
        // 32. Above the text the same holds for its height.
        if (pictureSize && (position == 0 || position == 2))
            QCOMPARE(d->IPanObrazek->Width(), iw + 20);
        if (pictureSize && position == 1)
            QCOMPARE(d->IPanObrazek->Height(), ih + 20);
        QCOMPARE(d->IPanPomocny->Visible(), buttonCount >= 0);
    }

    // Expected left edges for a given window width, without a dialog. For two buttons in 267 the
    // first starts at 37, the gap to the second is 150 - 37 - 75 = 38, and 267 - 225 = 42 stay on
    // the right.
    void buttonLeft_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("one button, the worked example") << 267 << QList<int>{94};
        QTest::newRow("two buttons, the worked example") << 267 << QList<int>{37, 150};
        QTest::newRow("three buttons") << 400 << QList<int>{42, 159, 276};
        QTest::newRow("four buttons") << 400 << QList<int>{18, 112, 205, 299};
    }

    // ButtonLeft() takes the window width, the number of buttons, the width of one and its index
    // from 0. It needs no dialog object, so the arithmetic is tested alone.
    void buttonLeft()
    {
        QFETCH(int, windowWidth);
        QFETCH(QList<int>, lefts);
        for (int i = 0; i < lefts.size(); ++i)
            QCOMPARE(TTIFoHlavniHlasky::ButtonLeft(windowWidth, int(lefts.size()), 75, i), lefts.at(i));
    }

    void placeButtons_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        // The short message leaves the client as wide as the row asks for,
        // count × 85 + 10; the gaps count the classic frame of 2 × 3 pixels too.
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("one") << 1 << 1 << QList<int>{11};
        QTest::newRow("two") << 2 << 2 << QList<int>{10, 96};
        QTest::newRow("three") << 3 << 3 << QList<int>{10, 95, 180};
        QTest::newRow("four") << 4 << 4 << QList<int>{10, 94, 179, 263};
        // The fifth entry gets no button but still counts for the width, 5 × 85 + 10 = 435, so the
        // four that remain stand further apart.
        QTest::newRow("five: the fifth is dropped") << 5 << 4 << QList<int>{27, 128, 230, 331};
    }

    // Checks that the entries reach the four buttons of the row in order, and that surplus buttons
    // are hidden and surplus entries dropped.
    void placeButtons()
    {
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(QList<int>, lefts);
        TMessageDialogParams params;
        params.Message = QStringLiteral("Zpráva");
        params.Buttons = buttons(count);
        params.Buttons->last().append(false); // the last entry's fourth value: disabled
        // Counted from 1, so 2 is the second button; 0 means no default and is used where there is
        // just one entry.
        params.DefaultButton = 2 <= count ? 2 : 0;
        Prepared p(params);
        TTIFoHlasky *d = p.dialog;
        QCOMPARE(d->FButtons->size(), shown);
        // The width comes from the number of entries given, not from the number shown.
        QCOMPARE(d->ClientWidth(), count * 85 + 10);
        for (int i = 0; i < 4; ++i) {
            TTBitBtn *button = d->RowButton(i);
            QCOMPARE(button->Visible(), i < shown);
            if (i >= shown)
                continue;
            QCOMPARE(button->Caption(), QStringLiteral("B%1").arg(i + 1));
            QCOMPARE(button->ModalResult(), i + 1);
            QCOMPARE(button->Left(), lefts.at(i));
            QCOMPARE(button->Default(), count >= 2 && i == 1);
            // The last entry was disabled above. With five entries it is the dropped one, so the
            // four visible buttons are all enabled.
            QCOMPARE(button->Enabled(), !(count <= 4 && i == count - 1));
        }
    }

    // Negative coordinates count from the right or bottom edge of the screen. Near those edges the
    // dialog has no room beside the anchor and must turn to the other side.
    void anchor_data()
    {
        QTest::addColumn<QPoint>("anchorAt");
        QTest::addColumn<bool>("fromTheLeft");
        QTest::addColumn<bool>("below");
        QTest::newRow("top left: right of and below") << QPoint(20, 20) << true << true;
        QTest::newRow("top right: right edges aligned") << QPoint(-60, 20) << false << true;
        QTest::newRow("bottom left: above") << QPoint(20, -40) << true << false;
        QTest::newRow("bottom right: above, right edges aligned") << QPoint(-60, -40) << false << false;
    }

    // Puts an anchor control of 50 × 20 near a corner of a host as large as the screen, and checks
    // on which side of it the dialog is placed.
    void anchor()
    {
        QFETCH(QPoint, anchorAt);
        QFETCH(bool, fromTheLeft);
        QFETCH(bool, below);
        QPointer<TForm> host = Application()->CreateForm<TForm>();
        // Frees the host on any way out, also when a comparison fails and returns early.
        const auto freeHost = qScopeGuard([host] {
            if (host)
                host->Free();
        });
        host->SetClientSize(Screen()->Width(), Screen()->Height());
        host->SetBounds(0, 0, Screen()->Width(), Screen()->Height());
        auto *anchorControl = new TTPanel(host);
        const int x = anchorAt.x() >= 0 ? anchorAt.x() : Screen()->Width() + anchorAt.x();
        const int y = anchorAt.y() >= 0 ? anchorAt.y() : Screen()->Height() + anchorAt.y();
        anchorControl->SetBounds(x, y, 50, 20);
        host->Show();
        // The host's frame and the anchor's place on the screen can be relied on only once the
        // window is really there.
        QVERIFY(QTest::qWaitForWindowExposed(host));

        TMessageDialogParams params;
        params.Message = QStringLiteral("Vedle kotvy");
        params.Buttons = buttons(1);
        params.Anchor = anchorControl;
        // With an anchor this is the distance from the anchor, not a place on the screen.
        params.Position = QPoint(7, 5);
        Prepared p(params);
        const QPoint a = anchorControl->mapToGlobal(QPoint(0, 0));
        // Not yet framed itself, the dialog takes the frame the host got, or the
        // classic one (3 pixels each side, a 19-pixel caption) where it got none.
        const QSize hostFrame = host->frameGeometry().size() - host->size();
        const QSize outer = p.dialog->size() + (hostFrame.isEmpty() ? QSize(6, 25) : hostFrame);
        // Confirms that on this screen the data row really leads to the case it is named after;
        // otherwise the positions below would prove nothing.
        QCOMPARE(Screen()->Width() - a.x() > outer.width(), fromTheLeft);
        QCOMPARE(Screen()->Height() - a.y() > outer.height(), below);
        // To the right the dialog starts 7 after the anchor's left edge. Otherwise the right edges
        // meet, less 7: an anchor at 964 and a dialog 200 wide give 964 + 50 - 200 - 7 = 807.
        QCOMPARE(p.dialog->Left(), fromTheLeft ? a.x() + 7 : a.x() + 50 - outer.width() - 7);
        // Below, it starts under the anchor's 20 pixels plus 5. Above, 3 more are taken off: an
        // anchor at 728 and a dialog 100 high give 728 - 100 - 3 - 5 = 620.
        QCOMPARE(p.dialog->Top(), below ? a.y() + 20 + 5 : a.y() - outer.height() - 3 - 5);
    }

    // Esc answers 2 where there is a No button, and 1 where OK stands alone. OK together with the
    // detail button leaves Esc without effect.
    void esc_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("details");
        QTest::addColumn<int>("result"); // 99: Esc did nothing
        QTest::newRow("OK without details: 1") << 3 << false << 1;
        QTest::newRow("Ano/Ne: 2") << 4 << false << 2;
        QTest::newRow("Ano/Ne with details: 2") << 4 << true << 2;
        QTest::newRow("OK with details ignores Esc") << 0 << true << 99;
    }

    void esc()
    {
        QFETCH(int, type);
        QFETCH(bool, details);
        QFETCH(int, result);
        WhileShown([](TTIFoHlasky *shown) {
            QPointer<TTIFoHlasky> dialog(shown);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown, Qt::Key_Escape);
            // If Esc has set no result, the dialog is still open and would block the test, so 99
            // is set after 200 ms. The pointer is checked again then, as the dialog may be gone.
            if (dialog->ModalResult() == mrNone)
                QTimer::singleShot(200, [dialog] {
                    if (dialog)
                        dialog->SetModalResult(99);
                });
        });
        QCOMPARE(ShowStandardMessage(type, QStringLiteral("Esc?"), QPoint(-1, -1), 0, nullptr,
                                     details ? QStringLiteral("Podrobnosti") : QString(), 0, 0, nullptr, std::nullopt,
                                     false),
                 result);
    }

    // The close box answers 2 although the only button, OK, would give 1, so a caller can tell the
    // two apart.
    void closeBoxGivesTwo()
    {
        WhileShown([](TTIFoHlasky *dialog) { dialog->close(); });
        QCOMPARE(ShowErrorMessage(QStringLiteral("Zavřít")), 2);
    }

    // When time runs out the default button is pressed, or the first one if the default is 0. The
    // detail button has result 0, so it opens the details and the dialog stays.
    void countdown_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("details");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("result");       // the modal result after the last tick
        QTest::addColumn<bool>("detailsOpen");
        QTest::newRow("no default: the first button") << 4 << false << 0 << 3 << 1 << false;
        QTest::newRow("the second button") << 4 << false << 2 << 2 << 2 << false;
        QTest::newRow("the detail button opens the details") << 4 << true << 3 << 2 << 0 << true;
        QTest::newRow("one second") << 0 << false << 0 << 1 << 1 << false;
    }

    // Calls the tick handler by hand instead of waiting. No event loop runs in between, so the
    // real timer cannot add ticks of its own.
    void countdown()
    {
        QFETCH(int, type);
        QFETCH(bool, details);
        QFETCH(int, defaultButton);
        QFETCH(int, seconds);
        QFETCH(int, result);
        QFETCH(bool, detailsOpen);
        TMessageDialogParams params;
        params.Caption = QStringLiteral("Odpočet");
        params.Message = QStringLiteral("Za chvíli");
        params.Buttons = StandardButtons(type, details);
        params.DetailText = details ? QStringLiteral("Podrobnosti") : QString();
        params.DefaultButton = defaultButton;
        params.Countdown = seconds;
        Prepared p(params);
        TTIFoHlasky *d = p.dialog;
        QVERIFY(d->ISTmOdpocet->Enabled());
        // Ticks before the last only change the caption: 3 seconds show 2 s and then 1 s. With one
        // second the loop does not run at all.
        for (int tick = 1; tick < seconds; ++tick) {
            d->ISTmOdpocetTimer(d->ISTmOdpocet);
            QCOMPARE(d->Caption(), QStringLiteral("Odpočet - Zbývá: %1 s").arg(seconds - tick));
            QCOMPARE(d->ModalResult(), 0);
        }
        // The last tick presses the button, stops the timer and gives the caption back without the
        // remaining time.
        d->ISTmOdpocetTimer(d->ISTmOdpocet);
        QCOMPARE(d->ModalResult(), result);
        QCOMPARE(d->Caption(), QStringLiteral("Odpočet"));
        QCOMPARE(d->IPanDalsiInformaceHl->Visible(), detailsOpen);
        QVERIFY(!d->ISTmOdpocet->Enabled());
    }

    // A real one-second countdown: the first tick shows 0 s and presses OK.
    void countdownOfOneSecondRuns()
    {
        QStringList captions;
        WhileShown([&captions](TTIFoHlasky *dialog) {
            // Connected once the dialog is open, so the first title noted is the one the first
            // tick sets. Nothing here closes the dialog; the countdown has to.
            QObject::connect(dialog, &QWidget::windowTitleChanged, [&captions](const QString &t) { captions.append(t); });
        });
        QCOMPARE(ShowErrorMessage(QStringLiteral("Odpočet"), QString(), 0, 1), 1);
        QCOMPARE(captions.value(0), QStringLiteral("Chyba - Zbývá: 0 s"));
    }

    // Opening the details stops the countdown only if the detail button is the one it would press
    // in the end. Button 3 is the detail button, after Ano and Ne.
    void detailButtonWhileCountingDown_data()
    {
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<bool>("stops");
        QTest::newRow("the detail button is the default: it stops") << 3 << true;
        QTest::newRow("another default: it goes on") << 1 << false;
    }

    void detailButtonWhileCountingDown()
    {
        QFETCH(int, defaultButton);
        QFETCH(bool, stops);
        TMessageDialogParams params;
        params.Caption = QStringLiteral("Dotaz");
        params.Message = QStringLiteral("Pokračovat?");
        params.Buttons = StandardButtons(4, true);
        params.DetailText = QStringLiteral("Podrobnosti");
        params.DefaultButton = defaultButton;
        params.Countdown = 5;
        Prepared p(params);
        TTIFoHlasky *d = p.dialog;
        // One tick takes 5 seconds to 4, so the caption carries a remainder by the time the button
        // is pressed.
        d->ISTmOdpocetTimer(d->ISTmOdpocet);
        d->RowButton(d->FDetailIndex)->Click();
        QVERIFY(d->IPanDalsiInformaceHl->Visible());
        QCOMPARE(d->ISTmOdpocet->Enabled(), !stops);
        // A stopped countdown also takes its text out of the caption; one that goes on keeps the 4
        // s until the next tick.
        QCOMPARE(d->Caption(), stops ? QStringLiteral("Dotaz") : QStringLiteral("Dotaz - Zbývá: 4 s"));
    }

    // Opens and closes the details with real clicks, and checks that the second click undoes what
    // the first one did.
    void detailsOpenAndClose()
    {
        TMessageDialogParams params;
        params.Message = QStringLiteral("Chyba při čtení");
        params.Buttons = StandardButtons(3, true);
        // For the detail button a text as the fourth value is its caption while the details are
        // open. In placeButtons() the fourth value is a flag and disables the button.
        params.Buttons->last().append(QStringLiteral("&Méně <<"));
        params.DetailText = QStringLiteral("Řádek 12: neznámý klíč");
        Prepared p(params);
        TTIFoHlasky *d = p.dialog;
        // With details the window can be resized, and its height without them is the smallest
        // allowed.
        QCOMPARE(d->BorderStyle(), bsSizeToolWin);
        QCOMPARE(d->Constraints().MinHeight, d->ClientHeight());
        d->Show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        const int height = d->ClientHeight();
        const int top = d->frameGeometry().top();
        TTBitBtn *detail = d->RowButton(d->FDetailIndex);
        QCOMPARE(detail->Caption(), QStringLiteral("&Detail >>"));

        QTest::mouseClick(detail, Qt::LeftButton);
        QCOMPARE(d->ClientHeight(), height + 100);
        // The dialog grows and shrinks at its lower edge only; the top stays where the user sees
        // it.
        QCOMPARE(d->frameGeometry().top(), top);
        QVERIFY(d->IPanDalsiInformaceHl->Visible());
        QCOMPARE(d->IEMmDalsiInformace->Text(), QStringLiteral("Řádek 12: neznámý klíč"));
        QCOMPARE(detail->Caption(), QStringLiteral("&Méně <<"));
        QCOMPARE(d->ModalResult(), 0);

        QTest::mouseClick(detail, Qt::LeftButton);
        QCOMPARE(d->ClientHeight(), height);
        QCOMPARE(d->frameGeometry().top(), top);
        QVERIFY(!d->IPanDalsiInformaceHl->Visible());
        // The memo is filled on opening and emptied on closing, so its text has to come from the
        // dialog's own copy each time.
        QCOMPARE(d->IEMmDalsiInformace->Text(), QString());
        QCOMPARE(detail->Caption(), QStringLiteral("&Detail >>"));
    }

    // The handler is called directly, once for each double click: the memo goes from the vertical
    // bar to both bars and back.
    void memoDoubleClickSwitchesScrollBars()
    {
        TMessageDialogParams params;
        params.Buttons = StandardButtons(0, true);
        params.DetailText = QStringLiteral("Text");
        Prepared p(params);
        TTIFoHlasky *d = p.dialog;
        QCOMPARE(d->IEMmDalsiInformace->ScrollBars(), ssVertical);
        d->IEMmDalsiInformaceDblClick(d->IEMmDalsiInformace);
        QCOMPARE(d->IEMmDalsiInformace->ScrollBars(), ssBoth);
        d->IEMmDalsiInformaceDblClick(d->IEMmDalsiInformace);
        QCOMPARE(d->IEMmDalsiInformace->ScrollBars(), ssVertical);
    }

    // A click on a box must change the caller's list at once, and the change must last however the
    // dialog is closed. The values of an entry are caption, ticked and, if given, enabled.
    void checkBoxesWriteBack()
    {
        TDEntryList list = QList<TDEntry>{{QStringLiteral("&První"), false},
                                          {QStringLiteral("Druhý"), true},
                                          {QStringLiteral("Třetí"), false, false}};
        TDEntryList seenDuringTheRun;
        int boxes = 0;
        bool thirdEnabled = true;
        WhileShown([&](TTIFoHlasky *dialog) {
            // The boxes are expected in the order of the list. value() gives null for one that is
            // missing, so thirdEnabled then becomes false and the count of boxes tells of it.
            const QList<TTCheckBox *> created = dialog->findChildren<TTCheckBox *>();
            boxes = int(created.size());
            thirdEnabled = created.value(2) && created.value(2)->Enabled();
            // The point lies near the left edge, on the box itself.
            QTest::mouseClick(created.value(0), Qt::LeftButton, {}, QPoint(5, 8));
            QTest::mouseClick(created.value(1), Qt::LeftButton, {}, QPoint(5, 8));
            // Taken before close(), so the values show that the clicks wrote them and not the
            // closing.
            seenDuringTheRun = list;
            dialog->close();
        });
        const int result = ShowStandardMessage(4, QStringLiteral("Vyberte"), QPoint(-1, -1), 0, nullptr, QString(), 0, 0,
                                               &list, std::nullopt, false);
        QCOMPARE(result, 2);
        QCOMPARE(boxes, 3);
        QVERIFY(!thirdEnabled);
        QCOMPARE(ReadFlagStrict(seenDuringTheRun->at(0).at(1)), true);
        QCOMPARE(ReadFlagStrict(seenDuringTheRun->at(1).at(1)), false);
        // Closed with 2, the changes stay.
        QCOMPARE(ReadFlagStrict(list->at(0).at(1)), true);
        QCOMPARE(ReadFlagStrict(list->at(1).at(1)), false);
        QCOMPARE(ReadFlagStrict(list->at(2).at(1)), false);
    }

    // Compares two dialogs made from the same parameters, one plain and one with two boxes; the
    // difference in height must be the room for the boxes.
    void checkBoxesMakeRoom()
    {
        // Entries of one value, without a ticked flag, so a value written while the boxes are made
        // would show in the size of the entry.
        TDEntryList list = QList<TDEntry>{{QStringLiteral("A")}, {QStringLiteral("B")}};
        TMessageDialogParams params;
        params.Message = QStringLiteral("Zpráva");
        params.Buttons = buttons(1);
        Prepared plain(params);
        Prepared extended(params, true, &list);
        const int h = extended.dialog->findChildren<TTCheckBox *>().value(0)->Height();
        // Two boxes with 3 pixels each and 5 for the panel: boxes 17 high would give 2 × 20 + 5 =
        // 45.
        const int extra = 2 * (h + 3) + 5;
        QCOMPARE(extended.dialog->ClientHeight(), plain.dialog->ClientHeight() + extra);
        QCOMPARE(static_cast<TTIFoHlaskyRozsirene *>(extended.dialog.data())->IPanCheckBoxy->Height(), extra);
        // Making the boxes wrote nothing back.
        QCOMPARE(list->at(0).size(), 1);
    }

    // A message of 400 words has to be broken into lines within three quarters of the screen.
    void wideMessageWraps()
    {
        const QString message = QStringLiteral("slovo ").repeated(400);
        TMessageDialogParams params;
        params.Message = message;
        params.Buttons = buttons(1);
        Prepared p(params);
        const int limit = Screen()->Width() / 4 * 3;
        QVERIFY(p.dialog->ILbLZprava->Width() <= limit);
        // The lower bound rules out a label that wraps far too early.
        QVERIFY(p.dialog->ILbLZprava->Width() > limit / 2);
        TCanvas canvas;
        // Measured without word breaking, so the rectangle can start with no width and ends with
        // the height of one line.
        TRect oneLine{0, 0, 0, 0};
        DrawText(canvas, QStringLiteral("slovo"), oneLine, DT_CALCRECT);
        QVERIFY(p.dialog->ILbLZprava->Height() >= 5 * oneLine.Bottom);
    }

    // Two kinds of fault: a default button outside 0 to the number of entries, or no entries at
    // all, raises EListError; a value of the wrong type raises EConvertError.
    void failures_data()
    {
        QTest::addColumn<QList<TDEntry>>("entries");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<QString>("error");
        const QList<TDEntry> one{{QStringLiteral("&OK"), false, qint64(1)}};
        QTest::newRow("default button past the end") << one << 2 << "EListError";
        QTest::newRow("default button below 0") << one << -1 << "EListError";
        QTest::newRow("no entries") << QList<TDEntry>{} << 0 << "EListError";
        QTest::newRow("a caption that is no text") << QList<TDEntry>{{TDValue(TDNull{}), false, qint64(1)}} << 0
                                                   << "EConvertError";
        QTest::newRow("a result that is no integer") << QList<TDEntry>{{QStringLiteral("&OK"), false, QStringLiteral("x")}}
                                                     << 0 << "EConvertError";
        QTest::newRow("a default that is no flag") << QList<TDEntry>{{QStringLiteral("&OK"), QStringLiteral("možná"), qint64(1)}}
                                                   << 0 << "EConvertError";
    }

    // Checks which exception a faulty list raises, that no dialog appeared and that none was left
    // behind.
    void failures()
    {
        QFETCH(QList<TDEntry>, entries);
        QFETCH(int, defaultButton);
        QFETCH(QString, error);
        const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
        TMessageDialogParams params;
        params.Message = QStringLiteral("Chybný seznam");
        params.Buttons = entries;
        params.DefaultButton = defaultButton;
        bool shown = false;
        // Due as soon as an event loop runs. Had the dialog been shown and its modal loop started,
        // this would find it there.
        QTimer::singleShot(0, [&shown] { shown = ShownDialog() != nullptr; });
        QString raised;
        try {
            ShowMessageDialog(params);
        } catch (const EListError &) {
            raised = QStringLiteral("EListError");
        } catch (const EConvertError &) {
            raised = QStringLiteral("EConvertError");
        }
        QCOMPARE(raised, error);
        // Objects given to deleteLater() go only when the event loop handles them, and none runs
        // here, so they are deleted now; otherwise the count of windows below could still include
        // the dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown);
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
    }
};

QTEST_MAIN(tst_TTIFoHlasky)
#include "tst_ttifohlasky.moc"
