// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tbuzzer.h"
#include "tbuzzerbindings.h"
#include "tbuzzround.h"
#include "teamsetup.h"
#include "tkeys.h"

#include <QObject>
#include <QSet>

#include <functional>

class TTBuzzerTest;
class TTPanel;

// The buzzer test (Z): a row a team with its buzzers and a lamp, the order of
// test presses, and setting a team's buzzer by pressing it; the bindings go to
// the machine's file at once. The window shows and leaves its page.
class TBuzzerTestPage : public QObject
{
    Q_OBJECT

public:
    // The test is drawn on the page's panel; controllerNumber gives a
    // controller's number among those plugged in (0: none).
    TBuzzerTestPage(TTPanel *panel, TBuzzerBindings &bindings, const QList<TTeamSetup> &teams,
                    std::function<int(const QString &device)> controllerNumber, QObject *parent);

    TTPanel *IPanBzucaky = nullptr;
    TTBuzzerTest *IBzucaky = nullptr;

    // The page shown: a new test, and what the test can use when controllers cannot be read.
    void Begin(const QString &controllersProblem);
    void End();
    // The team whose buzzer the next press sets, or -1.
    int BindingPlace() const { return m_bindingPlace; }
    // A controller plugged in or pulled out, said on the page.
    void ControllerChanged(const QString &name, bool attached);
    // A buzzer's press or release on the page; false for a key the page leaves to the show.
    bool Event(const TBuzzerEvent &event);
    // A key on the page: true when it was taken; Esc or Z asks to leave.
    bool Key(int key, TShiftState shift);

signals:
    void leaveAsked();

private:
    void selectBindingPlace(int place);
    void bindBuzzer(int place, const TBuzzer &buzzer);
    // Writes the machine's file; a failure is said on the page.
    void saveBindings();
    void refresh();
    QString nameOf(const TBuzzer &buzzer) const;

    TBuzzerBindings &m_bindings;
    QList<TTeamSetup> m_teams;
    std::function<int(const QString &device)> m_controllerNumber;
    TBuzzRound m_testRound;
    int m_bindingPlace = -1;
    QSet<TBuzzer> m_heldBuzzers;
    QString m_message;
};
