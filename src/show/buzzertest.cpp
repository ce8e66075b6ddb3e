// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The buzzer test's page over the page it came from (Z); the test itself is
// TBuzzerTestPage.
#include "tifohlavni.h"

#include "showscale.h"
#include "tbuzzerinputs.h"
#include "tbuzzertestpage.h"
#include "ttpanel.h"

// Runs from setUpBuzzers once m_inputs exists, because the page takes its bindings here.
// Controller numbers are asked for through the lambda at each use.
void TTIFoHlavni::buildBuzzerTest()
{
    TTPanel *panel = pagePanel(TShowPage::BuzzerTest, QStringLiteral("IPanBzucaky"));
    m_buzzerTest = new TBuzzerTestPage(panel, m_inputs->Bindings(), Teams,
                                       [this](const QString &device) { return m_inputs->ControllerNumber(device); }, this);
    connect(m_buzzerTest, &TBuzzerTestPage::leaveAsked, this, [this] { leaveBuzzerTest(); });
}

void TTIFoHlavni::ShowBuzzerTest()
{
    // Opening the test twice would overwrite m_beforeTest, which leaveBuzzerTest needs to go back.
    if (!m_buzz || CurrentPage() == TShowPage::BuzzerTest)
        return;
    m_buzzerTest->Begin(m_inputs->ControllersProblem());
    m_beforeTest = coverPage(TShowPage::BuzzerTest);
    // The cube's winner is not the test's.
    showBuzzWinner(std::nullopt);
}

void TTIFoHlavni::leaveBuzzerTest()
{
    m_buzzerTest->End();
    uncoverPage(m_beforeTest);
    // The mark was cleared on opening, so it is read again from the round.
    showCubeBuzzWinner();
}

void TTIFoHlavni::controllerChanged(const QString &name, bool attached)
{
    if (CurrentPage() == TShowPage::BuzzerTest)
        m_buzzerTest->ControllerChanged(name, attached);
}

bool TTIFoHlavni::buzzerTestKey(int key, TShiftState shift)
{
    if (!m_buzz)
        return false;
    // An open test gets every key first, even Z and R, and decides itself whether it used them.
    if (CurrentPage() == TShowPage::BuzzerTest)
        return m_buzzerTest->Key(key, shift);
    // Only a plain Z opens the test; Ctrl+Z is left for others.
    if (key != 'Z' || shift != TShiftState())
        return false;
    ShowBuzzerTest();
    return true;
}
