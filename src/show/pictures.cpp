// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The pictures of a cube's pages (OBRAZEK, ZDUVODNENI_OBRAZEK): opened with the
// page, laid out with its texts, decoded off the show's thread only while the
// page shows, and a problem told once for each cube.
#include "tifohlavni.h"

#include "ttdynpole.h"

#include "contentpath.h"
#include "pagepicture.h"
#include "showscale.h"
#include "tapplication.h"
#include "ttimage.h"
#include "ttpanel.h"

#include <QDir>
#include <QFileInfo>

TPagePicture *TTIFoHlavni::pagePicture(TShowPage page) const
{
    switch (page) {
    case TShowPage::Question: return m_questionPicture.get();
    case TShowPage::Justification: return m_justificationPicture.get();
    case TShowPage::Theme: return m_themePicture.get();
    case TShowPage::Story: return m_storyPicture.get();
    default: return nullptr;
    }
}

TTImage *TTIFoHlavni::PagePicture(TShowPage page) const
{
    const TPagePicture *picture = pagePicture(page);
    return picture ? picture->Image() : nullptr;
}

void TTIFoHlavni::followPictures()
{
    for (const TShowPage page : {TShowPage::Question, TShowPage::Justification, TShowPage::Theme, TShowPage::Story})
        pagePicture(page)->OnReady = [this, page] { pictureReady(page); };
}

void TTIFoHlavni::pictureReady(TShowPage page)
{
    Application()->Guard([this, page] {
        if (CurrentPage() == page)
            fitPage();
        notePictureProblem(page);
        raisePictureProblems();
    });
}

bool TTIFoHlavni::SettlePictures()
{
    bool waited = false;
    for (const TShowPage page : {TShowPage::Question, TShowPage::Justification, TShowPage::Theme, TShowPage::Story})
        waited = pagePicture(page)->Settle() || waited;
    return waited;
}

QString TTIFoHlavni::pictureName(const QString &topic, int cube, const QString &field)
{
    auto value = [&](bool unescape) {
        TTDynPole record(false);
        record.Fields = cubeFields(topic, cube, unescape);
        return record.ValueByName(TDValue(field), QString(), false).trimmed();
    };
    // An empty field is written as an escaped blank; a path's backslashes are no escapes.
    return value(true).isEmpty() ? QString() : value(false);
}

void TTIFoHlavni::openPicture(TShowPage page, const QString &topic, int cube, const QString &name)
{
    TPagePicture *picture = pagePicture(page);
    if (!picture)
        return;
    m_pictureCube = {topic, cube};
    picture->Open(name.isEmpty() ? QString() : ResolvePicture(name, QFileInfo(m_settingsPath).absolutePath()));
    notePictureProblem(page);
}

void TTIFoHlavni::layOutPicture(TShowPage page)
{
    TPagePicture *picture = pagePicture(page);
    if (!picture)
        return;
    picture->LayOut(page == TShowPage::Question ? IPanOtazkaCislo->Width() : 0, Scaled(Designed::PictureGap), page == TShowPage::Justification);
    notePictureProblem(page);
}

void TTIFoHlavni::picturesFollowPage()
{
    const TShowPage shown = CurrentPage();
    // The standings, the buzzer test and the join page stand over the page and go back to it.
    if (IsCoveringPage(shown))
        return;
    for (const TShowPage page : {TShowPage::Question, TShowPage::Justification, TShowPage::Theme, TShowPage::Story}) {
        TPagePicture *picture = pagePicture(page);
        if (shown == TShowPage::Topics || shown == TShowPage::Cubes)
            picture->Close();
        else if (page != shown)
            picture->Free();
        else if (picture->HasPicture() && !picture->HasPixels())
            layOutPicture(page);
    }
}

void TTIFoHlavni::notePictureProblem(TShowPage page)
{
    const TPagePicture *picture = pagePicture(page);
    if (!picture || picture->Problem().isEmpty())
        return;
    const QString key = QStringLiteral("%1\n%2\n%3").arg(m_pictureCube.Topic).arg(m_pictureCube.Cube).arg(ShowPageName(page));
    if (m_toldPictureProblems.contains(key))
        return;
    m_toldPictureProblems.insert(key);
    m_pictureProblems.append(QStringLiteral("Obrázek %1 ke kostce %2 tématu „%3“ nelze ukázat: %4. Stránka se ukáže bez něj.")
                                 .arg(QDir::toNativeSeparators(picture->Path()))
                                 .arg(m_pictureCube.Cube)
                                 .arg(m_pictureCube.Topic, picture->Problem()));
}

void TTIFoHlavni::raisePictureProblems()
{
    if (m_pictureProblems.isEmpty())
        return;
    const QString text = m_pictureProblems.join(QStringLiteral("\n\n"));
    m_pictureProblems.clear();
    if (!Silent)
        throw Exception(text);
}
