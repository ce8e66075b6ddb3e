#include "timage.h"

#include <QPainter>

TImage::TImage(TWinControl *parent)
    : TGraphicControl(parent)
{
    SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(const QImage &picture)
{
    m_picture = picture;
    Invalidate();
}

void TImage::SetStretch(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    Invalidate();
}

void TImage::SetCenter(bool center)
{
    if (m_center == center)
        return;
    m_center = center;
    Invalidate();
}

void TImage::Paint(TCanvas &canvas)
{
    QPainter *painter = canvas.Painter();
    if (!painter || m_picture.isNull())
        return;
    if (m_stretch) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(ClientRect().ToQRect(), m_picture);
    } else if (m_center) {
        painter->drawImage(QPoint((Width() - m_picture.width()) / 2, (Height() - m_picture.height()) / 2), m_picture);
    } else {
        painter->drawImage(QPoint(0, 0), m_picture);
    }
}
