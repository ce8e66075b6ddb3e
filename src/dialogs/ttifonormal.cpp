// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttifonormal.h"

#include "tapplication.h"
#include "tmessage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QWindow>

// Runs a form modally over a host and keeps the two linked for that time. ShowModalOver sets the
// host's FChildDialog and installs the host as an application-wide event filter, and a scope guard
// undoes both. Through that link the host passes activation on, shows its toolbars as inactive
// while the child is visible, and cancels the child on a left click. The end of a show is handled
// later: DoShow posts WM_AFTERSHOW, and CustomMessage calls AfterShown once the window is visible.
TTIFoNormal::TTIFoNormal()
{
    SetColor(clBtnFace);
    SetKeyPreview(true);
    Font().SetName(QStringLiteral("MS Sans Serif"));
    Font().SetHeight(-11);
    // Each living form makes its own connection, so one activation of the application runs
    // applicationActivated once per form.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            Application()->Guard([this] { applicationActivated(); });
    });
}

TTIFoNormal::TTIFoNormal(const TDValue &)
    : TTIFoNormal()
{
}

TTIFoNormal::~TTIFoNormal()
{
    // A host destroyed during a modal run is already null for the guard in ShowModalOver, so its
    // filter comes off here, before the base classes are torn down.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
}

const QStringList &TTIFoNormal::ToolWindowClasses()
{
    static const QStringList classes{
        QStringLiteral("TFormSestE"),    QStringLiteral("TFormSestP"),      QStringLiteral("TDlgFormatPapiru"),
        QStringLiteral("TSestPrintDlg"), QStringLiteral("TDlgKonfPrvku"),   QStringLiteral("TDlgNovaSestava"),
        QStringLiteral("TSestKonfigDlg"), QStringLiteral("TSestDlg"),       QStringLiteral("TFormLogo"),
        QStringLiteral("TFormInfo"),     QStringLiteral("TFunkceDlg"),      QStringLiteral("TSest_FnEditVyraz")};
    return classes;
}

int TTIFoNormal::ShowModalOver(TForm *hostForm, bool cancelOnHostClick)
{
    auto *host = qobject_cast<TTIFoNormal *>(hostForm);
    if (hostForm) {
        // A form not yet shown has no native window; create() makes one, so that windowHandle()
        // can take the transient parent before the show.
        create();
        if (windowHandle() && hostForm->windowHandle())
            windowHandle()->setTransientParent(hostForm->windowHandle());
    }
    if (!host)
        return ShowModal();
    host->FChildDialog = this;
    FCancelOnHostClick = cancelOnHostClick;
    // Clears the result of an earlier run, as the same form may be run again and the result is
    // read after the loop.
    SetModalResult(mrNone);
    // The host hears of clicks that the modal run keeps from it.
    qApp->installEventFilter(host);
    // The modal loop handles other events, which may destroy the host; the QPointer is then null
    // and the guard leaves it alone.
    QPointer<TTIFoNormal> guardedHost(host);
    const auto release = qScopeGuard([guardedHost] {
        if (guardedHost) {
            qApp->removeEventFilter(guardedHost);
            guardedHost->FChildDialog = nullptr;
        }
    });
    ShowModal();
    return ModalResult();
}

void TTIFoNormal::AfterShown()
{
    if (FOnShown)
        FOnShown(this);
    raise();
    activateWindow();
}

void TTIFoNormal::DoShow()
{
    TForm::DoShow();
    PostMessage(this, WM_AFTERSHOW, 0, 0);
}

void TTIFoNormal::CustomMessage(TMessageEvent &message)
{
    switch (message.Msg) {
    case WM_AFTERSHOW:
        if (isVisible()) {
            m_afterShowAttempt = int(message.LParam);
            AfterShown();
        } else {
            // LParam counts the attempts: a window first visible at the third message gets 0, 1,
            // 2, and AfterShowAttempt() gives 2.
            PostMessage(this, WM_AFTERSHOW, 0, message.LParam + 1);
        }
        break;
    case WM_ACTIVATE:
        if (message.WParam != WA_INACTIVE && isVisible()) {
            raise();
            activateWindow();
        }
        break;
    default:
        TForm::CustomMessage(message);
        break;
    }
}

void TTIFoNormal::applicationActivated()
{
    // While a dialog runs, only it is messaged; the return keeps this host from waking the tool
    // windows.
    if (FChildDialog) {
        FChildDialog->SetModalResult(mrNone);
        PostMessage(FChildDialog, WM_ACTIVATE, WA_ACTIVE, qintptr(this));
        return;
    }
    // Only the application's own windows are ours to reach.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QString &className : ToolWindowClasses()) {
        for (QWidget *window : windows) {
            if (QLatin1String(window->metaObject()->className()) == className) {
                if (window->isVisible())
                    PostMessage(window, WM_ACTIVATE, WA_ACTIVE, qintptr(this));
                break;
            }
        }
    }
}

void TTIFoNormal::windowActivated(int state)
{
    if (ComponentState() & (csLoading | csDestroying))
        return;
    const bool childShown = FChildDialog && FChildDialog->isVisible();
    if ((state == WA_ACTIVE || state == WA_CLICKACTIVE) && childShown)
        FChildDialog->activateWindow();
    // This must follow the check above, which needs the original state: WA_ACTIVE (1) goes to the
    // toolbars as WA_INACTIVE (0) while a child is visible.
    if (childShown)
        state = WA_INACTIVE;
    for (TWinControl *control : findChildren<TWinControl *>()) {
        if (QString::fromLatin1(control->metaObject()->className()).compare(QLatin1String(ToolbarClassName),
                                                                            Qt::CaseInsensitive) == 0) {
            // sendEvent delivers before it returns and takes no ownership, so the message can live
            // on the stack.
            TMessageEvent message(WM_TOOLBARACTIVATE, state, 0);
            QCoreApplication::sendEvent(control, &message);
        }
    }
}

void TTIFoNormal::Activate()
{
    TForm::Activate();
    windowActivated(WA_ACTIVE);
}

void TTIFoNormal::Deactivate()
{
    TForm::Deactivate();
    windowActivated(WA_INACTIVE);
}

bool TTIFoNormal::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested first because cancelOnHostClick casts the event to QMouseEvent unchecked.
    // Returning true stops the press here.
    if (event->type() == QEvent::MouseButtonPress && cancelOnHostClick(watched, event))
        return true;
    return TForm::eventFilter(watched, event);
}

bool TTIFoNormal::cancelOnHostClick(QObject *watched, QEvent *event)
{
    if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    // An application filter can see a press at the native window as well as at a widget inside it,
    // so both count as the host.
    const bool onHost = (widget && widget->window() == this) || (windowHandle() && watched == windowHandle());
    if (!onHost || isEnabled())
        return false;
    TTIFoNormal *child = FChildDialog;
    // A child with a dialog of its own is not cancelled, so a click cannot end an outer run under
    // an inner one.
    if (!child || !child->isVisible() || !child->FCancelOnHostClick || child->FChildDialog)
        return false;
    child->SetModalResult(mrCancel);
    return true;
}
