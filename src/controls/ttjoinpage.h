// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcolor.h"
#include "tgraphiccontrol.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// A team as the join page lists it: its name in its colours and its phones.
struct TJoinTeam {
    QString Name;
    TColor Colour = clSilver;
    TColor TextColour = clBlack;
    int Phones = 0;
    // Those of its phones that gave their player's name.
    int Players = 0;

    friend bool operator==(const TJoinTeam &, const TJoinTeam &) = default;
};

// The page phones join by: on the left a QR code of the join address, as large
// as the page allows and drawn with whole pixels a module, so a phone's camera
// reads it from the back of a classroom; on the right the address to type,
// the room's code for an address typed without its token, each team with how
// many phones it has, and, when asked for, a hint on networks that keep
// devices apart.
class TTJoinPage : public TGraphicControl
{
    Q_OBJECT

public:
    explicit TTJoinPage(TWinControl *parent);

    // The QR code's modules, row by row, dark ones true.
    void SetCode(int modules, const QList<bool> &dark);
    // The addresses to type, the QR code's first.
    const QStringList &Addresses() const { return m_addresses; }
    void SetAddresses(const QStringList &addresses);
    QString RoomCode() const { return m_roomCode; }
    void SetRoomCode(const QString &code);
    const QList<TJoinTeam> &Teams() const { return m_teams; }
    void SetTeams(const QList<TJoinTeam> &teams);
    bool HintShown() const { return m_hint; }
    void SetHintShown(bool shown);

    // The geometry at the control's size.
    QRect CodeRect() const; // the QR code with its quiet zone, all white
    int ModulePixels() const;
    QRect TitleRect() const;
    QRect AddressRect(int index) const;
    QRect RoomCodeRect() const;
    QRect TeamRect(int team) const;
    QRect HintRect() const;

    static QString PhonesText(int phones);
    // The phones and, when some gave names, the players: "3 telefony, 2 hráči".
    static QString CountText(int phones, int players);
    static QString HintText();

protected:
    void Paint(TCanvas &canvas) override;

private:
    void updatePage();
    int margin() const;
    double pitch() const;
    int column() const;
    QRect line(double fromUnits, double units) const;

    int m_modules = 0;
    QList<bool> m_dark;
    QStringList m_addresses;
    QString m_roomCode;
    QList<TJoinTeam> m_teams;
    bool m_hint = false;
};
