// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The phones on the presenter's screen: how many each team has (or the
// audience, without teams) and who plays on them, which of the machine's
// addresses the QR code shows, whether they show the room's page, the join
// page and turning them off.
#include "tifomoderator.h"

#include "showactions.h"
#include "tshowmodel.h"
#include "phoneservice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the phones panel and fills it from the phone service on each refresh. Buttons and the
// address list send their requests to the model, some as the show's own keys, and refreshPhones
// then reads back what holds. The two combo boxes are refilled when their texts differ from the
// wanted ones, so a choice survives the frequent refreshes. The list of players carries the team
// and name as item data, which the removal button reads.
void TTIFoModerator::buildPhones(QVBoxLayout *column)
{
    IPanTelefony = new QWidget(this);
    IPanTelefony->setObjectName(QStringLiteral("IPanTelefony"));
    auto *layout = new QVBoxLayout(IPanTelefony);
    layout->setContentsMargins(0, 0, 0, 0);
    ILblTelefony = textLabel(IPanTelefony, QStringLiteral("ILblTelefony"), 13);
    ILblTelefony->setWordWrap(true);
    layout->addWidget(ILblTelefony);
    ICbxAdresa = new QComboBox(IPanTelefony);
    ICbxAdresa->setObjectName(QStringLiteral("ICbxAdresa"));
    // Keys belong to the show.
    ICbxAdresa->setFocusPolicy(Qt::NoFocus);
    ICbxAdresa->setToolTip(QStringLiteral("Adresa, kterou ukazuje kód QR"));
    layout->addWidget(ICbxAdresa);
    auto *buttons = new QHBoxLayout;
    IBtnPripojeni = button(QStringLiteral("Připojení telefonů (M)"), IPanTelefony);
    IBtnPripojeni->setObjectName(QStringLiteral("IBtnPripojeni"));
    IBtnVypnout = button(QStringLiteral("Vypnout telefony"), IPanTelefony);
    IBtnVypnout->setObjectName(QStringLiteral("IBtnVypnout"));
    // The pointers are set just above; both must be made before this loop places them.
    for (QPushButton *one : {IBtnPripojeni, IBtnVypnout}) {
        one->setMinimumHeight(40);
        buttons->addWidget(one);
    }
    layout->addLayout(buttons);
    IChbNaTelefonech = new QCheckBox(QStringLiteral("Otázka i na telefonech"), IPanTelefony);
    IChbNaTelefonech->setObjectName(QStringLiteral("IChbNaTelefonech"));
    IChbNaTelefonech->setFocusPolicy(Qt::NoFocus);
    IChbNaTelefonech->setToolTip(QStringLiteral("Vypnuto: otázka, kterou má sál nejdřív slyšet, jen na plátně"));
    layout->addWidget(IChbNaTelefonech);
    // A phone that misbehaves: its player out of the team, until the host lets the removed back.
    auto *removal = new QHBoxLayout;
    ICbxHraci = new QComboBox(IPanTelefony);
    ICbxHraci->setObjectName(QStringLiteral("ICbxHraci"));
    ICbxHraci->setFocusPolicy(Qt::NoFocus);
    ICbxHraci->setToolTip(QStringLiteral("Hráč, kterého odebrat z týmu"));
    IBtnOdebrat = button(QStringLiteral("Odebrat hráče"), IPanTelefony);
    IBtnOdebrat->setObjectName(QStringLiteral("IBtnOdebrat"));
    IBtnVratit = button(QStringLiteral("Vrátit odebrané"), IPanTelefony);
    IBtnVratit->setObjectName(QStringLiteral("IBtnVratit"));
    removal->addWidget(ICbxHraci, 1);
    removal->addWidget(IBtnOdebrat);
    removal->addWidget(IBtnVratit);
    layout->addLayout(removal);
    connect(IBtnOdebrat, &QPushButton::clicked, this, [this] {
        // The item data is a pair, the team's index as text and the player's name. An empty list
        // has no current data and yields no strings, so the size check makes the click do nothing.
        const QStringList chosen = ICbxHraci->currentData().toStringList();
        if (chosen.size() == 2)
            act([this, chosen] { m_model->RemovePlayer(chosen.at(0).toInt(), chosen.at(1)); });
    });
    connect(IBtnVratit, &QPushButton::clicked, this, [this] { act([this] { m_model->AllowRemoved(); }); });
    // toggled is also emitted when refreshPhones sets the box, but then it only hands the model
    // the value it has just given.
    connect(IChbNaTelefonech, &QCheckBox::toggled, this, [this](bool on) { m_model->SetPageOnPhones(on); });
    connect(IBtnPripojeni, &QPushButton::clicked, this, [this] { act([this] { typeKey(Qt::Key_M); }); });
    connect(IBtnVypnout, &QPushButton::clicked, this, [this] { act([this] { m_model->StopPhones(); }); });
    // activated is emitted for the user's choice and not for setCurrentIndex, so a refresh does
    // not ask the model for an address.
    connect(ICbxAdresa, &QComboBox::activated, this, [this](int index) { act([this, index] { m_model->AskQrAddress(index); }); });
    column->addWidget(IPanTelefony);
}

// Writes the summary, then the addresses, then the players who can be removed. With no service, or
// one that is not listening, both lists come out empty.
void TTIFoModerator::refreshPhones()
{
    const TPhoneService *phones = m_model->Phones();
    // The service may be missing or present but not listening. Everything below that uses the
    // pointer does so only when this is true.
    const bool on = phones && phones->Listening();
    const QList<TTeamSetup> teamSetups = m_model->Teams();
    QString text = QStringLiteral("Telefony: vypnuté.");
    QStringList addresses;
    if (on) {
        const QList<int> perTeam = phones->PhonesPerTeam();
        const QList<QStringList> players = phones->PlayersPerTeam();
        QStringList teams;
        bool anyNamed = false;
        for (int team = 0; team < teamSetups.size(); ++team) {
            // The players who gave their names, after the team's count of phones.
            const QStringList named = players.value(team);
            anyNamed = anyNamed || !named.isEmpty();
            // A team with 2 phones and named players x and y reads as its name followed by "2: x,
            // y"; without names the colon is left out too. A count missing from the service's list
            // is shown as 0.
            teams.append(QStringLiteral("%1 %2%3")
                             .arg(teamSetups.at(team).Name)
                             .arg(perTeam.value(team))
                             .arg(named.isEmpty() ? QString() : QStringLiteral(": ") + named.join(QStringLiteral(", "))));
        }
        if (teamSetups.isEmpty())
            teams.append(QStringLiteral("publikum"));
        // Once a team lists its players with commas, the teams are parted by semicolons to stay
        // distinguishable. The teams and the code are put in by one call, so a percent sign with a
        // digit in a player's name is not taken for a placeholder.
        text = QStringLiteral("Telefony: %1 (%2), kód %3")
                   .arg(phones->Phones())
                   .arg(teams.join(anyNamed ? QStringLiteral("; ") : QStringLiteral(", ")),
                        QString::fromLatin1(phones->RoomCode()));
        for (const QString &address : phones->Addresses())
            addresses.append(TypedAddress(address, phones->Port()));
    }
    ILblTelefony->setText(text);
    QStringList listed;
    for (int i = 0; i < ICbxAdresa->count(); ++i)
        listed.append(ICbxAdresa->itemText(i));
    // The window refreshes after every repaint of the show, so the box is refilled only when the
    // addresses really changed.
    if (listed != addresses) {
        ICbxAdresa->clear();
        ICbxAdresa->addItems(addresses);
    }
    // The model's index counts in the order of the service's addresses, which is why they are
    // added unsorted. It is set each time, because refilling moves the selection.
    ICbxAdresa->setCurrentIndex(m_model->QrAddress());
    // A single address leaves nothing to choose.
    ICbxAdresa->setVisible(addresses.size() > 1);
    IBtnPripojeni->setText(m_model->Page() == TShowPage::Join ? QStringLiteral("Skrýt připojení (M)")
                                                               : QStringLiteral("Připojení telefonů (M)"));
    IBtnVypnout->setEnabled(on);
    IChbNaTelefonech->setChecked(m_model->PageOnPhones());
    // choices and captions grow together: the item at an index shows one and carries the other.
    QList<QStringList> choices;
    QStringList captions;
    const QList<QStringList> named = on ? phones->PlayersPerTeam() : QList<QStringList>();
    for (int team = 0; team < named.size(); ++team) {
        for (const QString &player : named.at(team)) {
            choices.append({QString::number(team), player});
            captions.append(QStringLiteral("%1 – %2").arg(teamSetups.value(team).Name, player));
        }
    }
    QStringList listedPlayers;
    for (int i = 0; i < ICbxHraci->count(); ++i)
        listedPlayers.append(ICbxHraci->itemText(i));
    // Refilling would jump back to the first player, so while the captions are the same the
    // presenter's selection is left alone.
    if (listedPlayers != captions) {
        ICbxHraci->clear();
        for (int i = 0; i < captions.size(); ++i)
            ICbxHraci->addItem(captions.at(i), choices.at(i));
    }
    ICbxHraci->setEnabled(!captions.isEmpty());
    IBtnOdebrat->setEnabled(!captions.isEmpty());
    // Letting players back is offered whenever the phones are on, whether or not one was removed.
    IBtnVratit->setEnabled(on);
}
