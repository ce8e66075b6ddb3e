// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tjoinpageview.h"

#include "phoneservice.h"
#include "tcolor.h"
#include "tshowmodel.h"
#include "ttjoinpage.h"
#include "ttpanel.h"

#include <QTimer>

// Keeps the phones' join page in step with the phone service that the model holds. Each
// phonesChanged signal, each showing of the page and the end of the hint's wait lead to the same
// refresh, which fills the page anew from the service's current state. Only the QR code is carried
// over between refreshes, keyed by the address it holds. Without a service refresh leaves the page
// as it was.
TJoinPageView::TJoinPageView(TTPanel *panel, std::shared_ptr<TShowModel> model, QObject *parent)
    : QObject(parent)
    , IPanTelefony(panel)
    , m_model(std::move(model))
{
    ITelefony = new TTJoinPage(IPanTelefony);
    ITelefony->SetName(QStringLiteral("ITelefony"));
    ITelefony->SetAlign(alClient);
    m_hintTimer = new QTimer(this);
    m_hintTimer->setSingleShot(true);
    connect(m_hintTimer, &QTimer::timeout, this, &TJoinPageView::refresh);
    connect(m_model.get(), &TShowModel::phonesChanged, this, &TJoinPageView::refresh);
}

void TJoinPageView::Shown(int hintMs)
{
    // Started before the refresh, which reads isActive(): a hint left from an earlier showing goes
    // away at once and the wait begins again.
    m_hintTimer->start(hintMs);
    refresh();
}

void TJoinPageView::Hidden()
{
    m_hintTimer->stop();
}

void TJoinPageView::refresh()
{
    const TPhoneService *phones = m_model->Phones();
    if (!phones)
        return;
    const int qrAddress = m_model->QrAddress();
    QStringList addresses = phones->Addresses();
    const QString shown = addresses.value(qrAddress);
    // The chosen address goes first: with A, B, C and index 2 the page lists C, A, B. The address
    // for the QR code is taken before the move, as the index counts in the service's order.
    if (qrAddress >= 0 && qrAddress < addresses.size())
        addresses.move(qrAddress, 0);
    QStringList typed;
    for (const QString &address : std::as_const(addresses))
        typed.append(TypedAddress(address, phones->Port()));
    // Encoded again only when the address changes, not at every phone that joins.
    if (const QString joinAddress = phones->JoinAddress(shown); joinAddress != m_qrText) {
        m_qrText = joinAddress;
        const TQrMatrix code = phones->QrCode(joinAddress);
        ITelefony->SetCode(code.Size, code.Dark);
    }
    ITelefony->SetAddresses(typed);
    ITelefony->SetRoomCode(QString::fromLatin1(phones->RoomCode()));
    const QList<int> perTeam = phones->PhonesPerTeam();
    const QList<QStringList> players = phones->PlayersPerTeam();
    const QList<TTeamSetup> teams = m_model->Teams();
    QList<TJoinTeam> rows;
    for (int i = 0; i < teams.size(); ++i)
        rows.append({teams.at(i).Name, teams.at(i).Colour, teams.at(i).TextColour, perTeam.value(i),
                     int(players.value(i).size())});
    // Without teams the phones vote as the audience, all in one row.
    if (teams.isEmpty())
        rows.append({QStringLiteral("Publikum"), clWhite, clBlack, phones->Phones(), 0});
    ITelefony->SetTeams(rows);
    // A single-shot timer is already inactive when its timeout arrives, so the refresh it triggers
    // can show the hint.
    ITelefony->SetHintShown(!m_hintTimer->isActive() && m_model->Page() == TShowPage::Join && phones->Phones() == 0);
}
