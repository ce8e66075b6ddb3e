// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The buzzer test (Z): a row a team with its buzzers and a lamp, the order of
// test presses, and setting a team's buzzer by pressing it; the bindings go to
// the machine's file at once.
#include "tifohlavni.h"

#include "bindingsfile.h"
#include "buzzerkeynames.h"
#include "buzzorder.h"
#include "showscale.h"
#include "tkeys.h"
#include "ttbitbtn.h"
#include "ttbuzzertest.h"
#include "ttmediaplayer.h"
#include "ttnotebook.h"
#include "ttpanel.h"

#include <QDir>

void TTIFoHlavni::buildBuzzerTest()
{
    IPanBzucaky = pagePanel(TShowPage::BuzzerTest, QStringLiteral("IPanBzucaky"));
    IPanBzucaky->SetBorderWidth(Scaled(Designed::PageBorder));
    IBzucaky = new TTBuzzerTest(IPanBzucaky);
    IBzucaky->SetName(QStringLiteral("IBzucaky"));
    IBzucaky->SetAlign(alClient);
    IBzucaky->OnRowClick = [this](int row) { selectBindingPlace(row); };
    m_testRound = TBuzzRound(int(Teams.size()));
}

void TTIFoHlavni::ShowBuzzerTest()
{
    if (!m_buzz || CurrentPage() == TShowPage::BuzzerTest)
        return;
    m_testRound.Open();
    m_bindingPlace = -1;
    m_heldBuzzers.clear();
    m_testMessage = m_controllersProblem.isEmpty()
        ? QStringLiteral("Nastavit bzučák: číslo týmu nebo klepnutí na řádek.")
        : QStringLiteral("Jen klávesy: %1.").arg(m_controllersProblem);
    refreshBuzzerTest();
    m_beforeTest = coverPage(TShowPage::BuzzerTest);
    // The cube's winner is not the test's.
    showBuzzWinner(std::nullopt);
}

void TTIFoHlavni::leaveBuzzerTest()
{
    m_bindingPlace = -1;
    m_testRound.Close();
    uncoverPage(m_beforeTest);
    showCubeBuzzWinner();
}

void TTIFoHlavni::controllerChanged(const QString &name, bool attached)
{
    if (CurrentPage() != TShowPage::BuzzerTest)
        return;
    m_testMessage = attached ? QStringLiteral("Ovladač „%1“ je připojený.").arg(name)
                             : QStringLiteral("Ovladač „%1“ byl odpojen.").arg(name);
    refreshBuzzerTest();
}

void TTIFoHlavni::selectBindingPlace(int place)
{
    if (place < 0 || place >= Teams.size())
        return;
    m_bindingPlace = place;
    m_testMessage = QStringLiteral("Stiskněte bzučák týmu %1").arg(Teams.at(place).Name);
    refreshBuzzerTest();
}

bool TTIFoHlavni::buzzerTestEvent(const TBuzzerEvent &event)
{
    // The page's own keys (numbers, Delete, Esc, Z) and every key the show
    // uses go to buzzerTestKey, which says why such a key is no buzzer.
    if (event.Buzzer.Kind == TBuzzer::Key && !ShowKeyUse(event.Buzzer.KeyCode).isEmpty())
        return false;
    if (m_bindingPlace >= 0 && event.Down && !event.Repeat) {
        bindBuzzer(m_bindingPlace, event.Buzzer);
        return true;
    }
    const int place = m_bindings.PlaceOf(event.Buzzer);
    if (event.Repeat)
        return true;
    if (place < 0) {
        // Walking the room: a buzzer nobody has is worth saying.
        if (event.Down) {
            m_testMessage = QStringLiteral("%1 není bzučák žádného týmu.")
                                .arg(BuzzerName(event.Buzzer, ControllerNumber ? ControllerNumber(event.Buzzer.Device) : 0));
            m_testMessage[0] = m_testMessage.at(0).toUpper();
            refreshBuzzerTest();
        }
        return true;
    }
    if (event.Down)
        m_heldBuzzers.insert(event.Buzzer);
    else
        m_heldBuzzers.remove(event.Buzzer);
    // A team that presses again starts the next test.
    if (event.Down && !m_testRound.Press({place, event.Stamp})) {
        m_testRound.Rearm();
        m_testRound.Press({place, event.Stamp});
    }
    refreshBuzzerTest();
    return true;
}

void TTIFoHlavni::bindBuzzer(int place, const TBuzzer &buzzer)
{
    const QString name = BuzzerName(buzzer, ControllerNumber ? ControllerNumber(buzzer.Device) : 0);
    const QString team = Teams.at(place).Name;
    const int before = m_bindings.PlaceOf(buzzer);
    if (before == place) {
        m_testMessage = QStringLiteral("%1 už je bzučák týmu %2.").arg(name, team);
    } else if (m_bindings.Bind(place, buzzer), m_bindings.PlaceOf(buzzer) != place) {
        m_testMessage = QStringLiteral("Tým %1 už má %2 bzučáků, víc jich mít nemůže.").arg(team).arg(TBuzzerBindings::MostPerPlace);
    } else {
        m_testMessage = before >= 0 && before < Teams.size()
            ? QStringLiteral("%1 je teď bzučák týmu %2 (místo týmu %3).").arg(name, team, Teams.at(before).Name)
            : QStringLiteral("%1 je teď bzučák týmu %2.").arg(name, team);
        saveBindings();
    }
    m_testMessage[0] = m_testMessage.at(0).toUpper();
    m_bindingPlace = -1;
    refreshBuzzerTest();
}

void TTIFoHlavni::saveBindings()
{
    QString problem;
    if (!WriteBuzzerBindings(m_bindings, BuzzerBindingsPath(), &problem))
        m_testMessage = QStringLiteral("Bzučáky nelze uložit do „%1“: %2. Platí, dokud program běží.")
                            .arg(QDir::toNativeSeparators(BuzzerBindingsPath()), problem);
}

bool TTIFoHlavni::buzzerTestKey(int key, TShiftState shift)
{
    if (!m_buzz)
        return false;
    if (CurrentPage() != TShowPage::BuzzerTest) {
        if (key != 'Z' || shift != TShiftState())
            return false;
        ShowBuzzerTest();
        return true;
    }
    int digit = 0;
    if (key >= '1' && key <= '8')
        digit = key - '0';
    else if (key > VK_NUMPAD0 && key <= VK_NUMPAD0 + 8)
        digit = key - VK_NUMPAD0;
    if (digit > 0 && shift == TShiftState()) {
        selectBindingPlace(digit - 1);
        return true;
    }
    if (m_bindingPlace >= 0) {
        // Waiting for a buzzer: every other key of the show is refused, saying what it does.
        if (key == VK_ESCAPE) {
            m_testMessage = QStringLiteral("Bzučák týmu %1 zůstal, jak byl.").arg(Teams.at(m_bindingPlace).Name);
            m_bindingPlace = -1;
        } else if (key == VK_DELETE) {
            m_bindings.Clear(m_bindingPlace);
            m_testMessage = QStringLiteral("Tým %1 nemá bzučák.").arg(Teams.at(m_bindingPlace).Name);
            m_bindingPlace = -1;
            saveBindings();
        } else if (const QString refusal = BuzzerKeyRefusal(key); !refusal.isEmpty()) {
            m_testMessage = refusal;
        }
        refreshBuzzerTest();
        return true;
    }
    if (key == VK_ESCAPE || key == 'Z') {
        leaveBuzzerTest();
        return true;
    }
    // "zpět", Home and the F keys work here as everywhere.
    const bool back = key == VK_BACK || key == VK_PRIOR || key == VK_LEFT || key == VK_HOME;
    return !(back || (key >= VK_F1 && key < VK_F1 + 24));
}

void TTIFoHlavni::refreshBuzzerTest()
{
    if (!IBzucaky)
        return;
    QList<TBuzzerTestRow> rows;
    for (int place = 0; place < Teams.size(); ++place) {
        QStringList names;
        bool lit = false;
        for (const TBuzzer &buzzer : m_bindings.Buzzers(place)) {
            names.append(BuzzerName(buzzer, ControllerNumber ? ControllerNumber(buzzer.Device) : 0));
            lit = lit || m_heldBuzzers.contains(buzzer);
        }
        rows.append({Teams.at(place).Name, Teams.at(place).Colour, Teams.at(place).TextColour, names.join(QStringLiteral(", ")),
                     lit, place == m_bindingPlace});
    }
    QStringList teamNames;
    for (const TTeamSetup &team : Teams)
        teamNames.append(team.Name);
    IBzucaky->SetRows(rows);
    IBzucaky->SetMessage(m_testMessage);
    IBzucaky->SetOrder(BuzzOrderLines(m_testRound.Order(), teamNames));
}
