// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "programicon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

#include <chrono>

namespace {

// The format is named and guessing is off: a reader left to guess loads every
// image plugin Qt has (TIFF, WebP, SVG...) to ask each of them.
QPixmap readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

class FirstFrameWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Not at once: on two cores, decoding the icon and sending it to the X
        // server right after the first frame was painted delayed that frame's
        // appearance by a tenth, while the X server was still drawing it.
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(std::chrono::milliseconds(500), qApp, [] {
                QIcon icon;
                icon.addPixmap(readPng(QStringLiteral(":/desktop/vortena-48.png")));
                icon.addPixmap(readPng(QStringLiteral(":/desktop/vortena-256.png")));
                QApplication::setWindowIcon(icon);
            });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void SetProgramIconAfterFirstFrame()
{
    qApp->installEventFilter(new FirstFrameWatch(qApp));
}
