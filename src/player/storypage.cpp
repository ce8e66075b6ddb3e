// The story page (page 4): an annotation over a line, and a text that the
// answer button reveals.
#include "tifohlavni.h"

#include "ttbevel.h"
#include "ttbitbtn.h"
#include "tgraphiccontrol.h"
#include "ttlabel.h"
#include "ttpanel.h"

void TTIFoHlavni::FillStory(const QString &topic, int cube)
{
    TTDynPole record(false);
    record.Fields = cubeFields(topic, cube);
    auto field = [&record](const QString &name) {
        return record.ValueByName(TDValue(name), QString(), false).trimmed();
    };
    ILblPribehAnotace->SetCaption(field(QStringLiteral("PRIBEH_ANOTACE")));
    ILblPribehText->SetCaption(field(QStringLiteral("PRIBEH_TEXT")));
    // Fitted while shown, so that the text counts; hidden until the reveal.
    ILblPribehText->SetVisible(true);
    FitStory();
    ILblPribehText->SetVisible(false);
}

void TTIFoHlavni::FitStory()
{
    if (!Settings)
        return;
    ILblPribehAnotace->Font().SetSize(fontSizeSetting(QStringLiteral("ANOTACE_VELIKOST"), 26));
    ILblPribehText->Font().SetSize(fontSizeSetting(QStringLiteral("TEXT_VELIKOST"), 24));
    // The annotation is one line: narrower until it fits the width alone.
    FitFonts([] { return 0; }, [] { return 0; }, {ILblPribehAnotace});
    ILblPribehAnotace->SetHeight(MeasureTextHeight(ILblPribehAnotace));

    const QList<TControl *> column{ILblPribehAnotace, IBvlPribehMezera, ILblPribehText};
    FitFonts([&column] { return SumTextHeights(column); },
             [this] { return IPanPribehHlavni->ClientHeight() - 2 * IPanPribehHlavni->BorderWidth(); },
             {ILblPribehText});
    ILblPribehText->SetHeight(MeasureTextHeight(ILblPribehText));
    ILblPribehAnotace->Invalidate();
    ILblPribehText->Invalidate();
}

void TTIFoHlavni::RevealStory()
{
    IBtnOdpoved->SetVisible(false);
    ILblPribehText->SetVisible(true);
    IIMPHlavni->SetVisible(true);
}
