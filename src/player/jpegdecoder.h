#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes a JPEG image with libjpeg. A damaged or unsupported image gives a
// null QImage; it never ends the program.
QImage DecodeJpeg(QByteArrayView data);
