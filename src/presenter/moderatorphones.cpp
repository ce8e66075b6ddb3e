// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The phones on the presenter's screen: how many each team has (or the
// audience, without teams), which of the
// machine's addresses the QR code shows, the join page and turning them off.
#include "tifomoderator.h"

#include "tifohlavni.h"
#include "phoneservice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Creates the controls once. The texts, the list of addresses and what is visible or enabled come
// from refreshPhones.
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
    for (QPushButton *one : {IBtnPripojeni, IBtnVypnout}) {
        one->setMinimumHeight(40);
        buttons->addWidget(one);
    }
    layout->addLayout(buttons);
    // Sends the show its M key, so the button opens and hides the join page as the keyboard does.
    connect(IBtnPripojeni, &QPushButton::clicked, this, [this] { act([this] { m_show->ShowKey('M', {}); }); });
    connect(IBtnVypnout, &QPushButton::clicked, this, [this] { act([this] { m_show->StopPhones(); }); });
    // activated comes from the user's choice alone. With currentIndexChanged, the filling and
    // setting in refreshPhones would call SetQrAddress back.
    connect(ICbxAdresa, &QComboBox::activated, this, [this](int index) { act([this, index] { m_show->SetQrAddress(index); }); });
    column->addWidget(IPanTelefony);
}

// With the phones off the address list stays empty, which below empties and hides the box too.
void TTIFoModerator::refreshPhones()
{
    const bool on = m_show->PhonesOn();
    QString text = QStringLiteral("Telefony: vypnuté.");
    QStringList addresses;
    if (on) {
        const TPhoneService *phones = m_show->Phones();
        const QList<int> perTeam = phones->PhonesPerTeam();
        QStringList teams;
        // value(team) counts 0 phones for a team that the list does not reach.
        for (int team = 0; team < m_show->Teams.size(); ++team)
            teams.append(QStringLiteral("%1 %2").arg(m_show->Teams.at(team).Name).arg(perTeam.value(team)));
        if (m_show->Teams.isEmpty())
            teams.append(QStringLiteral("publikum"));
        // The last two texts are put in by one arg call, so a %3 inside a team's name is not taken
        // for the place of the room code.
        text = QStringLiteral("Telefony: %1 (%2), kód %3")
                   .arg(phones->Phones())
                   .arg(teams.join(QStringLiteral(", ")), QString::fromLatin1(phones->RoomCode()));
        for (const QString &address : phones->Addresses())
            addresses.append(QStringLiteral("%1:%2").arg(address).arg(phones->Port()));
    }
    ILblTelefony->setText(text);
    // The box is read back and refilled just when the addresses differ. Refreshes follow the
    // show's repaints, and refilling each time would disturb a list that the presenter has open.
    QStringList listed;
    for (int i = 0; i < ICbxAdresa->count(); ++i)
        listed.append(ICbxAdresa->itemText(i));
    if (listed != addresses) {
        ICbxAdresa->clear();
        ICbxAdresa->addItems(addresses);
    }
    // Set on each pass, as refilling resets the selection. The index goes to SetQrAddress and
    // comes back from QrAddress, so the box must keep the order of Addresses().
    ICbxAdresa->setCurrentIndex(m_show->QrAddress());
    // With a single address there is nothing to choose.
    ICbxAdresa->setVisible(addresses.size() > 1);
    IBtnPripojeni->setText(m_show->CurrentPage() == pgTelefony ? QStringLiteral("Skrýt připojení (M)")
                                                               : QStringLiteral("Připojení telefonů (M)"));
    IBtnVypnout->setEnabled(on);
}
