// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tcolor.h"

#include <iterator>

namespace {

// The system colours of the classic light desktop scheme, by index. The show is
// projected on whatever desktop the presenter's laptop has, so it never takes a
// colour from the desktop's palette: a dark theme would turn the black texts on
// the silver pages light and the footer's buttons dark.
constexpr QRgb ClassicScheme[] = {
    qRgb(212, 208, 200), // COLOR_SCROLLBAR
    qRgb(58, 110, 165), // COLOR_BACKGROUND
    qRgb(10, 36, 106), // COLOR_ACTIVECAPTION
    qRgb(128, 128, 128), // COLOR_INACTIVECAPTION
    qRgb(212, 208, 200), // COLOR_MENU
    qRgb(255, 255, 255), // COLOR_WINDOW
    qRgb(0, 0, 0), // COLOR_WINDOWFRAME
    qRgb(0, 0, 0), // COLOR_MENUTEXT
    qRgb(0, 0, 0), // COLOR_WINDOWTEXT
    qRgb(255, 255, 255), // COLOR_CAPTIONTEXT
    qRgb(212, 208, 200), // COLOR_ACTIVEBORDER
    qRgb(212, 208, 200), // COLOR_INACTIVEBORDER
    qRgb(128, 128, 128), // COLOR_APPWORKSPACE
    qRgb(10, 36, 106), // COLOR_HIGHLIGHT
    qRgb(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    qRgb(212, 208, 200), // COLOR_BTNFACE
    qRgb(128, 128, 128), // COLOR_BTNSHADOW
    qRgb(128, 128, 128), // COLOR_GRAYTEXT
    qRgb(0, 0, 0), // COLOR_BTNTEXT
    qRgb(212, 208, 200), // COLOR_INACTIVECAPTIONTEXT
    qRgb(255, 255, 255), // COLOR_BTNHIGHLIGHT
    qRgb(64, 64, 64), // COLOR_3DDKSHADOW
    qRgb(212, 208, 200), // COLOR_3DLIGHT
    qRgb(0, 0, 0), // COLOR_INFOTEXT
    qRgb(255, 255, 225), // COLOR_INFOBK
};

} // namespace

QColor ColorToQColor(TColor color)
{
    const auto value = std::uint32_t(color);
    if (!IsSystemColor(color))
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    // An index beyond the scheme is black, as the desktop gives for an unknown one.
    const auto index = value & 0xFF;
    return index < std::size(ClassicScheme) ? QColor(ClassicScheme[index]) : QColor(0, 0, 0);
}

TColor QColorToColor(const QColor &color)
{
    return RGB(color.red(), color.green(), color.blue());
}
