// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "pagecheck.h"
#include "testpaths.h"
#include "picturegate.h"
#include "showscale.h"
#include "stepbound.h"
#include "tapplication.h"
#include "tbutton.h"
#include "tifohlavni.h"
#include "tquestionpage.h"
#include "ttbitbtn.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttpanel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The topics of pictures.dat, in file order.
enum Topic { Otazky = 1, Temata, Pribehy, Chyby };

// The cubes of the first three topics: the same page with each picture.
enum Cube { Wide = 1, Tall, Tiny, Huge, NoPicture, LongTexts };

// The natural sizes of the fixtures' pictures.
QSize naturalSize(int cube)
{
    // Used as a ratio by the layout checks. The cubes that name no single picture get an invalid
    // size, so layout() swaps LongTexts for Wide or Tall before it asks.
    switch (cube) {
    case Wide: return {80, 40};
    case Tall: return {30, 90};
    case Tiny: return {3, 2};
    case Huge: return {20000, 12000};
    default: return {};
    }
}

// The main window on pictures.dat, its pictures in the folder "obrazky" beside
// it; every error the program would show is collected.
struct PictureWindow {
    // Declared first and so destroyed last: the form is freed in the destructor while its files
    // still exist.
    QTemporaryDir folder;
    // Becomes null by itself if the form is deleted some other way, so the destructor does not
    // free it twice.
    QPointer<TTIFoHlavni> form;
    QStringList errors;

    // The tests that expect an error message pass false; the others leave the window silent.
    explicit PictureWindow(bool silent = true)
    {
        QDir dir(folder.path());
        // The fixtures are copied, so a test works on its own folder and leaves the originals as
        // they are.
        dir.mkdir(QStringLiteral("obrazky"));
        const QDir pictures(TestPath("PICTURE_FIXTURES"));
        for (const QString &name : pictures.entryList(QDir::Files))
            QFile::copy(pictures.filePath(name), dir.filePath(QStringLiteral("obrazky/") + name));
        const QString path = dir.filePath(QStringLiteral("nastaveni.dat"));
        QFile::copy(TestPath("FIXTURES", "/pictures.dat"), path);
        // Set before the form is created, so that an error while it loads is collected too. The
        // handler keeps a pointer to this object, which is why copying is forbidden below.
        Application()->OnException = [this](const QString &message) { errors.append(message); };
        form = Application()->CreateForm<TTIFoHlavni>(path);
        form->Silent = silent;
        form->Show();
    }
    PictureWindow(const PictureWindow &) = delete;
    PictureWindow &operator=(const PictureWindow &) = delete;
    ~PictureWindow()
    {
        // First the handler, which points into this object, then the form.
        Application()->OnException = nullptr;
        if (form)
            form->Free();
    }

    void press(TControl *control) { Application()->Guard([control] { control->Click(); }); }
    // A click, then the page once its picture came, as the room sees it.
    void click(TControl *control)
    {
        press(control);
        form->SettlePictures();
    }
    // With waitForPictures false the cube is pressed and the function returns at once, leaving the
    // picture to come later. The click on the topic settles either way.
    void open(int topic, int cube, bool waitForPictures = true)
    {
        // The topics of the enum count from 1, the buttons from 0.
        click(form->TopicButtons->Item(topic - 1));
        for (int i = 0; i < form->CubeButtons->Count(); ++i) {
            // The cube is found by its number in Tag, not by its place among the buttons. If no
            // button has it, nothing is pressed and the page stays on the cubes.
            if (form->CubeButtons->Item(i)->Tag() == cube)
                waitForPictures ? click(form->CubeButtons->Item(i)) : press(form->CubeButtons->Item(i));
        }
    }
    void answer() { click(form->IBtnOdpoved); }
    void back() { click(form->IBtnZpet); }
};

// The rectangle of control in the coordinates of ancestor.
QRect rectIn(const QWidget *control, const QWidget *ancestor)
{
    // mapTo() needs ancestor to be a real parent of control, at whatever depth.
    return QRect(control->mapTo(ancestor, QPoint(0, 0)), control->size());
}

// The panel of a cube's page.
TTPanel *pagePanel(TTIFoHlavni *form, TShowPage page)
{
    // Whatever is not one of the three named pages gets the story's panel, so pass just pages that
    // can carry a picture.
    switch (page) {
    case TShowPage::Question: return form->IPanOtazkaHlavni;
    case TShowPage::Justification: return form->IPanOtazkaZdovodneni;
    case TShowPage::Theme: return form->IPanTemaHlavni;
    default: return form->IPanPribehHlavni;
    }
}

// The picture of the shown page stands inside the page's border, beside or
// below the texts and never over one, at its natural aspect ratio, as large as
// its room lets it be, decoded at the size shown; and every text still fits.
void verifyPictureLayout(TTIFoHlavni *form, TShowPage page, QSize natural, bool below)
{
    TTPanel *panel = pagePanel(form, page);
    TTImage *image = form->PagePicture(page);
    // A failed check leaves this function alone and the calling test goes on, but the failure is
    // recorded and the test counts as failed.
    QVERIFY(image->isVisibleTo(form));
    const QRect picture = image->geometry();
    const int border = panel->BorderWidth();
    const QRect inner = panel->rect().adjusted(border, border, -border, -border);
    QVERIFY2(inner.contains(picture), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(picture.x()).arg(picture.y())
                                                     .arg(picture.width()).arg(picture.height())));
    // The pixels match the widget one to one, so nothing is scaled while painting.
    QCOMPARE(image->Picture().size(), picture.size());

    // One side is exact, the other rounded: the ratio is kept to within a pixel.
    const qint64 crossDifference = qAbs(qint64(picture.width()) * natural.height() - qint64(picture.height()) * natural.width());
    QVERIFY2(crossDifference <= std::max(natural.width(), natural.height()),
             qPrintable(QStringLiteral("%1x%2 for %3x%4").arg(picture.width()).arg(picture.height())
                            .arg(natural.width()).arg(natural.height())));

    // On a question the panel with the number stands at the left, and the picture shares just the
    // room to the right of it.
    const int left = inner.left() + (page == TShowPage::Question ? form->Question()->IPanOtazkaCislo->Width() : 0);
    // right() is the last column inside, so the width needs the 1: from 100 to 899 it is 800.
    const QRect column(left, inner.top(), inner.right() + 1 - left, inner.height());
    const int gap = form->Scaled(Designed::PictureGap);
    if (below) {
        // Picture and gap take at most half the height. The next check asks that the picture fills
        // the width or reaches that half, less a pixel for rounding: with 600 pixels and a gap of
        // 10, a height of 289 or 290 passes.
        QVERIFY(picture.height() + gap <= column.height() / 2);
        QVERIFY(picture.width() == column.width() || picture.height() + gap >= column.height() / 2 - 1);
        QCOMPARE(picture.bottom(), inner.bottom());
    } else {
        // The same rule turned on its side: at most half the width, and then either the full
        // height or that half, with the picture at the right edge.
        QVERIFY(picture.width() + gap <= column.width() / 2);
        QVERIFY(picture.height() == column.height() || picture.width() + gap >= column.width() / 2 - 1);
        QCOMPARE(picture.right(), inner.right());
    }

    // Finds controls at any depth, hence rectIn() below. Panels are left out because they merely
    // hold texts, which are checked themselves.
    for (TControl *control : panel->findChildren<TControl *>()) {
        if (control == image || !control->isVisibleTo(form) || qobject_cast<TTPanel *>(control))
            continue;
        // The edges are the last pixels inside, so the strict < leaves the whole gap free: a text
        // ending at 489 with a gap of 10 allows a picture from 500 on.
        const QRect text = rectIn(control, panel);
        QVERIFY2(!text.intersects(picture), qPrintable(describe(control) + QStringLiteral(" lies under the picture")));
        // The texts keep the room the picture leaves them, a gap away from it.
        if (below)
            QVERIFY2(text.bottom() + gap < picture.top(), qPrintable(describe(control)));
        else
            QVERIFY2(text.right() + gap < picture.left(), qPrintable(describe(control)));
    }
    verifyNothingClipped(form);
}

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("cube");
        QTest::addColumn<bool>("fullScreen");
        const struct {
            const char *name;
            int cube;
        } pictures[] = {{"wide", Wide}, {"tall", Tall}, {"tiny", Tiny}, {"huge", Huge}};
        // Each page with each picture in both sizes, 40 rows in all; the two rows with long texts
        // follow and run in the window alone.
        for (const bool fullScreen : {false, true}) {
            for (const char *page : {"question", "justification", "theme", "story", "story-revealed"}) {
                for (const auto &picture : pictures)
                    QTest::addRow("%s, %s picture%s", page, picture.name, fullScreen ? ", full screen" : "")
                        << QString::fromLatin1(page) << picture.cube << fullScreen;
            }
        }
        QTest::newRow("question with long texts beside a wide picture") << "question" << int(LongTexts) << false;
        QTest::newRow("justification of long texts below a wide picture") << "justification" << int(LongTexts) << false;
    }

    void layout()
    {
        QFETCH(QString, page);
        QFETCH(int, cube);
        QFETCH(bool, fullScreen);
        PictureWindow w;
        if (fullScreen) {
            // The layout and the size are set by hand, so the result does not depend on the screen
            // the test runs on. Done before the cube is opened, so the page is laid out at this
            // size from the start.
            w.form->SetFullScreenLayout(true);
            w.form->SetClientSize(1920, 1080);
        }
        // "story" also matches "story-revealed", which is the same cube one press later. The
        // justification is reached from a question, so it falls to Otazky.
        const int topic = page.startsWith(QLatin1String("theme")) ? Temata : page.startsWith(QLatin1String("story")) ? Pribehy : Otazky;
        w.open(topic, cube);
        if (page == QLatin1String("justification")) {
            // The first press reveals the right answer, the second brings the justification.
            w.answer();
            w.answer();
        } else if (page == QLatin1String("story-revealed")) {
            w.answer();
        }
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join(u'\n')));
        const TShowPage shown = w.form->CurrentPage();
        // The justification's picture of the long question is the tall one.
        const QSize natural = naturalSize(cube == LongTexts ? (shown == TShowPage::Justification ? Tall : Wide) : cube);
        // A picture goes below the texts in one case: on the justification, when it is wider than
        // tall. So 80x40 lies below there, while 30x90 stands beside, as on the other pages.
        verifyPictureLayout(w.form, shown, natural, shown == TShowPage::Justification && natural.width() > natural.height());
        // Whatever the picture, the question's texts keep at least half of what the borders and
        // the number leave: of 900 pixels, 450.
        if (shown == TShowPage::Question)
            QVERIFY(w.form->Question()->IPanOtazkaTexty->Width() >= (w.form->IPanOtazkaHlavni->Width() - 2 * w.form->IPanOtazkaHlavni->BorderWidth() - w.form->Question()->IPanOtazkaCislo->Width()) / 2);
    }

    // A cube without a picture lays its page out as the page always was.
    void withoutAPictureThePageIsAsDesigned_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("question") << int(Otazky);
        QTest::newRow("theme") << int(Temata);
        QTest::newRow("story") << int(Pribehy);
    }

    void withoutAPictureThePageIsAsDesigned()
    {
        QFETCH(int, topic);
        PictureWindow w;
        // A cube with a picture is shown first, so that room still reserved for it would be found
        // on the page without one.
        w.open(topic, Wide);
        w.back();
        w.open(topic, NoPicture);
        const TShowPage page = w.form->CurrentPage();
        QVERIFY(!w.form->PagePicture(page)->isVisibleTo(w.form));
        QCOMPARE(pagePanel(w.form, page)->ReservedMargins(), QMargins());
        const int border = pagePanel(w.form, page)->BorderWidth();
        const int inner = pagePanel(w.form, page)->Width() - 2 * border;
        // The casts give the three widgets one common type, which the conditional operator needs.
        const QWidget *texts = topic == Otazky ? static_cast<QWidget *>(w.form->Question()->IPanOtazkaTexty)
            : topic == Temata                  ? static_cast<QWidget *>(w.form->ILblTemaText)
                                               : static_cast<QWidget *>(w.form->ILblPribehAnotace);
        QCOMPARE(texts->width(), inner - (topic == Otazky ? w.form->Question()->IPanOtazkaCislo->Width() : 0));
    }

    // Pixels are held only for the page shown; its file is kept for the way back.
    void pixelsOnlyWhileThePageShows()
    {
        PictureWindow w;
        w.open(Otazky, Wide);
        TTImage *question = w.form->PagePicture(TShowPage::Question);
        TTImage *justification = w.form->PagePicture(TShowPage::Justification);
        QVERIFY(!question->Picture().isNull());
        // The justification's picture is not decoded ahead, while the question is still shown.
        QVERIFY(justification->Picture().isNull());
        w.answer();
        w.answer();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Justification);
        QVERIFY(question->Picture().isNull());
        QVERIFY(!justification->Picture().isNull());
        w.back();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
        QVERIFY(!question->Picture().isNull());
        QVERIFY(justification->Picture().isNull());
        // The pixels were dropped, so the picture was decoded anew; its place and size have to
        // come out as before.
        verifyPictureLayout(w.form, TShowPage::Question, naturalSize(Wide), false);
        w.back();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Cubes);
        QVERIFY(question->Picture().isNull());
        // The room kept for the picture is given back with its pixels, so the next page starts
        // with the whole panel.
        QCOMPARE(w.form->IPanOtazkaHlavni->ReservedMargins(), QMargins());
    }

    // In full screen the picture grows with the show and is decoded again at its new size.
    void scalesWithTheShow()
    {
        PictureWindow w;
        // The key goes to a window that is really on the screen, since the change of size is
        // answered by the window system.
        QVERIFY(QTest::qWaitForWindowExposed(w.form));
        w.open(Temata, Tall);
        TTImage *image = w.form->PagePicture(TShowPage::Theme);
        const QSize designed = image->size();
        QTest::keyClick(w.form, Qt::Key_F11);
        // F11 takes the size of the screen, so this test needs one of 1920x1080.
        QTRY_COMPARE(w.form->size(), QSize(1920, 1080));
        const double scale = w.form->Scale();
        // Both heights are rounded to whole pixels, one of them before it is multiplied, so they
        // may differ by up to 2.
        QVERIFY(qAbs(image->height() - designed.height() * scale) <= 2);
        QCOMPARE(image->Picture().size(), image->size());
        verifyPictureLayout(w.form, TShowPage::Theme, naturalSize(Tall), false);
        QTest::keyClick(w.form, Qt::Key_F11);
        QTRY_COMPARE(w.form->size(), QSize(1016, 741));
        // Exactly as before, with no tolerance: the size is worked out afresh and rounding does
        // not pile up.
        QCOMPARE(image->size(), designed);
    }

    void problems_data()
    {
        QTest::addColumn<int>("cube");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("onJustification");

        // The first number is the cube's, used to open it and looked for in the message. The text
        // of the reason is a part of the message, not the whole.
        QTest::newRow("missing") << 1 << "chybi.png" << "soubor neexistuje" << false;
        QTest::newRow("a folder") << 2 << "obrazky" << "složka" << false;
        QTest::newRow("not a picture") << 3 << "text.png" << "není obrázek" << false;
        QTest::newRow("a truncated PNG") << 4 << "truncated.png" << "neúplný nebo poškozený" << false;
        QTest::newRow("a corrupt JPEG") << 5 << "corrupt.jpg" << "neúplný nebo poškozený" << false;
        QTest::newRow("an SVG that is not SVG") << 6 << "notsvg.svg" << "není obrázek" << false;
        QTest::newRow("a truncated JPEG") << 7 << "truncated.jpg" << "neúplný nebo poškozený" << false;
        QTest::newRow("a truncated PNG on the justification") << 8 << "truncated.png" << "neúplný nebo poškozený" << true;
        QTest::newRow("missing on the justification") << 9 << "chybi.png" << "soubor neexistuje" << true;
    }

    // One message naming the file and the reason, once for the cube; the page
    // without the picture, its texts taking the whole width.
    void problems()
    {
        QFETCH(int, cube);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QFETCH(bool, onJustification);
        PictureWindow w(false);
        w.open(Chyby, cube);
        QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
        if (onJustification) {
            // The picture of the justification is at fault here, so the page that needs it has to
            // be reached first.
            w.answer();
            w.answer();
        }
        // Exactly one: silence would hide the problem, and a second message would mean that the
        // picture was reported more than once.
        QCOMPARE(w.errors.size(), 1);
        const QString &message = w.errors.first();
        QVERIFY2(message.contains(file) && message.contains(reason) && message.contains(QStringLiteral("kostce %1").arg(cube)),
                 qPrintable(message));
        const TShowPage page = w.form->CurrentPage();
        QVERIFY(!w.form->PagePicture(page)->isVisibleTo(w.form));
        QCOMPARE(pagePanel(w.form, page)->ReservedMargins(), QMargins());
        if (page == TShowPage::Question)
            QCOMPARE(w.form->Question()->IPanOtazkaTexty->Width(), w.form->IPanOtazkaHlavni->Width()
                                                          - 2 * w.form->IPanOtazkaHlavni->BorderWidth()
                                                          - w.form->Question()->IPanOtazkaCislo->Width());
        else
            QCOMPARE(w.form->ILblOtazkaZduvodneni->Width(), w.form->IPanOtazkaZdovodneni->Width()
                                                               - 2 * w.form->IPanOtazkaZdovodneni->BorderWidth());

        // Back and forth, and the cube opened again: nothing more is said.
        w.back();
        // Both ways end on the cubes. From a question one step back is enough; from the
        // justification that step leads to the question, so it is opened again and left by two
        // more steps.
        if (onJustification) {
            w.answer();
            w.answer();
            w.back();
            w.back();
        }
        // open() begins with a topic's button, so the show has to be on the topics first.
        click(w, w.form->IDImLogo);
        w.open(Chyby, cube);
        QCOMPARE(w.errors.size(), 1);
    }

    void slowPicture_data()
    {
        QTest::addColumn<bool>("comes");
        QTest::newRow("it comes after the texts") << true;
        QTest::newRow("it is given up") << false;
    }

    // The page's texts do not wait for its picture: they show at once across
    // the page, and take their place beside the picture when it comes. One
    // that does not come in time is given up with the usual message.
    void slowPicture()
    {
        QFETCH(bool, comes);
        PictureWindow w(false);
        // Keeps the picture loading occupied until Release(), so the page's own picture has to
        // wait. Made before the cube is opened, or the picture could come at once.
        BusyPictureWorkers busy(TestPath("PICTURE_FIXTURES", "/tiny.png"));
        QElapsedTimer clock;
        clock.start();
        // Not waiting for the picture is the point: settling would hide whether the texts came
        // before it.
        w.open(Otazky, Wide, false);
        QVERIFY(clock.elapsed() < StepBoundMs());
        QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
        QVERIFY(!w.form->Question()->ILblOtazkaText->Caption().isEmpty());
        QVERIFY(w.form->Question()->ILblOdpovedA->isVisibleTo(w.form));
        TTImage *image = w.form->PagePicture(TShowPage::Question);
        QVERIFY(!image->isVisibleTo(w.form));
        QCOMPARE(w.form->IPanOtazkaHlavni->ReservedMargins(), QMargins());
        // The width with no picture there, measured now to be compared with the width after it
        // came or was given up.
        const int acrossThePage = w.form->Question()->IPanOtazkaTexty->Width();
        if (comes) {
            busy.Release();
            QTRY_VERIFY(image->isVisibleTo(w.form));
            verifyPictureLayout(w.form, TShowPage::Question, naturalSize(Wide), false);
            QVERIFY(w.form->Question()->IPanOtazkaTexty->Width() < acrossThePage);
            QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join(u'\n')));
            return;
        }
        // The usual five seconds of QTRY_ would be no longer than the limit the message names, so
        // the wait is twice the loader's own.
        QTRY_COMPARE_WITH_TIMEOUT(w.errors.size(), 1, 2 * TPictureLoader::GiveUpMs);
        // Not given up too early either. The clock was started before the page was opened, so it
        // has run at least as long as the loader waited.
        QVERIFY(clock.elapsed() >= TPictureLoader::GiveUpMs);
        const QString &message = w.errors.first();
        QVERIFY2(message.contains(QLatin1String("wide.png")) && message.contains(QStringLiteral("do 5 s"))
                     && message.contains(QStringLiteral("Stránka se ukáže bez něj")),
                 qPrintable(message));
        QVERIFY(!image->isVisibleTo(w.form));
        QCOMPARE(w.form->IPanOtazkaHlavni->ReservedMargins(), QMargins());
        // Giving up must not move the texts: they stay as wide as they were shown at first.
        QCOMPARE(w.form->Question()->IPanOtazkaTexty->Width(), acrossThePage);
    }

private:
    // Lets a test click outside the window's own helpers. It stands outside the slots, so Qt Test
    // does not run it as a test.
    static void click(PictureWindow &w, TControl *control) { w.click(control); }
};

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
