// The theme page (page 3): one large centred text, the cube's whole data line.
#include "tifohlavni.h"

#include "ttinistring.h"
#include "ttlabel.h"

void TTIFoHlavni::FillTheme(const QString &topic, int cube)
{
    ILblTemaText->SetCaption(Settings->ReadString(topic + QStringLiteral(";DATA"), QString::number(cube), QString()));
    FitTheme();
}

void TTIFoHlavni::FitTheme()
{
    if (!Settings)
        return;
    ILblTemaText->Font().SetSize(fontSizeSetting(QStringLiteral("TEMA_VELIKOST"), 26));
    FitFonts([this] { return MeasureTextHeight(ILblTemaText); }, [this] { return ILblTemaText->ClientHeight(); },
             {ILblTemaText});
    ILblTemaText->Invalidate();
}
