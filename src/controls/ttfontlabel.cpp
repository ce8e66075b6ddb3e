// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttfontlabel.h"

TTFontLabel::TTFontLabel()
{
    SetStyle(fsBold);
    SetCharset(DEFAULT_CHARSET);
    SetColor(clWindowText);
    SetHeight(-11);
    SetName(QStringLiteral("MS Sans Serif"));
}
