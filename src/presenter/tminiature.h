// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QImage>
#include <QWidget>

// A picture of another window, shrunk with its proportions kept and centred on
// black, as a projector's frame would show it.
class TMiniature : public QWidget
{
    Q_OBJECT

public:
    // The other window's designed size gives the miniature its proportions.
    explicit TMiniature(const QSize &designed, QWidget *parent = nullptr);

    const QImage &Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);
    // Where the picture stands in the widget.
    QRect PictureRect() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize m_designed;
    QImage m_picture;
};
