// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "buzzclock.h"
#include "fixturewindow.h"
#include "tbuttonglyph.h"
#include "tbuzzerinputs.h"
#include "tgame.h"
#include "tstringlist.h"
#include "ttbitbtn.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "tkeys.h"
#include "tbuzzertestpage.h"
#include "ttbuzzertest.h"
#include "tscorestrip.h"
#include "ttscorebox.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "virtualpad.h"

namespace {

// Nanoseconds in a millisecond. The buzz clock and the stamps of presses count in nanoseconds, the
// scripts and the gaps in milliseconds.
constexpr qint64 Ms = 1000000;
// Fills an image before a box is drawn into it. A new QImage holds undefined pixels; with a known
// colour that is not white, a spot the box leaves unpainted cannot pass for its white frame.
const QRgb Sentinel = qRgb(1, 2, 3);

// buzzers.dat: Červení, Modří and Zelení; a topic of questions with an answer
// timer and a long name, and a topic of themes. Each team has a key: Q, W, E.
struct Window : FixtureWindow {
    // The zero of the scripts' clock. Press times are offsets from it, so 2@10 and 1@144 lie 134
    // ms apart however long the test takes to deliver them.
    qint64 start = BuzzClockNow();

    Window()
        : FixtureWindow(QStringLiteral("buzzers.dat"))
    {
        // One key a team by place: Q for team 0, W for 1, E for 2. run() uses the same table to
        // turn a team number into a key, so the two must stay alike.
        const char keys[] = {'Q', 'W', 'E'};
        for (int team = 0; team < 3; ++team)
            form->BuzzerInputs()->Bindings().Bind(team, TBuzzer::OfKey(keys[team]));
        // The controllers start after the first frame; a made-up one needs them.
        QTRY_VERIFY(form->BuzzerInputs()->ControllersReady());
    }

    // "q1", "t1": that cube of the questions or the themes, from the topics;
    // "2@35": team 2's key pressed at 35 ms on the test's clock, delivered now;
    // "key K": a key typed into the window (shift+ before it); "answer", "back".
    void run(const QString &word)
    {
        // Going through the logo first brings the window back to the topics from whatever page the
        // script has reached. Topic button 0 holds the questions and 1 the themes; the cube is
        // then found by its Tag.
        if (word.size() == 2 && (word.at(0) == u'q' || word.at(0) == u't')) {
            form->PAZpet_Click(form->IDImLogo);
            qobject_cast<TButton *>(form->TopicButtons->Item(word.at(0) == u'q' ? 0 : 1))->Click();
            for (int i = 0; i < form->CubeButtons->Count(); ++i) {
                if (form->CubeButtons->Item(i)->Tag() == word.mid(1).toInt())
                    qobject_cast<TButton *>(form->CubeButtons->Item(i))->Click();
            }
        } else if (word.contains(u'@')) {
            const char keys[] = {'Q', 'W', 'E'};
            // For 2@35 the team part picks keys[1], W, and the stamp is start plus 35 times Ms.
            // The time is read as a double, so a script may use fractions of a millisecond.
            const qint64 stamp = start + qint64(word.section(u'@', 1).toDouble() * Ms);
            // Rows that press on a page with nothing armed pass through here as well, so true
            // means that the event was taken as a buzzer's, not that it counted in a round. In a
            // helper QVERIFY marks the test as failed but returns from run() alone; the caller
            // goes on.
            QVERIFY(form->BuzzerEvent({TBuzzer::OfKey(keys[word.section(u'@', 0, 0).toInt() - 1]), true, stamp}));
        } else if (word.startsWith(QLatin1String("key "))) {
            // mid(4) drops the word key and its space, so "key shift+1" gives shift+1.
            // PortableText keeps the key names independent of the machine's language.
            const QKeyCombination key = QKeySequence::fromString(word.mid(4), QKeySequence::PortableText)[0];
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : form.data();
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
        } else if (word == QLatin1String("answer")) {
            form->IBtnOdpoved->Click();
        } else if (word == QLatin1String("back")) {
            form->IBtnZpet->Click();
        } else {
            // An unknown word fails the test, so a slip in a script cannot pass as a step that
            // does nothing.
            QFAIL(qPrintable(word));
        }
    }

    // "0+0 2+134": the order of the arming, teams from 0, gaps in ms.
    QString order() const
    {
        QStringList places;
        for (const TBuzzPlace &place : form->BuzzRound()->Order())
            places.append(QStringLiteral("%1+%2").arg(place.Team).arg(place.GapMs));
        return places.join(u' ');
    }

    // Every arming's order of the cube as the game keeps it, armings split by " | ".
    QString record(const TCubeKey &cube) const
    {
        // The outer list has one entry for each arming that the game recorded, the inner one the
        // presses in it. Two armings come out as "0+0 1+5 | 1+0 2+5", and a cube without presses
        // as an empty string.
        QStringList armings;
        for (const QList<TBuzzPlace> &arming : form->Game->Buzzes(cube)) {
            QStringList places;
            for (const TBuzzPlace &place : arming)
                places.append(QStringLiteral("%1+%2").arg(place.Team).arg(place.GapMs));
            armings.append(places.join(u' '));
        }
        return armings.join(QStringLiteral(" | "));
    }

    // The box as it is painted, over the sentinel.
    QImage boxImage(int team) const
    {
        TTScoreBox *box = form->Strip()->ScoreBoxes.at(team);
        // The image has the box's own size, so a pixel's position in it is the position in the
        // box.
        QImage image(box->size(), QImage::Format_RGB32);
        image.fill(Sentinel);
        box->render(&image);
        return image;
    }
};

// Counts over the whole life of the application, so a test that wants its own buzzes takes the
// number before and subtracts it.
int buzzesHeard()
{
    return int(Application()->BeepsPlayed().count(QStringLiteral("buzz")));
}

} // namespace

// Most tests here drive the window through run() and then look at three places that must agree:
// the round, the marks on screen and the game's record. Stamped presses make the order exact;
// typed keys and virtual controllers cover the paths by which real presses arrive.
class tst_Buzzing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The machine's buzzers are not the test's.
        QVERIFY(m_config.isValid());
        // Runs once, before the first window is made, because a window reads its buzzers as it
        // starts.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    void rules_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("winner"); // from 1; 0: none
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("record"); // of question cube 1
        QTest::addColumn<int>("buzzes");

        QTest::newRow("one press") << "q1, 1@0" << 1 << "0+0" << "0+0" << 1;
        // Scripts and the winner column count teams from 1, the orders from 0. Team 2 at 10 and
        // team 1 at 144 give "1+0 0+134", as 144 - 10 is 134.
        QTest::newRow("two in order, gaps from the first") << "q1, 2@10, 1@144" << 2 << "1+0 0+134" << "1+0 0+134" << 1;
        // Presses are ordered by stamp, not by delivery. Team 3 at 10 arrives second but takes the
        // lead, and the gap of team 1 is worked out anew as 50 - 10. The buzz has already sounded
        // for the first delivery and does not sound again.
        QTest::newRow("an earlier press delivered later takes its place")
            << "q1, 1@50, 3@10" << 3 << "2+0 0+40" << "2+0 0+40" << 1;
        // The second press of team 1 at 5 is dropped, and team 2's gap still counts from the press
        // at 0.
        QTest::newRow("one press a team") << "q1, 1@0, 1@5, 2@9" << 1 << "0+0 1+9" << "0+0 1+9" << 1;
        QTest::newRow("nothing armed on the cubes' grid") << "q1, back, 1@0" << 0 << "" << "" << 0;
        QTest::newRow("nothing armed on the topics") << "q1, back, back, 2@0" << 0 << "" << "" << 0;
        // The record column is about cube 1 of the question topic, so it stays empty although the
        // theme has a winner.
        QTest::newRow("a theme arms too") << "t1, 2@0" << 2 << "1+0" << "" << 1;
        // The first answer reveals, the second goes on to the justification; neither step may
        // clear or arm the round.
        QTest::newRow("the justification keeps the cube's order")
            << "q1, 2@0, 1@20, answer, answer" << 2 << "1+0 0+20" << "1+0 0+20" << 1;
        // The penalty opens a second arming in which team 1's press at 200 does not count. Team 2
        // leads with 210 and team 3 follows 5 ms later. Team 2's earlier press at 5 does not carry
        // over: it has to press again, and the buzz sounds once for each arming.
        QTest::newRow("a penalty locks the team out and arms the others")
            << "q1, 1@0, 2@5, key shift+1, 1@200, 2@210, 3@215" << 2 << "1+0 2+5" << "0+0 1+5 | 1+0 2+5" << 2;
        // The rclick word is handled in rules() itself, as run() does not know it.
        QTest::newRow("a penalty by a right click on the box")
            << "q1, 1@0, rclick 1, 3@300" << 3 << "2+0" << "0+0 | 2+0" << 2;
        // Team 1 is the one answering, so its win stands, no second arming is recorded and team
        // 2's press at 10 is not added to the order.
        QTest::newRow("a penalty to a team not answering arms nothing")
            << "q1, 1@0, key shift+2, 2@10" << 1 << "0+0" << "0+0" << 1;
        // The new arming has no press yet, so the record still shows just the first one.
        QTest::newRow("R clears the winner and arms again") << "q1, 1@0, key r" << 0 << "" << "0+0" << 1;
        QTest::newRow("R, then a new race") << "q1, 1@0, key r, 2@40, 1@45" << 2 << "1+0 0+5" << "0+0 | 1+0 0+5" << 2;
        // After the award the winner stays marked, but a press by team 2 is no longer taken.
        QTest::newRow("an award ends the buzzing") << "q1, 1@0, key 1, 2@10" << 1 << "0+0" << "0+0" << 1;
        QTest::newRow("R after an award arms again") << "q1, 1@0, key 1, key r, 2@10" << 2 << "1+0" << "0+0 | 1+0" << 2;
        // Going back takes the marks off the screen, while the game keeps what was recorded.
        QTest::newRow("leaving the page clears the marks") << "q1, 1@0, back" << 0 << "" << "0+0" << 1;
        // Typed keys carry no window-system time: their gap is whatever typing took.
        QTest::newRow("a bound key typed into the window") << "q1, key w, key q" << 2 << "1+0 0+*" << "" << 1;
    }

    void rules()
    {
        QFETCH(QString, script);
        QFETCH(int, winner);
        QFETCH(QString, order);
        QFETCH(QString, record);
        QFETCH(int, buzzes);
        Window w;
        const int before = buzzesHeard();
        for (const QString &word : script.split(QStringLiteral(", "))) {
            if (word.startsWith(QLatin1String("rclick ")))
                QTest::mouseClick(w.form->Strip()->ScoreBoxes.at(word.mid(7).toInt() - 1), Qt::RightButton);
            else
                w.run(word);
        }
        // Off a cube's page the round keeps its last order, but nothing shows it.
        if (!w.form->OpenCube.Topic.isEmpty())
            QCOMPARE(w.form->BuzzRound()->Winner().value_or(-1) + 1, winner);
        // The header and the boxes are checked on whatever page the script ends: the label shows
        // just when a winner is expected, and no other team's box may be marked.
        QCOMPARE(w.form->ILblBzucak->Visible(), winner > 0);
        for (int team = 0; team < 3; ++team)
            QCOMPARE(w.form->Strip()->ScoreBoxes.at(team)->Buzzed(), team + 1 == winner);
        if (winner > 0) {
            QCOMPARE(w.form->ILblBzucak->Caption(), w.form->Teams.at(winner - 1).Name);
            // A star stands for a gap that cannot be foreseen. It is cut off and the rest compared
            // as a beginning, so "1+0 0+*" accepts any gap for team 0.
            if (order.endsWith(u'*'))
                QVERIFY2(w.order().startsWith(order.chopped(1)), qPrintable(w.order()));
            else
                QCOMPARE(w.order(), order);
        }
        // The row with typed keys is left out, since its record holds the same unforeseeable gap.
        if (!script.startsWith(QLatin1String("q1, key")))
            QCOMPARE(w.record({w.form->TopicNames->Strings(0), 1}), record);
        QCOMPARE(buzzesHeard() - before, buzzes);
    }

    void theMarksStandOutInTheTeamsColours_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("window") << false;
        QTest::newRow("full screen") << true;
    }

    void theMarksStandOutInTheTeamsColours()
    {
        QFETCH(bool, fullScreen);
        Window w;
        w.run(QStringLiteral("q1"));
        // The mark is placed after the answer timer, so the question must have one for the checks
        // of position to mean anything.
        QVERIFY(w.form->AnswerTimer()->ILblCas->Visible());
        w.run(QStringLiteral("2@0"));
        // The marks follow the show to a projector's size.
        if (fullScreen) {
            // The size changes after the press, so marks already on screen have to be laid out
            // again and not just drawn right the first time.
            w.form->SetFullScreenLayout(true);
            w.form->SetClientSize(1920, 1080);
        }
        TTIFoHlavni &form = *w.form;
        const TTeamSetup &team = form.Teams.at(1);

        // The header: after the answer timer, before the topic's name, its colours.
        TTLabel *mark = form.ILblBzucak;
        QVERIFY(mark->Visible());
        QCOMPARE(mark->Color(), TColor(team.Colour));
        QCOMPARE(mark->Font().Color(), TColor(team.TextColour));
        QVERIFY(mark->Left() >= form.AnswerTimer()->ILblCas->Left() + form.AnswerTimer()->ILblCas->Width());
        QVERIFY(form.ILblInfo->Left() >= mark->Left() + mark->Width());
        QCOMPARE(mark->Height(), form.IDImLogo->Height());
        // Measured with the label's own font at its present size: the name has to fit in both
        // directions, not just be set as caption.
        const QFontMetrics metrics(mark->Font().ToQFont());
        QVERIFY(metrics.horizontalAdvance(team.Name) <= mark->Width());
        QVERIFY(metrics.height() <= mark->Height());

        // The footer: a white frame of 4 designed pixels round the winner's box alone.
        const int frame = form.Scaled(4);
        // The frame grows with the show: 4 designed pixels go through Scaled(), and in full screen
        // the result must be more than 4.
        QCOMPARE(form.Strip()->ScoreBoxes.at(1)->BuzzFrame(), frame);
        QVERIFY(form.Strip()->ScoreBoxes.at(1)->Buzzed());
        if (fullScreen)
            QVERIFY(frame > 4);
        // The texts keep their size when the frame goes (and comes): its room is kept free.
        const QFont framed = form.Strip()->ScoreBoxes.at(1)->NameFont();
        const QImage winner = w.boxImage(1);
        // The top left corner, the last frame column on the left edge and the bottom row, all
        // inside the frame.
        for (const QPoint &at : {QPoint(0, 0), QPoint(frame - 1, winner.height() / 2), QPoint(winner.width() / 2, winner.height() - 1)})
            QCOMPARE(QColor(winner.pixel(at)), QColor(Qt::white));
        // The first pixel inside the frame on both axes. If it were white as well, the frame would
        // be thicker than BuzzFrame() says.
        QVERIFY(QColor(winner.pixel(frame, frame)) != QColor(Qt::white));
        const QImage other = w.boxImage(0);
        QVERIFY(QColor(other.pixel(0, 0)) != QColor(Qt::white));
        w.run(QStringLiteral("key r"));
        QVERIFY(!form.Strip()->ScoreBoxes.at(1)->Buzzed());
        QCOMPARE(form.Strip()->ScoreBoxes.at(1)->NameFont(), framed);
        QVERIFY(QColor(w.boxImage(1).pixel(0, 0)) != QColor(Qt::white));
        // R has just cleared the winner, so team 2 presses again to bring the mark back for the
        // steps below.
        w.run(QStringLiteral("2@900"));

        // The timer's reveal leaves the mark where it is; the grid takes it away.
        const QRect before(mark->Left(), mark->Top(), mark->Width(), mark->Height());
        w.run(QStringLiteral("answer"));
        QCOMPARE(QRect(mark->Left(), mark->Top(), mark->Width(), mark->Height()), before);
        w.run(QStringLiteral("back"));
        w.run(QStringLiteral("back"));
        QVERIFY(!mark->Visible());
        QVERIFY(!form.Strip()->ScoreBoxes.at(1)->Buzzed());
    }

    void theGamesFileKeepsTheOrder()
    {
        Window w;
        w.run(QStringLiteral("q2"));
        w.run(QStringLiteral("3@0"));
        w.run(QStringLiteral("1@21"));
        // Writes the game out now; without it the file read next might not hold the presses yet.
        w.form->FlushGame();
        QFile file(w.form->GameFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray buzzes = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("buzzes")).toArray();
        // One entry for each cube that was buzzed on, with its armings in a list inside it.
        QCOMPARE(buzzes.size(), 1);
        QCOMPARE(buzzes.at(0).toObject().value(QStringLiteral("cube")).toInt(), 2);
        const QJsonArray arming = buzzes.at(0).toObject().value(QStringLiteral("armings")).toArray().at(0).toArray();
        QCOMPARE(arming.size(), 2);
        // The file names the team, where the round has just its place, and keeps the gap from the
        // first press: 21 - 0.
        QCOMPARE(arming.at(0).toObject().value(QStringLiteral("team")).toString(), QStringLiteral("Zelení"));
        QCOMPARE(arming.at(1).toObject().value(QStringLiteral("gap_ms")).toInt(), 21);
    }

    // How long the first team took after the question opened is kept for the report.
    void theFirstPressIsTimedFromTheOpening()
    {
        Window w;
        w.run(QStringLiteral("q2"));
        const TCubeKey cube{w.form->Model()->TopicName(), 2};
        // Waits until the game has a play for this cube, since the time of the first press is kept
        // in that play.
        QTRY_VERIFY(w.form->Game->PlayOf(cube));
        // The presses are stamped from the arming and not from w.start, because the time kept is
        // measured from the opening. The first at 1500 ms sets it, and the second at 1700 must not
        // change it.
        const qint64 armed = w.form->BuzzRound()->ArmedAt();
        QVERIFY(w.form->BuzzerEvent({TBuzzer::OfKey('W'), true, armed + 1500 * Ms}));
        QVERIFY(w.form->BuzzerEvent({TBuzzer::OfKey('Q'), true, armed + 1700 * Ms}));
        QCOMPARE(w.form->Game->PlayOf(cube)->FirstBuzzMs, std::optional<qint64>(1500));
        w.form->FlushGame();
        QFile file(w.form->GameFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject play =
            QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("plays")).toArray().at(0).toObject();
        QCOMPARE(play.value(QStringLiteral("first_buzz_ms")).toInt(), 1500);
        QCOMPARE(play.value(QStringLiteral("cube")).toInt(), 2);
    }

    void aBoundKeyIsHeardByNothingElse_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::addColumn<TShowPage>("page");
        QTest::newRow("Page Down of nobody's reveals") << false << TShowPage::Justification;
        QTest::newRow("Page Down bound to a team buzzes alone") << true << TShowPage::Question;
    }

    void aBoundKeyIsHeardByNothingElse()
    {
        QFETCH(bool, bound);
        QFETCH(TShowPage, page);
        Window w;
        // VK_NEXT is Page Down. Bind adds to what the window's constructor has set, so Zelení then
        // has E and Page Down.
        if (bound)
            w.form->BuzzerInputs()->Bindings().Bind(2, TBuzzer::OfKey(VK_NEXT));
        w.run(QStringLiteral("q1"));
        // Pressed twice because an unbound Page Down first reveals the answer and then moves on to
        // the justification. Bound, both presses belong to Zelení: the page stays on the question
        // and place 2 wins.
        w.run(QStringLiteral("key pgdown"));
        w.run(QStringLiteral("key pgdown"));
        QCOMPARE(w.form->CurrentPage(), page);
        QCOMPARE(w.form->BuzzRound()->Winner().value_or(-1), bound ? 2 : -1);
    }

    // Y is bound, but with Ctrl held it has to reach the show: Ctrl+Z takes the award of 100 back,
    // Ctrl+Y gives it again, and the round still has no winner.
    void ctrlWithABoundKeyIsTheShows()
    {
        Window w;
        w.form->BuzzerInputs()->Bindings().Bind(2, TBuzzer::OfKey('Y'));
        w.run(QStringLiteral("q1"));
        w.run(QStringLiteral("key 1"));
        w.run(QStringLiteral("key ctrl+z"));
        QCOMPARE(w.form->Game->Score(0), 0);
        w.run(QStringLiteral("key ctrl+y"));
        QCOMPARE(w.form->Game->Score(0), 100);
        QVERIFY(!w.form->BuzzRound()->Winner());
    }

    void aControllersButtonWinsForItsTeam()
    {
        Window w;
        VirtualPad pad;
        QVERIFY2(pad.joystick, SDL_GetError());
        // Number 0 means that the controller is not known, so the test waits for a higher one
        // before it binds a button of it.
        QTRY_VERIFY(w.form->BuzzerInputs()->ControllersReady() && w.form->BuzzerInputs()->ControllerNumber(pad.device()) > 0);
        w.form->BuzzerInputs()->Bindings().Bind(2, TBuzzer::OfButton(pad.device(), 3));
        w.run(QStringLiteral("q1"));
        pad.press(3, true);
        // The press is read on another thread and reaches the show through the event loop, so the
        // winner is waited for and not checked at once.
        QTRY_COMPARE(w.form->BuzzRound()->Winner(), std::optional<int>(2));
        QVERIFY(w.form->ILblBzucak->Visible());
        pad.press(3, false);
    }

    // The show's thread is held (a long paint, a page being filled) while a key
    // is pressed and, a little later, a controller's button: the key was first.
    void aBusyShowKeepsTheTrueOrder()
    {
        Window w;
        VirtualPad pad;
        QTRY_VERIFY(w.form->BuzzerInputs()->ControllersReady() && w.form->BuzzerInputs()->ControllerNumber(pad.device()) > 0);
        // Added to Modří's W, so the controller's press counts for team 1 while the key counts for
        // team 0.
        w.form->BuzzerInputs()->Bindings().Bind(1, TBuzzer::OfButton(pad.device(), 0));
        w.run(QStringLiteral("q1"));
        // The key as a window system gives it: its time on the monotonic clock in 32 bits of ms.
        auto *key = new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        // The cast to 32 bits matters: such a count starts again from 0 after about 49 days of
        // running, so the receiver cannot take it as the full time of the clock.
        key->setTimestamp(quint32(BuzzClockNow() / 1000000));
        // postEvent queues the key and takes ownership of it. The sleeps below do not run the
        // event loop, so the key waits there while the button is pressed and stamped on the other
        // thread.
        QCoreApplication::postEvent(w.form, key);
        QThread::msleep(40);
        pad.press(0, true);
        // The reading thread stamps the button while the show is still busy.
        QThread::msleep(40);
        // The waiting runs the event loop for the first time since the key was posted, so the show
        // receives both presses here, long after they were made.
        QTRY_VERIFY(w.form->BuzzRound()->Order().size() == 2);
        QCOMPARE(w.form->BuzzRound()->Winner(), std::optional<int>(0));
        // The key is at least the 40 ms slept ahead of the button; 39 leaves one millisecond for
        // rounding.
        QVERIFY2(w.form->BuzzRound()->Order().at(1).GapMs >= 39, qPrintable(w.order()));
        pad.press(0, false);
    }

    void aControllersButtonIsSetOnTheTestPage()
    {
        Window w;
        VirtualPad pad;
        QTRY_VERIFY(w.form->BuzzerInputs()->ControllersReady() && w.form->BuzzerInputs()->ControllerNumber(pad.device()) > 0);
        const int number = w.form->BuzzerInputs()->ControllerNumber(pad.device());
        w.run(QStringLiteral("key z"));
        // Chooses Zelení, so the controller's next button becomes that team's buzzer and is not a
        // test press.
        w.run(QStringLiteral("key 3"));
        pad.press(3, true);
        // Buttons count from 0 in the code and from 1 in the text, so button 3 is called 4.
        const QString bound = QStringLiteral("Ovladač %1, tlačítko 4 je teď bzučák týmu Zelení.").arg(number);
        QTRY_COMPARE(w.form->BuzzerTest()->IBzucaky->Message(), bound);
        QCOMPARE(w.form->BuzzerInputs()->Bindings().PlaceOf(TBuzzer::OfButton(pad.device(), 3)), 2);
        pad.press(3, false);
        // Its next press is a test press, and lights Zelení's lamp while held.
        QTest::qWait(20);
        pad.press(3, true);
        QTRY_VERIFY(w.form->BuzzerTest()->IBzucaky->Rows().at(2).Lit);
        // One entry: the press that set the button is not part of the test order.
        QCOMPARE(w.form->BuzzerTest()->IBzucaky->Order(), QStringList{"1. Zelení"});
        pad.press(3, false);
        QTRY_VERIFY(!w.form->BuzzerTest()->IBzucaky->Rows().at(2).Lit);
    }

    void aControllerPulledOutIsSaidOnTheTestPageOnly()
    {
        Window w;
        // Held by pointer so that reset() can pull the controller out in the middle of the test.
        // Its device name is copied first, as it is still needed after the pad is gone.
        auto pad = std::make_unique<VirtualPad>();
        const QString device = pad->device();
        QTRY_VERIFY(w.form->BuzzerInputs()->ControllersReady() && w.form->BuzzerInputs()->ControllerNumber(device) > 0);
        w.form->BuzzerInputs()->Bindings().Bind(0, TBuzzer::OfButton(device, 2));
        w.run(QStringLiteral("q1"));
        pad.reset();
        // The number falls back to 0 when the controller is gone; the binding itself stays, as the
        // row on the test page shows below.
        QTRY_COMPARE(w.form->BuzzerInputs()->ControllerNumber(device), 0);
        // Gives a dialog time to come up before the windows are searched for one.
        QTest::qWait(50);
        // No dialog over the question.
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(window == w.form || !window->isVisible() || window->windowType() != Qt::Dialog);
        QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
        w.run(QStringLiteral("key z"));
        QCOMPARE(w.form->BuzzerTest()->IBzucaky->Rows().at(0).Buzzers, QStringLiteral("klávesa Q, odpojený ovladač, tlačítko 3"));
        // Plugged in again on the test page: said, and its buttons are its own again.
        VirtualPad again;
        QTRY_VERIFY(w.form->BuzzerTest()->IBzucaky->Message().startsWith(QStringLiteral("Ovladač „")));
        QVERIFY2(w.form->BuzzerTest()->IBzucaky->Message().endsWith(QStringLiteral("“ je připojený.")), qPrintable(w.form->BuzzerTest()->IBzucaky->Message()));
        QVERIFY(w.form->BuzzerInputs()->ControllerNumber(device) > 0);
        // The number is asked for again, because the controller need not get the one it had before
        // it was pulled out. The binding finds it by its device name.
        QCOMPARE(w.form->BuzzerTest()->IBzucaky->Rows().at(0).Buzzers,
                 QStringLiteral("klávesa Q, ovladač %1, tlačítko 3").arg(w.form->BuzzerInputs()->ControllerNumber(device)));
    }

private:
    // One folder for the whole class, so buzzers saved on the test page in one test are still
    // there for the windows of later ones.
    QTemporaryDir m_config;
};

// Makes the application object and runs the slots in the order they are declared. The include
// after it is needed because a class with Q_OBJECT defined in a .cpp file has its generated code
// compiled in here.
QTEST_MAIN(tst_Buzzing)
#include "tst_buzzing.moc"
