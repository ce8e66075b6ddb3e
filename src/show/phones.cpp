// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Phones as buzzers in a game of teams, or as the audience's votes without
// teams: the server started by M (or --telefony) and no sooner, the join page
// over the current page, each phone's press handed to the cube's round on the
// one clock, and the round's state handed back to the phones.
#include "tifohlavni.h"

#include "messagedialogs.h"
#include "showscale.h"
#include "tapplication.h"
#include "tcolor.h"
#include "tkeys.h"
#include "ttbitbtn.h"
#include "tjoinpageview.h"
#include "ttnotebook.h"
#include "ttpanel.h"

#include <QTimer>

#include <cstdio>

void TTIFoHlavni::buildJoinPage()
{
    if (m_joinPage)
        return;
    TTPanel *panel = pagePanel(TShowPage::Join, QStringLiteral("IPanTelefony"));
    m_joinPage = new TJoinPageView(panel, m_model, this);
}

bool TTIFoHlavni::PhonesOn() const
{
    return m_phones && m_phones->Listening();
}

bool TTIFoHlavni::StartPhones()
{
    if (PhonesOn())
        return true;
    if (!m_phones) {
        // The network's libraries come with the module, now and not at the start.
        TResult<std::unique_ptr<TPhoneService>> service = CreatePhoneService();
        if (!service) {
            ShowErrorMessage(QStringLiteral("Telefony nelze zapnout: %1.").arg(service.Reason()));
            return false;
        }
        m_phones = std::move(service).Value();
        QList<TPhoneTeam> teams;
        for (const TTeamSetup &team : std::as_const(Teams))
            teams.append({team.Name, ColorToQColor(team.Colour).name(), ColorToQColor(team.TextColour).name()});
        m_phones->SetTeams(teams);
        m_phones->OnPressed = [this](int team, const TPhonePlace &place) {
            Application()->Guard([&] { phonePressed(team, place); });
        };
        m_phones->OnPhonesChanged = [this] { phonesChanged(); };
        m_phones->OnWagered = [this](int team, const QString &typed) {
            QString refusal;
            Application()->Guard([&] { refusal = phoneWagered(team, typed); });
            return refusal;
        };
        m_phones->OnAnswered = [this](int team, int phone, int answer) {
            bool taken = false;
            Application()->Guard([&] { taken = phoneAnswered(team, phone, answer); });
            return taken;
        };
    }
    m_model->SetPhones(m_phones.get());
    buildJoinPage();
    if (const TDone started = m_phones->Start(PhoneOptions); !started) {
        ShowErrorMessage(started.Reason(), QStringLiteral("Hra jde dál; bzučáky a klávesy fungují jako dřív."));
        return false;
    }
    m_qrAddress = 0;
    m_model->SetQrAddress(0);
    // Made now, its ears after the marks' and the game file's: the room hears a press first.
    if (!m_phonesView)
        m_phonesView = new TPhonesView(m_model, this);
    m_phonesView->SetService(m_phones.get());
    // One line a script or a second person can take the address from.
    const QString line = QStringLiteral("Telefony: %1\n").arg(m_phones->JoinAddress(m_phones->Addresses().value(0)));
    std::fputs(line.toUtf8().constData(), stdout);
    std::fflush(stdout);
    phonesChanged();
    if (const QString note = m_phones->LimitNote(); !note.isEmpty())
        ShowErrorMessage(note, QStringLiteral("Hra jde dál s telefony, které se vejdou."));
    return true;
}

void TTIFoHlavni::StopPhones()
{
    if (!PhonesOn())
        return;
    m_phones->Stop();
    m_phonesView->SetService(nullptr);
    if (CurrentPage() == TShowPage::Join)
        leaveJoinPage();
    phonesChanged();
}

void TTIFoHlavni::RemovePlayer(int team, const QString &name)
{
    if (m_phones && PhonesOn())
        m_phones->RemovePlayer(team, name);
}

void TTIFoHlavni::AllowRemoved()
{
    if (m_phones && PhonesOn())
        m_phones->AllowRemoved();
}

void TTIFoHlavni::PhonesKey()
{
    if (CurrentPage() == TShowPage::Join) {
        leaveJoinPage();
        return;
    }
    if (!StartPhones())
        return;
    // Over the standings or the buzzer test, the join page takes their place.
    if (CurrentPage() == TShowPage::Standings)
        leaveStandings();
    else if (CurrentPage() == TShowPage::Figures)
        leaveFigures();
    else if (CurrentPage() == TShowPage::BuzzerTest)
        leaveBuzzerTest();
    showJoinPage();
}

bool TTIFoHlavni::phonesKey(int key, TShiftState shift)
{
    if (shift != TShiftState())
        return false;
    if (key == VK_ESCAPE && CurrentPage() == TShowPage::Join) {
        leaveJoinPage();
        return true;
    }
    if (key != 'M')
        return false;
    PhonesKey();
    return true;
}

void TTIFoHlavni::showJoinPage()
{
    m_beforeJoin = coverPage(TShowPage::Join);
    // The cube's winner is not what the room looks at now.
    showBuzzWinner(std::nullopt);
    m_joinPage->Shown(JoinHintMs);
}

void TTIFoHlavni::leaveJoinPage()
{
    m_joinPage->Hidden();
    uncoverPage(m_beforeJoin);
    showCubeBuzzWinner();
}

void TTIFoHlavni::SetQrAddress(int index)
{
    if (index == m_qrAddress || !m_phones || index < 0 || index >= m_phones->Addresses().size())
        return;
    m_qrAddress = index;
    m_model->SetQrAddress(index);
}

void TTIFoHlavni::phonesChanged()
{
    m_model->PhonesChanged();
}

void TTIFoHlavni::phonePressed(int team, const TPhonePlace &place)
{
    // As a key's press: on a cube's page only, and its team's first of the arming.
    if (!m_buzz || !IsCubePage(CurrentPage()))
        return;
    if (m_buzz->Press({team, place.Stamp, place.UncertaintyNs, place.Doubtful, place.Player}))
        buzzChanged();
}

