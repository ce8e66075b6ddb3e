// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttjoinpage.h"

#include "tcanvas.h"
#include "ttscorebox.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// A QR code's quiet zone, in modules, that a reader needs round it.
constexpr int QuietModules = 4;
// The code takes at most this share of the page's width.
constexpr double CodeShare = 0.48;
// The right column's lines, in pitches: the title, the addresses (the first
// one whole, the others smaller), the room's code, the teams and the hint.
constexpr double TitleUnits = 1.2;
constexpr double AddressUnits = 1.0;
constexpr double OtherAddressUnits = 0.7;
// With an address first and at most three more, Paint writes four addresses; any further ones are
// not drawn. Every layout method has to cap with this same number, or the lines below the
// addresses would overlap or leave a hole.
constexpr int OtherAddressesShown = 3;
constexpr double RoomCodeUnits = 1.5;
constexpr double GapUnits = 0.4;
// With fewer teams the pitch still counts four rows, so the text does not grow and the hint keeps
// its place when the first teams appear.
constexpr int FewestTeamRows = 4;
// Counted into the pitch whether or not the hint is shown, so showing it moves no other line.
constexpr double HintUnits = 3.2;
// A line's text is at most this share of its height.
constexpr double FontShare = 0.7;

} // namespace

TTJoinPage::TTJoinPage(TWinControl *parent)
    : TGraphicControl(parent)
{
    // Every text on the page starts from this font; Paint changes only its size, and drops the
    // bold for the hint.
    SetParentFont(false);
    Font().SetName(QStringLiteral("Verdana"));
    Font().SetStyle(TFontStyles(fsBold));
    SetColor(clSilver);
}

// Takes the modules row by row, true for dark. A list that does not hold modules * modules entries
// leaves the page without a code.
void TTJoinPage::SetCode(int modules, const QList<bool> &dark)
{
    if (modules == m_modules && dark == m_dark)
        return;
    // m_modules and m_dark must agree: Paint reads m_dark at y * m_modules + x and relies on this
    // check to stay in range.
    m_modules = dark.size() == qsizetype(modules) * modules ? modules : 0;
    m_dark = m_modules ? dark : QList<bool>();
    updatePage();
}

void TTJoinPage::SetAddresses(const QStringList &addresses)
{
    if (addresses == m_addresses)
        return;
    m_addresses = addresses;
    updatePage();
}

void TTJoinPage::SetRoomCode(const QString &code)
{
    if (code == m_roomCode)
        return;
    m_roomCode = code;
    updatePage();
}

void TTJoinPage::SetTeams(const QList<TJoinTeam> &teams)
{
    if (teams == m_teams)
        return;
    m_teams = teams;
    updatePage();
}

void TTJoinPage::SetHintShown(bool shown)
{
    if (shown == m_hint)
        return;
    m_hint = shown;
    updatePage();
}

// No geometry is stored; the rectangles are worked out from the fields when asked for, so a
// repaint is all that a change needs.
void TTJoinPage::updatePage()
{
    Invalidate();
}

// Czech has one form for 1, one for 2 to 4 and one for 5 and more: 3 phones with 5 players give "3
// telefony, 5 hráčů". Without players only the phones are named.
QString TTJoinPage::CountText(int phones, int players)
{
    if (players <= 0)
        return PhonesText(phones);
    const QString named = players == 1 ? QStringLiteral("1 hráč")
        : players <= 4                 ? QStringLiteral("%1 hráči").arg(players)
                                       : QStringLiteral("%1 hráčů").arg(players);
    return PhonesText(phones) + QStringLiteral(", ") + named;
}

// 0 takes the same form as 5 and more, "0 telefonů".
QString TTJoinPage::PhonesText(int phones)
{
    if (phones == 1)
        return QStringLiteral("1 telefon");
    if (phones >= 2 && phones <= 4)
        return QStringLiteral("%1 telefony").arg(phones);
    return QStringLiteral("%1 telefonů").arg(phones);
}

QString TTJoinPage::HintText()
{
    return QStringLiteral("Žádný telefon se nepřipojil? Telefony musí být na stejné Wi-Fi jako tento počítač. "
                          "Školní sítě často zařízení od sebe oddělují: zapněte na počítači nebo na jednom "
                          "telefonu hotspot a připojte k němu ostatní.");
}

int TTJoinPage::margin() const
{
    return std::max(2, Height() / 40);
}

// A square, centred vertically, limited by the height or by its share of the width. At 800 x 600
// the margin is 15 and the side min(570, 384) = 384, so it starts at (15, 108).
QRect TTJoinPage::CodeRect() const
{
    const int m = margin();
    const int side = std::max(0, std::min(Height() - 2 * m, int(Width() * CodeShare)));
    return QRect(m, (Height() - side) / 2, side, side);
}

// Whole pixels, rounded down, so that all modules are equally large: 25 modules in a side of 384
// give 384 / (25 + 8) = 11. It is 0 without a code or when the square is too small for one, and
// Paint then leaves the square white.
int TTJoinPage::ModulePixels() const
{
    if (!m_modules)
        return 0;
    return CodeRect().width() / (m_modules + 2 * QuietModules);
}

int TTJoinPage::column() const
{
    return CodeRect().right() + 1 + 2 * margin();
}

double TTJoinPage::pitch() const
{
    const int others = std::min(int(m_addresses.size()) - 1, OtherAddressesShown);
    const double units = TitleUnits + AddressUnits + std::max(others, 0) * OtherAddressUnits + RoomCodeUnits
        + 2 * GapUnits + std::max(int(m_teams.size()), FewestTeamRows) + HintUnits;
    return (Height() - 2 * margin()) / units;
}

QRect TTJoinPage::line(double fromUnits, double units) const
{
    const int m = margin();
    // Both edges are rounded from the distance to the top, not from a rounded height, so
    // neighbouring lines meet exactly and rounding errors do not add up.
    const int top = m + int(fromUnits * pitch());
    const int bottom = m + int((fromUnits + units) * pitch());
    return QRect(column(), top, Width() - m - column(), bottom - top);
}

QRect TTJoinPage::TitleRect() const
{
    return line(0, TitleUnits);
}

QRect TTJoinPage::AddressRect(int index) const
{
    if (index == 0)
        return line(TitleUnits, AddressUnits);
    return line(TitleUnits + AddressUnits + (index - 1) * OtherAddressUnits, OtherAddressUnits);
}

QRect TTJoinPage::RoomCodeRect() const
{
    const int others = std::clamp(int(m_addresses.size()) - 1, 0, OtherAddressesShown);
    return line(TitleUnits + AddressUnits + others * OtherAddressUnits + GapUnits, RoomCodeUnits);
}

QRect TTJoinPage::TeamRect(int team) const
{
    const int others = std::clamp(int(m_addresses.size()) - 1, 0, OtherAddressesShown);
    // Both gaps are counted here, the one above the room's code and the one below it.
    const double first = TitleUnits + AddressUnits + others * OtherAddressUnits + RoomCodeUnits + 2 * GapUnits;
    const QRect band = line(first + team, 1);
    // The strip cut off the bottom, at least one pixel, keeps the coloured name boxes of
    // neighbouring teams apart.
    return band.adjusted(0, 0, 0, -std::max(1, band.height() / 8));
}

QRect TTJoinPage::HintRect() const
{
    // Starts below the fourth row even with fewer teams, and reaches down to the bottom margin.
    const QRect lastTeam = TeamRect(std::max(int(m_teams.size()), FewestTeamRows) - 1);
    const int top = lastTeam.bottom() + 1 + margin();
    return QRect(column(), top, lastTeam.width(), Height() - margin() - top);
}

void TTJoinPage::Paint(TCanvas &canvas)
{
    QPainter *painter = canvas.Painter();
    if (!painter)
        return;
    painter->fillRect(rect(), ColorToQColor(Color()));

    const QRect code = CodeRect();
    painter->fillRect(code, Qt::white);
    if (const int module = ModulePixels(); module > 0) {
        const int drawn = module * m_modules;
        // The pixels left by the rounding are shared out round the code, so the white border never
        // falls below the quiet zone: 25 modules of 11 pixels take 275 of 384, leaving 54 on the
        // left, more than the 44 needed.
        const QPoint origin(code.left() + (code.width() - drawn) / 2, code.top() + (code.height() - drawn) / 2);
        for (int y = 0; y < m_modules; ++y) {
            for (int x = 0; x < m_modules; ++x) {
                if (m_dark.at(y * m_modules + x))
                    painter->fillRect(origin.x() + x * module, origin.y() + y * module, module, module, Qt::black);
            }
        }
    }

    const QFont base = Font().ToQFont();
    // Each text is fitted to its own room, so a long team name gets a smaller font without
    // shrinking the other rows.
    const auto fitted = [&base](const QString &text, const QRect &room) {
        return FitFontToRoom(base, text, QSize(room.width(), int(room.height() * FontShare)));
    };
    const auto write = [&](const QRect &room, const QString &text, const QColor &colour, int flags) {
        painter->setFont(fitted(text, room));
        painter->setPen(colour);
        painter->drawText(room, flags | Qt::AlignVCenter | Qt::TextSingleLine, text);
    };
    write(TitleRect(), QStringLiteral("Připojte telefony"), Qt::black, Qt::AlignLeft);
    for (int i = 0; i < std::min<int>(m_addresses.size(), 1 + OtherAddressesShown); ++i)
        write(AddressRect(i), i == 0 ? m_addresses.at(i) : QStringLiteral("nebo %1").arg(m_addresses.at(i)),
              i == 0 ? QColor(Qt::black) : QColor(Qt::darkGray), Qt::AlignLeft);
    // Without a code the line stays blank but keeps its room, so the teams do not move.
    if (!m_roomCode.isEmpty())
        write(RoomCodeRect(), QStringLiteral("Kód hry: %1").arg(m_roomCode), Qt::black, Qt::AlignLeft);

    for (int i = 0; i < m_teams.size(); ++i) {
        const TJoinTeam &team = m_teams.at(i);
        const QRect band = TeamRect(i);
        const QRect name(band.left(), band.top(), band.width() * 3 / 5, band.height());
        // QRect's right() is the last pixel inside, hence the + 1; the count ends on the same
        // pixel column as the band.
        const QRect count(name.right() + 1 + margin(), band.top(), band.right() - name.right() - margin(), band.height());
        painter->fillRect(name, ColorToQColor(team.Colour));
        const int pad = std::max(1, name.height() / 6);
        write(name.adjusted(pad, 0, -pad, 0), team.Name, ColorToQColor(team.TextColour), Qt::AlignLeft);
        write(count, CountText(team.Phones, team.Players), Qt::black, Qt::AlignRight);
    }

    if (m_hint) {
        const QRect hint = HintRect();
        painter->fillRect(hint, QColor(0xff, 0xf3, 0xb0));
        const int pad = std::max(2, hint.height() / 12);
        const QRect text = hint.adjusted(pad, pad, -pad, -pad);
        QFont font = base;
        font.setBold(false);
        // The largest size at which the whole hint fits its box.
        for (int pixels = std::max(1, int(pitch() * 0.5)); pixels > 1; --pixels) {
            font.setPixelSize(pixels);
            // Measured with the same width and word wrap as the drawing below, so a size that
            // passes here wraps the same way there.
            if (QFontMetrics(font).boundingRect(text, Qt::TextWordWrap, HintText()).height() <= text.height())
                break;
        }
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, HintText());
    }
}
