#pragma once

#include <QByteArrayView>
#include <QString>

// Decodes Windows-1250 text. Nothing is lost: the five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) become U+0081 and so on, as the
// desktop decodes them. The text ends at the first NUL byte.
QString DecodeWindows1250(QByteArrayView bytes);
