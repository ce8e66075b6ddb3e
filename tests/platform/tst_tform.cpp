// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "drawtext.h"
#include "exceptions.h"
#include "tapplication.h"
#include "tbutton.h"
#include "tform.h"
#include "tgraphiccontrol.h"
#include "tmessage.h"
#include "tscreen.h"
#include "ttimer.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// A control that records the platform's calls in the order they came.
class Recorder : public TGraphicControl
{
public:
    using TGraphicControl::TGraphicControl;
    // Loaded() writes through this pointer, so it must be set between construction and the end of
    // loading. RecordingForm sets it in its constructor.
    QStringList *log = nullptr;
    // This initialiser runs right after the base constructor, so it keeps the loading state as it
    // was at creation, before Loaded() can see it cleared.
    bool loadingAtCreation = ComponentState().testFlag(csLoading);

    // The flag must already be cleared when this is called.
    void Loaded() override
    {
        log->append(QStringLiteral("loaded ") + Name());
        QVERIFY(!ComponentState().testFlag(csLoading));
    }
};

// Writes its life events and its child's into one list, which makes their relative order visible.
class RecordingForm : public TForm
{
public:
    // The handlers are set in the constructor so that they are in place when the create event
    // comes. They keep the pointer to the list, so the list must outlive the form.
    explicit RecordingForm(QStringList *log)
    {
        recorder = new Recorder(this);
        recorder->log = log;
        recorder->SetName(QStringLiteral("child"));
        OnCreate = [log](QObject *) { log->append(QStringLiteral("create")); };
        OnShow = [log](QObject *) { log->append(QStringLiteral("show")); };
        OnDestroy = [log](QObject *) { log->append(QStringLiteral("destroy")); };
    }
    Recorder *recorder;
};

// Keeps only LParam of each message, which the test uses as a running number.
class MessageForm : public TForm
{
public:
    QList<int> received;

protected:
    void CustomMessage(TMessageEvent &message) override { received.append(int(message.LParam)); }
};

// Stands for a label whose caption marks an accelerator letter, and counts how often it was
// triggered.
class AccelLabel : public TGraphicControl
{
public:
    using TGraphicControl::TGraphicControl;
    int taken = 0;

protected:
    // Returns true only for the letter marked in the caption. Any other character is refused and
    // not counted.
    bool DialogChar(QChar ch) override
    {
        if (!IsAccel(ch, Caption()))
            return false;
        ++taken;
        return true;
    }
};

class TextField : public TWinControl
{
public:
    using TWinControl::TWinControl;

protected:
    // Answering true keeps plain letters in the field, where they are text. Letters typed with Alt
    // still reach the accelerators.
    bool WantsChars() const override { return true; }
};

// A form with an edit-like control, a default button and a cancel button.
struct DialogFixture {
    // Members are initialised in the order they are declared, so the form has to come first: the
    // controls below are built on it.
    TForm *form = Application()->CreateForm<TForm>();
    TWinControl *field = new TWinControl(form);
    TButton *ok = new TButton(form);
    TButton *cancel = new TButton(form);
    int okClicks = 0;
    int cancelClicks = 0;

    // The click handlers keep a pointer to this fixture, so it must stay where it was built and
    // not be copied. A test may replace a handler, but must then count the clicks itself.
    DialogFixture()
    {
        form->SetClientSize(300, 200);
        field->SetTabStop(true);
        field->SetBounds(10, 10, 100, 20);
        ok->SetBounds(10, 50, 75, 25);
        ok->SetDefault(true);
        ok->OnClick = [this](QObject *) { ++okClicks; };
        cancel->SetBounds(100, 50, 75, 25);
        cancel->SetCancel(true);
        cancel->OnClick = [this](QObject *) { ++cancelClicks; };
    }
    // Frees the form when the fixture goes out of scope, which also happens when a failed check
    // returns from the test early.
    ~DialogFixture() { form->Free(); }
};

} // namespace

// These tests run real windows through the event loop. What the desktop does comes later than the
// call that asks for it, so such results are waited for with qWait functions or polled with the
// QTRY macros. A plain QCOMPARE or QVERIFY marks what must hold at once.
class tst_TForm : public QObject
{
    Q_OBJECT

private slots:
    void lifecycleEventsInOrder()
    {
        QStringList log;
        // The argument is passed on to the form's constructor. Loading and the create event are
        // over when CreateForm returns, as the log shows.
        auto *form = Application()->CreateForm<RecordingForm>(&log);
        QVERIFY(form->recorder->loadingAtCreation);
        // The child is loaded before the form's create event, so a create handler finds its
        // controls complete.
        QCOMPARE(log, (QStringList{"loaded child", "create"}));
        form->Show();
        QCOMPARE(log.last(), QStringLiteral("show"));
        // The destroy event comes during this call, so the log can be checked right after it. The
        // form must not be used any more.
        form->Free();
        QCOMPARE(log.last(), QStringLiteral("destroy"));
        QCOMPARE(log.count(QStringLiteral("create")), 1);
    }

    void closeQueryCanRefuse()
    {
        TForm *form = Application()->CreateForm<TForm>();
        int asked = 0;
        bool allow = false;
        // The handler answers through the reference. It refers to local variables of the test,
        // which outlive the form because the form is freed at the end.
        form->OnCloseQuery = [&](QObject *, bool &canClose) {
            ++asked;
            canClose = allow;
        };
        form->Show();
        form->Close();
        QCOMPARE(asked, 1);
        QVERIFY(form->isVisible());
        allow = true;
        // Closing only hides the form. The object remains, so it can still be asked for its
        // visibility and has to be freed.
        form->Close();
        QCOMPARE(asked, 2);
        QVERIFY(!form->isVisible());
        form->Free();
    }

    void centredOnTheScreen()
    {
        TForm *form = Application()->CreateForm<TForm>();
        form->SetClientSize(400, 300);
        form->SetPosition(poScreenCenter);
        form->Show();
        // The desktop adds its frame some time after the window is shown, so the position is
        // polled from here on.
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Centred by its frame, once the desktop has framed it (it was centred by
        // its client area, as if it had no frame, which pushed a window that fills
        // a screen off its bottom edge).
        QTRY_COMPARE(form->frameGeometry().left(), (Screen()->Width() - form->frameGeometry().width()) / 2);
        // The division drops a half pixel: with a screen 1080 high and a frame 325 high, the top
        // is at 377.
        QTRY_COMPARE(form->frameGeometry().top(), (Screen()->Height() - form->frameGeometry().height()) / 2);
        // Makes sure there is a frame at all. Without one, centring by the client area would pass
        // the checks above as well.
        QVERIFY(form->frameGeometry().size() != form->size());
        QCOMPARE(form->ClientWidth(), 400);
        QCOMPARE(form->ClientHeight(), 300);
        form->Free();
    }

    // Placed by its frame's corner, before it is framed and after; a centred
    // form's own placement gives way to it.
    void placedByItsFrame()
    {
        TForm *form = Application()->CreateForm<TForm>();
        form->SetClientSize(400, 300);
        form->SetPosition(poScreenCenter);
        // Called before the window exists on screen, so the point has to be kept until the form is
        // shown and framed.
        form->PlaceFrameAt(QPoint(100, 50));
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Until the frame is there, frameGeometry() equals the client area and its corner would
        // prove nothing.
        QTRY_VERIFY(form->frameGeometry().size() != form->size());
        QTRY_COMPARE(form->frameGeometry().topLeft(), QPoint(100, 50));
        form->PlaceFrameAt(QPoint(300, 200));
        QTRY_COMPARE(form->frameGeometry().topLeft(), QPoint(300, 200));
        // Moving by the frame must not take the frame's size out of the client area.
        QCOMPARE(form->size(), QSize(400, 300));
        form->Free();
    }

    // A window that opens in full screen (--fullscreen) returns to its own place.
    void opensFullScreenThenReturnsToItsPlace()
    {
        TForm *form = Application()->CreateForm<TForm>();
        form->SetClientSize(400, 300);
        form->SetPosition(poScreenCenter);
        // Asked for before the first Show(), so the form has never been on screen at its normal
        // size and place and has to remember both.
        form->SetFullScreen(true);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTRY_VERIFY(form->isFullScreen());
        // In full screen the client area itself covers the screen, with no room left for a frame.
        QTRY_COMPARE(form->size(), QSize(Screen()->Width(), Screen()->Height()));
        form->SetFullScreen(false);
        QTRY_COMPARE(form->size(), QSize(400, 300));
        // Leaving full screen must lead to the normal state, not to a maximised window.
        QVERIFY(!form->isMaximized());
        // The place is again worked out from the frame, which the form gets only now.
        QTRY_COMPARE(form->frameGeometry().left(), (Screen()->Width() - form->frameGeometry().width()) / 2);
        QTRY_COMPARE(form->frameGeometry().top(), (Screen()->Height() - form->frameGeometry().height()) / 2);
        form->Free();
    }

    void outerSizeBeforeTheDesktopFramesIt()
    {
        TForm *form = Application()->CreateForm<TForm>();
        form->SetClientSize(300, 200);
        // Nothing of the program framed yet: the classic dialog frame.
        QCOMPARE(form->OuterSize(), QSize(306, 225));
        // The classic frame above adds 6 to the width and 25 to the height. Without a border
        // nothing is added.
        form->SetBorderStyle(bsNone);
        QCOMPARE(form->OuterSize(), QSize(300, 200));
        // The border must be back before the next comparison, since a form without one gets no
        // frame to add.
        form->SetBorderStyle(bsDialog);

        // Once another window is framed, its frame is the one this form will get.
        TForm *framed = Application()->CreateForm<TForm>();
        framed->SetClientSize(200, 100);
        framed->Show();
        QVERIFY(QTest::qWaitForWindowExposed(framed));
        // The difference is what the desktop's frame adds on both sides together, so it can be
        // added to any client size.
        const QSize frame = framed->frameGeometry().size() - framed->size();
        // QSize counts as empty when either side is zero or less, so a frame that adds to only one
        // direction is treated as none too.
        if (frame.isEmpty())
            qInfo("this platform frames no window; only the classic frame was checked");
        else
            QCOMPARE(form->OuterSize(), QSize(300, 200) + frame);
        framed->Free();
        form->Free();
    }

    void sizeConstraintsHold()
    {
        TForm *form = Application()->CreateForm<TForm>();
        // The first two values are the smallest width and height. The zeros set no upper limit, or
        // 1016 by 741 could not stand.
        form->SetConstraints({1016, 741, 0, 0});
        // A size below the minimum is raised to it, each side on its own, and not refused.
        form->SetClientSize(500, 500);
        QCOMPARE(form->ClientWidth(), 1016);
        QCOMPARE(form->ClientHeight(), 741);
        // The limit is also handed to Qt, so it applies when the window is resized by other means
        // than SetClientSize.
        QCOMPARE(form->minimumSize(), QSize(1016, 741));
        form->Free();
    }

    void modalRunEndsWithTheModalResult_data()
    {
        QTest::addColumn<int>("buttonResult");
        QTest::addColumn<bool>("closeInstead");
        QTest::addColumn<int>("expected");

        QTest::newRow("a button with a result") << mrYes << false << mrYes;
        // The button's result stays mrNone in this row because the button is not pressed.
        QTest::newRow("closing the window cancels") << mrNone << true << mrCancel;
    }

    void modalRunEndsWithTheModalResult()
    {
        QFETCH(int, buttonResult);
        QFETCH(bool, closeInstead);
        QFETCH(int, expected);

        TForm *form = Application()->CreateForm<TForm>();
        auto *button = new TButton(form);
        button->SetModalResult(buttonResult);
        // ShowModal() does not return until the form is closed, so the action is queued first and
        // runs inside the modal event loop. The pointers are captured by value, and the form as
        // context cancels the call if the form is gone.
        QTimer::singleShot(0, form, [=] {
            QVERIFY(form->IsModal());
            if (closeInstead)
                form->Close();
            else
                button->Click();
        });
        QCOMPARE(form->ShowModal(), expected);
        // The modal run hides the form but does not free it.
        QVERIFY(!form->isVisible());
        QVERIFY(!form->IsModal());
        form->Free();
    }

    void enterAndEscape_data()
    {
        // The focused control is given by name because the fixture does not exist yet when the
        // rows are made.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("okClicks");
        QTest::addColumn<int>("cancelClicks");

        QTest::newRow("Enter on a field presses the default button") << "field" << int(Qt::Key_Return) << 1 << 0;
        QTest::newRow("keypad Enter too") << "field" << int(Qt::Key_Enter) << 1 << 0;
        // The focused button goes before the default one, so OK is not clicked.
        QTest::newRow("Enter on a focused button presses that button") << "cancel" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("Escape presses the cancel button") << "field" << int(Qt::Key_Escape) << 0 << 1;
        QTest::newRow("Space presses the focused button") << "ok" << int(Qt::Key_Space) << 1 << 0;
        // Unlike Enter, Space has no default button to fall back on.
        QTest::newRow("Space on a field presses nothing") << "field" << int(Qt::Key_Space) << 0 << 0;
    }

    void enterAndEscape()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, okClicks);
        QFETCH(int, cancelClicks);

        DialogFixture f;
        f.form->Show();
        // A control gets the keyboard focus only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(f.form));
        // Any name other than field and ok selects the cancel button.
        TWinControl *target = focus == "field" ? f.field : focus == "ok" ? static_cast<TWinControl *>(f.ok) : f.cancel;
        target->SetFocus();
        QTRY_VERIFY(target->Focused());
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(f.okClicks, okClicks);
        QCOMPARE(f.cancelClicks, cancelClicks);
    }

    void activeButtonFollowsTheFocus()
    {
        DialogFixture f;
        f.form->Show();
        QVERIFY(QTest::qWaitForWindowActive(f.form));
        // The field is no button, so the default button stays the active one.
        f.field->SetFocus();
        QTRY_VERIFY(f.field->Focused());
        QVERIFY(f.ok->Active()); // the default button answers Enter
        QVERIFY(!f.cancel->Active());
        // A focused button takes over the active role, and the default button gives it up, so that
        // one button at a time answers Enter.
        f.cancel->SetFocus();
        QTRY_VERIFY(f.cancel->Active());
        QVERIFY(!f.ok->Active());
    }

    void keyPreviewSeesKeysFirst()
    {
        DialogFixture f;
        QList<int> formKeys;
        QList<int> fieldKeys;
        // The key comes by reference, and setting it to 0 uses it up. Here X stops at the form
        // while the other keys go on.
        f.form->OnKeyDown = [&](int &key, TShiftState) {
            formKeys.append(key);
            if (key == 'X')
                key = 0;
        };
        f.field->OnKeyDown = [&](int &key, TShiftState) { fieldKeys.append(key); };
        f.form->Show();
        QVERIFY(QTest::qWaitForWindowActive(f.form));
        f.field->SetFocus();

        // Without KeyPreview the key goes straight to the field.
        QTest::keyClick(f.field, Qt::Key_A);
        QVERIFY(formKeys.isEmpty()); // not without KeyPreview
        f.form->SetKeyPreview(true);
        QTest::keyClick(f.field, Qt::Key_B);
        QTest::keyClick(f.field, Qt::Key_X);
        // Both lists together show the path: A reached only the field, B reached the form and then
        // the field, and X ended at the form.
        QCOMPARE(formKeys, (QList<int>{'B', 'X'}));
        QCOMPARE(fieldKeys, (QList<int>{'A', 'B'}));
        // The form's handler leaves this key as it is, so after the preview it still presses the
        // default button.
        QTest::keyClick(f.field, Qt::Key_Return);
        QCOMPARE(formKeys.last(), int(VK_RETURN));
        QCOMPARE(f.okClicks, 1);
    }

    void accelerators_data()
    {
        QTest::addColumn<bool>("textField");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("taken");

        QTest::newRow("letter on a control without text") << false << int(Qt::NoModifier) << int(Qt::Key_Z) << 1;
        QTest::newRow("Alt and letter on a control without text") << false << int(Qt::AltModifier) << int(Qt::Key_Z) << 1;
        // The letter is the marked one, but it is text for this field, so the label must not be
        // triggered.
        QTest::newRow("letter typed into a text field stays there") << true << int(Qt::NoModifier) << int(Qt::Key_Z) << 0;
        QTest::newRow("Alt and letter from a text field") << true << int(Qt::AltModifier) << int(Qt::Key_Z) << 1;
        QTest::newRow("a letter that marks nothing") << false << int(Qt::NoModifier) << int(Qt::Key_Q) << 0;
    }

    void accelerators()
    {
        QFETCH(bool, textField);
        QFETCH(int, modifiers);
        QFETCH(int, key);
        QFETCH(int, taken);

        TForm *form = Application()->CreateForm<TForm>();
        // The label sits inside a panel, not beside the focused field, so the search for an
        // accelerator has to go down into nested controls.
        auto *panel = new TWinControl(form);
        auto *label = new AccelLabel(panel);
        // The ampersand marks the letter after it, here Z.
        label->SetCaption(QStringLiteral("&Zpět"));
        // The two kinds differ only in whether they ask for characters.
        TWinControl *field = textField ? new TextField(form) : new TWinControl(form);
        field->SetTabStop(true);
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        field->SetFocus();
        QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(label->taken, taken);
        form->Free();
    }

    void exceptionsFromHandlers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("general exception is shown") << "general" << QStringList{"Nelze"};
        // The exception carries only the index. The text around it comes from the exception class.
        QTest::newRow("list error is shown with its text") << "list" << QStringList{"List index out of bounds (7)"};
        QTest::newRow("file error names the file") << "file" << QStringList{"Cannot open file a.dat"};
        QTest::newRow("standard exception is shown") << "std" << QStringList{"bad thing"};
        QTest::newRow("silent abort shows nothing") << "abort" << QStringList{};
    }

    void exceptionsFromHandlers()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, shown);

        QStringList messages;
        // Takes the place of a message box that would stop the test. The application outlives this
        // test and the handler refers to a local list, so it is removed at the end.
        Application()->OnException = [&](const QString &message) { messages.append(message); };
        DialogFixture f;
        f.ok->OnClick = [&](QObject *) {
            // This handler replaces the fixture's own, so it counts here, before throwing. That
            // way the second click is counted as well.
            ++f.okClicks;
            if (kind == "general")
                throw Exception(QStringLiteral("Nelze"));
            if (kind == "list")
                throw EListError(7);
            if (kind == "file")
                throw EFOpenError(QStringLiteral("a.dat"));
            if (kind == "std")
                throw std::runtime_error("bad thing");
            // Reached when no other kind matched. It ends the handler like the exceptions above
            // but must leave no message.
            Abort();
        };
        f.form->Show();
        // The click goes through Qt's event handling, which exceptions must not cross, so the
        // platform has to catch them before control returns to Qt.
        QTest::mouseClick(f.ok, Qt::LeftButton);
        QCOMPARE(messages, shown);
        // The program goes on: the next click is handled as usual.
        QTest::mouseClick(f.ok, Qt::LeftButton);
        QCOMPARE(f.okClicks, 2);
        Application()->OnException = nullptr;
    }

    void timerTicksWhileEnabled()
    {
        TTimer timer;
        int ticks = 0;
        QObject *sender = nullptr;
        timer.SetInterval(10);
        // An interval alone is not enough: the timer runs while it has a handler, is enabled and
        // has an interval above zero. The steps below take these conditions away one at a time.
        QVERIFY(!timer.Running()); // no handler yet
        timer.SetOnTimer([&](QObject *s) {
            ++ticks;
            sender = s;
        });
        QVERIFY(timer.Running());
        // Waiting for a second tick shows that the timer repeats.
        QTRY_VERIFY(ticks >= 2);
        QCOMPARE(sender, &timer);
        timer.SetEnabled(false);
        QVERIFY(!timer.Running());
        timer.SetEnabled(true);
        // The timer is enabled again first, so it is the zero interval alone that stops it.
        timer.SetInterval(0);
        QVERIFY(!timer.Running());
    }

    void postedMessagesArriveInOrder()
    {
        auto *form = Application()->CreateForm<MessageForm>();
        // The two messages differ only in the last argument, which the form records, so the list
        // shows their order.
        PostMessage(form, 0x9401, 0, 0);
        PostMessage(form, 0x9401, 0, 1);
        // No event has been processed since posting, so a message already received would have been
        // delivered directly.
        QVERIFY(form->received.isEmpty()); // posted, not sent
        QTRY_COMPARE(form->received, (QList<int>{0, 1}));
        // A QPointer becomes null when its object is destroyed. It shows that Free() deletes the
        // form at once, while message 2 is still waiting.
        QPointer<MessageForm> gone(form);
        PostMessage(form, 0x9401, 0, 2);
        form->Free();
        QVERIFY(!gone);
        QCoreApplication::processEvents(); // a message to a freed form is dropped
    }
};

QTEST_MAIN(tst_TForm)
#include "tst_tform.moc"
