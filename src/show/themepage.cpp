// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The theme page (page 3): one large centred text, the cube's whole data line;
// or, when the topic's POLE_DATA names OBRAZEK, its TEMA_TEXT field beside
// that picture.
#include "tifohlavni.h"

#include "textfit.h"
#include "ttdynpole.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "valuelist.h"

void TTIFoHlavni::FillTheme(const QString &topic, int cube)
{
    const TDFieldPair fields = cubeFields(topic, cube);
    // A theme's line is its text, semicolons and all, unless the topic asks for fields.
    if (IndexOfValue(fields.Names, QStringLiteral("OBRAZEK")) < 0) {
        ILblTemaText->SetCaption(Settings->ReadString(topic + QStringLiteral(";DATA"), QString::number(cube), QString()));
        m_pictures->Open(TShowPage::Theme, {topic, cube}, QString());
    } else {
        TTDynPole record(false);
        record.Fields = fields;
        auto field = [&record](const QString &name) {
            return record.ValueByName(TDValue(name), QString(), false).trimmed();
        };
        ILblTemaText->SetCaption(field(QStringLiteral("TEMA_TEXT")));
        m_pictures->Open(TShowPage::Theme, {topic, cube}, pictureName(topic, cube, QStringLiteral("OBRAZEK")));
    }
    FitTheme();
}

void TTIFoHlavni::FitTheme()
{
    if (!Settings)
        return;
    layOutPicture(TShowPage::Theme);
    ILblTemaText->Font().SetSize(fontSizeSetting(QStringLiteral("TEMA_VELIKOST"), 26));
    FitFonts([this] { return MeasureTextHeight(ILblTemaText); }, [this] { return ILblTemaText->ClientHeight(); },
             {ILblTemaText});
    ILblTemaText->Invalidate();
}
