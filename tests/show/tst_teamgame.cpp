// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "dialogrun.h"
#include "testpaths.h"
#include "fixturewindow.h"
#include "gamefile.h"
#include "stepbound.h"
#include "strangefile.h"
#include "tcolorbutton.h"
#include "tgame.h"
#include "ttbitbtn.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttmediaplayer.h"
#include "ttnotebook.h"
#include "ttpanel.h"
#include "tscorestrip.h"
#include "ttscorebox.h"
#include "ttstandings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

// The topics of teams.dat: Zeměpis (questions worth 100, cube 2 500), Témata
// (themes worth 200), Příběhy (a story worth the default 1).
struct Window : FixtureWindow {
    // Tests that need another board name it: quiz.dat has no teams, eight_teams.dat fills the
    // strip.
    explicit Window(const QString &fixture = QStringLiteral("teams.dat"))
        : FixtureWindow(fixture)
    {
    }

    // Finds the cube by its Tag, the number counted from 1, not by its place in the list. A hidden
    // cube is found too, so tests can ask for its visibility. The result is null when the current
    // grid has no such cube; run() allows for that.
    TControl *cube(int n) const
    {
        for (int i = 0; i < form->CubeButtons->Count(); ++i) {
            if (form->CubeButtons->Item(i)->Tag() == n)
                return form->CubeButtons->Item(i);
        }
        return nullptr;
    }

    // In team order, with team 1 at index 0. Taken from the game itself, so a test can compare the
    // score strip against it separately.
    QList<qint64> scores() const
    {
        QList<qint64> scores;
        for (int team = 0; team < form->Game->TeamCount(); ++team)
            scores.append(form->Game->Score(team));
        return scores;
    }

    // One word of a script: "z1", "t2", "p1" open that cube of Zeměpis, Témata
    // or Příběhy from the topics; "key K" presses a key (shift+, ctrl+ before
    // it); "click N", "rclick N" click team N's box; "back", "home", "answer".
    void run(const QString &word)
    {
        // A letter's place here is the index of the topic's button: z is 0, t is 1, p is 2. The
        // order must match the topics in teams.dat.
        const QString topics = QStringLiteral("ztp");
        if (word.size() == 2 && topics.contains(word.at(0))) {
            // Returns to the topics first, so such a word works from whatever page the previous
            // one left open. "z2" then presses topic button 0 and the cube whose Tag is 2.
            form->PAZpet_Click(form->IDImLogo);
            qobject_cast<TButton *>(form->TopicButtons->Item(int(topics.indexOf(word.at(0)))))->Click();
            if (TControl *c = cube(word.mid(1).toInt()))
                qobject_cast<TButton *>(c)->Click();
            return;
        }
        // Everything after the first space: "ctrl+z" for "key ctrl+z", empty for a single word
        // such as "back".
        const QString argument = word.section(u' ', 1);
        if (word.startsWith(QLatin1String("key "))) {
            // The modifiers as Qt parses them ("ctrl+shift+z"), the key by its own name.
            const QKeyCombination combination = QKeySequence::fromString(argument, QKeySequence::PortableText)[0];
            // A real key press goes to the focused widget, so the shortcut has to work from there.
            // With nothing focused the form gets it. Tests that send keys wait for the window to
            // become active before they rely on this.
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : form.data();
            QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
        } else if (word.startsWith(QLatin1String("click ")) || word.startsWith(QLatin1String("rclick "))) {
            // Teams count from 1 in a script and from 0 in the list, so N has to be between 1 and
            // the number of boxes.
            TTScoreBox *box = form->Strip()->ScoreBoxes.at(argument.toInt() - 1);
            QTest::mouseClick(box, word.startsWith(u'r') ? Qt::RightButton : Qt::LeftButton);
        } else if (word == QLatin1String("back")) {
            form->IBtnZpet->Click();
        } else if (word == QLatin1String("home")) {
            form->PAZpet_Click(form->IDImLogo);
        } else if (word == QLatin1String("answer")) {
            form->IBtnOdpoved->Click();
        }
    }

    void play(const QString &script)
    {
        // The separator is a comma with a space: "z1, key shift+1" gives "z1" and "key shift+1".
        // Spaces inside a word stay, as run() needs them.
        for (const QString &word : script.split(QStringLiteral(", "), Qt::SkipEmptyParts))
            run(word);
    }

    // Saving does not finish within the change itself, so the pending write is flushed before the
    // file is read. A file that cannot be opened, or is not JSON, gives an empty object, in which
    // each lookup falls back to its default.
    QJsonObject savedGame() const
    {
        form->FlushGame();
        QFile file(form->GameFilePath());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }
};

// Answers the program's next dialog with the button of that caption, and
// keeps its message for the test.
void answerDialog(const QString &button, QString *message = nullptr)
{
    // Call it before the dialog appears, because a modal dialog does not return to the test until
    // it is answered. The message is stored before the button is pressed, so a filled message does
    // not yet mean that the answer has taken effect. The string behind the pointer must outlive
    // the dialog.
    WhileShown([button, message](TTIFoHlasky *dialog) {
        if (message)
            *message = dialog->ILbLZprava->Caption();
        for (int i = 0; i < 4; ++i) {
            TButton *row = dialog->RowButton(i);
            // The dialog has four rows of buttons and hides those it does not use. The & that
            // marks a caption's shortcut letter is removed before comparing.
            if (row->Visible() && row->Caption().remove(u'&') == button) {
                QTest::mouseClick(row, Qt::LeftButton);
                return;
            }
        }
    });
}

} // namespace

// Most of the tests here play a short script on a Window and compare the scores, the strip or the
// saved file. The last two create the form themselves, because they have to control what lies on
// the disk before it starts.
class tst_TeamGame : public QObject
{
    Q_OBJECT

private slots:
    void awardsPenaltiesUndoAndRedo_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<qint64>>("scores");
        QTest::addColumn<int>("holder"); // of the open cube, team from 1; 0 none

        using S = QList<qint64>;
        QTest::newRow("a key awards the topic's points") << "z1, key 1" << S{100, 0, 0} << 1;
        QTest::newRow("a cube's own points") << "z2, key 2" << S{0, 500, 0} << 2;
        QTest::newRow("a cube's unreadable points take the topic's") << "z3, key 3" << S{0, 0, 100} << 3;
        QTest::newRow("a theme's points") << "t1, key 1" << S{200, 0, 0} << 1;
        QTest::newRow("a story's default point") << "p1, key 2" << S{0, 1, 0} << 2;
        // A cube's points belong to one team at a time: team 1 gets 100, then key 3 takes them
        // back and gives them to team 3.
        QTest::newRow("another team's key moves the points") << "z1, key 1, key 3" << S{0, 0, 100} << 3;
        QTest::newRow("the same key again changes nothing") << "z1, key 1, key 1" << S{100, 0, 0} << 1;
        // The second penalty for the same team and cube has no effect, so the score is -100, not
        // -200. A penalty makes nobody the holder.
        QTest::newRow("shift takes the points, once") << "z1, key shift+2, key shift+2" << S{0, -100, 0} << 0;
        // The penalty and the award on one cube stand side by side: team 1 loses 500 and team 2
        // gains 500.
        QTest::newRow("a click awards, a right click takes") << "z2, rclick 1, click 2" << S{-500, 500, 0} << 2;
        QTest::newRow("awarding on the justification page") << "z1, answer, answer, key 2" << S{0, 100, 0} << 2;
        // Three changes and four undos: the last one finds nothing left and must do no harm.
        QTest::newRow("undo step by step to the start") << "z1, key shift+1, key 2, key 3, key ctrl+z, key ctrl+z, key ctrl+z, key ctrl+z"
                                                        << S{0, 0, 0} << 0;
        // The scores run 100/0, 0/100, then back to 100/0 and 0/0; Ctrl+Y gives 100/0 and
        // Ctrl+Shift+Z 0/100. Both shortcuts redo.
        QTest::newRow("undo a move, then redo it both ways")
            << "z1, key 1, key 2, key ctrl+z, key ctrl+z, key ctrl+y, key ctrl+shift+z" << S{0, 100, 0} << 2;
        // Team 1 gets 100 and then 500, team 2 gets 200 in between. The undo takes back just the
        // 500, and the open cube is again without a holder.
        QTest::newRow("points go with the cube, across topics")
            << "z1, key 1, t1, key 2, z2, key 1, key ctrl+z" << S{100, 200, 0} << 0;
        QTest::newRow("no team 4") << "z1, key 4" << S{0, 0, 0} << 0;
        // "back" closes the cube, so the digit has no cube whose points it could award.
        QTest::newRow("the cube grid takes no points") << "z1, back, key 1" << S{0, 0, 0} << 0;
    }

    void awardsPenaltiesUndoAndRedo()
    {
        QFETCH(QString, script);
        QFETCH(QList<qint64>, scores);
        QFETCH(int, holder);
        Window w;
        // Key presses depend on the focus, which is settled once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        w.play(script);
        QCOMPARE(w.scores(), scores);
        // The strip shows it at once, and marks who holds the open cube.
        for (int team = 0; team < 3; ++team) {
            QCOMPARE(w.form->Strip()->ScoreBoxes.at(team)->Score(), scores.at(team));
            // The teams count from 0 here and the holder from 1, so a holder of 0 matches no box.
            QCOMPARE(w.form->Strip()->ScoreBoxes.at(team)->Holding(), team + 1 == holder);
        }
    }

    // On the topics page a digit opens a topic, as it does without teams. The same key awards
    // points when a cube is open, so the page decides which meaning applies.
    void digitsStillChooseTopics()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        w.run(QStringLiteral("key 2"));
        QCOMPARE(w.form->CurrentPage(), TShowPage::Cubes);
        QCOMPARE(w.form->CurrentTopicNumber, 2);
        QCOMPARE(w.scores(), (QList<qint64>{0, 0, 0}));
    }

    void theBoardRemembers_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("remembers");
        QTest::newRow("with teams") << "teams.dat" << true;
        QTest::newRow("without teams, as always") << "quiz.dat" << false;
    }

    void theBoardRemembers()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, remembers);
        Window w(fixture);
        // Counts topics from 1, as the screen does.
        auto topic = [&w](int n) { qobject_cast<TButton *>(w.form->TopicButtons->Item(n - 1))->Click(); };
        topic(1);
        qobject_cast<TButton *>(w.cube(1))->Click();
        w.form->IBtnZpet->Click();
        QVERIFY(!w.cube(1)->isVisibleTo(w.form)); // played in this visit, either way
        w.run(QStringLiteral("home"));
        // Opening another topic in between makes the first one's grid be set up anew. Only then
        // does it show whether the opened cube is remembered or comes back.
        topic(2);
        w.run(QStringLiteral("home"));
        topic(1);
        // isVisibleTo asks whether the cube itself is hidden, whatever the state of the window
        // around it. Cube 2, never opened, must show in both rows.
        QCOMPARE(!w.cube(1)->isVisibleTo(w.form), remembers);
        QVERIFY(w.cube(2)->isVisibleTo(w.form));
        QCOMPARE((w.form->Strip() != nullptr), remembers);
        // Without teams nothing is read or written.
        QCOMPARE(w.form->GameFilePath().isEmpty(), !remembers);
    }

    void aPlayedTopicIsGreyedAndStillOpens()
    {
        Window w;
        auto button = [&w](int n) { return qobject_cast<TColorButton *>(w.form->TopicButtons->Item(n - 1)); };
        // Taken before anything is played, as the reference for "not greyed".
        const TColor designed = button(2)->BackColor();
        w.play(QStringLiteral("t1, home"));
        // One of the topic's two cubes is still unplayed, so the colour must not change yet; it
        // changes after "t2".
        QCOMPARE(button(2)->BackColor(), designed);
        w.play(QStringLiteral("t2, home"));
        QVERIFY(button(2)->BackColor() != designed);
        QVERIFY(button(2)->ForeColor() != clBlack);
        QCOMPARE(button(1)->BackColor(), designed);
        button(2)->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Cubes);
        QVERIFY(!w.cube(1)->isVisibleTo(w.form) && !w.cube(2)->isVisibleTo(w.form));
        // Undo gives points back, not cubes: the board keeps what was seen.
        w.run(QStringLiteral("key ctrl+z"));
        QVERIFY(button(2)->BackColor() != designed);
    }

    void standings()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        // Team 2 gets 100 for z1, team 3 gets 200 for t1, team 1 gets 100 for z3, whose unreadable
        // points fall back to the topic's. The two answers lead on to the justification page,
        // where the standings are called up.
        w.play(QStringLiteral("z1, key 2, t1, key 3, z3, key 1, answer, answer"));
        // Červení 100, Modří 100, Zelení 200: the leader marked, two sharing second place.
        w.run(QStringLiteral("key p"));
        QCOMPARE(w.form->CurrentPage(), TShowPage::Standings);
        // Teams with equal scores share a rank and keep their team order, hence Červení before
        // Modří.
        QCOMPARE(w.form->IPoradi->Text(),
                 QStringLiteral("★ 1. Zelení: 200\n2. Červení: 100\n2. Modří: 100"));
        QVERIFY(!w.form->IBtnOdpoved->Visible());
        QVERIFY(w.form->IBtnZpet->Visible());
        // In the teams' colours, fitted to the page, and large: more than the designed text.
        QCOMPARE(w.form->IPoradi->Bars().at(0).Colour, w.form->Teams.at(2).Colour);
        for (int row = 0; row < 3; ++row)
            QVERIFY(w.form->IPoradi->rect().contains(w.form->IPoradi->LineRect(row)));
        QVERIFY(w.form->IPoradi->LineFont().pixelSize() > 32);
        // "zpět" returns to the justification as it was.
        w.run(QStringLiteral("key pgup"));
        QCOMPARE(w.form->CurrentPage(), TShowPage::Justification);
        QVERIFY(w.form->IBtnZpet->Visible());
        // From a revealed story, with its player shown.
        w.form->Silent = true;
        // The story is already revealed when the standings cover it. Coming back must restore that
        // state, with the player shown and "?" hidden, and not start the story afresh.
        w.play(QStringLiteral("p1, answer, key p"));
        QCOMPARE(w.form->CurrentPage(), TShowPage::Standings);
        QVERIFY(!w.form->IIMPHlavni->Visible());
        w.run(QStringLiteral("back"));
        QCOMPARE(w.form->CurrentPage(), TShowPage::Story);
        QVERIFY(w.form->IIMPHlavni->Visible());
        QVERIFY(!w.form->IBtnOdpoved->Visible());
    }

    void newGameAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<qint64>>("scores");
        QTest::newRow("Ne keeps the game") << "Ne" << QList<qint64>{100, 0, 0};
        QTest::newRow("Ano clears it") << "Ano" << QList<qint64>{0, 0, 0};
    }

    void newGameAsks()
    {
        QFETCH(QString, answer);
        QFETCH(QList<qint64>, scores);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        w.play(QStringLiteral("z1, key 1, t1, home"));
        QString message;
        // Set up before the key press, because the press opens the dialog and returns after the
        // answer; the message is therefore filled when the next check reads it.
        answerDialog(answer, &message);
        w.run(QStringLiteral("key ctrl+n"));
        QCOMPARE(message, QStringLiteral("Začít novou hru? Body a odehrané kostky se smažou."));
        QCOMPARE(w.scores(), scores);
        QCOMPARE(w.form->Game->Opened().isEmpty(), answer == QLatin1String("Ano"));
        // "Ano" also empties the undo history, so Ctrl+Z cannot bring back points of the game that
        // was cleared.
        QCOMPARE(w.form->Game->CanUndo(), answer == QLatin1String("Ne"));
    }

    void eightTeamsFit_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("designed window") << QSize(1016, 741);
        QTest::newRow("full screen 1920x1080") << QSize(1920, 1080);
        QTest::newRow("full screen 800x600") << QSize(800, 600);
    }

    void eightTeamsFit()
    {
        QFETCH(QSize, client);
        Window w(QStringLiteral("eight_teams.dat"));
        // The designed size is tested in the window's ordinary layout. The other two switch to the
        // full screen layout first and then take the size of the screen.
        if (client != QSize(1016, 741)) {
            w.form->SetFullScreenLayout(true);
            w.form->SetClientSize(client.width(), client.height());
        }
        // The award brings the last team to 1 000 000, the widest score that has to fit.
        w.play(QStringLiteral("z1, key 8"));
        QCOMPARE(w.form->Strip()->ScoreBoxes.size(), 8);
        const double scale = w.form->Scale();
        const QRect strip = w.form->Strip()->IPanSkore->geometry();
        // The strip lies between the left part of the footer, where "?" and the player share a
        // place, and the panel with "zpět" on the right. It may cover neither.
        QVERIFY(strip.left() >= w.form->IBtnOdpoved->geometry().right());
        QVERIFY(strip.left() >= w.form->IIMPHlavni->geometry().right());
        QVERIFY(strip.right() < w.form->IPanZpetAlign->geometry().left());
        QVERIFY(w.form->IPanPaticka->rect().contains(strip));
        for (TTScoreBox *box : w.form->Strip()->ScoreBoxes) {
            QVERIFY(w.form->Strip()->IPanSkore->rect().contains(box->geometry()));
            const QFontMetrics name(box->NameFont());
            const QFontMetrics score(box->ScoreFont());
            QVERIFY(name.horizontalAdvance(box->TeamName()) <= box->NameRect().width());
            QVERIFY(score.horizontalAdvance(box->ScoreText()) <= box->ScoreRect().width());
            // Readable from the back of a room: names of 8 px or more, scores larger.
            QVERIFY2(box->NameFont().pixelSize() >= qRound(8 * scale), qPrintable(box->TeamName()));
            // The limits grow with the window: at a scale of 1.5 the name would need 12 px and the
            // score 18 px.
            QVERIFY(box->ScoreFont().pixelSize() >= qRound(12 * scale));
        }
        // The thousands are separated by no-break spaces, so the expected text has its plain
        // spaces replaced before the comparison.
        QCOMPARE(w.form->Strip()->ScoreBoxes.last()->ScoreText(), QStringLiteral("1 000 000").replace(u' ', QChar(0xA0)));
    }

    void everyChangeIsSaved()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        QVERIFY(w.form->GameFilePath().startsWith(GameStateFolder()));
        w.play(QStringLiteral("z1"));
        // Opening a cube is already a change worth saving, before any points are given.
        QCOMPARE(w.savedGame().value(QStringLiteral("opened")).toArray().size(), 1);
        w.play(QStringLiteral("key 2"));
        QCOMPARE(w.savedGame().value(QStringLiteral("teams")).toArray().at(1).toObject().value(QStringLiteral("score")).toInt(), 100);
        w.play(QStringLiteral("key ctrl+z"));
        QJsonObject saved = w.savedGame();
        QCOMPARE(saved.value(QStringLiteral("teams")).toArray().at(1).toObject().value(QStringLiteral("score")).toInt(), 0);
        // The undone award is saved as well, so a game restored from the file could still redo it.
        QCOMPARE(saved.value(QStringLiteral("redo")).toArray().size(), 1);
        // The saved game names its content file by absolute path.
        QCOMPARE(saved.value(QStringLiteral("content")).toString(), QFileInfo(w.folder.filePath(QStringLiteral("nastaveni.dat"))).absoluteFilePath());
    }

    void anUnwritableFolderWarnsOnce()
    {
        QTemporaryDir home;
        // A file where the folder should be: no one, root included, writes there.
        QFile blocker(home.filePath(QStringLiteral("stav")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray old = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(blocker.fileName()));
        // The guard also runs when a check fails and returns early. It is declared before the
        // window, so the window is destroyed first, while the variable still has the test's value.
        const auto restore = qScopeGuard([old] { qputenv("XDG_STATE_HOME", old); });
        QStringList warnings;
        QTimer watch;
        watch.setInterval(10);
        // A repeated poll instead of answerDialog, which answers one dialog: a second warning
        // would be caught and counted too. The ModalResult check keeps an answered dialog that is
        // still closing from being counted twice.
        connect(&watch, &QTimer::timeout, [&warnings] {
            if (TTIFoHlasky *dialog = ShownDialog(); dialog && dialog->ModalResult() == 0) {
                warnings.append(dialog->ILbLZprava->Caption());
                dialog->SetModalResult(mrOk);
            }
        });
        watch.start();
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        w.play(QStringLiteral("z1, key 1"));
        QTRY_COMPARE(warnings.size(), 1);
        w.play(QStringLiteral("key 2, t1, key 3"));
        // Every write has failed by now, and what they queued is delivered.
        w.form->FlushGame();
        QCoreApplication::processEvents();
        // Once, naming the place; the game goes on in memory.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("Hru nelze uložit")) && warnings.first().contains(blocker.fileName()),
                 qPrintable(warnings.first()));
        // Key 1 gave team 1 100, key 2 moved them to team 2, and the theme brought team 3 200. The
        // failed writes cost none of it.
        QCOMPARE(w.scores(), (QList<qint64>{0, 100, 200}));
    }

    void aGameInProgressIsOffered_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Ano restores it") << "Ano";
        QTest::newRow("Ne starts afresh") << "Ne";
    }

    void aGameInProgressIsOffered()
    {
        QFETCH(QString, answer);
        const bool restore = answer == QLatin1String("Ano");
        QTemporaryDir folder;
        // Both forms are given this same path, because the saved game is looked up by the content
        // file it belongs to.
        const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
        QVERIFY(QFile::copy(TestPath("FIXTURES", "/teams.dat"), path));
        {
            QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(path);
            form->Show();
            QVERIFY(QTest::qWaitForWindowActive(form));
            qobject_cast<TButton *>(form->TopicButtons->Item(0))->Click();
            qobject_cast<TButton *>(form->CubeButtons->Item(0))->Click();
            // AwardTeam counts from 0, so this is the third team, whose score is checked below.
            form->AwardTeam(2);
            // No FlushGame before it: the test relies on the game being on the disk once the form
            // is freed, and the second form reads it from there.
            form->Free();
        }
        QPointer<TTIFoHlavni> again = Application()->CreateForm<TTIFoHlavni>(path);
        again->Show();
        // Asked once the window shows, after what the show queued.
        QString message;
        answerDialog(answer, &message);
        QTRY_VERIFY(!message.isEmpty());
        // Retried, because the message is filled just before the button is pressed and the game is
        // restored only after that.
        QTRY_COMPARE(again->Game->Opened().size(), restore ? 1 : 0);
        QTRY_COMPARE(again->Game->Score(2), restore ? 100 : 0);
        QCOMPARE(message, QStringLiteral("Pokračovat v rozehrané hře?"));
        qobject_cast<TButton *>(again->TopicButtons->Item(0))->Click();
        QCOMPARE(!again->CubeButtons->Item(0)->isVisibleTo(again), restore);
        again->Free();
        // The saved game lies in the state folder, not in the temporary one, so it does not vanish
        // with the folder.
        QFile::remove(GameFilePath(path));
    }

    void aBrokenFileIsKeptAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut short") << "cut short" << "není to JSON";
        QTest::newRow("a link to /dev/zero, which never ends") << "device" << "je to odkaz, ne soubor";
        QTest::newRow("a named pipe, which would block the start") << "pipe" << "není to obyčejný soubor";
    }

    void aBrokenFileIsKeptAside()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
        QVERIFY(QFile::copy(TestPath("FIXTURES", "/teams.dat"), path));
        // Worked out from the content path before any form exists, so the bad file can be waiting
        // when the form starts. The state folder may not have been created yet, hence mkpath.
        const QString game = GameFilePath(path);
        QVERIFY(QDir().mkpath(QFileInfo(game).absolutePath()));
        if (kind == QLatin1String("cut short")) {
            QFile broken(game);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("{\"version\": 1, \"teams\": [");
        } else {
            QVERIFY(PlaceStrangeFile(kind, game));
        }
        // Started before the form is created, so it covers the whole start. A form that read the
        // endless device or waited on the pipe would not get to its message within the bound.
        QElapsedTimer clock;
        clock.start();
        QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(path);
        form->Show();
        QString shown;
        answerDialog(QStringLiteral("OK"), &shown);
        QTRY_VERIFY(!shown.isEmpty());
        QVERIFY2(clock.elapsed() < StepBoundMs(), qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(shown.contains(QDir::toNativeSeparators(game)) && shown.contains(reason), qPrintable(shown));
        const QFileInfo aside(game + QStringLiteral(".broken"));
        // exists() follows a link to its target, so isSymLink is asked as well: the link itself
        // was moved, whatever it points to.
        QTRY_VERIFY(aside.exists() || aside.isSymLink());
        form->FlushGame();
        // With the bad file out of the way, a new and readable game is written under the ordinary
        // name.
        QCOMPARE(ReadGameFile(game).Status, TGameFile::Read);
        form->Free();
        QFile::remove(game);
        QFile::remove(aside.filePath());
    }
};

QTEST_MAIN(tst_TeamGame)
#include "tst_teamgame.moc"
