// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tapplication.h"
#include "tbutton.h"
#include "tform.h"
#include "ttmemo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace {

// A form with a memo and a default button; the memo has the focus.
struct MemoForm {
    // Declared first because members are initialised in this order and the memo and the button
    // take the form as their parent. The QPointer turns null if the form goes away earlier, which
    // the destructor checks.
    QPointer<TForm> form = Application()->CreateForm<TForm>();
    TTMemo *memo = new TTMemo(form);
    TButton *button = new TButton(form);
    // Both counters are raised through this by the handlers below, so a MemoForm must stay where
    // it was built and not be copied.
    int ctrlEnters = 0;
    int buttonClicks = 0;

    explicit MemoForm(bool withEvent)
    {
        form->SetClientSize(300, 200);
        memo->SetBounds(10, 10, 200, 100);
        button->SetBounds(10, 150, 75, 25);
        // A default button would normally take Enter, so a click counted here means that the memo
        // let the key through.
        button->SetDefault(true);
        button->OnClick = [this](QObject *) { ++buttonClicks; };
        if (withEvent)
            memo->OnCtrlEnter = [this](QObject *) { ++ctrlEnters; };
        form->Show();
        memo->SetFocus();
    }
    // Runs also when a failed check returns early from a test.
    ~MemoForm()
    {
        if (form)
            form->Free();
    }
};

// One key event as the keyboard sends it, auto-repeated or not.
void send(QWidget *target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
{
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Sends key sequences to the memo's inner editor and checks three results: calls of OnCtrlEnter,
// the text left behind and clicks of the default button. Where the event is not set, TMemo itself
// supplies the expected text.
class tst_TTMemo : public QObject
{
    Q_OBJECT

private slots:
    // Each step: "+ctrl"/"-ctrl" presses and releases Ctrl, "+enter"/"-enter"
    // Enter with the Ctrl state of the moment, "~" an auto-repeated release and
    // press of Enter.
    void ctrlEnter_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("calls");
        // One call comes from the press and one from the release, if Ctrl is down at that moment.
        QTest::newRow("Enter released before Ctrl: twice") << QStringList{"+ctrl", "+enter", "-enter", "-ctrl"} << 2;
        QTest::newRow("Ctrl released before Enter: once") << QStringList{"+ctrl", "+enter", "-ctrl", "-enter"} << 1;
        QTest::newRow("held down: auto-repeat counts nothing")
            << QStringList{"+ctrl", "+enter", "~", "~", "~", "-enter", "-ctrl"} << 2;
        QTest::newRow("plain Enter: no call") << QStringList{"+enter", "-enter"} << 0;
        QTest::newRow("twice in a row") << QStringList{"+ctrl", "+enter", "-enter", "+enter", "-enter", "-ctrl"} << 4;
    }

    void ctrlEnter()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, calls);
        MemoForm f(true);
        QVERIFY(QTest::qWaitForWindowActive(f.form));
        QWidget *target = f.memo->Editor();
        Qt::KeyboardModifiers ctrl;
        for (const QString &step : steps) {
            if (step == QLatin1String("+ctrl")) {
                ctrl = Qt::ControlModifier;
                send(target, QEvent::KeyPress, Qt::Key_Control, ctrl);
            } else if (step == QLatin1String("-ctrl")) {
                ctrl = Qt::NoModifier;
                send(target, QEvent::KeyRelease, Qt::Key_Control, ctrl);
            } else if (step == QLatin1String("+enter")) {
                send(target, QEvent::KeyPress, Qt::Key_Return, ctrl);
            } else if (step == QLatin1String("-enter")) {
                send(target, QEvent::KeyRelease, Qt::Key_Return, ctrl);
            } else {
                // A held key arrives as a release and a press in turn, both flagged as repeats. A
                // memo that ignored the flag would count 6 calls too many in the row with three of
                // these steps.
                send(target, QEvent::KeyRelease, Qt::Key_Return, ctrl, true);
                send(target, QEvent::KeyPress, Qt::Key_Return, ctrl, true);
            }
        }
        QCOMPARE(f.ctrlEnters, calls);
        // Enter is the memo's own: a line break for plain Enter, none for Ctrl+Enter,
        // and never the default button.
        QCOMPARE(f.memo->Text(), calls == 0 ? QStringLiteral("\n") : QString());
        QCOMPARE(f.buttonClicks, 0);
    }

    // The same three keys go to a plain TMemo and then to a TTMemo without the event. The text is
    // compared and not written out here, so the test holds whatever the platform does with
    // Ctrl+Enter.
    void withoutTheEventCtrlEnterIsThePlatformMemos()
    {
        QString platformText;
        {
            QPointer<TForm> form = Application()->CreateForm<TForm>();
            auto *memo = new TMemo(form);
            form->Show();
            memo->SetFocus();
            QVERIFY(QTest::qWaitForWindowActive(form));
            QTest::keyClick(memo->Editor(), Qt::Key_A);
            QTest::keyClick(memo->Editor(), Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClick(memo->Editor(), Qt::Key_B);
            platformText = memo->Text();
            // Freed before the second form is shown, so the two never compete for the active
            // window.
            form->Free();
        }
        MemoForm f(false);
        QVERIFY(QTest::qWaitForWindowActive(f.form));
        QTest::keyClick(f.memo->Editor(), Qt::Key_A);
        QTest::keyClick(f.memo->Editor(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(f.memo->Editor(), Qt::Key_B);
        QCOMPARE(f.memo->Text(), platformText);
        QCOMPARE(f.buttonClicks, 0);
    }

    void doubleClickAndScrollBars()
    {
        MemoForm f(true);
        int doubleClicks = 0;
        f.memo->OnDblClick = [&](QObject *) { ++doubleClicks; };
        // The text area of a QPlainTextEdit is its viewport, and mouse events have to be sent
        // there.
        QTest::mouseDClick(f.memo->Editor()->viewport(), Qt::LeftButton);
        QCOMPARE(doubleClicks, 1);
        f.memo->SetScrollBars(ssBoth);
        // Without wrapping, lines can be wider than the memo, which is what a horizontal bar is
        // for; with the vertical bar alone the text wraps at the memo's width.
        QCOMPARE(f.memo->Editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
        f.memo->SetScrollBars(ssVertical);
        QCOMPARE(f.memo->Editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(f.memo->Editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
};

QTEST_MAIN(tst_TTMemo)
#include "tst_ttmemo.moc"
