// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttbuzzertest.h"

#include "tapplication.h"
#include "tcanvas.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The title, the rows, the host's line and the order's lines are one pitch
// each; however few teams there are, their rows take this many pitches.
constexpr int FewestRows = 4;
// The order is written in this many lines, in two columns.
constexpr int OrderLines = 4;
// A line's text takes this share of its height.
constexpr double FontShare = 0.55;
// The name's box takes this share of a row's width.
constexpr double NameShare = 0.3;

} // namespace

TTBuzzerTest::TTBuzzerTest(TWinControl *parent)
    : TGraphicControl(parent)
{
    SetParentFont(false);
    Font().SetName(QStringLiteral("Verdana"));
    Font().SetStyle(TFontStyles(fsBold));
    SetColor(clSilver);
    setCursor(Qt::PointingHandCursor);
}

// Rows are compared whole, the Lit and Selected flags included, so passing the same list again
// costs no repaint, while a single changed lamp is enough to cause one.
void TTBuzzerTest::SetRows(const QList<TBuzzerTestRow> &rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    updateTest();
}

void TTBuzzerTest::SetMessage(const QString &message)
{
    if (message == m_message)
        return;
    m_message = message;
    updateTest();
}

void TTBuzzerTest::SetOrder(const QStringList &order)
{
    if (order == m_order)
        return;
    m_order = order;
    updateTest();
}

void TTBuzzerTest::updateTest()
{
    Invalidate();
}

int TTBuzzerTest::margin() const
{
    return std::max(2, Height() / 60);
}

// The height left inside the margins is shared by the title, at least four rows, the message and
// four order lines. With 2 teams and a height of 600 the margin is 10 and the pitch (600 - 20) /
// 10 = 58; with 6 teams there are 12 lines and it falls to 48.
int TTBuzzerTest::pitch() const
{
    const int lines = 1 + std::max(int(m_rows.size()), FewestRows) + 1 + OrderLines;
    return (Height() - 2 * margin()) / lines;
}

QRect TTBuzzerTest::TitleRect() const
{
    const int m = margin();
    return QRect(m, m, Width() - 2 * m, pitch());
}

QRect TTBuzzerTest::RowRect(int row) const
{
    const int m = margin();
    // Rows start a whole pitch apart but are one margin shorter than it. That strip between them
    // is where the frame of a selected row is painted.
    return QRect(m, m + (1 + row) * pitch(), Width() - 2 * m, pitch() - m);
}

QRect TTBuzzerTest::NameRect(int row) const
{
    const QRect band = RowRect(row);
    return QRect(band.left(), band.top(), int(band.width() * NameShare), band.height());
}

QRect TTBuzzerTest::LampRect(int row) const
{
    const QRect band = RowRect(row);
    const int side = band.height();
    // QRect::right() is the last column inside the rectangle, so the 1 is added back to make the
    // square end exactly where the row ends.
    return QRect(band.right() + 1 - side, band.top(), side, side);
}

QRect TTBuzzerTest::MessageRect() const
{
    const int m = margin();
    // Uses the same minimum row count as pitch(), and the two must agree. With 2 teams the message
    // still stands below four row places.
    const int top = m + (1 + std::max(int(m_rows.size()), FewestRows)) * pitch();
    return QRect(m, top, Width() - 2 * m, pitch());
}

QRect TTBuzzerTest::OrderRect() const
{
    const QRect message = MessageRect();
    return QRect(message.left(), message.bottom() + 1, message.width(), OrderLines * pitch());
}

QFont TTBuzzerTest::TextFont() const
{
    QFont font = Font().ToQFont();
    // QFont takes only pixel sizes above zero, hence the lower limit for a very small control. A
    // pitch of 58 gives 31 pixels.
    font.setPixelSize(std::max(1, int(pitch() * FontShare)));
    return font;
}

void TTBuzzerTest::Paint(TCanvas &canvas)
{
    QPainter *painter = canvas.Painter();
    if (!painter)
        return;
    painter->fillRect(rect(), ColorToQColor(Color()));
    const QFont font = TextFont();
    const int frame = std::max(2, pitch() / 12);
    // Frame: the selected row's band in black.
    for (int row = 0; row < m_rows.size(); ++row) {
        // The black rectangle is larger than the row by frame pixels on each side and the white
        // band then covers its middle, so the order of the two fills is what leaves a border.
        if (m_rows.at(row).Selected)
            painter->fillRect(RowRect(row).adjusted(-frame, -frame, frame, frame), Qt::black);
        painter->fillRect(RowRect(row), Qt::white);
    }
    // Content: each row's name box, buzzers and lamp; the host's line; the order.
    painter->setFont(font);
    const QFontMetrics metrics(font);
    for (int row = 0; row < m_rows.size(); ++row) {
        const TBuzzerTestRow &line = m_rows.at(row);
        const QRect name = NameRect(row);
        painter->fillRect(name, ColorToQColor(line.Colour));
        painter->setPen(ColorToQColor(line.TextColour));
        const int pad = name.height() / 4;
        painter->drawText(name.adjusted(pad, 0, -pad, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                          metrics.elidedText(line.Name, Qt::ElideRight, name.width() - 2 * pad));
        const QRect lamp = LampRect(row);
        // The buzzers' text lies between the name box and the lamp, with a pad on either side. If
        // the name ends at column 299, the lamp starts at 900 and pad is 12, it starts at 312 and
        // is 576 wide, ending 12 short of the lamp.
        const QRect buzzers(name.right() + 1 + pad, name.top(), lamp.left() - name.right() - 1 - 2 * pad, name.height());
        painter->setPen(line.Buzzers.isEmpty() ? Qt::darkGray : Qt::black);
        const QString text = line.Buzzers.isEmpty() ? QStringLiteral("bez bzučáku") : line.Buzzers;
        painter->drawText(buzzers, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                          metrics.elidedText(text, Qt::ElideRight, buzzers.width()));
        // The saved state keeps the lamp's brush, outline pen and antialiasing from carrying over
        // to the next rows and the lines below them.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(ColorToQColor(line.Lit ? LampLit : LampDark));
        painter->setPen(QPen(Qt::black, std::max(1, lamp.height() / 20)));
        painter->drawEllipse(lamp.adjusted(pad / 2, pad / 2, -pad / 2, -pad / 2));
        painter->restore();
    }
    // The loop leaves the pen of the last row's buzzers text, which may be grey, so black is set
    // again for the title, the message and the order.
    painter->setPen(Qt::black);
    painter->drawText(TitleRect(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, QStringLiteral("Zkouška bzučáků"));
    const QRect message = MessageRect();
    painter->drawText(message, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                      metrics.elidedText(m_message, Qt::ElideRight, message.width()));
    const QRect order = OrderRect();
    const int lineHeight = pitch();
    const int column = order.width() / 2;
    // Entries fill the left column downwards, then the right one: entry 5 has 5 / 4 = 1 and 5 % 4
    // = 1, the second line of the second column. Entries after the eighth are not drawn.
    for (int i = 0; i < std::min<qsizetype>(m_order.size(), 2 * OrderLines); ++i) {
        const QRect line(order.left() + (i / OrderLines) * column, order.top() + (i % OrderLines) * lineHeight, column,
                         lineHeight);
        painter->drawText(line, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                          metrics.elidedText(m_order.at(i), Qt::ElideRight, line.width()));
    }
}

void TTBuzzerTest::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && OnRowClick) {
        for (int row = 0; row < m_rows.size(); ++row) {
            // The point of release alone decides the row, and the strips between rows belong to
            // none. Nothing reads m_rows after the callback, so the callback may replace the rows.
            if (RowRect(row).contains(event->position().toPoint())) {
                Application()->Guard([this, row] { OnRowClick(row); });
                return;
            }
        }
    }
    TGraphicControl::mouseReleaseEvent(event);
}
