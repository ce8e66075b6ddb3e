// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <utility>

class TForm;

// The application object: the forms it created, the main form whose closing ends
// the program, and the one place where an exception that escaped an event handler
// is caught. Event dispatch runs every handler through Guard(), so no exception
// unwinds through Qt's event loop.
class TApplication : public QObject
{
    Q_OBJECT

public:
    // Exists once the first QApplication does; created on first use.
    static TApplication *Instance();

    QString Title() const { return m_title; }
    void SetTitle(const QString &title) { m_title = title; }

    // Creates a form, runs its create event and keeps it to free it at the end;
    // the first form created becomes the main form.
    template<class T, class... Args>
    T *CreateForm(Args &&...args)
    {
        T *form = new T(std::forward<Args>(args)...);
        adoptForm(form);
        return form;
    }

    TForm *MainForm() const;
    TForm *ActiveForm() const;

    // Shows the main form and runs the event loop until it closes; then frees
    // every form the application created. Returns the loop's exit code.
    int Run();
    void Terminate();

    // Plays the short sound of the beep type (0x10 error, 0x20 question, 0x30
    // warning, 0x40 information, anything else the plain beep) in the
    // background: ":/sounds/beep-<name>.wav" when the program has it compiled
    // in and there is a sound device, the X bell otherwise. The name of each
    // sound played is kept for tests.
    void MessageBeep(unsigned type = 0);
    // Plays ":/sounds/<name>.wav" as MessageBeep plays a beep; kept among the
    // sounds played under its name ("buzz"), as a beep is under its type's.
    void PlaySound(const QString &name);
    QStringList BeepsPlayed() const { return m_beepsPlayed; }

    // A request for help on a topic. There is no help file, so the request is
    // only recorded; true as the request was taken.
    bool HelpContext(int context);
    QList<int> HelpRequests() const { return m_helpRequests; }

    // Runs fn and handles any exception it throws, as event dispatch does.
    template<class F>
    void Guard(F &&fn) noexcept
    {
        try {
            fn();
        } catch (...) {
            HandleException(std::current_exception());
        }
    }

    // Drops the silent abort; gives anything else to OnException when it is set,
    // or else to the default error display.
    void HandleException(std::exception_ptr error) noexcept;

    // Replaces the default error display; receives the exception's text.
    std::function<void(const QString &message)> OnException;

    // The default error display: the program installs its message dialog here.
    // Without one the text goes to the standard error output.
    void SetErrorDisplay(std::function<void(const QString &message)> display) { m_errorDisplay = std::move(display); }

    // Frees every form the application created, newest first.
    void FreeForms();

private:
    explicit TApplication(QObject *parent);
    void adoptForm(TForm *form);
    void showException(const QString &message);
    // A compiled-in sound, or the bell without one or without a sound device.
    void playEffect(const QString &path);

    QString m_title = QStringLiteral("vortena");
    QList<QPointer<TForm>> m_forms;
    QPointer<TForm> m_mainForm;
    bool m_showingError = false;
    std::function<void(const QString &message)> m_errorDisplay;
    QList<int> m_helpRequests;
    QStringList m_beepsPlayed;
};

inline TApplication *Application() { return TApplication::Instance(); }

void MessageBeep(unsigned type = 0);
