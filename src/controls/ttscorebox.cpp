// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttscorebox.h"

#include "tapplication.h"
#include "tcanvas.h"
#include "tcolor.h"

#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

// Draws a team's score box and turns a right press and release into OnRightClick. The setters
// store a changed value and invalidate; Paint works out the geometry and fonts afresh from the
// current size. The inner rectangle is split into a name area and a score area, and for each a
// binary search over pixel sizes, from 1 to the area's height, finds the largest font whose line
// fits.
QFont FitFontToRoom(QFont font, const QString &text, const QSize &room)
{
    auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        return metrics.height() <= room.height() && metrics.horizontalAdvance(text) <= room.width();
    };
    int low = 1;
    int high = std::max(1, room.height());
    while (low < high) {
        // Rounded up so that the search ends: with low 4 and high 5 it tries 5, whereas rounding
        // down would try 4 again and again.
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    // The font still holds the last size tried, which may not have fitted. When nothing fits, the
    // result is 1.
    font.setPixelSize(low);
    return font;
}

TTScoreBox::TTScoreBox(TWinControl *parent)
    : TGraphicControl(parent)
{
    SetParentFont(false);
    Font().SetName(QStringLiteral("Verdana"));
    Font().SetStyle(TFontStyles(fsBold));
    setCursor(Qt::PointingHandCursor);
}

void TTScoreBox::SetTeamName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    updateBox();
}

void TTScoreBox::SetColours(TColor colour, TColor textColour)
{
    if (colour == Color() && textColour == m_textColour)
        return;
    m_textColour = textColour;
    SetColor(colour);
    updateBox();
}

void TTScoreBox::SetScore(qint64 score)
{
    if (score == m_score)
        return;
    m_score = score;
    updateBox();
}

void TTScoreBox::SetHolding(bool holding)
{
    if (holding == m_holding)
        return;
    m_holding = holding;
    updateBox();
}

void TTScoreBox::SetBuzzFrame(int width)
{
    // Clamped before the comparison, so a negative width on a box without a frame counts as no
    // change.
    width = std::max(0, width);
    if (width == m_buzzFrame)
        return;
    m_buzzFrame = width;
    updateBox();
}

void TTScoreBox::SetBuzzed(bool buzzed)
{
    if (buzzed == m_buzzed)
        return;
    m_buzzed = buzzed;
    updateBox();
}

void TTScoreBox::SetAnswered(bool answered)
{
    if (answered == m_answered)
        return;
    m_answered = answered;
    updateBox();
}

QRect TTScoreBox::TickRect() const
{
    const QRect inner = innerRect();
    // Large enough to be seen from the back of the room on a projector.
    const int side = std::max(4, std::min(inner.height(), inner.width()) / 2);
    // QRect's right() is the last column inside, so the 1 makes the tick end exactly on it.
    return {inner.right() - side + 1, inner.top(), side, side};
}

void TTScoreBox::updateBox()
{
    Invalidate();
}

QString TTScoreBox::ScoreText() const
{
    static const QLocale czech(QLocale::Czech);
    return czech.toString(m_score);
}

int TTScoreBox::frameWidth() const
{
    // Thin on a small box, a little more on a projector's.
    return std::max(1, std::min(Width(), Height()) / 25);
}

QRect TTScoreBox::innerRect() const
{
    // Room is kept for the buzz frame and the holder's double edge even when neither shows, so the
    // texts do not jump when one appears. A buzz frame of 6 and a frame width of 4 give 6 + 8 + 1
    // = 15.
    const int inset = m_buzzFrame + 2 * frameWidth() + 1;
    return rect().adjusted(inset, inset, -inset, -inset);
}

bool TTScoreBox::wide() const
{
    // Few teams give wide boxes: name and score side by side, each as high as the box.
    const QRect inner = innerRect();
    // An inner area of 400 by 100 is just wide enough; 399 by 100 is not.
    return inner.width() >= 4 * inner.height();
}

QRect TTScoreBox::NameRect() const
{
    const QRect inner = innerRect();
    if (wide())
        return QRect(inner.left(), inner.top(), inner.width() * 3 / 5, inner.height());
    return QRect(inner.left(), inner.top(), inner.width(), inner.height() * 2 / 5);
}

QRect TTScoreBox::ScoreRect() const
{
    const QRect inner = innerRect();
    // The score starts right after the name and takes all the rest, so rounding loses no pixel: an
    // inner height of 52 gives the name 20 and the score 32.
    const QRect name = NameRect();
    if (wide())
        return QRect(name.right() + 1, inner.top(), inner.right() - name.right(), inner.height());
    return QRect(inner.left(), name.bottom() + 1, inner.width(), inner.bottom() - name.bottom());
}

QFont TTScoreBox::NameFont() const
{
    return FitFontToRoom(Font().ToQFont(), m_name, NameRect().size());
}

QFont TTScoreBox::ScoreFont() const
{
    return FitFontToRoom(Font().ToQFont(), ScoreText(), ScoreRect().size());
}

void TTScoreBox::Paint(TCanvas &canvas)
{
    QPainter *painter = canvas.Painter();
    if (!painter)
        return;
    const QColor text = ColorToQColor(m_textColour);
    const int frame = frameWidth();
    // Frame: white outside for the first to buzz; within it a thin edge of the
    // text's colour, thicker round the holder of the cube.
    const int buzz = m_buzzed ? m_buzzFrame : 0;
    // Each fill covers the middle of the one before, leaving only a ring of it visible, so the
    // order matters. When the team has not buzzed, the second fill covers all the white.
    painter->fillRect(rect(), Qt::white);
    const QRect box = rect().adjusted(buzz, buzz, -buzz, -buzz);
    painter->fillRect(box, text);
    const int edge = m_holding ? 2 * frame : frame;
    painter->fillRect(box.adjusted(edge, edge, -edge, -edge), ColorToQColor(Color()));
    // Content: the name, then the score.
    painter->setPen(text);
    painter->setFont(NameFont());
    painter->drawText(NameRect(), Qt::AlignCenter | Qt::TextSingleLine, m_name);
    painter->setFont(ScoreFont());
    painter->drawText(ScoreRect(), Qt::AlignCenter | Qt::TextSingleLine, ScoreText());
    if (m_answered) {
        const QRect tick = TickRect();
        QPen pen(text, std::max(2, tick.width() / 5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // Saved so that the smoothing and the thick pen end with the tick.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(pen);
        // The points are shares of the square: with a side of 20 they lie at (3, 11), (8, 16) and
        // (17, 4) from its corner.
        painter->drawPolyline(QList<QPointF>{tick.topLeft() + QPointF(tick.width() * 0.15, tick.height() * 0.55),
                                             tick.topLeft() + QPointF(tick.width() * 0.4, tick.height() * 0.8),
                                             tick.topLeft() + QPointF(tick.width() * 0.85, tick.height() * 0.2)});
        painter->restore();
    }
}

void TTScoreBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        m_rightPressed = true;
    TGraphicControl::mousePressEvent(event);
}

void TTScoreBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // The press must have begun on this box and the release must fall inside it; dragging off
        // before letting go cancels the click.
        const bool click = m_rightPressed && rect().contains(event->position().toPoint());
        // Cleared before the handler runs and also after a cancelled click, so an old press cannot
        // pair with a later release.
        m_rightPressed = false;
        if (click && OnRightClick)
            Application()->Guard([this] { OnRightClick(this); });
        return;
    }
    TGraphicControl::mouseReleaseEvent(event);
}
