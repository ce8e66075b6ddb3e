// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tapplication.h"
#include "tbutton.h"
#include "tform.h"
#include "ttcheckbox.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

// A form with the check box, a second check box after it and a default button.
struct BoxForm {
    // The other members are built from the form, so it has to be declared first. QPointer becomes
    // null if the form is deleted during a test, and the destructor then doesn't free it a second
    // time.
    QPointer<TForm> form = Application()->CreateForm<TForm>();
    TTCheckBox *box = new TTCheckBox(form);
    TTCheckBox *next = new TTCheckBox(form);
    TButton *button = new TButton(form);
    int clicks = 0;
    int buttonClicks = 0;

    BoxForm()
    {
        form->SetClientSize(300, 120);
        box->SetBounds(10, 10, 200, 17);
        box->SetCaption(QStringLiteral("&Souhlasím"));
        next->SetBounds(10, 35, 200, 17);
        next->SetCaption(QStringLiteral("Další"));
        button->SetBounds(10, 80, 75, 25);
        button->SetDefault(true);
        // Both handlers capture this, so a BoxForm must stay where it was built; a copy would
        // leave them counting in the old object.
        button->OnClick = [this](QObject *) { ++buttonClicks; };
        box->OnClick = [this](QObject *) { ++clicks; };
        form->Show();
        box->SetFocus();
    }
    ~BoxForm()
    {
        if (form)
            form->Free();
    }
};

} // namespace

class tst_TTCheckBox : public QObject
{
    Q_OBJECT

private slots:
    // Each row ends in exactly one of two ways: the focus goes to the next box, or the default
    // button gets one click.
    void enter_data()
    {
        QTest::addColumn<bool>("enterIsTab");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("movesOn"); // else the default button is pressed
        QTest::newRow("plain Enter moves on like Tab") << true << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+Enter is the platform's") << true << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Enter is the platform's") << true << int(Qt::ControlModifier) << false;
        QTest::newRow("EnterIsTab off") << false << int(Qt::NoModifier) << false;
    }

    void enter()
    {
        QFETCH(bool, enterIsTab);
        QFETCH(int, modifiers);
        QFETCH(bool, movesOn);
        BoxForm f;
        f.box->EnterIsTab = enterIsTab;
        // Keyboard focus needs an active window, so without this wait the focus checks could fail
        // for reasons unrelated to the check box.
        QVERIFY(QTest::qWaitForWindowActive(f.form));
        QVERIFY(f.box->Focused());
        QTest::keyClick(f.box, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.next->Focused(), movesOn);
        QCOMPARE(f.buttonClicks, movesOn ? 0 : 1);
        // Enter leaves the box unticked on either path, so moving on isn't mistaken for a toggle.
        QCOMPARE(f.box->State(), cbUnchecked);
    }

    void stateAndClick_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("noClick");
        QTest::addColumn<int>("clicks");
        QTest::newRow("StateNoClick checked") << int(cbChecked) << true << 0;
        QTest::newRow("StateNoClick grayed") << int(cbGrayed) << true << 0;
        QTest::newRow("State checked") << int(cbChecked) << false << 1;
        QTest::newRow("State grayed") << int(cbGrayed) << false << 1;
        // The box starts unchecked, so this assigns the value it already has, and only a real
        // change reports a click.
        QTest::newRow("State unchanged") << int(cbUnchecked) << false << 0;
    }

    void stateAndClick()
    {
        QFETCH(int, state);
        QFETCH(bool, noClick);
        QFETCH(int, clicks);
        BoxForm f;
        if (noClick)
            f.box->SetStateNoClick(TCheckBoxState(state));
        else
            f.box->SetState(TCheckBoxState(state));
        QCOMPARE(int(f.box->State()), state);
        QCOMPARE(f.clicks, clicks);
        // Suppressing clicks has to end with the call itself. The mouse click below confirms it by
        // adding exactly one to the count.
        QVERIFY(!f.box->ClicksDisabled());
        // Later clicks are reported again.
        QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(f.clicks, clicks + 1);
    }

    void accelerator_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("the letter focuses and toggles") << true;
        QTest::newRow("switched off it does nothing") << false;
    }

    void accelerator()
    {
        QFETCH(bool, enabled);
        BoxForm f;
        f.box->EnableAccelChar = enabled;
        QVERIFY(QTest::qWaitForWindowActive(f.form));
        // BoxForm gives the focus to the box, so it is moved away first; otherwise the box would
        // be focused whether or not the letter worked.
        f.next->SetFocus();
        // S is the letter marked by & in the first box's caption. The key goes to the other box,
        // as it would when the user is working elsewhere in the form.
        QTest::keyClick(f.next, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(f.box->Focused(), enabled);
        QCOMPARE(f.box->Checked(), enabled);
        QCOMPARE(f.clicks, enabled ? 1 : 0);
    }

    void spaceAndMouseToggle()
    {
        BoxForm f;
        QVERIFY(QTest::qWaitForWindowActive(f.form));
        QTest::keyClick(f.box, Qt::Key_Space);
        QVERIFY(f.box->Checked());
        QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(!f.box->Checked());
        // With the third state allowed, two toggles from unchecked pass through checked and end at
        // grayed.
        f.box->SetAllowGrayed(true);
        f.box->Toggle();
        f.box->Toggle();
        QCOMPARE(f.box->State(), cbGrayed);
        // One click each for the space bar, the mouse and the two Toggle() calls, so a toggle from
        // code is reported like one by the user.
        QCOMPARE(f.clicks, 4);
    }
};

QTEST_MAIN(tst_TTCheckBox)
#include "tst_ttcheckbox.moc"
