// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tapplication.h"
#include "tmessage.h"
#include "ttifonormal.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

// A toolbar child that records the activation states it is told.
class TTToolbar : public TWinControl
{
    Q_OBJECT

public:
    using TWinControl::TWinControl;
    // Kept in order of arrival, so last() is the newest state told, and clear() starts a fresh
    // observation in the middle of a test.
    QList<qintptr> states;

protected:
    void CustomMessage(TMessageEvent &message) override
    {
        // Other messages leave the list alone and are not passed on to the base class.
        if (message.Msg == WM_TOOLBARACTIVATE)
            states.append(message.WParam);
    }
};

// Tool windows of the class-name table, recording the activations posted to them.
class TFormInfo : public TForm
{
    Q_OBJECT

public:
    int activations = 0;

protected:
    void CustomMessage(TMessageEvent &message) override
    {
        // A deactivation arrives with another WParam and is not counted, so the counter grows by
        // activations alone.
        if (message.Msg == WM_ACTIVATE && message.WParam == WA_ACTIVE)
            ++activations;
    }
};

// Q_OBJECT gives it a class name of its own in the meta-object; the counting is inherited.
class TFormLogo : public TFormInfo
{
    Q_OBJECT
};

namespace {

// T appears in no parameter, so the caller has to name it. The caller also owns the result: each
// test hands its forms to freeForms.
template<class T>
T *shownForm(const QRect &bounds)
{
    T *form = Application()->CreateForm<T>();
    form->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    form->Show();
    return form;
}

// The fold runs from left to right and tests each pointer just before its Free. The tests pass
// QPointers, which turn null when their form is destroyed, so a form that has already gone is
// skipped instead of being freed twice.
template<class... Forms>
void freeForms(const Forms &...forms)
{
    ((forms ? forms->Free() : void()), ...);
}

} // namespace

// A failing QCOMPARE or QVERIFY returns from the test function at once, so every test frees its
// forms in a scope guard and not in its last lines.
class tst_TTIFoNormal : public QObject
{
    Q_OBJECT

private slots:
    void cancelOnHostClick_data()
    {
        // The result tells who ended the run. The test itself sets 7, from a fallback timer, but
        // never 2, so a 2 has to come from the dialog's own handling of the click.
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("hostIsOurs");
        QTest::addColumn<int>("result");
        QTest::newRow("a click on the host cancels") << true << true << 2;
        QTest::newRow("with the flag off the dialog stays") << false << true << 7;
        QTest::newRow("a host of another class: a plain modal run") << true << false << 7;
    }

    void cancelOnHostClick()
    {
        QFETCH(bool, flag);
        QFETCH(bool, hostIsOurs);
        QFETCH(int, result);
        QPointer<TForm> host = hostIsOurs ? static_cast<TForm *>(shownForm<TTIFoNormal>({50, 50, 400, 300}))
                                          : shownForm<TForm>({50, 50, 400, 300});
        QPointer<TTIFoNormal> dialog = Application()->CreateForm<TTIFoNormal>();
        dialog->SetBounds(100, 100, 200, 100);
        const auto cleanup = qScopeGuard([&] { freeForms(host, dialog); });
        QVERIFY(QTest::qWaitForWindowExposed(host));
        bool registered = false;
        // ShowModalOver does not return until the dialog has a result, so the steps are queued
        // beforehand and run in its event loop.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(dialog->isVisible());
            // Read while the dialog is open, because the link is expected to be null again after
            // the run. The cast is reached only for a host that really is a TTIFoNormal.
            registered = hostIsOurs && static_cast<TTIFoNormal *>(host.data())->FChildDialog == dialog;
            QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(20, 20));
            // Ends the run in the rows where the click does not cancel. After a cancelling click
            // the test function may be over before the 100 ms are, so the lambda holds its own
            // copy of the QPointer, which reads null once the form is freed.
            QTimer::singleShot(100, [dialog] {
                if (dialog && dialog->ModalResult() == mrNone)
                    dialog->SetModalResult(7);
            });
        });
        QCOMPARE(dialog->ShowModalOver(host, flag), result);
        QCOMPARE(registered, hostIsOurs);
        if (hostIsOurs)
            QVERIFY(!static_cast<TTIFoNormal *>(host.data())->FChildDialog);
        QVERIFY(host->isEnabled());
    }

    // Only the innermost dialog is cancelled by a click on its own host.
    void nestedDialogs()
    {
        QPointer<TTIFoNormal> host = shownForm<TTIFoNormal>({50, 50, 400, 300});
        QPointer<TTIFoNormal> outer = Application()->CreateForm<TTIFoNormal>();
        QPointer<TTIFoNormal> inner = Application()->CreateForm<TTIFoNormal>();
        outer->SetBounds(80, 80, 300, 200);
        inner->SetBounds(120, 120, 150, 80);
        const auto cleanup = qScopeGuard([&] { freeForms(host, outer, inner); });
        int innerResult = -1;
        bool outerOpenAfterHostClick = false;
        // The outer callback runs inside the modal loop of outer and blocks in
        // inner->ShowModalOver. The callback queued first inside it therefore runs in the loop of
        // inner, with both dialogs open.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY(inner->isVisible());
                // This is the host of outer, not of inner, so neither dialog may get a result.
                QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(10, 10));
                outerOpenAfterHostClick = outer->ModalResult() == mrNone && inner->ModalResult() == mrNone;
                // Now the click falls on inner's own host: inner ends with 2, its ShowModalOver
                // returns, and the outer callback goes on to end outer with 5.
                QTest::mouseClick(outer, Qt::LeftButton, {}, QPoint(10, 10));
            });
            innerResult = inner->ShowModalOver(outer, true);
            outer->SetModalResult(5);
        });
        QCOMPARE(outer->ShowModalOver(host, true), 5);
        QVERIFY(outerOpenAfterHostClick);
        QCOMPARE(innerResult, 2);
    }

    void afterShown()
    {
        QPointer<TTIFoNormal> form = Application()->CreateForm<TTIFoNormal>();
        const auto cleanup = qScopeGuard([&] { freeForms(form); });
        int shown = 0;
        form->FOnShown = [&](QObject *sender) {
            QCOMPARE(sender, form.data());
            QVERIFY(form->isVisible());
            ++shown;
        };
        form->Show();
        QTRY_COMPARE(shown, 1);
        // The count of attempts is back at 0 once the step has run.
        QCOMPARE(form->AfterShowAttempt(), 0);

        // Hidden before the step runs: it tries again until the window is visible.
        QList<int> attempts;
        form->FOnShown = [&](QObject *) { attempts.append(form->AfterShowAttempt()); };
        form->SetVisible(false);
        form->Show();
        // Shown and hidden without a return to the event loop, so the step queued by Show finds a
        // hidden window.
        form->SetVisible(false);
        QTest::qWait(50);
        QVERIFY(attempts.isEmpty());
        form->Show();
        // Two shows leave two steps, and both call the handler once the form stays visible.
        QTRY_COMPARE(attempts.size(), 2);
        QVERIFY(attempts.at(0) > 0); // the step that kept trying
        QCOMPARE(attempts.at(1), 0);  // the step of this show
    }

    void applicationActivation()
    {
        QPointer<TFormInfo> info = shownForm<TFormInfo>({0, 0, 100, 100});
        QPointer<TFormLogo> hiddenLogo = Application()->CreateForm<TFormLogo>();
        QPointer<TTIFoNormal> form = shownForm<TTIFoNormal>({150, 0, 200, 100});
        const auto cleanup = qScopeGuard([&] { freeForms(info, hiddenLogo, form); });

        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        // Activations are posted, so a wrong one would arrive only after a turn of the event loop.
        QTest::qWait(20);
        QCOMPARE(info->activations, 0);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QTRY_COMPARE(info->activations, 1);
        // Created but never shown. It is checked after info has received its message, when a
        // wrongly posted one would have had its chance too.
        QCOMPARE(hiddenLogo->activations, 0);
    }

    // Back in the application with a dialog open: its pending result is reset and it is activated.
    void applicationActivationWithADialog()
    {
        QPointer<TTIFoNormal> host = shownForm<TTIFoNormal>({150, 0, 300, 200});
        QPointer<TForm> other = shownForm<TForm>({0, 300, 100, 100});
        QPointer<TTIFoNormal> dialog = Application()->CreateForm<TTIFoNormal>();
        dialog->SetBounds(200, 50, 150, 80);
        const auto cleanup = qScopeGuard([&] { freeForms(host, other, dialog); });
        bool reset = false;
        bool active = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(dialog->isVisible());
            // The dialog has to lose the activation first, or the later wait for it to be active
            // would pass without anything having happened.
            other->activateWindow();
            QTRY_VERIFY(QApplication::activeWindow() != dialog);
            // A result about to end the run is taken back when the user comes back.
            dialog->SetModalResult(4);
            emit qApp->applicationStateChanged(Qt::ApplicationActive);
            // Read directly after the emit, before the modal loop can act on the 4. The run then
            // ends with 3, which shows that the 4 was really withdrawn.
            reset = dialog->ModalResult() == mrNone;
            QTRY_VERIFY(QApplication::activeWindow() == dialog);
            active = true;
            dialog->SetModalResult(3);
        });
        QCOMPARE(dialog->ShowModalOver(host, false), 3);
        QVERIFY(reset);
        QVERIFY(active);
    }

    void activationHandedOnAndToolbars()
    {
        QPointer<TTIFoNormal> host = Application()->CreateForm<TTIFoNormal>();
        // Created before the host is shown, so that it is there for the first activation.
        auto *toolbar = new TTToolbar(host);
        host->SetBounds(50, 50, 300, 200);
        QPointer<TTIFoNormal> dialog = Application()->CreateForm<TTIFoNormal>();
        dialog->SetBounds(100, 100, 150, 80);
        const auto cleanup = qScopeGuard([&] { freeForms(host, dialog); });
        host->Show();
        QVERIFY(QTest::qWaitForWindowActive(host));
        QTRY_VERIFY(!toolbar->states.isEmpty());
        QCOMPARE(toolbar->states.last(), qintptr(WA_ACTIVE));
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(dialog->isVisible());
            QTRY_VERIFY(QApplication::activeWindow() == dialog);
            // Drops the states from before the dialog, since the first show has already recorded
            // WA_ACTIVE.
            toolbar->states.clear();
            // What the desktop sends when the user clicks the disabled host.
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(host, &activate);
            QTRY_VERIFY(QApplication::activeWindow() == dialog);
            dialog->SetModalResult(1);
        });
        QCOMPARE(dialog->ShowModalOver(host, false), 1);
        // Without this check the next one would also pass on an empty list, that is, if the
        // toolbar had been told nothing at all.
        QVERIFY(!toolbar->states.isEmpty());
        QVERIFY(!toolbar->states.contains(qintptr(WA_ACTIVE)));
    }
};

// Makes the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// classes are defined in this source file.
QTEST_MAIN(tst_TTIFoNormal)
#include "tst_ttifonormal.moc"
