// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tbuzzertestpage.h"

#include "bindingsfile.h"
#include "buzzerkeynames.h"
#include "buzzorder.h"
#include "ttbuzzertest.h"
#include "ttpanel.h"

#include <QDir>

// Runs a page where teams try their buzzers and get new ones bound. Event takes presses and
// releases, Key takes keyboard commands, and both work on m_bindingPlace: at -1 a press is a test,
// otherwise the next press is bound to that team. Each change ends in refresh, which redraws rows,
// message and order from the members, so state is set first and drawn last. Begin must come before
// a test, as it opens the round that End closes. The bindings belong to the caller and must
// outlive the page.
TBuzzerTestPage::TBuzzerTestPage(TTPanel *panel, TBuzzerBindings &bindings, const QList<TTeamSetup> &teams,
                                 std::function<int(const QString &device)> controllerNumber, QObject *parent)
    : QObject(parent)
    , IPanBzucaky(panel)
    , m_bindings(bindings)
    , m_teams(teams)
    , m_controllerNumber(std::move(controllerNumber))
    , m_testRound(int(teams.size()))
{
    IBzucaky = new TTBuzzerTest(IPanBzucaky);
    IBzucaky->SetName(QStringLiteral("IBzucaky"));
    IBzucaky->SetAlign(alClient);
    IBzucaky->OnRowClick = [this](int row) { selectBindingPlace(row); };
}

QString TBuzzerTestPage::nameOf(const TBuzzer &buzzer) const
{
    return BuzzerName(buzzer, m_controllerNumber(buzzer.Device));
}

void TBuzzerTestPage::Begin(const QString &controllersProblem)
{
    // Held buzzers are emptied as well, because a release that came after the page was left may
    // not have reached Event, and its lamp would stay lit.
    m_testRound.Open();
    m_bindingPlace = -1;
    m_heldBuzzers.clear();
    m_message = controllersProblem.isEmpty() ? QStringLiteral("Nastavit bzučák: číslo týmu nebo klepnutí na řádek.")
                                             : QStringLiteral("Jen klávesy: %1.").arg(controllersProblem);
    refresh();
}

void TBuzzerTestPage::End()
{
    m_bindingPlace = -1;
    m_testRound.Close();
}

void TBuzzerTestPage::ControllerChanged(const QString &name, bool attached)
{
    m_message = attached ? QStringLiteral("Ovladač „%1“ je připojený.").arg(name)
                         : QStringLiteral("Ovladač „%1“ byl odpojen.").arg(name);
    refresh();
}

void TBuzzerTestPage::selectBindingPlace(int place)
{
    // A digit above the number of teams changes nothing: with 3 teams, key 5 gives place 4 and
    // returns here. While one team is waiting, choosing another moves the wait to it.
    if (place < 0 || place >= m_teams.size())
        return;
    m_bindingPlace = place;
    m_message = QStringLiteral("Stiskněte bzučák týmu %1").arg(m_teams.at(place).Name);
    refresh();
}

bool TBuzzerTestPage::Event(const TBuzzerEvent &event)
{
    // The page's own keys (numbers, Delete, Esc, Z) and every key the show
    // uses go to buzzerTestKey, which says why such a key is no buzzer.
    if (event.Buzzer.Kind == TBuzzer::Key && !ShowKeyUse(event.Buzzer.KeyCode).isEmpty())
        return false;
    // A repeat cannot bind, so a key still held down from before is not taken for the new buzzer.
    // The binding press returns here, counts in no test and lights no lamp; its later release
    // finds nothing to remove from m_heldBuzzers.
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
            m_message = QStringLiteral("%1 není bzučák žádného týmu.")
                                .arg(nameOf(event.Buzzer));
            m_message[0] = m_message.at(0).toUpper();
            refresh();
        }
        return true;
    }
    // Releases only put the lamp out. The round sees presses alone, since event.Down is checked
    // before Press is called.
    if (event.Down)
        m_heldBuzzers.insert(event.Buzzer);
    else
        m_heldBuzzers.remove(event.Buzzer);
    // A team that presses again starts the next test.
    if (event.Down && !m_testRound.Press({place, event.Stamp})) {
        // With teams 0 and 1 already in the order, another press by team 0 is refused, the round
        // is rearmed, and the same press with its own stamp becomes the first of the new order.
        m_testRound.Rearm();
        m_testRound.Press({place, event.Stamp});
    }
    refresh();
    return true;
}

void TBuzzerTestPage::bindBuzzer(int place, const TBuzzer &buzzer)
{
    const QString name = nameOf(buzzer);
    const QString team = m_teams.at(place).Name;
    // Looked up before Bind, which changes the answer; the message needs the former owner.
    const int before = m_bindings.PlaceOf(buzzer);
    // Whether Bind took the buzzer is seen by asking PlaceOf again after it, hence the comma in
    // the second condition. The former place is checked against m_teams too, because the bindings
    // are the machine's and may hold a place beyond this show's teams.
    if (before == place) {
        m_message = QStringLiteral("%1 už je bzučák týmu %2.").arg(name, team);
    } else if (m_bindings.Bind(place, buzzer), m_bindings.PlaceOf(buzzer) != place) {
        m_message = QStringLiteral("Tým %1 už má %2 bzučáků, víc jich mít nemůže.").arg(team).arg(TBuzzerBindings::MostPerPlace);
    } else {
        m_message = before >= 0 && before < m_teams.size()
            ? QStringLiteral("%1 je teď bzučák týmu %2 (místo týmu %3).").arg(name, team, m_teams.at(before).Name)
            : QStringLiteral("%1 je teď bzučák týmu %2.").arg(name, team);
        // After the success message is set, so that a failed write replaces it.
        saveBindings();
    }
    m_message[0] = m_message.at(0).toUpper();
    m_bindingPlace = -1;
    refresh();
}

void TBuzzerTestPage::saveBindings()
{
    if (const TDone saved = WriteBuzzerBindings(m_bindings); !saved)
        m_message = QStringLiteral("Bzučáky nelze uložit do „%1“: %2. Platí, dokud program běží.")
                        .arg(QDir::toNativeSeparators(BuzzerBindingsPath()), saved.Reason());
}

bool TBuzzerTestPage::Key(int key, TShiftState shift)
{
    int digit = 0;
    if (key >= '1' && key <= '8')
        digit = key - '0';
    else if (key > VK_NUMPAD0 && key <= VK_NUMPAD0 + 8)
        digit = key - VK_NUMPAD0;
    // Digits count from 1 and places from 0: '3' selects place 2. A digit with a modifier is not a
    // selection and goes on to the rules below.
    if (digit > 0 && shift == TShiftState()) {
        selectBindingPlace(digit - 1);
        return true;
    }
    // Esc here ends the wait and stays on the page; a second Esc leaves it. The team's name is
    // read before m_bindingPlace becomes -1, as it is the index.
    if (m_bindingPlace >= 0) {
        // Waiting for a buzzer: every other key of the show is refused, saying what it does.
        if (key == VK_ESCAPE) {
            m_message = QStringLiteral("Bzučák týmu %1 zůstal, jak byl.").arg(m_teams.at(m_bindingPlace).Name);
            m_bindingPlace = -1;
        } else if (key == VK_DELETE) {
            m_bindings.Clear(m_bindingPlace);
            m_message = QStringLiteral("Tým %1 nemá bzučák.").arg(m_teams.at(m_bindingPlace).Name);
            m_bindingPlace = -1;
            saveBindings();
        } else if (const QString refusal = BuzzerKeyRefusal(key); !refusal.isEmpty()) {
            m_message = refusal;
        }
        refresh();
        return true;
    }
    if (key == VK_ESCAPE || key == 'Z') {
        emit leaveAsked();
        return true;
    }
    // "zpět", Home and the F keys work here as everywhere.
    const bool back = key == VK_BACK || key == VK_PRIOR || key == VK_LEFT || key == VK_HOME;
    // False hands the key to the show; any other key is swallowed, so that a stray letter does
    // nothing behind the test.
    return !(back || (key >= VK_F1 && key < VK_F1 + 24));
}

void TBuzzerTestPage::refresh()
{
    QList<TBuzzerTestRow> rows;
    for (int place = 0; place < m_teams.size(); ++place) {
        QStringList names;
        bool lit = false;
        for (const TBuzzer &buzzer : m_bindings.Buzzers(place)) {
            names.append(nameOf(buzzer));
            // One held buzzer is enough to light the row of a team that has several.
            lit = lit || m_heldBuzzers.contains(buzzer);
        }
        rows.append({m_teams.at(place).Name, m_teams.at(place).Colour, m_teams.at(place).TextColour, names.join(QStringLiteral(", ")),
                     lit, place == m_bindingPlace});
    }
    QStringList teamNames;
    for (const TTeamSetup &team : std::as_const(m_teams))
        teamNames.append(team.Name);
    IBzucaky->SetRows(rows);
    IBzucaky->SetMessage(m_message);
    IBzucaky->SetOrder(BuzzOrderLines(m_testRound.Order(), teamNames));
}
