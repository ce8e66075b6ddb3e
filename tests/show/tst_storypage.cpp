// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "soundmonitor.h"
#include "stepbound.h"
#include "testpaths.h"
#include "fixturewindow.h"
#include "tapplication.h"
#include "tbutton.h"
#include "textfit.h"
#include "tgraphiccontrol.h"
#include "tifohlavni.h"
#include "tquestionpage.h"
#include "ttbevel.h"
#include "ttbitbtn.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttmediaplayer.h"
#include "ttpanel.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The main window on pages.dat, with a story cube opened as a click would.
struct StoryWindow : FixtureWindow {
    // Recordings lie beside the content file: PRIBEH/1.wav, and for the letter
    // case Zvuky/PRIBEH_01.WAV.
    StoryWindow()
        : FixtureWindow(QStringLiteral("pages.dat"))
    {
        // QFile::copy creates no folders, so both must exist before the two copies below. The same
        // tone.wav serves both recordings; they differ in folder and in the letter case of the
        // name.
        QDir(folder.path()).mkpath(QStringLiteral("PRIBEH"));
        QDir(folder.path()).mkpath(QStringLiteral("Zvuky"));
        QFile::copy(TestPath("FIXTURES", "/tone.wav"), folder.filePath(QStringLiteral("PRIBEH/1.wav")));
        QFile::copy(TestPath("FIXTURES", "/tone.wav"), folder.filePath(QStringLiteral("Zvuky/PRIBEH_01.WAV")));
        // The application object is shared and holds this pointer to the window, so the destructor
        // has to take the handler away again. Tests read errors to see which messages a user would
        // have got.
        Application()->OnException = [this](const QString &message) { errors.append(message); };
    }
    // Runs before the members and the base are destroyed. A message that comes while the form is
    // torn down therefore no longer reaches errors, which would be gone by then.
    ~StoryWindow() { Application()->OnException = nullptr; }

    // Clicks as the user does: an error goes to the application's display.
    void click(TButton *button) { Application()->Guard([button] { button->Click(); }); }
    // Opens the topic's first cube and presses "?".
    void reveal(const QString &topic)
    {
        // Cube numbers start at 1. The press goes through click(), so a recording that fails to
        // open ends up in errors and the test can go on to look at the page.
        open(topic, 1);
        click(form->IBtnOdpoved);
    }
    void clickPlayer(TMPBtnType button)
    {
        // ButtonRect is in the player's own coordinates, as mouseClick expects. A real mouse event
        // also reaches the player when the button is disabled, which recordingProblems relies on.
        QTest::mouseClick(form->IIMPHlavni, Qt::LeftButton, {}, form->IIMPHlavni->ButtonRect(button).center());
    }
    // Leaves the story page: "zpět", the logo or a close request.
    void leave(const QString &how)
    {
        // The words are those of the "how" column in addWaysToLeave. A word other than "logo" and
        // "close" falls to the last branch and presses "zpět".
        if (how == QLatin1String("logo"))
            QTest::mouseClick(form->IDImLogo, Qt::LeftButton);
        else if (how == QLatin1String("close"))
            form->close();
        else
            QTest::mouseClick(form->IBtnZpet, Qt::LeftButton);
    }
    // EnabledButtons is a set of bits and MPButton gives the bit of one button, so the masked
    // value is nonzero, thus true, exactly when that button is enabled.
    bool playEnabled() const { return form->IIMPHlavni->EnabledButtons() & MPButton(btPlay); }
    bool stopEnabled() const { return form->IIMPHlavni->EnabledButtons() & MPButton(btStop); }

    QStringList errors;

    // Sets by hand the topic and the behaviour, then turns to the page and fills it, without going
    // through the topic and cube buttons. The text stays hidden afterwards; reveal() or a click on
    // "?" shows it.
    void open(const QString &topic, int cube)
    {
        form->CurrentTopic = topic;
        form->BehaviourType = QStringLiteral("PRIBEH");
        form->ShowPage(TShowPage::Story);
        form->FillStory(topic, cube);
    }

    // The height the column of texts may fill: the panel's client height less its border at the
    // top and at the bottom.
    int available() const
    {
        return form->IPanPribehHlavni->ClientHeight() - 2 * form->IPanPribehHlavni->BorderWidth();
    }
    // To be compared with available(). wideAnnotationThenTallText shows the text before it asks,
    // because a hidden text does not count when the page is fitted.
    int column() const { return SumTextHeights({form->ILblPribehAnotace, form->IBvlPribehMezera, form->ILblPribehText}); }
};

// The ways off the story page, and the page each leads to.
void addWaysToLeave()
{
        // Both tests that use these rows fetch "how" and "page" by name and type, so a column
        // renamed here must be renamed in their QFETCH lines too.
        QTest::addColumn<QString>("how");
        QTest::addColumn<TShowPage>("page");
        QTest::newRow("zpět") << "zpět" << TShowPage::Cubes;
        // The logo goes one level further than "zpět", to the topics. A close request counts as
        // "zpět" here: it leads to the cubes and the window stays open.
        QTest::newRow("the logo") << "logo" << TShowPage::Topics;
        QTest::newRow("a close request") << "close" << TShowPage::Cubes;
}

} // namespace

// Each test builds its own StoryWindow, with a fresh copy of the content and the recordings, so no
// test depends on what another left open or playing. The slots ending in _data feed the test of
// the same name.
class tst_StoryPage : public QObject
{
    Q_OBJECT

private slots:
    // Cube 1 shows that blanks around the fields are trimmed. Cubes 2 and 3 are incomplete in the
    // content and must give empty captions, not an error and not the texts of another cube.
    void fillStory_data()
    {
        QTest::addColumn<int>("cube");
        QTest::addColumn<QString>("annotation");
        QTest::addColumn<QString>("text");
        QTest::newRow("trimmed fields") << 1 << "O koni na Vyšehradě" << "Šemík skočil z hradeb.";
        QTest::newRow("fields too few: empty texts") << 2 << "" << "";
        QTest::newRow("no data line: empty texts") << 3 << "" << "";
    }

    void fillStory()
    {
        QFETCH(int, cube);
        QFETCH(QString, annotation);
        QFETCH(QString, text);
        StoryWindow w;
        w.open(QStringLiteral("Příběhy"), cube);
        QCOMPARE(w.form->ILblPribehAnotace->Caption(), annotation);
        QCOMPARE(w.form->ILblPribehText->Caption(), text);
        QVERIFY(!w.form->ILblPribehText->Visible()); // hidden until "?"
        QVERIFY(w.form->IBtnOdpoved->Visible());
        // The sizes are expected in all three rows, so the fonts are set even when the captions
        // come out empty.
        QCOMPARE(w.form->ILblPribehAnotace->Font().Size(), 26);
        QCOMPARE(w.form->ILblPribehText->Font().Size(), 24);
        // Annotation, line and text stand in this order.
        QCOMPARE(w.form->ILblPribehAnotace->Top(), 50);
        // Derived from the annotation's actual height, so the check holds for an empty annotation
        // as well as for a written one.
        QCOMPARE(w.form->IBvlPribehMezera->Top(), 50 + w.form->ILblPribehAnotace->Height());
    }

    void revealShowsTheText()
    {
        StoryWindow w;
        w.reveal(QStringLiteral("Příběhy"));
        QCOMPARE(w.form->CurrentPage(), TShowPage::Story);
        QVERIFY(w.form->ILblPribehText->Visible());
        QVERIFY(!w.form->IBtnOdpoved->Visible());
        QCOMPARE(w.form->ILblPribehText->Top(), w.form->IBvlPribehMezera->Top() + 20);
        const QFontMetrics metrics(w.form->ILblPribehText->Font().ToQFont());
        // Ascent plus descent is the height of exactly one line without leading: the label has
        // shrunk to its text, and the short sentence did not wrap.
        QCOMPARE(w.form->ILblPribehText->Height(), metrics.ascent() + metrics.descent());
        w.form->IBtnZpet->Click(); // back to the cubes
        QCOMPARE(w.form->CurrentPage(), TShowPage::Cubes);
    }

    // A question's blink leaves "?" yellow or orange; a story's "?" is black again.
    void answerButtonIsBlackAfterAQuestionsBlink()
    {
        StoryWindow w;
        // Puts the blink's colour on the button by hand, which spares the test a whole question.
        // Opening the story must then reset it.
        w.form->IBtnOdpoved->Font().SetColor(TQuestionPage::BlinkOrange);
        w.open(QStringLiteral("Příběhy"), 1);
        QCOMPARE(w.form->IBtnOdpoved->Font().Color(), TColor(clBlack));
    }

    // The second row separates opening from playing: the recording is loaded and ready, but waits
    // for Play. The third has a name whose letter case differs between the content and the disk.
    void revealPlays_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<bool>("playing");
        QTest::newRow("autorun: playing, Stop enabled") << "Příběhy" << true;
        QTest::newRow("autorun off: silent, Play enabled") << "Bez spuštění" << false;
        QTest::newRow("another letter case on the disk") << "Velká písmena" << true;
    }

    void revealPlays()
    {
        QFETCH(QString, topic);
        QFETCH(bool, playing);
        StoryWindow w;
        w.reveal(topic);
        // Checked first, so that a recording that failed to open reports its message instead of a
        // bare mismatch further down.
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join(u'\n')));
        QVERIFY(w.form->IIMPHlavni->Visible());
        // The player takes the place of "?", which the reveal hid; recordingProblems clicks that
        // very spot.
        QCOMPARE(w.form->IIMPHlavni->Left(), w.form->IBtnOdpoved->Left());
        QVERIFY(w.form->IIMPHlavni->IsOpen());
        QCOMPARE(w.form->IIMPHlavni->Mode() == mpPlaying, playing);
        QCOMPARE(w.stopEnabled(), playing);
        QCOMPARE(w.playEnabled(), !playing);
    }

    void stopRewindsAndTheEndLeavesPlay()
    {
        StoryWindow w;
        w.reveal(QStringLiteral("Příběhy"));
        // Waits until playback has really moved on. Without it, Stop could come at position 0 and
        // the rewind check would pass without a rewind.
        QTRY_VERIFY_WITH_TIMEOUT(w.form->IIMPHlavni->Position() > 100, 3000);
        w.clickPlayer(btStop);
        QCOMPARE(w.form->IIMPHlavni->Position(), 0); // rewound: the next Play starts over
        QVERIFY(w.playEnabled() && !w.stopEnabled());
        w.clickPlayer(btPlay);
        QCOMPARE(w.form->IIMPHlavni->Mode(), mpPlaying);
        QVERIFY(!w.playEnabled() && w.stopEnabled());
        // Played to its end: Play enabled, back at the start.
        QTRY_VERIFY_WITH_TIMEOUT(w.playEnabled(), 5000);
        QCOMPARE(w.form->IIMPHlavni->Position(), 0);
        QVERIFY(!w.stopEnabled());
    }

    void aSecondStoryClosesTheFirst()
    {
        StoryWindow w;
        w.reveal(QStringLiteral("Příběhy"));
        // Goes back to the cubes with the first recording still playing, so the second story meets
        // a player that is already in use.
        w.click(w.form->IBtnZpet);
        w.reveal(QStringLiteral("Velká písmena"));
        QVERIFY(w.errors.isEmpty());
        // The name is compared in the spelling of the disk, not of the content, which proves that
        // the file was found despite the letter case.
        QVERIFY(w.form->IIMPHlavni->FileName().endsWith(QStringLiteral("Zvuky/PRIBEH_01.WAV")));
        QCOMPARE(w.form->IIMPHlavni->Mode(), mpPlaying);
        QVERIFY(w.form->IIMPHlavni->Position() < 300); // the new recording, from its start
    }

    void leavingStopsThePlayback_data() { addWaysToLeave(); }

    // The first Mode check makes sure there is something to stop; otherwise the later ones would
    // hold for a recording that never began.
    void leavingStopsThePlayback()
    {
        QFETCH(QString, how);
        QFETCH(TShowPage, page);
        StoryWindow w;
        w.reveal(QStringLiteral("Příběhy"));
        QCOMPARE(w.form->IIMPHlavni->Mode(), mpPlaying);
        w.leave(how);
        QCOMPARE(w.form->CurrentPage(), page);
        QVERIFY(w.form->isVisible());
        QVERIFY(w.form->IIMPHlavni->Mode() != mpPlaying);
        // The same button state as after a press of Stop.
        QVERIFY(w.playEnabled() && !w.stopEnabled());
        QVERIFY(!w.form->IIMPHlavni->Visible()); // the page switch hid it
    }

    void leavingDuringTheOpenPlaysNothing_data() { addWaysToLeave(); }

    void leavingDuringTheOpenPlaysNothing()
    {
        QFETCH(QString, how);
        QFETCH(TShowPage, page);
        StoryWindow w;
        w.open(QStringLiteral("Příběhy"), 1);
        // A clicker's double press: the second arrives while the reveal waits
        // for its recording.
        bool arrivedDuringTheOpen = false;
        // The timer is set before the click and can fire only when events are processed. It
        // therefore runs inside the click if the reveal waits for its recording in an event loop;
        // the form as context cancels it should the form go first.
        QTimer::singleShot(0, w.form, [&] {
            arrivedDuringTheOpen = w.form->CurrentPage() == TShowPage::Story && !w.form->IIMPHlavni->IsOpen();
            w.leave(how);
        });
        w.click(w.form->IBtnOdpoved);
        // The flag stays false when the reveal returned without processing events, or when the
        // recording was already open at that moment. The remaining checks would then prove
        // nothing, so the test fails here.
        QVERIFY2(arrivedDuringTheOpen, "the recording opened without waiting; the case was not exercised");
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join(u'\n')));
        QCOMPARE(w.form->CurrentPage(), page);
        QVERIFY(w.form->IIMPHlavni->Mode() != mpPlaying);
        // The reveal must notice, once its wait is over, that the page has changed, and must not
        // finish opening or show the player.
        QVERIFY(!w.form->IIMPHlavni->IsOpen());
        QVERIFY(!w.form->IIMPHlavni->Visible());
        // Nor does it start later, once the sound server has caught up.
        QTest::qWait(300);
        QVERIFY(w.form->IIMPHlavni->Mode() != mpPlaying);
        // The next story opens and plays as usual.
        if (page == TShowPage::Cubes) {
            w.reveal(QStringLiteral("Příběhy"));
            QVERIFY(w.errors.isEmpty());
            QCOMPARE(w.form->IIMPHlavni->Mode(), mpPlaying);
        }
    }

    void recordingProblems_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("named"); // what the message names
        // The message must quote the pattern as written in the content, with one backslash. For
        // the missing recording it must name the path that was looked for.
        QTest::newRow("a pattern with %s") << "Špatná maska" << "PRIBEH\\%s.wav";
        QTest::newRow("a missing recording") << "Chybí záznam" << "NENI/1.wav";
    }

    void recordingProblems()
    {
        QFETCH(QString, topic);
        QFETCH(QString, named);
        StoryWindow w;
        w.reveal(topic);
        // Exactly one message: the failure is neither swallowed nor repeated.
        QCOMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors.first().contains(named), qPrintable(w.errors.first()));
        // The page stays usable: text and player shown, nothing playing.
        QVERIFY(w.form->ILblPribehText->Visible());
        QVERIFY(w.form->IIMPHlavni->Visible());
        QVERIFY(w.form->IIMPHlavni->Mode() != mpPlaying);
        // Nothing to press, so a second click where "?" stood says nothing more.
        QVERIFY(!w.playEnabled() && !w.stopEnabled());
        // A hidden widget keeps its geometry, so the place of "?" is still known. childAt skips
        // hidden children and thus returns what the user would hit there now, the player.
        const QPoint whereTheButtonStood = w.form->IBtnOdpoved->geometry().center();
        QWidget *under = w.form->IPanPaticka->childAt(whereTheButtonStood);
        QCOMPARE(under, static_cast<QWidget *>(w.form->IIMPHlavni));
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(w.form->IPanPaticka, whereTheButtonStood));
        w.clickPlayer(btPlay);
        w.clickPlayer(btStop);
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.form->IIMPHlavni->Mode() != mpPlaying);
        w.click(w.form->IBtnZpet);
        QCOMPARE(w.form->CurrentPage(), TShowPage::Cubes);
    }

    void soundArrivesThroughTheStory()
    {
        if (!SoundMonitor::Available())
            QSKIP("no sound server with a null sink: run the suite through make test");
        // The order matters: the page is opened, given 100 ms to fall quiet, and only then is the
        // monitor cleared. A peak above 3000 afterwards belongs to the click on "?".
        SoundMonitor monitor;
        StoryWindow w;
        w.open(QStringLiteral("Příběhy"), 1);
        QTest::qWait(100);
        monitor.Clear();
        w.click(w.form->IBtnOdpoved);
        QTRY_VERIFY_WITH_TIMEOUT(monitor.Peak() > 3000, 3 * StepBoundMs());
    }

    void wideAnnotationThenTallText()
    {
        StoryWindow w;
        w.open(QStringLiteral("Dlouhý příběh"), 1);
        TTLabel *annotation = w.form->ILblPribehAnotace;
        TTLabel *text = w.form->ILblPribehText;
        // The annotation shrinks alone until its one line fits the width...
        QVERIFY(annotation->Font().Size() < 60);
        int width = 0;
        MeasureTextHeight(annotation, &width);
        QVERIFY(width <= annotation->ClientWidth());
        // One size more must overflow the width, so the chosen size is the largest that fits and
        // not merely one that does. The size is put back afterwards, since the height is checked
        // next.
        annotation->Font().SetSize(annotation->Font().Size() + 1);
        MeasureTextHeight(annotation, &width);
        QVERIFY(width > annotation->ClientWidth());
        annotation->Font().SetSize(annotation->Font().Size() - 1);
        const QFontMetrics metrics(annotation->Font().ToQFont());
        QCOMPARE(annotation->Height(), metrics.ascent() + metrics.descent());
        // ...then the text alone until annotation, line and text fit the page.
        QVERIFY(text->Font().Size() < 40);
        // Pins the room the fit had to work with. The text is shown before the column is measured,
        // as it is still hidden after open().
        QCOMPARE(w.available(), 495);
        text->SetVisible(true);
        QVERIFY(w.column() <= w.available());
        text->Font().SetSize(text->Font().Size() + 1);
        QVERIFY(w.column() > w.available());
    }

    void resizeWhileHiddenKeepsTheTextSize()
    {
        StoryWindow w;
        w.open(QStringLiteral("Dlouhý příběh"), 1);
        QVERIFY(w.form->ILblPribehText->Font().Size() < 40);
        w.form->SetClientSize(1100, 760); // refits: the hidden text does not count
        // The size returns to 40 although it had been reduced before. Each fit thus starts again
        // from the full size; one that started from the current size could never grow back.
        QCOMPARE(w.form->ILblPribehText->Font().Size(), 40);
        w.click(w.form->IBtnOdpoved);
        w.form->SetClientSize(1016, 741); // shown now: it shrinks again
        QVERIFY(w.form->ILblPribehText->Font().Size() < 40);
    }
};

// The test class with its Q_OBJECT is declared in this .cpp, so the generated moc code has to be
// included after it, at the end.
QTEST_MAIN(tst_StoryPage)
#include "tst_storypage.moc"
