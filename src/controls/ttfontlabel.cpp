#include "ttfontlabel.h"

TTFontLabel::TTFontLabel()
{
    SetStyle(fsBold);
    SetCharset(DEFAULT_CHARSET);
    SetColor(clWindowText);
    SetHeight(-11);
    SetName(QStringLiteral("MS Sans Serif"));
}
