// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "pagepicture.h"

#include "pictureloader.h"
#include "picturereader.h"
#include "ttimage.h"
#include "ttpanel.h"

#include <QMargins>

TPagePicture::TPagePicture(TTPanel *page, const QString &name)
    : m_page(page)
    , m_image(new TTImage(page))
    , m_loader(std::make_unique<TPictureLoader>())
{
    m_image->SetName(name);
    m_image->SetStretch(true);
    m_image->SetVisible(false);
    // The loader is also the connection's context, so the call into this object ends with the
    // loader it owns.
    QObject::connect(m_loader.get(), &TPictureLoader::Ready, m_loader.get(), [this] { loaded(); });
}

// Defined where TPictureLoader is complete, which the unique_ptr needs to delete it.
TPagePicture::~TPagePicture() = default;

// Only notes the path: reading waits for LayOut, which knows the room to scale for.
void TPagePicture::Open(const QString &path)
{
    Close();
    m_path = path;
}

void TPagePicture::Close()
{
    m_path.clear();
    m_natural = QSize();
    m_problem.clear();
    Free();
    giveRoomBack();
}

// Drops the pixels and any reading under way but keeps the path and natural size, so a later
// LayOut can load the picture again.
void TPagePicture::Free()
{
    m_loader->Cancel();
    m_image->SetVisible(false);
    m_image->SetPicture(QImage());
}

bool TPagePicture::HasPixels() const
{
    return !m_image->Picture().isNull();
}

void TPagePicture::giveRoomBack()
{
    m_image->SetVisible(false);
    m_page->SetReservedMargins({});
}

// The picture gets half the room less the gap. In 1000 by 600 with a gap of 20 that is 1000 by 280
// below the text, or 480 by 600 beside it.
QSize TPagePicture::TRoom::Shown(QSize natural) const
{
    return FittedPictureSize(natural, Below(natural) ? QSize(Width, Height / 2 - Gap) : QSize(Width / 2 - Gap, Height));
}

TPagePicture::TRoom TPagePicture::room(int leftColumn, int gap, bool belowWhenWide) const
{
    const int border = m_page->BorderWidth();
    const int left = border + leftColumn;
    return {left, border, m_page->ClientWidth() - border - left, m_page->ClientHeight() - 2 * border, gap, belowWhenWide};
}

void TPagePicture::LayOut(int leftColumn, int gap, bool belowWhenWide)
{
    if (!HasPicture()) {
        giveRoomBack();
        return;
    }
    const TRoom now = room(leftColumn, gap, belowWhenWide);
    // With the size known, a room too small for any picture is found without reading the file.
    if (m_natural.isValid() && now.Shown(m_natural).isEmpty()) {
        Free();
        giveRoomBack();
        return;
    }
    if (!m_natural.isValid() || m_image->Picture().size() != now.Shown(m_natural)) {
        // Waited for once, as its reading starts: the page laid out again meanwhile does not wait again.
        if (!m_loader->Pending() || m_loadingFor != now) {
            startLoading(now);
            // A picture read in time is taken here without OnReady, as the page is being laid out
            // already; a later one arrives through loaded.
            if (m_loader->Wait(PromptMs))
                takeLoaded();
        }
        // Asked again, since takeLoaded may just have noted a problem.
        if (!HasPicture()) {
            Free();
            giveRoomBack();
            return;
        }
    }
    place(now);
}

void TPagePicture::startLoading(const TRoom &room)
{
    m_loadingFor = room;
    // The room is captured by value, as the size may be asked for after LayOut has returned.
    m_loader->Start(m_path, [room](QSize natural) { return room.Shown(natural); });
}

void TPagePicture::takeLoaded()
{
    const TLoadedPicture result = m_loader->Take();
    if (!result.Error.isEmpty()) {
        m_problem = result.Error;
        return;
    }
    m_natural = result.Natural;
    if (!result.Pixels.isNull())
        m_image->SetPicture(result.Pixels);
}

void TPagePicture::loaded()
{
    takeLoaded();
    if (OnReady)
        OnReady();
}

// Waits for a reading under way, up to GiveUpMs, and finishes it as loaded would; false means
// there was none.
bool TPagePicture::Settle()
{
    if (!m_loader->Pending())
        return false;
    m_loader->Wait(TPictureLoader::GiveUpMs);
    loaded();
    return true;
}

void TPagePicture::place(const TRoom &room)
{
    const QSize shown = m_natural.isValid() ? room.Shown(m_natural) : QSize();
    if (shown.isEmpty()) {
        giveRoomBack();
        return;
    }
    const bool below = room.Below(m_natural);
    // Below, it sits at the bottom, centred across; beside, at the right edge, centred in height.
    // With Left 210, Width 780 and a picture 400 wide, x is 400 below and 590 beside.
    const QRect place = below ? QRect(room.Left + (room.Width - shown.width()) / 2,
                                      room.Top + room.Height - shown.height(), shown.width(), shown.height())
                              : QRect(room.Left + room.Width - shown.width(), room.Top + (room.Height - shown.height()) / 2,
                                      shown.width(), shown.height());
    // The page keeps its text out of the picture's side and the gap.
    m_page->SetReservedMargins(below ? QMargins(0, 0, 0, shown.height() + room.Gap) : QMargins(0, 0, shown.width() + room.Gap, 0));
    m_image->SetBounds(place.x(), place.y(), place.width(), place.height());
    // Pixels of an earlier size stand stretched in the place until the new ones come.
    m_image->SetVisible(HasPixels());
}
