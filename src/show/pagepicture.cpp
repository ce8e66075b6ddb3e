#include "pagepicture.h"

#include "picturereader.h"
#include "ttimage.h"
#include "ttpanel.h"

#include <QMargins>

TPagePicture::TPagePicture(TTPanel *page, const QString &name)
    : m_page(page)
    , m_image(new TTImage(page))
{
    m_image->SetName(name);
    m_image->SetStretch(true);
    m_image->SetVisible(false);
}

void TPagePicture::Open(const QString &path)
{
    Close();
    m_path = path;
    if (path.isEmpty())
        return;
    const TPictureHeader header = ReadPictureHeader(path);
    m_natural = header.Size;
    m_problem = header.Error;
}

void TPagePicture::Close()
{
    m_path.clear();
    m_natural = QSize();
    m_problem.clear();
    Free();
    giveRoomBack();
}

void TPagePicture::Free()
{
    m_image->SetVisible(false);
    m_image->SetPicture(QImage());
}

bool TPagePicture::HasPixels() const
{
    return !m_image->Picture().isNull();
}

void TPagePicture::giveRoomBack()
{
    m_page->SetReservedMargins({});
}

void TPagePicture::LayOut(int leftColumn, int gap, bool belowWhenWide)
{
    if (!HasPicture()) {
        giveRoomBack();
        return;
    }
    const int border = m_page->BorderWidth();
    const int left = border + leftColumn;
    const int width = m_page->ClientWidth() - border - left;
    const int height = m_page->ClientHeight() - 2 * border;
    const bool below = belowWhenWide && m_natural.width() > m_natural.height();
    const QSize box = below ? QSize(width, height / 2 - gap) : QSize(width / 2 - gap, height);
    const QSize shown = FittedPictureSize(m_natural, box);
    if (shown.isEmpty()) {
        Free();
        giveRoomBack();
        return;
    }
    const QRect place = below ? QRect(left + (width - shown.width()) / 2, border + height - shown.height(), shown.width(),
                                      shown.height())
                              : QRect(left + width - shown.width(), border + (height - shown.height()) / 2,
                                      shown.width(), shown.height());
    if (m_image->Picture().size() != shown) {
        QString error;
        const QImage pixels = ReadPicture(m_path, shown, &error);
        if (pixels.isNull()) {
            m_problem = error;
            Free();
            giveRoomBack();
            return;
        }
        m_image->SetPicture(pixels);
    }
    m_page->SetReservedMargins(below ? QMargins(0, 0, 0, shown.height() + gap) : QMargins(0, 0, shown.width() + gap, 0));
    m_image->SetBounds(place.x(), place.y(), place.width(), place.height());
    m_image->SetVisible(true);
}
