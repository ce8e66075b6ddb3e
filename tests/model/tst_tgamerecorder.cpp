// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tgamerecorder.h"

#include "tanswerround.h"
#include "tbuzzround.h"
#include "tshowmodel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

namespace {

// A team's place in this list is the number that presses and answers use for it, so 1 is Modří.
// The rounds below are made for three teams, and that number has to change together with this
// list.
const QStringList Teams{QStringLiteral("Červení"), QStringLiteral("Modří"), QStringLiteral("Zelení")};
// The same key opens the cube and finds its play again through PlayOf, so one constant keeps the
// two in step.
const TCubeKey Cube{QStringLiteral("Zeměpis"), 3};

// One content serves both pages: it carries a question with answers and a theme's text at once.
// The page alone then decides what is recorded, and a recorder reading the wrong field would show
// it.
TShownContent questionContent()
{
    TShownContent content;
    content.QuestionText = QStringLiteral("Kolik je 2+2?");
    content.Answers = {{QStringLiteral("A"), QStringLiteral("3"), true, 0}, {QStringLiteral("B"), QStringLiteral("4"), true, 0}};
    // Counted from zero, so 1 points at the second answer, lettered B with the text 4. The
    // recorded right answer is therefore expected as "B: 4".
    content.Correct = 1;
    content.ThemeText = QStringLiteral("text tématu, který otázka nemá");
    return content;
}

// The show as it opens a cube: the page, the cube, then the page's texts.
void openCube(TShowModel &model, TShowPage page, const TShownContent &content, const TCubeKey &cube = Cube)
{
    model.SetPage(page);
    model.SetOpenCube(cube, 100);
    model.SetContent(content);
}

// A recorder of a game of three teams, with buzzers, its cube's page opened.
struct TBuzzedCube {
    // Order matters here: the recorder is built from the model and the game, so both must be
    // declared before it. Members are destroyed in reverse, so the recorder goes first, while what
    // it watches still stands.
    std::shared_ptr<TShowModel> model = std::make_shared<TShowModel>();
    TGame game{Teams};
    TBuzzRound round{3};
    TGameRecorder recorder{model, &game};

    TBuzzedCube()
    {
        // The round is handed over before the cube opens, and it is armed straight on the round.
        // The model cannot see that by itself, hence the BuzzChanged after it.
        model->SetBuzzRound(&round);
        openCube(*model, TShowPage::Question, questionContent());
        round.Open();
        model->BuzzChanged();
    }
    // The time is counted from the round's latest arming, in nanoseconds, so after a re-arm the
    // same number means a moment in the new race. A failing check leaves this helper alone; the
    // calling test runs on.
    void press(int team, qint64 afterArmingNs)
    {
        QVERIFY(round.Press({team, round.ArmedAt() + afterArmingNs}));
        model->BuzzChanged();
    }
};

} // namespace

// A real model, game and recorder are joined here, and nothing calls the recorder directly: the
// tests change the model and read the result from the game's plays.
class tst_GameRecorder : public QObject
{
    Q_OBJECT

private slots:
    void aCubeIsRecordedAsItsPageShowsIt_data()
    {
        QTest::addColumn<TShowPage>("page");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("right");
        // The index is -1 where the page has no right answer, as with a theme.
        QTest::addColumn<int>("rightIndex");
        QTest::newRow("a question, with its right answer") << TShowPage::Question << "Kolik je 2+2?" << "B: 4" << 1;
        QTest::newRow("a theme, its text") << TShowPage::Theme << "text tématu, který otázka nemá" << "" << -1;
    }

    void aCubeIsRecordedAsItsPageShowsIt()
    {
        QFETCH(TShowPage, page);
        QFETCH(QString, question);
        QFETCH(QString, right);
        QFETCH(int, rightIndex);
        auto model = std::make_shared<TShowModel>();
        TGame game(Teams);
        TGameRecorder recorder(model, &game);
        // The spy has to be in place before the cube opens, or the one signal waited for below
        // could be missed.
        QSignalSpy recorded(&recorder, &TGameRecorder::recorded);
        // The lower bound of the opening time, taken before anything is opened. With the clock
        // read again at the check it brackets the stamp without fixing its value.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        // Told of the cube before its texts, as the show's page book does.
        model->SetPage(page);
        model->SetOpenCube(Cube, 100);
        model->SetContent(questionContent());
        // Recording may come after the setters have returned, so this runs the event loop until
        // the signal arrives or the wait times out. A plain comparison could look too early.
        QTRY_COMPARE(recorded.count(), 1);
        QCOMPARE(game.Plays().size(), 1);
        const TCubePlay &play = game.Plays().constFirst();
        QCOMPARE(play.Topic, Cube.Topic);
        QCOMPARE(play.Cube, Cube.Cube);
        QCOMPARE(play.Question, question);
        QCOMPARE(play.RightAnswer, right);
        QCOMPARE(play.RightIndex, rightIndex);
        QVERIFY(play.OpenedAtMs >= before && play.OpenedAtMs <= QDateTime::currentMSecsSinceEpoch());

        // Back to the cubes and into it again: its first opening stands.
        model->SetPage(TShowPage::Cubes);
        // Closing the cube first makes the next opening a real change, since the model says
        // nothing about a value written again.
        model->SetOpenCube({}, 0);
        TShownContent other = questionContent();
        // A different question under the same key: had the second opening replaced the play or
        // added one, the text or the count below would differ.
        other.QuestionText = QStringLiteral("jiná");
        openCube(*model, page, other);
        // Whatever the recorder would read later it has read now.
        QCoreApplication::processEvents();
        QCOMPARE(game.Plays().size(), 1);
        QCOMPARE(game.Plays().constFirst().Question, question);
    }

    void theFirstPressOfThePagesRaceIsTimed()
    {
        TBuzzedCube cube;
        // The play must exist before the press, as the time is kept on it and PlayOf is
        // dereferenced right after.
        QTRY_COMPARE(cube.game.Plays().size(), 1);
        // 1,234,000,000 ns after arming is 1234 ms, the unit in which the play keeps it.
        cube.press(1, 1'234'000'000);
        QCOMPARE(cube.game.PlayOf(Cube)->FirstBuzzMs, std::optional<qint64>(1234));
        // A later race, after a penalty's re-arm, says nothing of how quickly the first team knew.
        cube.round.Penalise(1);
        cube.model->BuzzChanged();
        // This press comes 100 ms into the later race. Had it overwritten the first time, the play
        // would say 100 and not 1234.
        cube.press(2, 100'000'000);
        QCOMPARE(cube.game.PlayOf(Cube)->FirstBuzzMs, std::optional<qint64>(1234));
    }

    void noPressInTheFirstRaceLeavesItUntimed()
    {
        TBuzzedCube cube;
        QTRY_COMPARE(cube.game.Plays().size(), 1);
        // The first race ends here with nobody having pressed. The press that follows, 10 ms into
        // the second one, must leave the time unset and not become 10.
        cube.round.Rearm();
        cube.model->BuzzChanged();
        cube.press(0, 10'000'000);
        QCOMPARE(cube.game.PlayOf(Cube)->FirstBuzzMs, std::nullopt);
    }

    void everyTeamsAnswerIsKeptAtTheReveal()
    {
        auto model = std::make_shared<TShowModel>();
        TGame game(Teams);
        // Three teams and two answers, matching the game's teams and the two answers of the
        // question's content.
        TAnswerRound round(3, 2);
        model->SetAnswerRound(&round);
        TGameRecorder recorder(model, &game);
        openCube(*model, TShowPage::Question, questionContent());
        round.Open();
        QTRY_COMPARE(game.Plays().size(), 1);
        QCOMPARE(round.Answer(0, 1), TAnswerRound::TAnswerResult::Taken);
        QCOMPARE(round.Answer(2, 0), TAnswerRound::TAnswerResult::Taken);
        model->AnswersChanged();
        // Answers taken and announced are still not in the play; they are copied at the reveal.
        // Until then the list is empty, not filled with blanks.
        QVERIFY(game.PlayOf(Cube)->Answers.isEmpty());
        round.Reveal(1);
        model->AnswersChanged();
        // The position is the team: team 0 chose 1, team 1 gave nothing, team 2 chose 0. The
        // silent team keeps an empty place, or team 2's answer would slide to team 1.
        QCOMPARE(game.PlayOf(Cube)->Answers, (QList<std::optional<int>>{1, std::nullopt, 0}));
    }
};

QTEST_GUILESS_MAIN(tst_GameRecorder)
#include "tst_tgamerecorder.moc"
