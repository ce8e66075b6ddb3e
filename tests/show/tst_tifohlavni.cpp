// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "fixturewindow.h"
#include "testpaths.h"
#include "tapplication.h"
#include "tbutton.h"
#include "ttbitbtn.h"
#include "tcolorbutton.h"
#include "tgraphiccontrol.h"
#include "tifohlavni.h"
#include "tstringlist.h"
#include "ttimage.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "ttmediaplayer.h"
#include "ttnotebook.h"
#include "ttpanel.h"
#include "tttimer.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The topics of quiz.dat, in file order.
enum Topic { Otazky = 1, Popisky, Temata, Pribehy, Jine, Prazdne, Vypnute };

// A main window on a copy of a fixture, shown.
struct Window : FixtureWindow {
    // The Topic numbers hold for the default quiz.dat. A test that names another fixture has to
    // count that file's topics itself.
    explicit Window(const QString &fixture = QStringLiteral("quiz.dat"))
        : FixtureWindow(fixture)
    {
    }

    // Topics count from 1 as in the enum, the list from 0. The result is null if the item is not a
    // TButton.
    TButton *topic(int n) const { return qobject_cast<TButton *>(form->TopicButtons->Item(n - 1)); }
    // Looks the cube up by its Tag, so the order of the list does not matter. Without a match the
    // result is null, and run() clicks it unchecked, so a script may only name cubes that the open
    // topic has.
    TColorButton *cube(int n) const
    {
        for (int i = 0; i < form->CubeButtons->Count(); ++i) {
            if (form->CubeButtons->Item(i)->Tag() == n)
                return qobject_cast<TColorButton *>(form->CubeButtons->Item(i));
        }
        return nullptr;
    }

    // Runs one step of a script: "topic N", "cube N", "back", "logo", "close", "page NAME".
    void run(const QString &step)
    {
        const QStringList parts = step.split(u' ');
        const int n = parts.size() > 1 ? parts[1].toInt() : 0;
        if (parts[0] == QLatin1String("topic"))
            topic(n)->Click();
        else if (parts[0] == QLatin1String("cube"))
            cube(n)->Click();
        else if (parts[0] == QLatin1String("back"))
            form->IBtnZpet->Click();
        else if (parts[0] == QLatin1String("logo"))
            form->IDImLogo->Click();
        else if (parts[0] == QLatin1String("close"))
            form->Close();
        else if (parts[0] == QLatin1String("page"))
            form->ShowPage(ShowPageNamed(parts[1]).value());
        else if (parts[0] == QLatin1String("key"))
            pressKey(parts[1]);
    }

    // A key as a keyboard or a presentation clicker sends it, to the focused control.
    void pressKey(const QString &name)
    {
        static const QHash<QString, Qt::Key> keys{
            {"pgdn", Qt::Key_PageDown}, {"pgup", Qt::Key_PageUp}, {"right", Qt::Key_Right}, {"left", Qt::Key_Left},
            {"space", Qt::Key_Space},   {"backspace", Qt::Key_Backspace}, {"home", Qt::Key_Home}, {"b", Qt::Key_B},
            {"period", Qt::Key_Period}, {"f11", Qt::Key_F11}, {"esc", Qt::Key_Escape},
            {"2", Qt::Key_2},           {"9", Qt::Key_9},                 {"tab", Qt::Key_Tab}, {"enter", Qt::Key_Return},
            {"down", Qt::Key_Down}};
        // The target is looked up for every key, because the steps before it may have moved the
        // focus. When no control has the focus the key goes to the form itself.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : form.data();
        QTest::keyClick(target, keys.value(name));
    }
};

} // namespace

class tst_TTIFoHlavni : public QObject
{
    Q_OBJECT

private slots:
    void designedSizes()
    {
        Window w;
        QCOMPARE(w.form->ClientWidth(), 1016);
        QCOMPARE(w.form->ClientHeight(), 741);
        // The notebook gets what the header and footer leave: 741 - 86 - 60 = 595.
        QCOMPARE(w.form->IXTBObrazovka->geometry().size(), QSize(1016, 595));
        QCOMPARE(w.form->IPanHead->geometry(), QRect(0, 0, 1016, 86));
        QCOMPARE(w.form->IPanPaticka->geometry(), QRect(0, 681, 1016, 60));
        QCOMPARE(w.form->IDImLogo->geometry(), QRect(10, 10, 360, 66));
        // Centred on the page: (1016 - 700) / 2 = 158, and (595 - 550) / 2 = 22.5, which becomes
        // 22.
        QCOMPARE(w.form->IPanSeznam->geometry(), QRect(158, 22, 700, 550));
        QCOMPARE(w.form->IPanOblast->geometry(), QRect(158, 22, 700, 550)); // laid out while its page is hidden
        QCOMPARE(w.form->IPanOtazkaHlavni->geometry(), QRect(0, 0, 1016, 595));
        // 936 + 75 leaves 5 pixels to the right edge at 1016, the same margin as at the top.
        QCOMPARE(w.form->IPanZpetAlign->geometry(), QRect(936, 5, 75, 50));
        QCOMPARE(w.form->IIMPHlavni->Left(), w.form->IBtnOdpoved->Left());
        // The picture and the logo's 360 x 66 have the same ratio, 60 to 11. A picture of another
        // shape would no longer match the area set aside for it.
        QCOMPARE(w.form->IDImLogo->Picture().size(), QSize(1200, 220));
        QCOMPARE(w.form->Caption(), QStringLiteral("vortena"));
        // Pages are numbered 0 to 5; the navigation tests use these numbers.
        QCOMPARE(w.form->IXTBObrazovka->PageCount(), 6);
    }

    void footerButtons()
    {
        Window w;
        w.form->SetClientSize(1300, 800);
        TTBitBtn *answer = w.form->IBtnOdpoved;
        TTBitBtn *back = w.form->IBtnZpet;
        QCOMPARE(answer->Kind(), bkCustom);
        QCOMPARE(back->Kind(), bkCustom);
        QVERIFY(answer->Glyph().Empty());
        QCOMPARE(answer->Caption(), QStringLiteral("?"));
        QCOMPARE(back->Caption(), QStringLiteral("zpět"));
        QCOMPARE(answer->Font().Height(), -29);
        QCOMPARE(back->Font().Height(), -24);
        // "?" at the footer's left, "zpět" at its right, whatever the window's size.
        QCOMPARE(answer->geometry(), QRect(5, 5, 55, 50));
        QCOMPARE(back->mapTo(w.form->IPanPaticka, QPoint(back->Width(), 0)).x(), 1300 - 5);
        QVERIFY(back->Default());

        // Enter is the back button's: from the cubes back to the topics.
        w.run(QStringLiteral("topic 1"));
        QCOMPARE(w.form->CurrentPage(), TShowPage::Cubes);
        w.form->IXTBObrazovka->SetFocus();
        QTest::keyClick(w.form, Qt::Key_Return);
        QCOMPARE(w.form->CurrentPage(), TShowPage::Topics);
    }

    void pagePanelsStayCentredWhenResized()
    {
        Window w;
        w.form->SetClientSize(1920, 1000);
        // The page area without header and footer is 1920 x 854, so both panels should be centred
        // near (960, 427).
        const QSize page(1920, 1000 - 86 - 60);
        for (TTPanel *panel : {w.form->IPanSeznam, w.form->IPanOblast}) {
            const QRect bounds = panel->geometry();
            QCOMPARE(bounds.size(), QSize(700, 550));
            // One pixel of tolerance, because the integer divisions drop halves when a size is
            // odd.
            QVERIFY(std::abs(bounds.left() + bounds.width() / 2 - page.width() / 2) <= 1);
            QVERIFY(std::abs(bounds.top() + bounds.height() / 2 - page.height() / 2) <= 1);
        }
    }

    void colourKeysAndTopics()
    {
        Window w;
        QCOMPARE(w.form->ButtonBackColor, TColor(0x00FFFF));
        QCOMPARE(w.form->ButtonHoverColor, TColor(0x0000FF));
        QCOMPARE(w.form->TopicNames->Count(), 7);
        QCOMPARE(w.form->TopicNames->Strings(Vypnute - 1), QStringLiteral("#Vypnuté")); // listed, though switched off
        // The number is 1 before any topic has been clicked.
        QCOMPARE(w.form->CurrentTopicNumber, 1);
        auto *first = qobject_cast<TColorButton *>(w.topic(Otazky));
        QCOMPARE(first->Caption(), QString::fromUtf8("Otázky"));
        // The topic button takes the two colours the form has read from the file.
        QCOMPARE(first->BackColor(), TColor(0x00FFFF));
        QCOMPARE(first->HoverColor(), TColor(0x0000FF));
    }

    void missingColourKeysGiveButtonFace()
    {
        Window w(QStringLiteral("no_sections.dat"));
        QCOMPARE(w.form->ButtonBackColor, clBtnFace);
        QCOMPARE(w.form->ButtonHoverColor, clBtnFace);
        QCOMPARE(w.form->TopicButtons->Count(), 0); // no sections: an empty topic page
        QCOMPARE(w.form->CurrentPage(), TShowPage::Topics);
        w.form->Close();
        QVERIFY(!w.form->isVisible());
    }

    void sevenTopicsKeepALineOfText()
    {
        Window w;
        const QFontMetrics metrics(w.form->IPanSeznam->Font().ToQFont());
        for (int n = 1; n <= 7; ++n) {
            const QRect bounds = w.topic(n)->geometry();
            // Seven buttons share a panel 550 pixels high, so each gets 78 at the most, and a line
            // of text still has to fit.
            QVERIFY(bounds.height() >= metrics.ascent() + metrics.descent());
            QVERIFY(w.form->IPanSeznam->rect().contains(bounds));
        }
    }

    void longTopicNameLeavesTheLogo()
    {
        Window w(QStringLiteral("long_topic.dat"));
        w.form->SetClientSize(1016, 741);
        const QString name = w.form->TopicNames->Strings(0);
        QCOMPARE(name.size(), 200);
        w.run(QStringLiteral("topic 1"));
        TTLabel *info = w.form->ILblInfo;
        QVERIFY(info->Caption().endsWith(u'…'));
        QVERIFY(name.startsWith(info->Caption().chopped(1)));
        QVERIFY(info->Left() >= w.form->IDImLogo->Left() + w.form->IDImLogo->Width());
        QVERIFY(info->Left() + info->Width() <= w.form->IPanHead->Width());
        QVERIFY(info->Font().Height() < 0 && -info->Font().Height() < 27);

        // The logo is what lies under its centre, and a real click there goes home.
        QCOMPARE(w.form->IPanHead->childAt(w.form->IDImLogo->geometry().center()), w.form->IDImLogo);
        QTest::mouseClick(w.form->IDImLogo, Qt::LeftButton, {}, w.form->IDImLogo->rect().center());
        QCOMPARE(w.form->CurrentPage(), TShowPage::Topics);

        // A short name shows whole, in the designed size.
        w.run(QStringLiteral("topic 2"));
        QCOMPARE(info->Caption(), QStringLiteral("Krátké"));
        QCOMPARE(info->Font().Height(), -27);
    }

    void manyTopics_data()
    {
        QTest::addColumn<int>("topics");
        // Four is the largest count that keeps the designed layout; five is the first that needs
        // another one.
        QTest::newRow("4 topics") << 4;
        QTest::newRow("5 topics") << 5;
        QTest::newRow("6 topics") << 6;
        QTest::newRow("7 topics") << 7;
        QTest::newRow("12 topics") << 12;
        QTest::newRow("20 topics") << 20;
    }

    void manyTopics()
    {
        QFETCH(int, topics);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes bare section headers without keys or data, which is enough for a topic to get its
        // button.
        for (int i = 1; i <= topics; ++i)
            file.write("[Topic " + QByteArray::number(i) + "]\r\n");
        // Closing flushes the file, so the form finds all the sections when it opens the same
        // path.
        file.close();
        QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(path);
        form->Show();
        QCOMPARE(form->TopicButtons->Count(), topics);
        // The captions are measured in the panel's font, so the checks below assume that the
        // buttons are drawn with it.
        const QFontMetrics metrics(form->IPanSeznam->Font().ToQFont());
        for (int i = 0; i < topics; ++i) {
            const QRect bounds = form->TopicButtons->Item(i)->geometry();
            QVERIFY(bounds.height() >= metrics.ascent() + metrics.descent());
            // The longest caption, "Topic 20" in the last row, must also fit if the buttons were
            // made narrower to make room.
            QVERIFY(metrics.horizontalAdvance(form->TopicButtons->Item(i)->Caption()) <= bounds.width());
            QVERIFY(form->IPanSeznam->rect().contains(bounds));
        }
        if (topics <= 4) // the designed layout
            QCOMPARE(form->TopicButtons->Item(0)->Top(), 75);
        form->Free();
    }

    void navigation_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<TShowPage>("page");
        QTest::addColumn<bool>("answerButton");
        QTest::addColumn<bool>("backButton");
        QTest::addColumn<bool>("blinking");

        QTest::newRow("shown") << QStringList{} << TShowPage::Topics << false << false << false;
        QTest::newRow("topic opens its cubes") << QStringList{"topic 1"} << TShowPage::Cubes << false << true << false;
        QTest::newRow("question cube") << QStringList{"topic 1", "cube 1"} << TShowPage::Question << true << true << false;
        QTest::newRow("theme cube") << QStringList{"topic 3", "cube 1"} << TShowPage::Theme << false << true << false;
        QTest::newRow("story cube") << QStringList{"topic 4", "cube 1"} << TShowPage::Story << true << true << false;
        QTest::newRow("cube of an unknown kind only hides") << QStringList{"topic 5", "cube 1"} << TShowPage::Cubes << false << true
                                                            << false;
        QTest::newRow("back from a question") << QStringList{"topic 1", "cube 1", "back"} << TShowPage::Cubes << false << true << false;
        QTest::newRow("back from a theme") << QStringList{"topic 3", "cube 1", "back"} << TShowPage::Cubes << false << true << false;
        QTest::newRow("back from a story") << QStringList{"topic 4", "cube 1", "back"} << TShowPage::Cubes << false << true << false;
        QTest::newRow("back from the cubes") << QStringList{"topic 1", "back"} << TShowPage::Topics << false << false << false;
        QTest::newRow("justification back to the blinking question")
            << QStringList{"topic 1", "cube 1", "page otazka_zduvodneni", "back"} << TShowPage::Question << true << true << true;
        QTest::newRow("justification shows only back") << QStringList{"topic 1", "cube 1", "page otazka_zduvodneni"} << TShowPage::Justification << false
                                                       << true << false;
        QTest::newRow("leaving the blinking question stops it")
            << QStringList{"topic 1", "cube 1", "page otazka_zduvodneni", "back", "back"} << TShowPage::Cubes << false << true << false;
        QTest::newRow("logo from the cubes") << QStringList{"topic 2", "logo"} << TShowPage::Topics << false << false << false;
        QTest::newRow("logo from a question") << QStringList{"topic 1", "cube 2", "logo"} << TShowPage::Topics << false << false << false;
        QTest::newRow("logo from a theme") << QStringList{"topic 3", "cube 1", "logo"} << TShowPage::Topics << false << false << false;
        QTest::newRow("logo from a story") << QStringList{"topic 4", "cube 1", "logo"} << TShowPage::Topics << false << false << false;
        QTest::newRow("logo from the justification") << QStringList{"topic 1", "cube 1", "page otazka_zduvodneni", "logo"} << TShowPage::Topics << false
                                                     << false << false;
        QTest::newRow("logo on the topics stays") << QStringList{"logo"} << TShowPage::Topics << false << false << false;
        QTest::newRow("close on a theme goes back") << QStringList{"topic 3", "cube 1", "close"} << TShowPage::Cubes << false << true
                                                    << false;
        QTest::newRow("close on the cubes goes back") << QStringList{"topic 3", "cube 1", "close", "close"} << TShowPage::Topics << false
                                                      << false << false;
        QTest::newRow("close on the justification goes back") << QStringList{"topic 1", "cube 1", "page otazka_zduvodneni", "close"} << TShowPage::Question
                                                              << true << true << true;
        // The presenter's keys, from the keyboard or a clicker, to the focused control.
        QTest::newRow("page down reveals") << QStringList{"topic 1", "cube 1", "key pgdn"} << TShowPage::Question << true << true << true;
        QTest::newRow("right, then space: the justification")
            << QStringList{"topic 1", "cube 1", "key right", "key space"} << TShowPage::Justification << false << true << false;
        QTest::newRow("page up from the justification blinks again")
            << QStringList{"topic 1", "cube 1", "key pgdn", "key pgdn", "key pgup"} << TShowPage::Question << true << true << true;
        QTest::newRow("left from a question: the cubes") << QStringList{"topic 1", "cube 1", "key left"} << TShowPage::Cubes << false
                                                          << true << false;
        QTest::newRow("backspace from the cubes: the topics") << QStringList{"topic 1", "key backspace"} << TShowPage::Topics << false
                                                               << false << false;
        QTest::newRow("page down on the cubes: no \"?\", nothing") << QStringList{"topic 1", "key pgdn"} << TShowPage::Cubes << false
                                                                   << true << false;
        QTest::newRow("page up on the topics: no \"zpět\", nothing") << QStringList{"key pgup"} << TShowPage::Topics << false << false
                                                                     << false;
        QTest::newRow("page down on a theme: nothing") << QStringList{"topic 3", "cube 1", "key pgdn"} << TShowPage::Theme << false
                                                        << true << false;
        QTest::newRow("home from the justification") << QStringList{"topic 1", "cube 1", "key pgdn", "key pgdn", "key home"}
                                                     << TShowPage::Topics << false << false << false;
        QTest::newRow("a digit chooses a topic") << QStringList{"key 2"} << TShowPage::Cubes << false << true << false;
        QTest::newRow("a digit beyond the topics: nothing") << QStringList{"key 9"} << TShowPage::Topics << false << false << false;
        QTest::newRow("a digit on the cubes: nothing") << QStringList{"topic 1", "key 2"} << TShowPage::Cubes << false << true << false;
        QTest::newRow("Tab and Enter open a cube") << QStringList{"key 2", "key tab", "key enter"} << TShowPage::Question << true << true
                                                   << false;
        QTest::newRow("Tab and Space open a cube") << QStringList{"key 2", "key tab", "key space"} << TShowPage::Question << true << true
                                                   << false;
        QTest::newRow("the keyboard's reveal") << QStringList{"key 2", "key tab", "key enter", "key pgdn"} << TShowPage::Question << true
                                               << true << true;
        QTest::newRow("the whole round from the keyboard alone")
            << QStringList{"key 2", "key tab", "key enter", "key pgdn", "key pgdn", "key pgup", "key pgup", "key tab",
                           "key space", "key pgup", "key pgup"}
            << TShowPage::Topics << false << false << false;
        QTest::newRow("the whole round by clicker keys")
            << QStringList{"key 2", "cube 1", "key pgdn", "key pgdn", "key pgup", "key pgup", "key pgup"} << TShowPage::Topics << false
            << false << false;
    }

    void navigation()
    {
        QFETCH(QStringList, steps);
        QFETCH(TShowPage, page);
        QFETCH(bool, answerButton);
        QFETCH(bool, backButton);
        QFETCH(bool, blinking);

        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        for (const QString &step : steps)
            w.run(step);
        QCOMPARE(w.form->CurrentPage(), page);
        QVERIFY(w.form->isVisible());
        QCOMPARE(w.form->IBtnOdpoved->Visible(), answerButton);
        QCOMPARE(w.form->IBtnZpet->Visible(), backButton);
        QVERIFY(!w.form->IIMPHlavni->Visible());
        QCOMPARE(w.form->ISTmSpravna->Enabled(), blinking);
        QCOMPARE(w.form->ILblInfo->Caption().isEmpty(), page == TShowPage::Topics);
    }

    void digitKeysOnEveryLayout_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("key"); // what Qt reports: the character the layout types
        QTest::addColumn<int>("scanCode"); // the key's place: X11 and Wayland key codes
        QTest::addColumn<bool>("keypad");

        // The Czech layout's number row types these without Shift.
        const QString czech = QStringLiteral("+ěščřžýáí");
        // Qt reports a letter key by its capital, hence toUpper; signs such as + stay as they are.
        // Key 2 types ě, is reported as Ě and has the scan code 9 + 2 = 11.
        for (int n = 1; n <= 9; ++n) {
            QTest::addRow("Czech number row %d", n) << n << int(czech.at(n - 1).toUpper().unicode()) << 9 + n << false;
        }
        // The character says nothing about a digit here, so the topic has to come from the key's
        // place, code 10, the first key of the number row.
        QTest::newRow("French number row 1 types &") << 1 << int(Qt::Key_Ampersand) << 10 << false;
        QTest::newRow("German number row 3 types 3") << 3 << int(Qt::Key_3) << 12 << false;
        QTest::newRow("Czech with Shift types the digit") << 4 << int(Qt::Key_4) << 13 << false;
        // Keypad 1 to 9: key codes 87 to 89, 83 to 85, 79 to 81.
        const int keypadCodes[] = {87, 88, 89, 83, 84, 85, 79, 80, 81};
        // Keypad codes do not rise with the digits, hence the table: 5 is its fifth entry, 84, and
        // is reported as Key_0 + 5.
        for (int n = 1; n <= 9; ++n)
            QTest::addRow("keypad %d", n) << n << int(Qt::Key_0 + n) << keypadCodes[n - 1] << true;
    }

    void digitKeysOnEveryLayout()
    {
        QFETCH(int, topic);
        QFETCH(int, key);
        QFETCH(int, scanCode);
        QFETCH(bool, keypad);

        Window w(QStringLiteral("questions.dat")); // fifteen topics
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w.form.data();
        const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        const QString text = key < 0x10000 ? QString(QChar(key)).toLower() : QString();
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, quint32(scanCode), 0, 0, text);
            QApplication::sendEvent(target, &event);
        }
        QCOMPARE(w.form->CurrentPage(), TShowPage::Cubes);
        QCOMPARE(w.form->CurrentTopicNumber, topic);
    }

    void blankingAndFullScreen()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        w.run(QStringLiteral("topic 1"));
        w.run(QStringLiteral("key b"));
        QVERIFY(w.form->IPanZatemneni->Visible());
        QCOMPARE(w.form->IPanZatemneni->geometry(), w.form->IXTBObrazovka->geometry());
        QCOMPARE(w.form->IPanZatemneni->grab().toImage().pixelColor(10, 10), QColor(0, 0, 0));
        w.run(QStringLiteral("key period"));
        QVERIFY(!w.form->IPanZatemneni->Visible());

        w.run(QStringLiteral("key f11"));
        QTRY_VERIFY(w.form->isFullScreen());
        w.run(QStringLiteral("key esc"));
        QTRY_VERIFY(!w.form->isFullScreen());
        QCOMPARE(w.form->CurrentPage(), TShowPage::Cubes); // Esc only left the full screen
    }

    void clickerStartAndStop_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("fullAfterTwo"); // full screen after the key twice
        QTest::newRow("F11 goes to full screen and back") << int(Qt::Key_F11) << int(Qt::NoModifier) << false;
        QTest::newRow("a clicker's start, F5, only enters") << int(Qt::Key_F5) << int(Qt::NoModifier) << true;
        QTest::newRow("a clicker's start, Shift+F5, only enters") << int(Qt::Key_F5) << int(Qt::ShiftModifier) << true;
    }

    void clickerStartAndStop()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, fullAfterTwo);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        auto press = [&w, key, modifiers] {
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w.form.data();
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        press();
        QTRY_VERIFY(w.form->isFullScreen());
        press();
        QTRY_COMPARE(w.form->isFullScreen(), fullAfterTwo);
        // The clicker's stop button sends Esc.
        w.pressKey(QStringLiteral("esc"));
        QTRY_VERIFY(!w.form->isFullScreen());
        QCOMPARE(w.form->CurrentPage(), TShowPage::Topics);
    }

    void thirdCloseRequestCloses()
    {
        Window w;
        for (const char *step : {"topic 3", "cube 1", "close", "close"})
            w.run(QString::fromLatin1(step));
        QVERIFY(w.form->isVisible());
        // The first request led from the theme to the cubes, the second to the topics. There is
        // nothing left to go back to, so the third one hides the window.
        w.run(QStringLiteral("close"));
        QVERIFY(!w.form->isVisible());
    }

    void headerShowsTheTopic()
    {
        Window w;
        w.run(QStringLiteral("topic 2"));
        QCOMPARE(w.form->ILblInfo->Caption(), QStringLiteral("Popisky"));
        QCOMPARE(w.form->CurrentTopicNumber, 2);
        QVERIFY(w.form->ILblInfo->Width() > 0);
        w.run(QStringLiteral("cube 1"));
        QCOMPARE(w.form->CurrentTopic, QStringLiteral("Popisky"));
        QCOMPARE(w.form->BehaviourType, QStringLiteral("OTAZKY"));
    }

    void openedCubeStaysHiddenUntilRebuilt()
    {
        Window w;
        w.run(QStringLiteral("topic 1"));
        w.run(QStringLiteral("cube 2"));
        w.run(QStringLiteral("back"));
        // The cubes are looked up by number for each check, so no pointer is kept from before the
        // topic is opened again.
        QVERIFY(!w.cube(2)->Visible());
        QVERIFY(w.cube(1)->Visible());
        // This second back leaves the cubes for the topics. Opening the topic again is what brings
        // cube 2 back; returning from its question was not enough.
        w.run(QStringLiteral("back"));
        w.run(QStringLiteral("topic 1"));
        QVERIFY(w.cube(2)->Visible());
    }

    void focusReturnsToTheLastTopic()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        w.run(QStringLiteral("topic 3"));
        w.run(QStringLiteral("back"));
        // Checked repeatedly, as the focus may arrive after the page has changed.
        QTRY_VERIFY(w.topic(3)->Focused());
    }

    void cubeGrids_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QStringList>("captions");

        // The topic has three data lines, so numbering stops at 3 whatever its layout has room
        // for.
        QTest::newRow("no caption field: numbers, capped by the data lines") << int(Otazky)
                                                                            << QStringList{"1.", "2.", "3."};
        QTest::newRow("captions by line order, blank line and empty field count")
            << int(Popisky) << QStringList{"Sever", "Jih", "", ""};
        // The pyramid holds 1 + 2 + 3 + 4 + 5 + 6 = 21 cubes, and with no data lines there is
        // nothing to cap it.
        QTest::newRow("a topic without keys or data: the default pyramid")
            << int(Prazdne) << QStringList{"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10.", "11.",
                                           "12.", "13.", "14.", "15.", "16.", "17.", "18.", "19.", "20.", "21."};
        // The same default of 21 comes down to 2 here, because the topic has two data lines.
        QTest::newRow("a switched-off topic: default layout, its data still caps") << int(Vypnute)
                                                                                  << QStringList{"1.", "2."};
    }

    void cubeGrids()
    {
        QFETCH(int, topic);
        QFETCH(QStringList, captions);
        Window w;
        w.run(QStringLiteral("topic %1").arg(topic));
        QStringList shown;
        // Cubes are fetched by Tag from 1 to the count, which needs tags without gaps. The
        // comparison of the lists then checks the number of cubes along with their captions and
        // order.
        for (int n = 1; n <= w.form->CubeButtons->Count(); ++n)
            shown.append(w.cube(n)->Caption());
        QCOMPARE(shown, captions);
    }

    void rowsAndColumnsForOtherLayoutLetters()
    {
        Window w;
        w.run(QStringLiteral("topic %1").arg(int(Popisky))); // "m": 2 rows of 3, left-aligned
        QCOMPARE(w.cube(1)->Name(), QStringLiteral("KOSTKA_1_1"));
        // The name gives the column first and then the row. With 3 cubes in a row, cube 4 starts
        // the second one: column 1, row 2.
        QCOMPARE(w.cube(4)->Name(), QStringLiteral("KOSTKA_1_2"));
        QCOMPARE(w.cube(1)->Left(), 25);
    }

    void readCubeCaptions()
    {
        TTIniString ini;
        ini.LoadFromFile(TestPath("FIXTURES", "/quiz.dat"));
        TStringList captions;
        ReadCubeCaptions(ini, QStringLiteral("Popisky"), captions);
        // Five captions are read although the form shows four cubes for this topic, so the reader
        // does not limit itself to the cubes on the page.
        QCOMPARE(captions.Count(), 5);
        QCOMPARE(captions.Strings(4), QString::fromUtf8("Východ"));
        // Emptied first, so the count of 0 below shows that the second call adds nothing, whether
        // or not it clears the list itself.
        captions.Clear();
        ReadCubeCaptions(ini, QString::fromUtf8("Otázky"), captions);
        // A topic without a caption field gives an empty list, and its cubes show numbers instead,
        // as the first row of cubeGrids_data expects.
        QCOMPARE(captions.Count(), 0);
    }
};

// QTEST_MAIN creates the application object before any test runs, which the windows and fonts used
// here need.
QTEST_MAIN(tst_TTIFoHlavni)
#include "tst_tifohlavni.moc"
