// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QColor>

// The system colours that the program resolves whatever the desktop's palette
// (the classic light scheme), written out here so that a test states them
// itself, and the sentinel that pixel tests fill their images with first.
namespace Classic {
inline const QColor ButtonFace{212, 208, 200};
inline const QColor ButtonText{0, 0, 0};
inline const QColor ButtonHighlight{255, 255, 255};
inline const QColor ButtonShadow{128, 128, 128};
inline const QColor DarkShadow{64, 64, 64};
inline const QColor Light3D{212, 208, 200};
inline const QColor Window{255, 255, 255};
inline const QColor WindowText{0, 0, 0};
inline const QColor WindowFrame{0, 0, 0};
inline const QColor Highlight{10, 36, 106};
inline const QColor GrayText{128, 128, 128};

// No rule draws this colour, so a pixel that keeps it was not drawn at all.
inline const QColor Sentinel{13, 254, 131};
} // namespace Classic
