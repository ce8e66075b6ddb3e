/*
 * Holds one set of fixed colours and a function that installs them as the application's palette.
 * Code that draws through palette roles then yields colours a test can compare with the same
 * constants.
 */
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// A fixed palette with a distinct colour in every role the system colours use,
// so pixel tests do not depend on the desktop theme.
namespace Pinned {
inline const QColor ButtonFace{212, 208, 200};
// ButtonText, WindowText and WindowFrame are all near black yet differ, so an exact pixel
// comparison tells which of them was drawn.
inline const QColor ButtonText{1, 2, 3};
inline const QColor ButtonHighlight{255, 255, 255};
inline const QColor ButtonShadow{128, 128, 128};
inline const QColor DarkShadow{64, 64, 64};
inline const QColor Light3D{230, 228, 224};
inline const QColor Window{250, 250, 240};
inline const QColor WindowText{10, 20, 30};
inline const QColor WindowFrame{0, 0, 0};
inline const QColor Highlight{10, 36, 106};
inline const QColor HighlightText{254, 254, 254};
inline const QColor GrayText{120, 120, 120};

inline void Apply()
{
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::Button, ButtonFace);
    palette.setColor(QPalette::All, QPalette::ButtonText, ButtonText);
    palette.setColor(QPalette::All, QPalette::Light, ButtonHighlight);
    palette.setColor(QPalette::All, QPalette::Dark, ButtonShadow);
    palette.setColor(QPalette::All, QPalette::Shadow, DarkShadow);
    palette.setColor(QPalette::All, QPalette::Midlight, Light3D);
    // Constants and roles with the same name do not pair up here: Window goes to Base, WindowText
    // to Text and WindowFrame to WindowText, while the Window role gets ButtonFace.
    palette.setColor(QPalette::All, QPalette::Base, Window);
    palette.setColor(QPalette::All, QPalette::Text, WindowText);
    palette.setColor(QPalette::All, QPalette::WindowText, WindowFrame);
    palette.setColor(QPalette::All, QPalette::Window, ButtonFace);
    palette.setColor(QPalette::All, QPalette::Highlight, Highlight);
    palette.setColor(QPalette::All, QPalette::HighlightedText, HighlightText);
    // Must follow the All call for Text, which would overwrite it: disabled text ends as 120, 120,
    // 120, the other groups keep 10, 20, 30.
    palette.setColor(QPalette::Disabled, QPalette::Text, GrayText);
    QApplication::setPalette(palette);
}
} // namespace Pinned
