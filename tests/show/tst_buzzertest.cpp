// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "bindingsfile.h"
#include "tbuzzerinputs.h"
#include "testpaths.h"
#include "buzzerkeynames.h"
#include "dialogrun.h"
#include "fixturewindow.h"
#include "tkeys.h"
#include "ttbitbtn.h"
#include "tbuzzertestpage.h"
#include "ttbuzzertest.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "tscorestrip.h"
#include "ttscorebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// buzzers.dat: Červení, Modří and Zelení.
struct Window : FixtureWindow {
    // Binds nothing itself. The buzzers come from the file under XDG_CONFIG_HOME, which is read
    // while the window starts, so a test that needs such a file must write it before it makes its
    // Window.
    Window()
        : FixtureWindow(QStringLiteral("buzzers.dat"))
    {
    }

    // Keys go to the widget with the focus, as typed ones would, and to the form when nothing has
    // it. It is asked anew for each key because a page change can move the focus.
    QWidget *target() const { return QApplication::focusWidget() ? QApplication::focusWidget() : form.data(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(target(), key, modifiers); }
    QString message() const { return form->BuzzerTest()->IBzucaky->Message(); }
    // Rows count teams from 0, while the keys that choose a team count from 1: key 2 is row 1,
    // Modří.
    QString buzzers(int team) const { return form->BuzzerTest()->IBzucaky->Rows().at(team).Buzzers; }
};

} // namespace

class tst_BuzzerTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test's machine is new: no buzzers, its own file.
    void init()
    {
        // Qt Test calls init() before each test function and each data row. Assigning the new
        // folder destroys the one before and its files with it, so no bindings carry over from row
        // to row.
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    }

    void aShowKeyIsRefusedSayingWhatItDoes_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The Qt key is what gets typed; the code is the virtual key it must arrive as and gives
        // the key's name in the message. The two differ for keys such as Enter, Key_Return against
        // VK_RETURN. The expected text is built from KeyName(code) and the use given in the row.
        const auto row = [](const char *name, Qt::Key key, int code, const QString &use) {
            QTest::newRow(name) << int(key) << code << QStringLiteral("Klávesu %1 nelze použít jako bzučák: %2.").arg(KeyName(code), use);
        };
        // buzzers.dat has three teams, so 9 has no team to choose here, yet it is refused as a
        // buzzer like the digits that have one.
        row("9, past the teams", Qt::Key_9, '9', "vybírá téma a dává týmu body");
        row("0", Qt::Key_0, '0', "vybírá téma a dává týmu body");
        row("B", Qt::Key_B, 'B', "zatemňuje obrazovku");
        row("H", Qt::Key_H, 'H', "přepíná, jak týmy odpovídají");
        row("M", Qt::Key_M, 'M', "ukazuje připojení telefonů");
        row("P", Qt::Key_P, 'P', "ukazuje pořadí týmů");
        row("R", Qt::Key_R, 'R', "znovu spouští bzučáky");
        row("T", Qt::Key_T, 'T', "zastavuje a spouští odpočet");
        row("Z", Qt::Key_Z, 'Z', "ukazuje zkoušku bzučáků");
        row("Enter", Qt::Key_Return, VK_RETURN, "stiskne vybrané tlačítko");
        row("Space", Qt::Key_Space, VK_SPACE, "ukazuje odpověď jako „?“");
        row("Backspace", Qt::Key_Backspace, VK_BACK, "vrací jako „zpět“");
        row("Page Up", Qt::Key_PageUp, VK_PRIOR, "vrací jako „zpět“");
        row("Page Down", Qt::Key_PageDown, VK_NEXT, "ukazuje odpověď jako „?“");
        row("Left", Qt::Key_Left, VK_LEFT, "vrací jako „zpět“");
        row("Right", Qt::Key_Right, VK_RIGHT, "ukazuje odpověď jako „?“");
        row("Up", Qt::Key_Up, VK_UP, "přechází mezi tlačítky");
        row("Down", Qt::Key_Down, VK_DOWN, "přechází mezi tlačítky");
        row("Home", Qt::Key_Home, VK_HOME, "vrací na seznam témat");
        row("F5", Qt::Key_F5, VK_F5, "spouští promítání na celou obrazovku");
        row("F11", Qt::Key_F11, VK_F11, "přepíná celou obrazovku");
        row("F12", Qt::Key_F12, VK_F12, "otevírá obrazovku moderátora");
        row("F1", Qt::Key_F1, VK_F1, "klávesy F jsou vyhrazené ovládání pořadu");
        // The same Qt key as the first row. The keypad code makes the test add KeypadModifier,
        // which is how Qt tells the two nines apart, and the refusal must name the keypad's key.
        row("the keypad's 9", Qt::Key_9, VK_NUMPAD9, "vybírá téma a dává týmu body");
    }

    void aShowKeyIsRefusedSayingWhatItDoes()
    {
        QFETCH(int, qtKey);
        QFETCH(int, code);
        QFETCH(QString, message);
        Window w;
        w.key(Qt::Key_Z);
        QCOMPARE(w.form->CurrentPage(), TShowPage::BuzzerTest);
        // Chooses Modří, so the next key is taken as that team's buzzer. Without this step the
        // page would treat it as an ordinary key and there would be no binding to refuse.
        w.key(Qt::Key_2);
        QCOMPARE(w.message(), QStringLiteral("Stiskněte bzučák týmu Modří"));
        w.key(Qt::Key(qtKey), code >= VK_NUMPAD0 && code <= VK_NUMPAD9 ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(w.message(), message);
        // Still on the page, still waiting for Modří's buzzer, and nothing bound.
        QCOMPARE(w.form->CurrentPage(), TShowPage::BuzzerTest);
        // Place 1 is Modří counted from 0; -1 would mean that no team is waiting, as after a
        // binding that worked.
        QCOMPARE(w.form->BuzzerTest()->BindingPlace(), 1);
        QVERIFY(w.form->BuzzerInputs()->Bindings().IsEmpty());
        // F5 and F11 are among the rows: a refused key must not do its usual work either.
        QVERIFY(!w.form->isFullScreen());
    }

    void aBuzzerIsSetMovedAndRemoved()
    {
        Window w;
        w.key(Qt::Key_Z);
        w.key(Qt::Key_2);
        QVERIFY(w.form->BuzzerTest()->IBzucaky->Rows().at(1).Selected);
        w.key(Qt::Key_Q);
        QCOMPARE(w.message(), QStringLiteral("Klávesa Q je teď bzučák týmu Modří."));
        QCOMPARE(w.buzzers(1), QStringLiteral("klávesa Q"));
        QCOMPARE(w.form->BuzzerTest()->BindingPlace(), -1);
        // Read back from the file right after the key, so a binding has to be saved at once and
        // not when the window closes.
        QCOMPARE(ReadBuzzerBindings().Bindings.PlaceOf(TBuzzer::OfKey('Q')), 1);

        // A click on Zelení's row, then the same key: it moves.
        TTBuzzerTest *test = w.form->BuzzerTest()->IBzucaky;
        // A click on a row chooses the team just as its number key does; rows count from 0, so 2
        // is Zelení.
        QTest::mouseClick(test, Qt::LeftButton, {}, test->RowRect(2).center());
        QCOMPARE(w.message(), QStringLiteral("Stiskněte bzučák týmu Zelení"));
        w.key(Qt::Key_Q);
        QCOMPARE(w.message(), QStringLiteral("Klávesa Q je teď bzučák týmu Zelení (místo týmu Modří)."));
        QCOMPARE(w.buzzers(1), QString());
        QCOMPARE(w.buzzers(2), QStringLiteral("klávesa Q"));
        // Choosing a team that has a buzzer already adds another and does not replace the first,
        // so Zelení ends with Q and W, in the order they were set.
        w.key(Qt::Key_3);
        w.key(Qt::Key_W);
        QCOMPARE(w.buzzers(2), QStringLiteral("klávesa Q, klávesa W"));
        QCOMPARE(ReadBuzzerBindings().Bindings.Buzzers(2), (QList<TBuzzer>{TBuzzer::OfKey('Q'), TBuzzer::OfKey('W')}));

        // Delete takes the selected team's buzzers away, in the file too.
        w.key(Qt::Key_3);
        // Delete is pressed while the page waits for a buzzer: it must clear the team and not be
        // taken as its new key. Q had moved away from Modří, so with Zelení cleared the whole file
        // is empty.
        w.key(Qt::Key_Delete);
        QCOMPARE(w.message(), QStringLiteral("Tým Zelení nemá bzučák."));
        QCOMPARE(w.buzzers(2), QString());
        QVERIFY(ReadBuzzerBindings().Bindings.IsEmpty());
    }

    void theLampAndTheOrderOfTestPresses()
    {
        Window w;
        // Bound directly on the inputs, so the page starts with two teams set and no team waiting
        // for a key.
        w.form->BuzzerInputs()->Bindings().Bind(0, TBuzzer::OfKey('Q'));
        w.form->BuzzerInputs()->Bindings().Bind(1, TBuzzer::OfKey('W'));
        w.key(Qt::Key_Z);
        // keyPress without a release holds the key down, because the lamp follows the key.
        // keyClick would let it go before the lamp could be looked at. W and Q are held together,
        // then let go in the order they were pressed, to show that each lamp minds its own key.
        QTest::keyPress(w.target(), Qt::Key_W);
        QVERIFY(w.form->BuzzerTest()->IBzucaky->Rows().at(1).Lit);
        QVERIFY(!w.form->BuzzerTest()->IBzucaky->Rows().at(0).Lit);
        QTest::keyPress(w.target(), Qt::Key_Q);
        QVERIFY(w.form->BuzzerTest()->IBzucaky->Rows().at(0).Lit);
        QTest::keyRelease(w.target(), Qt::Key_W);
        QVERIFY(!w.form->BuzzerTest()->IBzucaky->Rows().at(1).Lit);
        QTest::keyRelease(w.target(), Qt::Key_Q);
        QVERIFY(!w.form->BuzzerTest()->IBzucaky->Rows().at(0).Lit);
        const QStringList order = w.form->BuzzerTest()->IBzucaky->Order();
        QCOMPARE(order.size(), 2);
        QCOMPARE(order.at(0), QStringLiteral("1. Modří"));
        // The digits after the comma depend on how fast the test runs, so just the start of the
        // line is compared.
        QVERIFY2(order.at(1).startsWith(QStringLiteral("2. Červení +0,")), qPrintable(order.at(1)));
        // A team pressing again starts the next test.
        w.key(Qt::Key_Q);
        QCOMPARE(w.form->BuzzerTest()->IBzucaky->Order(), QStringList{"1. Červení"});
        // A key nobody has is said.
        w.key(Qt::Key_A);
        QCOMPARE(w.message(), QStringLiteral("Klávesa A není bzučák žádného týmu."));
        // Test presses are no game's: nothing was armed or recorded.
        QVERIFY(w.form->Game->BuzzedCubes().isEmpty());
    }

    void backToThePageItCameFrom_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Esc") << Qt::Key_Escape;
        QTest::newRow("Z again") << Qt::Key_Z;
        QTest::newRow("zpět by Backspace") << Qt::Key_Backspace;
    }

    // The question's round has to live through the visit to the test page. Q pressed there leaves
    // the question without a winner, and the same key pressed after the return wins it, so the
    // question is still armed. The second visit starts with a winner, whose marks must go while
    // the test page is up and come back afterwards.
    void backToThePageItCameFrom()
    {
        QFETCH(Qt::Key, key);
        Window w;
        w.form->BuzzerInputs()->Bindings().Bind(0, TBuzzer::OfKey('Q'));
        w.form->PASeznam_Click(w.form->TopicButtons->Item(0));
        qobject_cast<TButton *>(w.form->CubeButtons->Item(0))->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
        w.key(Qt::Key_Z);
        QCOMPARE(w.form->CurrentPage(), TShowPage::BuzzerTest);
        // There is no answer to reveal on the test page, but the way back stays, since the
        // Backspace row relies on going back.
        QVERIFY(!w.form->IBtnOdpoved->Visible());
        QVERIFY(w.form->IBtnZpet->Visible());
        // A test press is not the question's, and the question's winner is not the test's.
        w.key(Qt::Key_Q);
        QVERIFY(!w.form->ILblBzucak->Visible());
        w.key(key);
        QVERIFY(!w.form->ILblBzucak->Visible());
        QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
        QVERIFY(w.form->IBtnOdpoved->Visible());
        QVERIFY(!w.form->BuzzRound()->Winner());
        w.key(Qt::Key_Q);
        QCOMPARE(w.form->BuzzRound()->Winner(), std::optional<int>(0));
        // Over a winner, and back to it.
        w.key(Qt::Key_Z);
        QVERIFY(!w.form->ILblBzucak->Visible());
        QVERIFY(!w.form->Strip()->ScoreBoxes.at(0)->Buzzed());
        w.key(key);
        QVERIFY(w.form->ILblBzucak->Visible());
        QVERIFY(w.form->Strip()->ScoreBoxes.at(0)->Buzzed());
    }

    void theMachinesBuzzersAreReadAtTheStart()
    {
        TBuzzerBindings bindings;
        bindings.Bind(2, TBuzzer::OfKey('E'));
        // Has to be written before the window is made, since the bindings are read as it starts.
        QVERIFY(WriteBuzzerBindings(bindings));
        Window w;
        QCOMPARE(w.form->BuzzerInputs()->Bindings().PlaceOf(TBuzzer::OfKey('E')), 2);
    }

    void aBrokenFileIsKeptAsideAndSaidOnce()
    {
        const QString path = BuzzerBindingsPath();
        // QFile::copy neither makes missing folders nor overwrites a file, and init() has just
        // made an empty configuration folder, so the path to the file is created first.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(QFile::copy(TestPath("FIXTURES", "/../../buzzers/fixtures/cut-short.json"), path));
        Window w;
        QString shown;
        // Set up before the event loop runs: the dialog comes up during the wait below, and the
        // handler notes its text and closes it with a modal result. Left open, it would hold up
        // the rest of the test.
        WhileShown([&shown](TTIFoHlasky *dialog) {
            shown = dialog->ILbLZprava->Caption();
            dialog->SetModalResult(1);
        });
        QTRY_VERIFY(!shown.isEmpty());
        QVERIFY2(shown.startsWith(QStringLiteral("Bzučáky týmů z „%1“ nelze použít: není to JSON").arg(path)), qPrintable(shown));
        QVERIFY(QFile::exists(path + QStringLiteral(".broken")));
        QVERIFY(w.form->BuzzerInputs()->Bindings().IsEmpty());
        // Binding now writes a new file beside the one kept aside.
        w.key(Qt::Key_Z);
        w.key(Qt::Key_1);
        w.key(Qt::Key_Q);
        // Status Read means the new file parses, so the broken content no longer stands at the
        // path; the copy put aside must survive this write.
        QCOMPARE(ReadBuzzerBindings().Status, TBindingsFile::Read);
        QVERIFY(QFile::exists(path + QStringLiteral(".broken")));
    }

    // 1 (49), Home (36) and Z (90) are the show's; E (69) and I (73) are free.
    void aShowKeyInTheFileIsDroppedAndSaidOnce()
    {
        const QString path = BuzzerBindingsPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(QFile::copy(TestPath("FIXTURES", "/show-keys-bound.json"), path));
        Window w;
        // A list and not one string, so that a second dialog would show as a second entry.
        QStringList shown;
        QString detail;
        WhileShown([&shown, &detail](TTIFoHlasky *dialog) {
            shown.append(dialog->ILbLZprava->Caption());
            detail = dialog->FDetailText;
            dialog->SetModalResult(1);
        });
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0), QStringLiteral("Některé bzučáky z „%1“ nelze použít, ostatní platí.").arg(path));
        // One refusal per line for the three dropped keys, in the order 1, Home, Z, worded by the
        // same function for each.
        QCOMPARE(detail.split(QLatin1Char('\n')), (QStringList{BuzzerKeyRefusal('1'), BuzzerKeyRefusal(VK_HOME), BuzzerKeyRefusal('Z')}));
        // Lets the event loop run a little longer, so a second dialog would have time to come up
        // before the count is checked again.
        QTest::qWait(100);
        QCOMPARE(shown.size(), 1);

        // The rest of the file applies, and the show's keys are the show's again.
        QCOMPARE(w.form->BuzzerInputs()->Bindings().PlaceOf(TBuzzer::OfKey('E')), 0);
        QCOMPARE(w.form->BuzzerInputs()->Bindings().PlaceOf(TBuzzer::OfKey('I')), 1);
        QCOMPARE(w.form->BuzzerInputs()->Bindings().PlaceOf(TBuzzer::OfKey('Z')), -1);
        // Had Z stayed bound, this press would count as a buzzer instead of opening the page.
        w.key(Qt::Key_Z);
        QCOMPARE(w.form->CurrentPage(), TShowPage::BuzzerTest);
        QCOMPARE(w.buzzers(0), QStringLiteral("klávesa E"));
    }

    // A quiz without teams has no round and no test page object, so both are null here. Z must
    // leave the topics where they are and must not create a bindings file.
    void withoutTeamsNothingChanges()
    {
        const QString path = BuzzerBindingsPath();
        FixtureWindow w(QStringLiteral("quiz.dat"));
        QVERIFY(!w.form->BuzzRound());
        QTest::keyClick(w.form, Qt::Key_Z);
        QCOMPARE(w.form->CurrentPage(), TShowPage::Topics);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!w.form->BuzzerTest());
    }

private:
    // Held by pointer so that init() can put a new folder in its place for each row.
    std::unique_ptr<QTemporaryDir> m_config;
};

QTEST_MAIN(tst_BuzzerTest)
#include "tst_buzzertest.moc"
