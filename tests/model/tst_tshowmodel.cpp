// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "showactions.h"
#include "tanswerround.h"
#include "tbuzzround.h"
#include "tshowmodel.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using TChange = std::function<void(TShowModel &)>;

// A show that keeps what it was asked, as the window's buttons would have done it.
class TAskedShow : public TShowActions
{
public:
    // Requests are kept in the order they came, each as a short text with its arguments, so a
    // whole conversation can be compared as one list.
    QStringList Asked;

    void PressAnswer() override { Asked.append(QStringLiteral("?")); }
    void PressBack() override { Asked.append(QStringLiteral("zpět")); }
    void PressTopics() override { Asked.append(QStringLiteral("témata")); }
    void OpenTopic(int index) override { Asked.append(QStringLiteral("téma %1").arg(index)); }
    void OpenCubeOfTopic(qint64 cube) override { Asked.append(QStringLiteral("kostka %1").arg(cube)); }
    // Just the event's text is noted, not its key code or flags. True is what the show answers for
    // a key it has taken.
    bool TypeKey(const TShowKeyEvent &event) override
    {
        Asked.append(QStringLiteral("klávesa %1").arg(event.Text));
        return true;
    }
    // True comes back from every such request here, so a false from the model can be told apart as
    // the model's own reply when no show is attached.
    bool AwardTeam(int team) override { return ask(QStringLiteral("+%1").arg(team)); }
    bool PenaliseTeam(int team) override { return ask(QStringLiteral("-%1").arg(team)); }
    void RearmBuzzers() override { Asked.append(QStringLiteral("R")); }
    bool AnswerFor(int team, int answer) override { return ask(QStringLiteral("%1=%2").arg(team).arg(answer)); }
    bool ClearAnswer(int team) override { return ask(QStringLiteral("%1=").arg(team)); }
    // The amount is passed as the text that was typed, unparsed, and noted beside the team: team 0
    // with "50" gives "sázka 0 50".
    QString WagerFor(int team, const QString &typed) override
    {
        ask(QStringLiteral("sázka %1 %2").arg(team).arg(typed));
        return QString();
    }
    void CloseWagers() override { Asked.append(QStringLiteral("sázky")); }
    bool JudgeFinal(int team, bool right) override { return ask(QStringLiteral("%1%2").arg(team).arg(right ? "✓" : "✗")); }
    void StopPhones() override { Asked.append(QStringLiteral("vypnout")); }
    void SetQrAddress(int index) override { Asked.append(QStringLiteral("adresa %1").arg(index)); }
    void RemovePlayer(int team, const QString &name) override { Asked.append(QStringLiteral("odebrat %1 %2").arg(team).arg(name)); }
    void AllowRemoved() override { Asked.append(QStringLiteral("vrátit")); }
    TResult<QString> KeepGame() override
    {
        Asked.append(QStringLiteral("uschovat"));
        return QStringLiteral("/hry/kviz.json");
    }

private:
    // Notes the request and reports success, for the overrides that must return whether they did
    // anything.
    bool ask(const QString &what)
    {
        Asked.append(what);
        return true;
    }
};

// Every request a view may make, in one order.
void askEverything(TShowModel &model)
{
    // The order of these calls is the order of the list that requestsReachTheShowWhileItPlays
    // expects. A request added here needs its text added there at the same place.
    model.PressAnswer();
    model.PressBack();
    model.PressTopics();
    model.OpenTopic(2);
    model.OpenCubeOfTopic(7);
    model.TypeKey({true, 'B', 0, 0, 0, 0, QStringLiteral("b"), false, 1});
    model.AwardTeam(1);
    model.PenaliseTeam(0);
    model.RearmBuzzers();
    model.AnswerFor(1, 3);
    model.ClearAnswer(1);
    model.WagerFor(0, QStringLiteral("50"));
    model.CloseWagers();
    model.JudgeFinal(2, false);
    model.StopPhones();
    // Asked of the model under one name and received by the show under another: this arrives as
    // SetQrAddress and is noted as "adresa 1".
    model.AskQrAddress(1);
    // The kept path is dropped on purpose; what counts is that the request arrived.
    static_cast<void>(model.KeepGame());
    model.RemovePlayer(1, QStringLiteral("Jana"));
    model.AllowRemoved();
}

} // namespace

// Two sides of the model are checked: what it tells the views through signals when the show writes
// to it, and what it passes on to the show through TShowActions when a view asks. Models are made
// afresh in each test, so no state is carried between them.
class tst_TShowModel : public QObject
{
    Q_OBJECT

private slots:
    // A row pairs one setter call with the signal it must raise. The value written has to differ
    // from what a new model holds, or the first call would change nothing and say nothing.
    void aChangeIsSaidOnce_data()
    {
        QTest::addColumn<TChange>("change");
        QTest::addColumn<QByteArray>("signal");
        // Static, because the row's function runs after this one has returned and the model is
        // given a pointer to the game. It also lets the lambda name the game without capturing it.
        static const TGame game({QStringLiteral("Modří")});
        // The SIGNAL text is stored as bytes so that it can be a column; QSignalSpy accepts a
        // signal in this form as well as by its address.
        QTest::newRow("page") << TChange([](TShowModel &m) { m.SetPage(TShowPage::Question); })
                              << QByteArray(SIGNAL(pageChanged()));
        QTest::newRow("topics") << TChange([](TShowModel &m) { m.SetTopics({QStringLiteral("Řeky")}); })
                                << QByteArray(SIGNAL(topicsChanged()));
        // The list of topics and the chosen one share a signal, so a view listening to it must be
        // ready for either to have changed.
        QTest::newRow("chosen topic") << TChange([](TShowModel &m) { m.SetTopicNumber(2); })
                                      << QByteArray(SIGNAL(topicsChanged()));
        QTest::newRow("cubes") << TChange([](TShowModel &m) { m.SetCubes({{1, QStringLiteral("1"), true}}); })
                               << QByteArray(SIGNAL(cubesChanged()));
        QTest::newRow("open cube") << TChange([](TShowModel &m) { m.SetOpenCube({QStringLiteral("Řeky"), 3}, 2); })
                                   << QByteArray(SIGNAL(openCubeChanged()));
        QTest::newRow("content") << TChange([](TShowModel &m) {
            TShownContent content;
            content.QuestionText = QStringLiteral("Kudy teče Vltava?");
            m.SetContent(content);
        }) << QByteArray(SIGNAL(contentChanged()));
        QTest::newRow("blanked") << TChange([](TShowModel &m) { m.SetControls({false, true, TRevealStep::None, true}); })
                                 << QByteArray(SIGNAL(controlsChanged()));
        QTest::newRow("timer") << TChange([](TShowModel &m) { m.SetTimer({true, QStringLiteral("30"), 0, false}); })
                               << QByteArray(SIGNAL(timerChanged()));
        QTest::newRow("recording") << TChange([](TShowModel &m) { m.SetRecording({true, 1500, 60000}); })
                                   << QByteArray(SIGNAL(recordingChanged()));
        QTest::newRow("teams") << TChange([](TShowModel &m) { m.SetTeams({{QStringLiteral("Modří"), 0xFF0000, 0}}); })
                               << QByteArray(SIGNAL(teamsChanged()));
        // A new game is announced as changed scores, as those are what a view redraws from it.
        QTest::newRow("game") << TChange([](TShowModel &m) { m.SetGame(&game); }) << QByteArray(SIGNAL(scoresChanged()));
        QTest::newRow("way of answering") << TChange([](TShowModel &m) { m.SetAnswerMode(TAnswerMode::Everyone); })
                                          << QByteArray(SIGNAL(answersChanged()));
        QTest::newRow("QR address") << TChange([](TShowModel &m) { m.SetQrAddress(1); })
                                    << QByteArray(SIGNAL(phonesChanged()));
    }

    // A view repaints once a change, and not at all for a value written again.
    void aChangeIsSaidOnce()
    {
        QFETCH(TChange, change);
        QFETCH(QByteArray, signal);
        // A new model for the row, with the spy attached before the first change, so the count
        // starts from nothing.
        TShowModel model;
        QSignalSpy said(&model, signal.constData());
        change(model);
        QCOMPARE(said.count(), 1);
        // The identical call again: the value is equal to the one held, so the count must stay at
        // 1.
        change(model);
        QCOMPARE(said.count(), 1);
    }

    // The round changes behind the model's back, as the model holds a pointer and not a value to
    // compare. BuzzChanged therefore speaks whenever it is called: one Open and two calls give two
    // signals, unlike the setters above.
    void rulesChangingInsideAreSaid()
    {
        TShowModel model;
        TBuzzRound round(2);
        model.SetBuzzRound(&round);
        // Made after the round was attached, so anything said about the attaching is left out of
        // the count.
        QSignalSpy buzz(&model, &TShowModel::buzzChanged);
        round.Open();
        model.BuzzChanged();
        model.BuzzChanged();
        QCOMPARE(buzz.count(), 2);
        // The round was opened after it was attached and the model shows it open, so what the
        // model hands out is the same round and not a copy.
        QVERIFY(model.BuzzRound()->IsOpen());
    }

    void requestsReachTheShowWhileItPlays()
    {
        TShowModel model;
        TAskedShow show;
        // From here on the model forwards to this show. Without this call the requests would end
        // in the model, as the test of a departed show checks.
        model.SetActions(&show);
        askEverything(model);
        // The whole list is compared, so a request that is lost, doubled, swapped or given the
        // wrong argument fails.
        QCOMPARE(show.Asked,
                 (QStringList{"?", "zpět", "témata", "téma 2", "kostka 7", "klávesa b", "+1", "-0", "R", "1=3", "1=",
                              "sázka 0 50", "sázky", "2✗", "vypnout", "adresa 1", "uschovat", "odebrat 1 Jana", "vrátit"}));
    }

    // A view that outlives the show reads no freed rules and asks nobody.
    void aShowThatGoesLeavesNothingBehind()
    {
        TShowModel model;
        TAskedShow show;
        TBuzzRound buzz(2);
        TAnswerRound answers(2, 4);
        const TGame game({QStringLiteral("Modří"), QStringLiteral("Žlutí")});
        model.SetActions(&show);
        model.SetGame(&game);
        model.SetBuzzRound(&buzz);
        model.SetAnswerRound(&answers);
        // The spies come after the setters, so they count just what Detach says.
        QSignalSpy scores(&model, &TShowModel::scoresChanged);
        QSignalSpy buzzes(&model, &TShowModel::buzzChanged);
        QSignalSpy answered(&model, &TShowModel::answersChanged);

        // Detach lets go of the show and of all it lent. The model still lives afterwards, and the
        // pointers a view reads from it must be null before the objects behind them are gone.
        model.Detach();
        QCOMPARE(model.Game(), nullptr);
        QCOMPARE(model.BuzzRound(), nullptr);
        QCOMPARE(model.AnswerRound(), nullptr);
        // No final round and no phones were set in this test, so these two show that they are null
        // after Detach without ever having been given.
        QCOMPARE(model.FinalRound(), nullptr);
        QCOMPARE(model.Phones(), nullptr);
        // The three counts are added up: with a game, a buzz round and an answer round taken away,
        // three announcements are expected altogether.
        QCOMPARE(scores.count() + buzzes.count() + answered.count(), 3);
        // Every request is made once more with nobody attached; none may reach the show or crash.
        askEverything(model);
        QVERIFY(show.Asked.isEmpty());
        // The attached show would have said true to this, so false is the model's own answer.
        QVERIFY(!model.AwardTeam(0));
        // A wager's reply is a text for whoever typed it, so here the model gives a reason, that
        // the game is not running, where AwardTeam gives false.
        QCOMPARE(model.WagerFor(0, QStringLiteral("10")), QStringLiteral("Hra neběží."));
    }

    void thePresenterKeyIsTakenOnlyWhenSomeoneListens()
    {
        TShowModel model;
        // Nobody is connected to the signal yet, so the key is reported as not taken and the
        // caller may use it otherwise.
        QVERIFY(!model.TogglePresenter());
        // The spy is itself a connection to the signal, and that alone turns the next answer to
        // true.
        QSignalSpy toggled(&model, &TShowModel::presenterToggled);
        QVERIFY(model.TogglePresenter());
        QCOMPARE(toggled.count(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_TShowModel)
#include "tst_tshowmodel.moc"
