#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class TTImage;
class TTPanel;

// A page's picture: the file a cube names, the room it takes beside or below
// the page's texts, and its pixels, decoded at the size shown and held only
// while its page shows.
class TPagePicture
{
public:
    // The picture's control is made on page and hidden while there is no picture.
    TPagePicture(TTPanel *page, const QString &name);

    // The file to show; empty for none. Only its header is read now: a file
    // that cannot be shown leaves the page without a picture and says why in
    // Problem().
    void Open(const QString &path);
    // No file, no pixels, the room given back.
    void Close();
    // The pixels freed; the file and the room kept for the page's next showing.
    void Free();

    // Takes room inside the page's border right of a left column of
    // leftColumn pixels (the text column): beside the texts in at most half
    // the column's width and its full height, or, with belowWhenWide and a
    // picture wider than tall, below them in at most half its height and its
    // full width; gap pixels apart from the texts. Decodes the pixels when
    // none are held at the size now shown; a file that fails to decode gives
    // its room back and says why in Problem().
    void LayOut(int leftColumn, int gap, bool belowWhenWide);

    const QString &Path() const { return m_path; }
    // A file is open and readable so far.
    bool HasPicture() const { return !m_path.isEmpty() && m_problem.isEmpty(); }
    bool HasPixels() const;
    const QString &Problem() const { return m_problem; }
    TTImage *Image() const { return m_image; }

private:
    void giveRoomBack();

    TTPanel *m_page = nullptr;
    TTImage *m_image = nullptr;
    QString m_path;
    QSize m_natural;
    QString m_problem;
};
