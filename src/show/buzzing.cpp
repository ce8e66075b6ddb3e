// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Buzzers in a game of teams: armed as a cube's page opens, the first press
// marked in the header and the score strip with a buzz, a penalty locking its
// team out, R arming again, and every cube's order kept in the game's file.
#include "tifohlavni.h"

#include "buzzorder.h"
#include "messagedialogs.h"
#include "showscale.h"
#include "tapplication.h"
#include "tbuzzerinputs.h"
#include "tbuzzertestpage.h"
#include "tkeys.h"
#include "tmediaplayer.h"
#include "tscorestrip.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "ttscorebox.h"

#include <QTimer>

namespace {

// The winner's white frame round its box in the score strip, in designed pixels.
constexpr int BuzzFrameWidth = 4;
// The mark's name is as tall as this share of the header's logo.
constexpr double MarkTextShare = 0.6;

} // namespace

void TTIFoHlavni::setUpBuzzers()
{
    m_buzz = std::make_unique<TBuzzRound>(int(Teams.size()));
    m_model->SetBuzzRound(m_buzz.get());
    // A press reaches the room first (its mark and sound), then the game's file,
    // then the phones and the presenter, whose views listen after these.
    connect(m_model.get(), &TShowModel::buzzChanged, this, [this] { markBuzzWinner(); });
    connect(m_model.get(), &TShowModel::buzzChanged, this, [this] { recordBuzzes(); });
    m_inputs = new TBuzzerInputs([this](const TBuzzerEvent &event) { return BuzzerEvent(event); }, this);
    connect(m_inputs, &TBuzzerInputs::problem, this,
            [](const QString &message, const QString &detail) { ShowErrorMessage(message, detail); });
    connect(m_inputs, &TBuzzerInputs::controllerChanged, this, &TTIFoHlavni::controllerChanged);
    ILblBzucak = new TTLabel(IPanHead);
    ILblBzucak->SetName(QStringLiteral("ILblBzucak"));
    ILblBzucak->Font().SetName(QStringLiteral("Verdana"));
    ILblBzucak->Font().SetStyle(TFontStyles(fsBold));
    ILblBzucak->SetAlignment(taCenter);
    ILblBzucak->SetLayout(tlCenter);
    ILblBzucak->SetAutoSize(false);
    ILblBzucak->SetVisible(false);
    buildBuzzerTest();
    buildJoinPage();
}

void TTIFoHlavni::startBuzzers()
{
    if (m_inputs && !Silent)
        m_inputs->Start();
}

bool TTIFoHlavni::BuzzerEvent(const TBuzzerEvent &event)
{
    if (m_buzz && CurrentPage() == TShowPage::BuzzerTest)
        return m_buzzerTest->Event(event);
    const int place = m_buzz ? m_inputs->Bindings().PlaceOf(event.Buzzer) : -1;
    if (place < 0)
        return false;
    if (!event.Down || event.Repeat)
        return true;
    // A press while nothing is armed, or on a page that is no cube's, does nothing.
    if (IsCubePage(CurrentPage()) && m_buzz->Press({place, event.Stamp}))
        buzzChanged();
    return true;
}

void TTIFoHlavni::openBuzzing(const TCubeKey &cube)
{
    if (!m_buzz)
        return;
    m_buzzBefore = Game->Buzzes(cube);
    m_buzz->Open();
    // The buzz's sound ready before the first press, not loaded by it.
    if (!Silent && !m_inputs->Bindings().IsEmpty())
        TMediaPlayer::PrepareBackend();
    buzzChanged();
}

void TTIFoHlavni::closeBuzzing()
{
    if (!m_buzz)
        return;
    m_buzz->Close();
    buzzChanged();
}

void TTIFoHlavni::RearmBuzzers()
{
    if (!m_buzz || !IsCubePage(CurrentPage()) || OpenCube.Topic.isEmpty())
        return;
    m_buzz->Rearm();
    buzzChanged();
}

void TTIFoHlavni::showBuzzWinner(std::optional<int> winner)
{
    if (winner == m_markedWinner)
        return;
    m_markedWinner = winner;
    layOutBuzzMark();
    // Painted now: the room sees who was first before anything else is done.
    IPanHead->Repaint();
    m_strip->Repaint();
}

void TTIFoHlavni::showCubeBuzzWinner()
{
    showBuzzWinner(OpenCube.Topic.isEmpty() || !m_buzz ? std::nullopt : m_buzz->Winner());
}

void TTIFoHlavni::buzzChanged()
{
    m_model->BuzzChanged();
}

void TTIFoHlavni::markBuzzWinner()
{
    const std::optional<int> winner = m_buzz->IsOpen() ? m_buzz->Winner() : std::nullopt;
    if (!winner && m_buzz->IsOpen())
        m_buzzSounded = false;
    showBuzzWinner(winner);
    if (winner && !m_buzzSounded && !Silent) {
        m_buzzSounded = true;
        Application()->PlaySound(QStringLiteral("buzz"));
    }
}

void TTIFoHlavni::recordBuzzes()
{
    if (!Game || OpenCube.Topic.isEmpty() || !m_buzz->IsOpen())
        return;
    const TCubeBuzzes record = m_buzzBefore + m_buzz->Record();
    if (record != Game->Buzzes(OpenCube)) {
        Game->SetBuzzes(OpenCube, record);
        saveGame();
    }
}

int TTIFoHlavni::buzzMarkWidth() const
{
    if (!ILblBzucak || !ILblBzucak->Visible())
        return 0;
    return ILblBzucak->Width() + Scaled(Designed::TimerGap);
}

void TTIFoHlavni::layOutBuzzMark()
{
    if (!ILblBzucak)
        return;
    m_strip->ShowBuzzed(m_markedWinner, Scaled(BuzzFrameWidth));
    const bool shown = m_markedWinner && *m_markedWinner < Teams.size();
    const bool wasShown = ILblBzucak->Visible();
    if (shown) {
        const TTeamSetup &team = Teams.at(*m_markedWinner);
        // The player who pressed, where the winner's phone named one.
        const QString player = m_buzz->IsOpen() && !m_buzz->Presses().isEmpty() ? m_buzz->Presses().constFirst().Player : QString();
        const QString name = BuzzerName(team.Name, player);
        const int gap = Scaled(Designed::TimerGap);
        const int height = IDImLogo->Height();
        // No wider than the logo: the topic's name keeps the rest of the header.
        const QSize room(Scaled(Designed::LogoWidth) - 2 * gap, int(height * MarkTextShare));
        const QFont font = FitFontToRoom(ILblBzucak->Font().ToQFont(), name, room);
        ILblBzucak->Font().SetHeight(-font.pixelSize());
        ILblBzucak->Font().SetColor(team.TextColour);
        ILblBzucak->SetColor(team.Colour);
        ILblBzucak->SetCaption(name);
        const int width = QFontMetrics(font).horizontalAdvance(name) + 2 * gap;
        const int left = IDImLogo->Left() + IDImLogo->Width() + std::max(gap, m_answerTimer->Width());
        ILblBzucak->SetBounds(left, IDImLogo->Top(), width, height);
    }
    ILblBzucak->SetVisible(shown);
    if ((shown || wasShown) && !m_infoText.isEmpty())
        FitInfo();
}

bool TTIFoHlavni::buzzerKey(int key, TShiftState shift)
{
    if (buzzerTestKey(key, shift))
        return true;
    if (!m_buzz || key != 'R' || shift != TShiftState() || !IsCubePage(CurrentPage()))
        return false;
    RearmBuzzers();
    return true;
}
