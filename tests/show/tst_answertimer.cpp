// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "fixturewindow.h"
#include "pagecheck.h"
#include "soundmonitor.h"
#include "stepbound.h"
#include "tapplication.h"
#include "tbutton.h"
#include "textfit.h"
#include "tifohlavni.h"
#include "ttbitbtn.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttpanel.h"

#include <QTest>

#include <memory>

namespace {

// The topics of timer.dat, in file order.
enum Topic { Odpocet = 1, BezOdpoctu, SpatnyOdpocet, TemataSOdpoctem, DlouhyNazev };

// The main window on timer.dat with a clock the test moves.
struct TimerWindow : FixtureWindow {
    // Shared with the lambda that the timer keeps as its clock. Members of this struct are
    // destroyed before the FixtureWindow base, so a tick during the base's end could still ask for
    // the time; the lambda's own copy of the pointer keeps the value alive until then.
    std::shared_ptr<qint64> now = std::make_shared<qint64>(0);

    // Silent unless a test asks otherwise: zeroIsHeard() passes false because it listens to the
    // sound device.
    explicit TimerWindow(bool silent = true)
        : FixtureWindow(QStringLiteral("timer.dat"))
    {
        form->Silent = silent;
        form->AnswerTimer()->Clock = [clock = now] { return *clock; };
    }

    // Topics count from 1 as in the enum while Item() counts from 0, hence the minus one. The
    // topic's click has to come first, because the loop looks through the cubes of that topic. A
    // cube is found by its Tag, not by its place.
    void open(int topic, int cube = 1)
    {
        form->TopicButtons->Item(topic - 1)->Click();
        for (int i = 0; i < form->CubeButtons->Count(); ++i) {
            if (form->CubeButtons->Item(i)->Tag() == cube)
                form->CubeButtons->Item(i)->Click();
        }
    }
    // The clock at ms, and the timer brought up to it.
    void at(qint64 ms)
    {
        *now = ms;
        form->AnswerTimer()->Tick();
    }
    // isVisibleTo(form) asks whether the label would show inside the form, even if the window
    // itself is not on screen. A hidden label gives a null string, which QCOMPARE takes as equal
    // to an empty one.
    QString shown() const { return form->AnswerTimer()->ILblCas->isVisibleTo(form) ? form->AnswerTimer()->ILblCas->Caption() : QString(); }
    TColor colour() const { return form->AnswerTimer()->ILblCas->Font().Color(); }
};

QRect inHeader(const TControl *control, const TTIFoHlavni *form)
{
    // Positions are taken in IPanHead's coordinates, so controls with different parents can be
    // compared with each other.
    return QRect(control->mapTo(form->IPanHead, QPoint(0, 0)), control->size());
}

} // namespace

class tst_AnswerTimer : public QObject
{
    Q_OBJECT

private slots:
    void ticks_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("colour");

        QTest::newRow("the full time as the question opens") << qint64(0) << "30" << int(TAnswerTimer::TimerColor);
        // Seconds left are rounded up: 30000 - 999 leaves 29001 ms, still shown as 30. In the next
        // row 30000 - 19001 leaves 10999 ms, shown as 11.
        QTest::newRow("a second started is a second left") << qint64(999) << "30" << int(TAnswerTimer::TimerColor);
        QTest::newRow("eleven seconds") << qint64(19001) << "11" << int(TAnswerTimer::TimerColor);
        QTest::newRow("ten seconds turn orange") << qint64(20000) << "10" << int(TAnswerTimer::TimerWarningColor);
        QTest::newRow("the last second") << qint64(29999) << "1" << int(TAnswerTimer::TimerWarningColor);
        QTest::newRow("zero is red") << qint64(30000) << "0" << int(TAnswerTimer::TimerOverColor);
        // A minute past the end the remainder would be -60 seconds; the label must stop at 0 and
        // not count on below it.
        QTest::newRow("and stays zero") << qint64(90000) << "0" << int(TAnswerTimer::TimerOverColor);
    }

    void ticks()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, shown);
        QFETCH(int, colour);
        TimerWindow w;
        w.open(Odpocet);
        QCOMPARE(w.shown(), QStringLiteral("30"));
        // The clock jumps to ms in one step with a single Tick(), so the label has to follow from
        // the clock and not from how many ticks there were.
        w.at(ms);
        QCOMPARE(w.shown(), shown);
        QCOMPARE(int(w.colour()), colour);
    }

    // The window's own timer brings the label up to the clock, no call needed.
    void ticksByItself()
    {
        TimerWindow w;
        w.open(Odpocet);
        *w.now = 1000;
        // The last argument is real time to wait, while the test's clock stands still at 1000 ms:
        // 29000 ms are left, shown as 29.
        QTRY_COMPARE_WITH_TIMEOUT(w.shown(), QStringLiteral("29"), 1000);
        *w.now = 20000;
        QTRY_COMPARE_WITH_TIMEOUT(w.colour(), TAnswerTimer::TimerWarningColor, 1000);
    }

    // Paused at 5000 with 25 left, the ten seconds up to 15000 do not count. Started again at
    // 15000, it has 23 left at 17000. Shift+T then begins anew from 30, and 1500 ms later the
    // 28500 ms left round up to 29.
    void pauseAndStartAgain()
    {
        TimerWindow w;
        w.open(Odpocet);
        w.at(5000);
        QTest::keyClick(w.form, Qt::Key_T);
        w.at(15000);
        QCOMPARE(w.shown(), QStringLiteral("25"));
        QVERIFY(w.form->AnswerTimer()->Countdown().IsPaused());
        QTest::keyClick(w.form, Qt::Key_T);
        w.at(17000);
        QCOMPARE(w.shown(), QStringLiteral("23"));
        QTest::keyClick(w.form, Qt::Key_T, Qt::ShiftModifier);
        QCOMPARE(w.shown(), QStringLiteral("30"));
        w.at(18500);
        QCOMPARE(w.shown(), QStringLiteral("29"));
    }

    void theRevealStopsIt()
    {
        TimerWindow w;
        w.open(Odpocet);
        w.at(12000);
        w.form->IBtnOdpoved->Click();
        w.at(25000);
        QCOMPARE(w.shown(), QStringLiteral("18"));
        // Stopped is more than paused: at 12000 there were 18 seconds left, and neither T nor
        // Shift+T may set the count going again, though both do in pauseAndStartAgain().
        QVERIFY(w.form->AnswerTimer()->Countdown().IsStopped());
        QTest::keyClick(w.form, Qt::Key_T);
        QTest::keyClick(w.form, Qt::Key_T, Qt::ShiftModifier);
        w.at(26000);
        QCOMPARE(w.shown(), QStringLiteral("18"));
        // The justification shows no timer; the next question starts its own.
        w.form->IBtnOdpoved->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Justification);
        QCOMPARE(w.shown(), QString());
        w.form->IBtnZpet->Click();
        w.form->IBtnZpet->Click();
        // The clock still reads 26000, so a full 30 shows that the new countdown runs from the
        // moment its own question opened.
        w.open(Odpocet, 2);
        QCOMPARE(w.shown(), QStringLiteral("30"));
    }

    void noTimer_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("a topic without CAS_ODPOVEDI") << int(BezOdpoctu);
        QTest::newRow("a CAS_ODPOVEDI that is no number") << int(SpatnyOdpocet);
        QTest::newRow("a theme, whatever its topic says") << int(TemataSOdpoctem);
    }

    void noTimer()
    {
        QFETCH(int, topic);
        TimerWindow w;
        // A timed question goes first, so the label has been up once and a count left over from it
        // would be noticed on the topic tried next.
        w.open(Odpocet);
        w.form->IBtnZpet->Click();
        QCOMPARE(w.shown(), QString());
        w.form->IBtnZpet->Click();
        w.open(topic);
        QCOMPARE(w.shown(), QString());
        QTest::keyClick(w.form, Qt::Key_T);
        QCOMPARE(w.shown(), QString());
    }

    // Between the logo and the topic's name, its longest count fitting, at
    // the designed size and in full screen; the name gives way.
    void standsBetweenLogoAndName_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("designed window") << false;
        QTest::newRow("full screen") << true;
    }

    void standsBetweenLogoAndName()
    {
        QFETCH(bool, fullScreen);
        TimerWindow w;
        if (fullScreen) {
            w.form->SetFullScreenLayout(true);
            w.form->SetClientSize(1920, 1080);
        }
        w.open(DlouhyNazev);
        QCOMPARE(w.shown(), QStringLiteral("3600"));
        const QRect logo = inHeader(w.form->IDImLogo, w.form);
        const QRect timer = inHeader(w.form->AnswerTimer()->ILblCas, w.form);
        const QRect name = inHeader(w.form->ILblInfo, w.form);
        // QRect::right() is left + width - 1, the last column inside, so these checks let
        // neighbours touch but not overlap.
        QVERIFY(timer.left() > logo.right());
        QVERIFY(name.left() > timer.right());
        int width = 0;
        const int height = MeasureTextHeight(w.form->AnswerTimer()->ILblCas, &width, 0);
        QVERIFY(width <= timer.width() && height <= timer.height());
        // Large: taller than the topic's name.
        QVERIFY(w.form->AnswerTimer()->ILblCas->Font().Height() < w.form->ILblInfo->Font().Height());
        verifyNothingClipped(w.form);
        // At the designed size the long name has to be cut with an ellipsis to make room for the
        // timer; in full screen either outcome is accepted.
        if (!fullScreen)
            QVERIFY(w.form->ILblInfo->Caption().endsWith(u'…'));
    }

    // At zero a short sound, once, through the sound device.
    void zeroIsHeard()
    {
        if (!SoundMonitor::Available())
            QSKIP("no sound server with the tests' sink (make test starts one)");
        SoundMonitor monitor;
        TimerWindow w(false);
        w.open(Odpocet);
        w.at(29000);
        // Gives a sound from the steps before time to end, so that after Clear() the monitor hears
        // just what zero brings.
        QTest::qWait(300);
        monitor.Clear();
        const int beeps = int(Application()->BeepsPlayed().size());
        w.at(30000);
        // The level can fall again between two polls, so the highest one seen so far is kept.
        int peak = 0;
        QTRY_VERIFY_WITH_TIMEOUT((peak = std::max(peak, monitor.Peak())) > 3000, 3 * StepBoundMs());
        // One more tick past zero: the count may be one higher than before zero, not two.
        w.at(31000);
        QCOMPARE(Application()->BeepsPlayed().size(), beeps + 1);
    }
};

QTEST_MAIN(tst_AnswerTimer)
#include "tst_answertimer.moc"
