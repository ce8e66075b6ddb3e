// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "fixturewindow.h"
#include "tanswerround.h"
#include "tbutton.h"
#include "tcolor.h"
#include "teveryoneanswers.h"
#include "tifohlavni.h"
#include "tquestionpage.h"
#include "ttanswertally.h"
#include "ttbitbtn.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "tscorestrip.h"
#include "ttscorebox.h"

#include <QFontMetrics>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// everyone.dat: Červení, Modří and Zelení answer every question at once; its
// first topic's questions have four answers, the first's right one B, and a
// 30 s timer; its second topic is a theme.
struct EveryoneWindow : FixtureWindow {
    // Milliseconds read by the answer timer. It is shared because the lambda below keeps its own
    // copy of the pointer: the base class still holds the form while this member is already
    // destroyed, and the clock must stay readable until then.
    std::shared_ptr<qint64> now = std::make_shared<qint64>(0);

    explicit EveryoneWindow(const QString &fixture = QStringLiteral("everyone.dat"))
        : FixtureWindow(fixture)
    {
        form->Silent = true;
        // The timer reads this number instead of real time, so a test moves the clock by writing
        // to *now and no test has to wait.
        form->AnswerTimer()->Clock = [clock = now] { return *clock; };
    }
    // The topic counts from 1 by its place on the page, while the cube is found by its Tag. So
    // open(1, 2) clicks the first topic and then the cube tagged 2; a tag that no cube has clicks
    // nothing and leaves the cubes showing.
    void open(int topic, int cube = 1)
    {
        form->TopicButtons->Item(topic - 1)->Click();
        for (int i = 0; i < form->CubeButtons->Count(); ++i) {
            if (form->CubeButtons->Item(i)->Tag() == cube)
                form->CubeButtons->Item(i)->Click();
        }
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.data(), key, modifiers);
    }
    // One character a score box, in the strip's order, so a whole row compares at once: "x-x"
    // means that teams 0 and 2 have answered and team 1 has not.
    QString ticks() const
    {
        QString ticks;
        for (const TTScoreBox *box : std::as_const(form->Strip()->ScoreBoxes))
            ticks += box->Answered() ? u'x' : u'-';
        return ticks;
    }
    QList<qint64> scores() const
    {
        QList<qint64> scores;
        for (int team = 0; team < form->Game->TeamCount(); ++team)
            scores.append(form->Game->Score(team));
        return scores;
    }
    // The answer counts from 0, A being 0. Teams are told apart by their colours, and an empty
    // list means that the answer's tally shows no team.
    QList<TColor> boxesBeside(int answer) const
    {
        QList<TColor> colours;
        for (const TTAnswerTally::TTeamBox &box : form->Everyone()->AnswerTallies.at(answer)->Teams())
            colours.append(box.Colour);
        return colours;
    }
};

} // namespace

// Every test builds its own window, so no answers, scores or clock carry over from one to the
// next. A slot ending in _data feeds its rows to the test of the same name.
class tst_Everyone : public QObject
{
    Q_OBJECT

private slots:
    void theWayOfAnswering_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("hPresses");
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("everyone");
        QTest::addColumn<bool>("buzzersArmed");
        // The two flags are separate because a theme row has both: the mode is Everyone, yet the
        // buzzers are armed. An even number of H presses must end in the mode the fixture started
        // with.
        QTest::newRow("a quiz without the key buzzes") << "teams.dat" << 0 << 1 << false << true;
        QTest::newRow("ODPOVIDAJI=vsichni answers all at once") << "everyone.dat" << 0 << 1 << true << false;
        QTest::newRow("H switches over") << "teams.dat" << 1 << 1 << true << false;
        QTest::newRow("and back") << "everyone.dat" << 2 << 1 << true << false;
        QTest::newRow("a theme always buzzes") << "everyone.dat" << 0 << 2 << true << true;
    }

    void theWayOfAnswering()
    {
        QFETCH(QString, fixture);
        QFETCH(int, hPresses);
        QFETCH(int, topic);
        QFETCH(bool, everyone);
        QFETCH(bool, buzzersArmed);
        EveryoneWindow w(fixture);
        QSignalSpy told(w.form->Model().get(), &TShowModel::answersChanged);
        for (int i = 0; i < hPresses; ++i)
            w.key(Qt::Key_H);
        // At least one signal a press, not exactly one, as the model may report a change more than
        // once. Rows with no press pass here whatever was counted.
        QVERIFY(told.count() >= hPresses);
        QCOMPARE(w.form->AnswerMode() == TAnswerMode::Everyone, everyone);
        w.open(topic);
        QCOMPARE(w.form->BuzzRound()->Armed(), buzzersArmed);
        // The mode alone does not start a round: in the theme row everyone is true but the topic
        // is 2, so no round, no count and no team panel are expected.
        const bool answers = everyone && topic == 1;
        QCOMPARE(w.form->Model()->AnswerRound() != nullptr, answers);
        // isVisibleTo() asks whether the label would show if the form did, so the check does not
        // depend on the window being on the screen.
        QCOMPARE(w.form->Everyone()->ILblOdpovedelo->isVisibleTo(w.form), answers);
        QCOMPARE(w.form->Everyone()->IPanOtazkaTymy->isVisibleTo(w.form), answers);
        if (answers)
            QCOMPARE(w.form->Everyone()->ILblOdpovedelo->Caption(), QStringLiteral("Odpovědělo 0 z 3 týmů"));
    }

    // H on a question not yet revealed changes it over at once; without teams
    // there is nothing to change.
    void hOnAnOpenQuestion()
    {
        EveryoneWindow w(QStringLiteral("teams.dat"));
        w.open(1);
        QVERIFY(w.form->BuzzRound()->Armed());
        w.key(Qt::Key_H);
        QVERIFY(!w.form->BuzzRound()->Armed());
        // The pointer is tested first, so a round that was not made fails the check instead of
        // crashing the test.
        QVERIFY(w.form->Model()->AnswerRound() && w.form->Model()->AnswerRound()->IsOpen());
        w.key(Qt::Key_H);
        QVERIFY(w.form->BuzzRound()->Armed());
        // Going back to the buzzers drops the round altogether. That differs from the timer
        // running out, which leaves a closed round behind.
        QVERIFY(!w.form->Model()->AnswerRound());

        EveryoneWindow alone(QStringLiteral("audience.dat"));
        // ShowKey() is called directly because its result matters here: false says that the key
        // was not taken.
        QVERIFY(!alone.form->ShowKey('H', TShiftState()));
        QCOMPARE(alone.form->AnswerMode(), TAnswerMode::Buzzer);
        alone.open(1);
        QVERIFY(!alone.form->Model()->AnswerRound());
    }

    void countsAndTheRevealAsOneStep()
    {
        EveryoneWindow w;
        w.open(1);
        // Team and answer both count from 0. Team 0 takes B, team 2 takes A, and team 1's B is
        // withdrawn again, which leaves 2 of 3 in the count.
        QVERIFY(w.form->AnswerFor(0, 1));
        QVERIFY(w.form->AnswerFor(2, 0));
        QVERIFY(w.form->AnswerFor(1, 1));
        QVERIFY(w.form->ClearAnswer(1));
        // The Czech verb follows the number: "Odpovědělo 0" but "Odpověděly 2", so the caption
        // cannot be made by changing the digit alone.
        QCOMPARE(w.form->Everyone()->ILblOdpovedelo->Caption(), QStringLiteral("Odpověděly 2 z 3 týmů"));
        QCOMPARE(w.ticks(), QStringLiteral("x-x"));
        // Nothing of what they chose shows before the reveal.
        for (int answer = 0; answer < 4; ++answer)
            QVERIFY(w.boxesBeside(answer).isEmpty());

        w.form->IBtnOdpoved->Click();
        // Team 0 chose the right B and gets 100. Team 2's wrong A costs it nothing, and team 1,
        // with its answer withdrawn, stays at 0.
        QCOMPARE(w.scores(), (QList<qint64>{100, 0, 0}));
        QCOMPARE(w.boxesBeside(1), QList<TColor>{w.form->Teams.at(0).Colour});
        QCOMPARE(w.boxesBeside(0), QList<TColor>{w.form->Teams.at(2).Colour});
        QVERIFY(w.boxesBeside(2).isEmpty());
        QCOMPARE(w.ticks(), QStringLiteral("---"));
        // Once the answer is revealed the round takes no more answers, or a team could pick the
        // right one after seeing it.
        QVERIFY(!w.form->AnswerFor(1, 1));
        // Ctrl+Z takes the reveal's points back whole, Ctrl+Y gives them again.
        w.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.scores(), (QList<qint64>{0, 0, 0}));
        // An empty history after a single undo proves that the reveal was recorded as one step,
        // not as one step a team.
        QVERIFY(w.form->Game->History().isEmpty());
        w.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.scores(), (QList<qint64>{100, 0, 0}));
        // The justification, then the cubes: the next question starts afresh.
        w.form->IBtnOdpoved->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Justification);
        w.form->IBtnZpet->Click();
        w.form->IBtnZpet->Click();
        // The first step back leaves the justification, the second the question. The round must be
        // gone by then, or its answers would turn up in the next question.
        QVERIFY(!w.form->Model()->AnswerRound());
        w.open(1, 2);
        QCOMPARE(w.form->Model()->AnswerRound()->Answered(), 0);
        QVERIFY(w.boxesBeside(1).isEmpty());
    }

    // The tick of a team that has answered is drawn in its box's text colour
    // and covers neither its name nor its score.
    void theTickInATeamsBox_data()
    {
        AddScreenSizeRows();
    }

    void theTickInATeamsBox()
    {
        QFETCH(bool, fullScreen);
        EveryoneWindow w;
        // Full screen comes before the question is opened, so that what is measured below was laid
        // out at the final size.
        if (fullScreen)
            w.ShowFullScreen();
        w.open(1);
        QVERIFY(w.form->AnswerFor(1, 2));
        TTScoreBox *box = w.form->Strip()->ScoreBoxes.at(1);
        const QRect tick = box->TickRect();
        QVERIFY(box->rect().contains(tick));
        const QFontMetrics nameMetrics(box->NameFont());
        const QFontMetrics scoreMetrics(box->ScoreFont());
        // NameRect() is the room for the name, not the name itself. The text is centred in it, so
        // a 60 px name in 100 px of room leaves 20 px free on either side, and the tick may stand
        // there. The score below is measured the same way.
        const QRect name = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                               nameMetrics.size(Qt::TextSingleLine, box->TeamName()), box->NameRect());
        const QRect score = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                scoreMetrics.size(Qt::TextSingleLine, box->ScoreText()), box->ScoreRect());
        QVERIFY(!tick.intersects(name));
        QVERIFY(!tick.intersects(score));
        // Draws the box afresh at each call and counts the pixels within the tick's rectangle that
        // have exactly the text's colour. Smoothed edges are blends and do not count.
        auto inkIn = [box, tick] {
            QImage picture(box->size(), QImage::Format_RGB32);
            // The magenta ground keeps pixels the box leaves undrawn from passing for ink.
            picture.fill(Qt::magenta);
            box->render(&picture);
            int ink = 0;
            // QRect's bottom() and right() are the last pixels inside, hence <=: a tick with top 4
            // and height 10 ends at 13.
            for (int y = tick.top(); y <= tick.bottom(); ++y) {
                for (int x = tick.left(); x <= tick.right(); ++x)
                    ink += picture.pixelColor(x, y) == ColorToQColor(box->TextColour()) ? 1 : 0;
            }
            return ink;
        };
        // As many full-coloured pixels as the tick is wide are enough: a 12 px tick needs 12. That
        // proves a drawn stroke without fixing its shape.
        QVERIFY(inkIn() >= tick.width());
        QVERIFY(w.form->ClearAnswer(1));
        // With the answer withdrawn nothing in the text's colour is left there, so the ink counted
        // before was the tick's and not part of the name or score.
        QCOMPARE(inkIn(), 0);
    }

    void theTimerClosesThePhonesAnswers()
    {
        EveryoneWindow w;
        w.open(1);
        *w.now = 30'000;
        // The clock is moved before Tick(), which is called by hand; at 30 000 ms the question's
        // 30 s have just run out.
        w.form->AnswerTimer()->Tick();
        QVERIFY(!w.form->Model()->AnswerRound()->IsOpen());
        // The presenter still answers for a team that told its answer aloud.
        QVERIFY(w.form->AnswerFor(1, 2));
        w.form->IBtnOdpoved->Click();
        // C is wrong, so no points are given, yet the late answer still gets its box beside C.
        QCOMPARE(w.scores(), (QList<qint64>{0, 0, 0}));
        QCOMPARE(w.boxesBeside(2), QList<TColor>{w.form->Teams.at(1).Colour});
    }

    void theTalliesStandBesideTheAnswers_data()
    {
        AddScreenSizeRows();
    }

    // Right of every answer's text, on its row, inside the page.
    void theTalliesStandBesideTheAnswers()
    {
        QFETCH(bool, fullScreen);
        EveryoneWindow w;
        if (fullScreen)
            w.ShowFullScreen();
        w.open(1);
        // All three teams choose the last answer, D, which makes its tally as full as this quiz
        // allows, on the lowest row.
        for (int team = 0; team < 3; ++team)
            QVERIFY(w.form->AnswerFor(team, 3));
        w.form->IBtnOdpoved->Click();
        const QRect page(w.form->IPanOtazkaHlavni->mapTo(w.form, QPoint(0, 0)), w.form->IPanOtazkaHlavni->size());
        const TTAnswerTally *tally = w.form->Everyone()->AnswerTallies.at(3);
        // The boxes are given in the tally's own coordinates. Everything compared here is first
        // brought into the form's, or positions under different parents would not be comparable.
        const QRect boxes = tally->BoxRects().constLast().translated(tally->mapTo(w.form, QPoint(0, 0)));
        QVERIFY(page.contains(boxes));
        QCOMPARE(tally->BoxRects().size(), 3);
        for (int answer = 0; answer < 4; ++answer) {
            const TControl *text = w.form->Question()->AnswerLabels.at(answer);
            const QRect row(text->mapTo(w.form, QPoint(0, 0)), text->size());
            // right() is the text's last pixel, so a strict < still allows the box to touch it: a
            // label from 10, 100 px wide, ends at 109, and a box at 110 passes.
            QVERIFY2(row.right() < boxes.left(), qPrintable(QStringLiteral("answer %1").arg(answer)));
        }
        const TControl *last = w.form->Question()->AnswerLabels.at(3);
        const int rowTop = last->mapTo(w.form, QPoint(0, 0)).y();
        QVERIFY(boxes.top() >= rowTop && boxes.top() < rowTop + last->Height());
    }

    void theCountShowsWhole_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("byH");
        QTest::addColumn<bool>("fullScreen");
        // Two ways of reaching the count, each at two sizes. teams.dat starts with the buzzers, so
        // there the count joins a page that is already open.
        QTest::newRow("opened with every team answering, in a window") << "everyone.dat" << false << false;
        QTest::newRow("opened with every team answering, full screen") << "everyone.dat" << false << true;
        QTest::newRow("H on an open question, in a window") << "teams.dat" << true << false;
        QTest::newRow("H on an open question, full screen") << "teams.dat" << true << true;
    }

    // The count under the answers is a whole line of its font, inside the texts' column.
    void theCountShowsWhole()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, byH);
        QFETCH(bool, fullScreen);
        EveryoneWindow w(fixture);
        if (fullScreen)
            w.ShowFullScreen();
        w.open(1);
        if (byH)
            w.key(Qt::Key_H);
        const TTLabel *count = w.form->Everyone()->ILblOdpovedelo;
        QVERIFY(count->isVisibleTo(w.form));
        // Measured with the label's own font, since the size of the text may differ between a
        // window and full screen.
        const QFontMetrics metrics(count->Font().ToQFont());
        QVERIFY2(count->Height() >= metrics.height(),
                 qPrintable(QStringLiteral("%1 px for a line of %2 px").arg(count->Height()).arg(metrics.height())));
        QVERIFY(count->Width() >= metrics.horizontalAdvance(count->Caption()));
        const TTPanel *column = w.form->Question()->IPanOtazkaTexty;
        // Top() counts from the parent's edge, so top plus height is the label's lower edge: at
        // 300 and 24 px high it needs a column of at least 324.
        QVERIFY(count->Top() + count->Height() <= column->ClientHeight());
    }
};

// Makes a main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(tst_Everyone)
#include "tst_everyone.moc"
