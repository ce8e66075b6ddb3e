// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The final round of final.dat: Červení, Modří and Zelení; its second topic a
// question's final (the right answer B of four), its third a theme's.
#include "dialogrun.h"
#include "testpaths.h"
#include "fixturewindow.h"
#include "gamefile.h"
#include "killedplayer.h"
#include "tanswerround.h"
#include "tapplication.h"
#include "tbutton.h"
#include "tfinalround.h"
#include "tifohlavni.h"
#include "tshowfinal.h"
#include "ttbitbtn.h"
#include "ttfinalpage.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "tscorestrip.h"
#include "ttscorebox.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

namespace {

// Places on the topics page counted from 1; chooseTopic() takes 1 off for the button's index, so
// the order must match that of final.dat.
enum Topic { Zemepis = 1, Finale, FinaleTematem };

// Goes back to the topics by the logo's handler first, so a test can call it from the middle of
// the final as well as at the start.
void chooseTopic(TTIFoHlavni *form, int topic)
{
    form->PAZpet_Click(form->IDImLogo);
    qobject_cast<TButton *>(form->TopicButtons->Item(topic - 1))->Click();
}

void setScores(TTIFoHlavni *form, const QList<qint64> &scores)
{
    for (int team = 0; team < scores.size(); ++team)
        form->Game->SetScore(team, scores.at(team));
}

QList<qint64> scoresOf(const TTIFoHlavni *form)
{
    return {form->Game->Score(0), form->Game->Score(1), form->Game->Score(2)};
}

// A row not yet revealed becomes "-" and keeps its place, so a comparison checks both the order of
// the reveal and how far it has got.
QStringList rowTexts(const TTIFoHlavni *form)
{
    QStringList texts;
    for (const TFinalRow &row : form->Final()->IFinale->Rows())
        texts.append(row.Shown ? row.Name + QStringLiteral(": ") + row.Text : QStringLiteral("-"));
    return texts;
}

// The child of the crash test: the question's final with two wagers and two
// answers in, written to the file, then "ready", and it waits to be killed.
int playTheFinal(const QString &content)
{
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so both are
    // locals that outlast it. The player gets a plain command line without --final.
    int argc = 1;
    char name[] = "player";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    TTIFoHlavni *form = Application()->CreateForm<TTIFoHlavni>(content);
    form->Show();
    // The game's file is opened in the show's first turns.
    if (!QTest::qWaitFor([form] { return !form->GameFilePath().isEmpty(); }, 10000))
        return 2;
    // The scores must stand before the final is opened, because they limit the wagers: 400 of 500
    // and 250 of 300 are then accepted.
    setScores(form, {500, 100, 300});
    chooseTopic(form, Finale);
    form->WagerFor(0, QStringLiteral("400"));
    form->WagerFor(2, QStringLiteral("250"));
    // Team 1 has not wagered, so the wagers have to be closed by hand before the question takes
    // answers; its wager then counts as 0.
    form->CloseWagers();
    form->AnswerFor(0, 1);
    form->AnswerFor(1, 3);
    // The game is written out before "ready" is said, because the parent may kill this process as
    // soon as it reads the word, and anything unwritten would be lost.
    form->FlushGame();
    std::printf("ready\n");
    // Output to a pipe is buffered, so without the flush the parent would go on waiting for the
    // word.
    std::fflush(stdout);
    // Keeps the show running until the kill, so that it ends with no orderly shutdown that could
    // save anything more.
    return app.exec();
}

} // namespace

class tst_Final : public QObject
{
    Q_OBJECT

private slots:
    void wagersThenAllAnswerThenTheRevealFromTheLowest()
    {
        FixtureWindow w(QStringLiteral("final.dat"));
        // These scores set both the highest wagers and the order of the reveal, which goes from
        // the lowest: team 1 with 100, team 2 with 300, team 0 with 500.
        setScores(w.form, {500, 100, 300});
        chooseTopic(w.form, Finale);
        QCOMPARE(w.form->CurrentPage(), TShowPage::Final);
        QCOMPARE(w.form->Final()->IFinale->Title(), QStringLiteral("Sázky"));
        QVERIFY(w.form->IBtnOdpoved->Visible());
        // Checked by the show, the range said; and never how much on the page.
        QCOMPARE(w.form->WagerFor(0, QStringLiteral("501")), QStringLiteral("Sázka musí být celé číslo od 0 do 500."));
        // The whole score may be wagered; 501 was one too many. The refused try does not stop the
        // team from wagering again.
        QCOMPARE(w.form->WagerFor(0, QStringLiteral("500")), QString());
        QCOMPARE(w.form->WagerFor(1, QStringLiteral("100")), QString());
        QCOMPARE(rowTexts(w.form), (QStringList{QStringLiteral("Červení: vsadil ✓"), QStringLiteral("Modří: vsadil ✓"),
                                                 QStringLiteral("Zelení: čeká na sázku…")}));
        // A wager of 0 counts as given, unlike no wager at all, so it completes the three and the
        // question opens without a click.
        QCOMPARE(w.form->WagerFor(2, QStringLiteral("0")), QString());
        // All in: the final's question opens by itself, every team answering.
        QTRY_COMPARE(w.form->CurrentPage(), TShowPage::Question);
        QVERIFY(w.form->Model()->AnswerRound() && w.form->Model()->AnswerRound()->IsOpen());
        QVERIFY(!w.form->BuzzRound()->Armed());
        // Team 0 takes the right B and team 1 the wrong A. Team 2 is left without an answer to see
        // how the reveal treats it.
        QVERIFY(w.form->AnswerFor(0, 1));
        QVERIFY(w.form->AnswerFor(1, 0));
        // "zpět" leaves for the topics; the final comes back as it was.
        w.form->IBtnZpet->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Topics);
        chooseTopic(w.form, Finale);
        QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
        // The round outlives the trip to the topics: team 0 still has B, and the two answers are
        // neither lost nor counted twice.
        QCOMPARE(w.form->Model()->AnswerRound()->AnswerOf(0), std::optional<int>(1));
        QCOMPARE(w.form->Model()->AnswerRound()->Answered(), 2);
        // Nor does H bring the buzzers to the final.
        QTest::keyClick(w.form.data(), Qt::Key_H);
        QVERIFY(w.form->Model()->AnswerRound() && w.form->Model()->AnswerRound()->IsOpen());
        QVERIFY(!w.form->BuzzRound()->Armed());
        // A team's number is no award in the final.
        QTest::keyClick(w.form.data(), Qt::Key_3);
        QCOMPARE(scoresOf(w.form), (QList<qint64>{500, 100, 300}));

        w.form->IBtnOdpoved->Click();
        // The first click shows the right answer and moves no points. Wagers are settled one by
        // one on the final's page, from the second click on.
        QCOMPARE(scoresOf(w.form), (QList<qint64>{500, 100, 300}));
        w.form->IBtnOdpoved->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Final);
        QCOMPARE(w.form->Final()->IFinale->Title(), QStringLiteral("Finále"));
        // Modří had 100, wagered all of it and were wrong: 100 − 100 = 0. The other two rows stay
        // hidden.
        QCOMPARE(rowTexts(w.form), (QStringList{QStringLiteral("Modří: A · špatně · −100 → 0"), QStringLiteral("-"),
                                                 QStringLiteral("-")}));
        w.form->IBtnOdpoved->Click();
        w.form->IBtnOdpoved->Click();
        // No answer counts as a wrong one, but Zelení wagered 0 and keep 300. Červení win their
        // 500 and reach 1000, written with a no-break space between the thousands.
        QCOMPARE(rowTexts(w.form).mid(1), (QStringList{QStringLiteral("Zelení: bez odpovědi · špatně · 0 → 300"),
                                                        QStringLiteral("Červení: B · správně · +500 → 1\u00a0000")}));
        QCOMPARE(scoresOf(w.form), (QList<qint64>{1000, 0, 300}));
        QCOMPARE(w.form->Final()->IFinale->Note(), QStringLiteral("? ukáže pořadí."));
        w.form->IBtnOdpoved->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Standings);
    }

    void aThemeFinalJudgedByThePresenter()
    {
        FixtureWindow w(QStringLiteral("final.dat"));
        setScores(w.form, {200, -50, 300});
        chooseTopic(w.form, FinaleTematem);
        // A team below zero has nothing to stake, so even 1 is refused at −50, with a message of
        // its own instead of a range.
        QCOMPARE(w.form->WagerFor(1, QStringLiteral("1")), QStringLiteral("Váš tým může vsadit jen 0."));
        QCOMPARE(w.form->WagerFor(2, QStringLiteral("300")), QString());
        // "?" closes the wagers: the missing ones are 0.
        w.form->IBtnOdpoved->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Theme);
        // Team 0 never tried and team 1 was refused; both count as missing, so a refused wager
        // leaves no trace.
        QCOMPARE(w.form->Model()->FinalRound()->Wagers().Missing(), (QList<int>{0, 1}));
        QVERIFY(w.form->IBtnOdpoved->Visible());
        // The key is the team's number, one above its index: 3 judges team 2 right, and Shift+1
        // judges team 0 wrong.
        QTest::keyClick(w.form.data(), Qt::Key_3);
        QTest::keyClick(w.form.data(), Qt::Key_1, Qt::ShiftModifier);
        // The judgement is optional, so that "not judged yet" stays apart from "wrong". Team 1 is
        // left unjudged, and its box below has no tick.
        QCOMPARE(w.form->Model()->FinalRound()->Right(2), std::optional<bool>(true));
        QCOMPARE(w.form->Model()->FinalRound()->Right(0), std::optional<bool>(false));
        QVERIFY(w.form->Strip()->ScoreBoxes.at(2)->Answered());
        QVERIFY(!w.form->Strip()->ScoreBoxes.at(1)->Answered());
        // Judging only notes the result; the points wait for the reveal.
        QCOMPARE(scoresOf(w.form), (QList<qint64>{200, -50, 300}));
        // Three clicks for three teams: a theme has no right answer to show first, so the first
        // click already reveals a row.
        for (int i = 0; i < 3; ++i)
            w.form->IBtnOdpoved->Click();
        // From the lowest score up: −50, 200, 300. Modří were never judged and are shown as wrong,
        // which costs nothing at a wager of 0.
        QCOMPARE(rowTexts(w.form), (QStringList{QStringLiteral("Modří: špatně · 0 → -50"),
                                                 QStringLiteral("Červení: špatně · 0 → 200"),
                                                 QStringLiteral("Zelení: správně · +300 → 600")}));
        // Each team's wager is a step Ctrl+Z takes back.
        QTest::keyClick(w.form.data(), Qt::Key_Z, Qt::ControlModifier);
        // One undo takes back the last revealed team alone: Zelení fall from 600 to 300.
        QCOMPARE(scoresOf(w.form), (QList<qint64>{200, -50, 300}));
    }

    // The page and the scores agree whichever way the presenter steps.
    void undoAndRedoStepTheRevealWithTheScores()
    {
        FixtureWindow w(QStringLiteral("final.dat"));
        setScores(w.form, {200, -50, 300});
        chooseTopic(w.form, FinaleTematem);
        QCOMPARE(w.form->WagerFor(0, QStringLiteral("100")), QString());
        QCOMPARE(w.form->WagerFor(2, QStringLiteral("300")), QString());
        // Closes the wagers with team 1's missing, so its row below is settled at 0.
        w.form->IBtnOdpoved->Click();
        QTest::keyClick(w.form.data(), Qt::Key_1);
        QTest::keyClick(w.form.data(), Qt::Key_3);
        for (int i = 0; i < 3; ++i)
            w.form->IBtnOdpoved->Click();
        const QStringList all{QStringLiteral("Modří: špatně · 0 → -50"), QStringLiteral("Červení: správně · +100 → 300"),
                              QStringLiteral("Zelení: správně · +300 → 600")};
        QCOMPARE(rowTexts(w.form), all);
        const auto undo = [&w] { QTest::keyClick(w.form.data(), Qt::Key_Z, Qt::ControlModifier); };
        // Redo goes by Ctrl+Shift+Z here.
        const auto redo = [&w] { QTest::keyClick(w.form.data(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };

        undo();
        // Zelení's 300 are taken back and their row is hidden in the same step, so the page never
        // shows a result that the scores lack.
        QCOMPARE(scoresOf(w.form), (QList<qint64>{300, -50, 300}));
        QCOMPARE(rowTexts(w.form), (QStringList{all.at(0), all.at(1), QStringLiteral("-")}));
        QCOMPARE(w.form->Final()->IFinale->Note(), QStringLiteral("? ukáže další tým."));
        undo();
        QCOMPARE(scoresOf(w.form), (QList<qint64>{200, -50, 300}));
        QCOMPARE(rowTexts(w.form), (QStringList{all.at(0), QStringLiteral("-"), QStringLiteral("-")}));
        // Revealed counts the rows shown, and the saved game must go back with the page: three
        // rows less two undone leave 1.
        QCOMPARE(w.form->Game->Final()->Revealed, 1);
        redo();
        QCOMPARE(scoresOf(w.form), (QList<qint64>{300, -50, 300}));
        QCOMPARE(rowTexts(w.form), (QStringList{all.at(0), all.at(1), QStringLiteral("-")}));
        // "?" reveals the undone team again, its wager settled once.
        w.form->IBtnOdpoved->Click();
        QCOMPARE(rowTexts(w.form), all);
        // 300 + 300 = 600. Had the undone wager been left in place, the second reveal would have
        // made it 900.
        QCOMPARE(scoresOf(w.form), (QList<qint64>{300, -50, 600}));
        QCOMPARE(w.form->Final()->IFinale->Note(), QStringLiteral("? ukáže pořadí."));
        // Back to before the reveal: every row hidden, no score changed, and
        // undo goes no further into the final than its first step.
        for (int i = 0; i < 3; ++i)
            undo();
        QCOMPARE(rowTexts(w.form), (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")}));
        QCOMPARE(scoresOf(w.form), (QList<qint64>{200, -50, 300}));
    }

    // Killed with SIGKILL in the middle of the final, the show started again
    // goes on with its wagers and answers.
    void aCrashInTheFinalGoesOn()
    {
        QTemporaryDir folder;
        const QString content = folder.filePath(QStringLiteral("nastaveni.dat"));
        QVERIFY(QFile::copy(TestPath("FIXTURES", "/final.dat"), content));
        const QString game = GameFilePath(content);
        // Removed here and again at the end, so that a game left by another run is not taken for
        // the one the child writes.
        QFile::remove(game);
        // Starts this same program as the child; with its name, these two arguments make the three
        // that main() looks for.
        QVERIFY(KilledWhenReady({QStringLiteral("--final"), content}, "ready"));

        QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(content);
        form->Show();
        WhileShown([](TTIFoHlasky *dialog) { ClickDialogButton(dialog, QStringLiteral("Ano")); });
        // The saved score is waited for, as the game comes back only after the dialog has been
        // answered with "Ano".
        QTRY_COMPARE(form->Game->Score(0), 500);
        chooseTopic(form, Finale);
        // The final goes on at its question and not at the wagers, so their closing was saved too.
        QCOMPARE(form->CurrentPage(), TShowPage::Question);
        const TFinalRound *final = form->Model()->FinalRound();
        QCOMPARE(final->Scores(), (QList<qint64>{500, 100, 300}));
        QCOMPARE(final->Wagers().AmountOf(0), std::optional<qint64>(400));
        // Team 1's wager reads as 0 and is still listed as missing: the restart keeps the
        // difference between a 0 that was wagered and one filled in at closing.
        QCOMPARE(final->Wagers().AmountOf(1), std::optional<qint64>(0));
        QCOMPARE(final->Wagers().Missing(), QList<int>{1});
        QCOMPARE(form->Model()->AnswerRound()->AnswerOf(0), std::optional<int>(1));
        QCOMPARE(form->Model()->AnswerRound()->AnswerOf(1), std::optional<int>(3));
        QCOMPARE(form->Model()->AnswerRound()->AnswerOf(2), std::nullopt);
        // The form goes first and its file after it, since a living show could write the file
        // again.
        form->Free();
        QFile::remove(game);
    }
};

// Written out instead of using QTEST_MAIN because the program plays two parts, the test and the
// child it kills.
int main(int argc, char *argv[])
{
    // Decided before the QApplication below is made: playTheFinal() makes its own, and a process
    // may have just one at a time. Other arguments fall through to QTest.
    if (argc == 3 && qstrcmp(argv[1], "--final") == 0)
        return playTheFinal(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    tst_Final test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_final.moc"
