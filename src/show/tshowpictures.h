// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "pagepicture.h"
#include "showpage.h"
#include "tgame.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>

class TTImage;
class TTPanel;

// The pictures of a cube's pages (OBRAZEK, ZDUVODNENI_OBRAZEK): opened with
// the page, laid out with its texts, decoded off the show's thread only while
// the page shows, and a problem told once for each cube and page.
class TShowPictures : public QObject
{
    Q_OBJECT

public:
    // Names are looked for beside the content file in folder, then in the current folder.
    explicit TShowPictures(const QString &folder, QObject *parent = nullptr);
    ~TShowPictures() override;

    // The page's picture control, made on its panel.
    void Add(TShowPage page, TTPanel *panel, const QString &name);
    // Null for a page without a picture.
    TPagePicture *Of(TShowPage page) const;
    TTImage *Image(TShowPage page) const;

    // The picture the cube's page names as the content names it (empty: none).
    void Open(TShowPage page, const TCubeKey &cube, const QString &name);
    // Room and pixels at the page's size now; see TPagePicture::LayOut.
    void LayOut(TShowPage page, int leftColumn, int gap);
    // Pixels only for the page shown, every file forgotten on the grids; true
    // when the page shown wants laying out again for pixels it no longer holds.
    bool FollowPage(TShowPage shown);
    // Waits for the pictures being read, each at most until it is given up.
    bool Settle();
    // The problems noted since, as the program's message; empty when none.
    QString TakeProblems();

signals:
    // Pixels being read came, or the reading failed: the page is laid out again.
    void ready(TShowPage page);

private:
    void noteProblem(TShowPage page);

    QString m_folder;
    QHash<TShowPage, std::shared_ptr<TPagePicture>> m_pictures;
    // The cube whose pictures the pages hold.
    TCubeKey m_cube;
    // The problems already told, by cube and page, and those still to tell.
    QSet<QString> m_told;
    QStringList m_problems;
};
