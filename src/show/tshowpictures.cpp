// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tshowpictures.h"

#include "contentpath.h"

#include <QDir>

// Keeps one picture control for each page and takes it through opening, layout and the reading of
// its pixels. Open also sets the cube under which later problems are noted, so it has to come
// before LayOut for that cube. Problems are gathered after opening, after layout and when a
// reading ends, and wait as one text until TakeProblems hands them over.
TShowPictures::TShowPictures(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
}

TShowPictures::~TShowPictures() = default;

void TShowPictures::Add(TShowPage page, TTPanel *panel, const QString &name)
{
    auto picture = std::make_shared<TPagePicture>(panel, name);
    // The problem is noted before the signal goes out, so a slot called directly by ready() can
    // already fetch it with TakeProblems.
    picture->OnReady = [this, page] {
        noteProblem(page);
        emit ready(page);
    };
    m_pictures.insert(page, picture);
}

TPagePicture *TShowPictures::Of(TShowPage page) const
{
    return m_pictures.value(page).get();
}

TTImage *TShowPictures::Image(TShowPage page) const
{
    const TPagePicture *picture = Of(page);
    return picture ? picture->Image() : nullptr;
}

void TShowPictures::Open(TShowPage page, const TCubeKey &cube, const QString &name)
{
    TPagePicture *picture = Of(page);
    if (!picture)
        return;
    m_cube = cube;
    picture->Open(name.isEmpty() ? QString() : ResolvePicture(name, m_folder));
    noteProblem(page);
}

void TShowPictures::LayOut(TShowPage page, int leftColumn, int gap)
{
    TPagePicture *picture = Of(page);
    if (!picture)
        return;
    picture->LayOut(leftColumn, gap, page == TShowPage::Justification);
    noteProblem(page);
}

bool TShowPictures::FollowPage(TShowPage shown)
{
    // The standings, the buzzer test and the join page stand over the page and go back to it.
    if (IsCoveringPage(shown))
        return false;
    bool layOutShown = false;
    for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it) {
        TPagePicture *picture = it.value().get();
        if (shown == TShowPage::Topics || shown == TShowPage::Cubes)
            picture->Close();
        else if (it.key() != shown)
            picture->Free();
        else if (picture->HasPicture() && !picture->HasPixels())
            layOutShown = true;
    }
    return layOutShown;
}

bool TShowPictures::Settle()
{
    bool waited = false;
    // Settle() stands left of the ||, so each picture is waited for even when an earlier one gave
    // true; the other way round, the rest would be skipped.
    for (const std::shared_ptr<TPagePicture> &picture : std::as_const(m_pictures))
        waited = picture->Settle() || waited;
    return waited;
}

void TShowPictures::noteProblem(TShowPage page)
{
    const TPagePicture *picture = Of(page);
    if (!picture || picture->Problem().isEmpty())
        return;
    const QString key = QStringLiteral("%1\n%2\n%3").arg(m_cube.Topic).arg(m_cube.Cube).arg(ShowPageName(page));
    // TakeProblems clears the texts but not these keys, so laying the same page out again does not
    // bring its message back, even when the reason has changed since.
    if (m_told.contains(key))
        return;
    m_told.insert(key);
    m_problems.append(QStringLiteral("Obrázek %1 ke kostce %2 tématu „%3“ nelze ukázat: %4. Stránka se ukáže bez něj.")
                          .arg(QDir::toNativeSeparators(picture->Path()))
                          .arg(m_cube.Cube)
                          .arg(m_cube.Topic, picture->Problem()));
}

QString TShowPictures::TakeProblems()
{
    const QString text = m_problems.join(QStringLiteral("\n\n"));
    m_problems.clear();
    return text;
}
