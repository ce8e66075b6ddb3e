#include "tcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct SystemRole {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The roles follow the way Qt's own Windows style fills its palette from the
// system colours, so a palette and the colours it stands for agree both ways.
constexpr SystemRole systemRoles[] = {
    {COLOR_WINDOW, QPalette::Active, QPalette::Base},
    {COLOR_WINDOWFRAME, QPalette::Active, QPalette::WindowText},
    {COLOR_WINDOWTEXT, QPalette::Active, QPalette::Text},
    {COLOR_MENU, QPalette::Active, QPalette::Window},
    {COLOR_MENUTEXT, QPalette::Active, QPalette::WindowText},
    {COLOR_HIGHLIGHT, QPalette::Active, QPalette::Highlight},
    {COLOR_HIGHLIGHTTEXT, QPalette::Active, QPalette::HighlightedText},
    {COLOR_BTNFACE, QPalette::Active, QPalette::Button},
    {COLOR_BTNSHADOW, QPalette::Active, QPalette::Dark},
    {COLOR_GRAYTEXT, QPalette::Disabled, QPalette::Text},
    {COLOR_BTNTEXT, QPalette::Active, QPalette::ButtonText},
    {COLOR_BTNHIGHLIGHT, QPalette::Active, QPalette::Light},
    {COLOR_3DDKSHADOW, QPalette::Active, QPalette::Shadow},
    {COLOR_3DLIGHT, QPalette::Active, QPalette::Midlight},
    {COLOR_INFOTEXT, QPalette::Active, QPalette::ToolTipText},
    {COLOR_INFOBK, QPalette::Active, QPalette::ToolTipBase},
    {COLOR_APPWORKSPACE, QPalette::Active, QPalette::Dark},
};

// Indices without a palette role keep the classic desktop's values.
QColor classicColor(int index)
{
    switch (index) {
    case COLOR_SCROLLBAR: return QColor(212, 208, 200);
    case COLOR_BACKGROUND: return QColor(58, 110, 165);
    case COLOR_ACTIVECAPTION: return QColor(10, 36, 106);
    case COLOR_INACTIVECAPTION: return QColor(128, 128, 128);
    case COLOR_CAPTIONTEXT: return QColor(255, 255, 255);
    case COLOR_ACTIVEBORDER:
    case COLOR_INACTIVEBORDER: return QColor(212, 208, 200);
    case COLOR_INACTIVECAPTIONTEXT: return QColor(212, 208, 200);
    default: return QColor(0, 0, 0);
    }
}

} // namespace

QColor ColorToQColor(TColor color)
{
    const auto value = std::uint32_t(color);
    if (!IsSystemColor(color))
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);

    const int index = int(value & 0xFF);
    const QPalette palette = QGuiApplication::palette();
    for (const SystemRole &entry : systemRoles) {
        if (entry.index == index)
            return palette.color(entry.group, entry.role);
    }
    return classicColor(index);
}

TColor QColorToColor(const QColor &color)
{
    return RGB(color.red(), color.green(), color.blue());
}
