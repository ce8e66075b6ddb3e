// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class TPictureLoader;
class TTImage;
class TTPanel;

// A page's picture: the file a cube names, the room it takes beside or below
// the page's texts, and its pixels, decoded at the size shown, off the show's
// thread, and held only while its page shows.
class TPagePicture
{
public:
    // A picture read within this many milliseconds shows with the page's texts
    // in their first paint; a slower one is painted when it is ready, the texts
    // fitted again beside it.
    static constexpr int PromptMs = 100;

    // The picture's control is made on page and hidden while there is no picture.
    TPagePicture(TTPanel *page, const QString &name);
    ~TPagePicture();

    // The file to show; empty for none. Nothing is read yet.
    void Open(const QString &path);
    // No file, no pixels, the room given back.
    void Close();
    // The pixels freed and their reading called off; the file and its size
    // kept for the page's next showing.
    void Free();

    // Takes room inside the page's border right of a left column of
    // leftColumn pixels (the text column): beside the texts in at most half
    // the column's width and its full height, or, with belowWhenWide and a
    // picture wider than tall, below them in at most half its height and its
    // full width; gap pixels apart from the texts. Starts reading the pixels
    // when none are held at the size now shown. Until the picture's size is
    // known the texts have the whole page; a file that cannot be shown gives
    // its room back and says why in Problem().
    void LayOut(int leftColumn, int gap, bool belowWhenWide);
    // Waits for a picture being read, at most until it is given up; true when
    // one came (or was given up), and OnReady was called.
    bool Settle();

    // Called in the event loop when pixels being read came or the reading
    // failed, for the page to lay its texts out again and tell a problem.
    std::function<void()> OnReady;

    const QString &Path() const { return m_path; }
    // A file is open and readable so far.
    bool HasPicture() const { return !m_path.isEmpty() && m_problem.isEmpty(); }
    bool HasPixels() const;
    const QString &Problem() const { return m_problem; }
    TTImage *Image() const { return m_image; }

private:
    // Where the picture may go on the page as it is laid out now.
    struct TRoom {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
        int Gap = 0;
        bool BelowWhenWide = false;

        bool operator==(const TRoom &) const = default;
        bool Below(QSize natural) const { return BelowWhenWide && natural.width() > natural.height(); }
        QSize Shown(QSize natural) const;
    };

    TRoom room(int leftColumn, int gap, bool belowWhenWide) const;
    void startLoading(const TRoom &room);
    // Takes the loader's result into the size, pixels or problem.
    void takeLoaded();
    void loaded();
    void place(const TRoom &room);
    void giveRoomBack();

    TTPanel *m_page = nullptr;
    TTImage *m_image = nullptr;
    std::unique_ptr<TPictureLoader> m_loader;
    TRoom m_loadingFor;
    QString m_path;
    QSize m_natural;
    QString m_problem;
};
