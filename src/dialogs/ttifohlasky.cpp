// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttifohlasky.h"

#include "drawtext.h"
#include "stringtable.h"
#include "tapplication.h"
#include "tcanvas.h"
#include "tscreen.h"
#include "ttbitbtn.h"
#include "ttcustomlabel.h"
#include "ttimage.h"
#include "ttmemo.h"
#include "ttpanel.h"
#include "tttimer.h"

#include "core/exceptions.h"

#include <QScreen>

#include <cmath>

namespace {

// The picture at the scale, smoothly, with its bottom-left colour made
// transparent first, so that the key colour does not fringe its edges.
TBitmap scaledPicture(const TBitmap &picture, double scale)
{
    // At scale 1 the picture stays unkeyed, and the image control's own transparency handles its
    // background.
    if (scale == 1.0 || picture.Empty())
        return picture;
    const QImage keyed = TTImage::KeyedOut(picture.Image());
    // The lower bound of 1 keeps a tiny picture from vanishing: 1 px at scale 0.4 would round to
    // 0.
    const QSize size(std::max(1, int(std::lround(keyed.width() * scale))),
                     std::max(1, int(std::lround(keyed.height() * scale))));
    // Smooth scaling mixes neighbouring pixels. With premultiplied alpha a transparent pixel adds
    // no colour to the mix, so the keyed edges stay clean.
    return TBitmap(keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32));
}

} // namespace

TTIFoHlasky::TTIFoHlasky()
{
    buildDesign();
}

TTIFoHlasky::TTIFoHlasky(const TDValue &value)
    : TTIFoHlavniHlasky(value)
{
    buildDesign();
}

// Relies on the base constructor having made IPanHlavni, IPanPomocny and the four row buttons,
// which are resized and filled here.
void TTIFoHlasky::buildDesign()
{
    SetClientSize(357, 205);
    IPanHlavni->SetHeight(165);

    IPanObrazekZprava = TTPanel::Plain(IPanHlavni, QStringLiteral("IPanObrazekZprava"));
    IPanObrazekZprava->SetAlign(alClient);

    IPanObrazek = TTPanel::Plain(IPanObrazekZprava, QStringLiteral("IPanObrazek"));
    IPanObrazek->SetWidth(72);
    IPanObrazek->SetAlign(alLeft);

    IImgObrazek = new TTImage(IPanObrazek);
    IImgObrazek->SetName(QStringLiteral("IImgObrazek"));
    IImgObrazek->SetAlign(alClient);
    IImgObrazek->SetCenter(true);
    IImgObrazek->SetTransparent(true);

    IPanZprava = TTPanel::Plain(IPanObrazekZprava, QStringLiteral("IPanZprava"));
    IPanZprava->SetAlign(alClient);
    IPanZprava->SetFrameVisible(ddiRight | ddiTop | ddiBottom);

    ILbLZprava = new TTCustomLabel(IPanZprava);
    ILbLZprava->SetName(QStringLiteral("ILbLZprava"));
    // Prepare sets the label's size from the measured text and SizeContent reads it back, so the
    // label must not resize itself.
    ILbLZprava->SetAutoSize(false);
    ILbLZprava->SetWordWrap(true);
    ILbLZprava->SetColor(clBtnFace);

    IPanPomocny->SetHeight(40);
    IPanTlacitka->SetAlign(alTop);
    IPanTlacitka->SetCaption(QString());
    // One handler serves all four buttons; it returns at once for a button that is not the detail
    // button.
    for (int i = 0; i < 4; ++i)
        RowButton(i)->OnClick = [this](QObject *sender) { IBBTClick(sender); };

    IPanDalsiInformaceHl = TTPanel::Plain(IPanPomocny, QStringLiteral("IPanDalsiInformaceHl"));
    IPanDalsiInformaceHl->SetAlign(alClient);
    IPanDalsiInformaceHl->SetBorderWidth(DetailBorder);
    // This panel's visibility is also the open or closed state that IBBTClick reads.
    IPanDalsiInformaceHl->SetVisible(false);

    IEMmDalsiInformace = new TTMemo(IPanDalsiInformaceHl);
    IEMmDalsiInformace->SetName(QStringLiteral("IEMmDalsiInformace"));
    IEMmDalsiInformace->SetAlign(alClient);
    IEMmDalsiInformace->SetTabStop(false);
    IEMmDalsiInformace->SetColor(clBtnFace);
    IEMmDalsiInformace->SetReadOnly(true);
    IEMmDalsiInformace->SetScrollBars(ssVertical);
    IEMmDalsiInformace->OnDblClick = [this](QObject *sender) { IEMmDalsiInformaceDblClick(sender); };

    ISTmOdpocet = new TTTimer(this);
    ISTmOdpocet->SetEnabled(false);
    // Prepare divides by this interval in whole seconds, so a value below 1000 would make it
    // divide by zero.
    ISTmOdpocet->SetInterval(1000);
    ISTmOdpocet->SetOnTimer([this](QObject *sender) { ISTmOdpocetTimer(sender); });
}

// The order matters: the default button is checked first, the scale is taken before the picture
// and text are measured, and Arrange runs once the label has its size. The resizable border comes
// last because its minimum height is the finished layout's.
void TTIFoHlasky::Prepare(const TMessageDialogParams &params)
{
    FButtons = params.Buttons;
    if (FButtons && params.DefaultButton != 0) {
        // DefaultButton counts from 1: with two buttons, 2 gives index 1, while 3 gives index 2
        // and raises. A negative number raises too.
        const int index = params.DefaultButton - 1;
        if (index < 0 || index >= FButtons->size())
            throw EListError(index);
        TDEntry &entry = (*FButtons)[index];
        // A short entry, such as a caption alone, gets nulls up to slot 1 so that the default flag
        // has a place.
        if (entry.size() < 2)
            entry.resize(2, TDValue(TDNull{}));
        entry[1] = true;
    }
    // Read before this dialog is shown, so that it names the form underneath; ShownOver and the
    // modal run in Execute both use it.
    FHostForm = Application()->ActiveForm();
    const TForm *over = ShownOver();
    TakeScale(over ? over->DialogScale() : ScaleWithoutHost());
    FImagePosition = params.ImagePosition;
    // FGraphic points into the member m_graphic, so the scaled picture lasts beyond this call. A
    // null FGraphic means no picture to SizeContent.
    m_graphic = params.Graphic ? scaledPicture(*params.Graphic, FScale) : TBitmap();
    FGraphic = params.Graphic ? &m_graphic : nullptr;
    FPosX = params.Position.x();
    FPosY = params.Position.y();
    FAnchor = params.Anchor;
    FDetailText = params.DetailText;
    FDefaultButton = params.DefaultButton;
    FCaptionText = params.Caption;
    SetCaption(params.Caption);

    IPanTlacitka->SetColor(params.Colour);
    IPanObrazek->SetColor(params.Colour);
    IPanZprava->SetColor(params.Colour);

    if (FGraphic) {
        IImgObrazek->SetPicture(FGraphic->Image());
        switch (FImagePosition) {
        case 0: IPanObrazek->SetAlign(alLeft); break;
        case 1: IPanObrazek->SetAlign(alTop); break;
        case 2: IPanObrazek->SetAlign(alRight); break;
        default: IPanObrazek->SetAlign(alNone); break;
        }
    } else {
        IPanObrazek->SetAlign(alNone);
    }

    TCanvas canvas;
    if (params.Font) {
        canvas.Font().Assign(*params.Font);
        ILbLZprava->Font().Assign(*params.Font);
        // The label's height is scaled from the caller's font, not from its own: a height of 20 at
        // scale 1.5 becomes 30.
        if (FScale != 1.0)
            ILbLZprava->Font().SetHeight(Scaled(params.Font->Height()));
    }
    // The text must be measured in the scaled font the label draws with, or the box computed below
    // would be too small.
    if (FScale != 1.0)
        canvas.Font().Assign(ILbLZprava->Font());
    const QScreen *hostScreen = over ? over->screen() : nullptr;
    // Lines wrap at three quarters of the screen's width, divided first in integers: 1920 gives
    // 1440, and 1366 gives 341 * 3 = 1023. DT_CALCRECT then only measures, leaving the text's size
    // in the rectangle.
    TRect rect{0, 0, (hostScreen ? hostScreen->geometry().width() : Screen()->Width()) / 4 * 3, 0};
    DrawText(canvas, params.Message, rect, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    ILbLZprava->SetWidth(rect.Right);
    ILbLZprava->SetHeight(rect.Bottom);
    ILbLZprava->SetCaption(params.Message);

    Arrange();
    Application()->MessageBeep(params.BeepType);
    if (params.Countdown != 0) {
        // At the 1000 ms interval the divisor is 1, so a countdown of 10 gives 10 ticks.
        FTicksLeft = params.Countdown / (ISTmOdpocet->Interval() / 1000);
        ISTmOdpocet->SetEnabled(true);
    }
    if (!params.DetailText.isEmpty()) {
        SetBorderStyle(bsSizeToolWin);
        // Taken after Arrange, so this minimum includes the button row and any check boxes.
        SetConstraints({0, ClientHeight(), 0, 0});
        // Swapping the alignments gives height gained by resizing to the lower panel with the
        // details, while the message part keeps its height.
        IPanHlavni->SetAlign(alTop);
        IPanPomocny->SetAlign(alClient);
    }
}

int TTIFoHlasky::Execute(const TMessageDialogParams &params)
{
    Prepare(params);
    return ShowModalOver(FHostForm, false);
}

void TTIFoHlasky::TakeScale(double scale)
{
    // The base sets FScale, which Scaled needs on the next line.
    TTIFoHlavniHlasky::TakeScale(scale);
    IPanDalsiInformaceHl->SetBorderWidth(Scaled(DetailBorder));
}

// Computes the client size from the label and picture sizes that Prepare set. Position 0 puts the
// picture left of the message, 1 above, 2 right, and 3 shows none.
void TTIFoHlasky::SizeContent()
{
    // Without a picture any requested position becomes 3, so the default branches below apply.
    if (!FGraphic)
        FImagePosition = 3;
    const int ih = FGraphic ? FGraphic->Height() : 0;
    const int iw = FGraphic ? FGraphic->Width() : 0;
    const int lh = ILbLZprava->Height();
    const int lw = ILbLZprava->Width();
    const int n = FButtons ? int(FButtons->size()) : 0;
    // The designed margin of 10 px at the dialog's scale, and its multiples.
    const int m = Scaled(Margin);
    // The row's least width has a margin around each button: two buttons 75 wide with m = 10 need
    // 2 * 85 + 10 = 180.
    const int bw = n * (FButtonWidth + m) + m;
    const int th = IPanTlacitka->Height();
    // A picture position of 4 or more leaves the client size and the label's place as they were.
    if (FImagePosition >= 4)
        return;

    int clientHeight = 0;
    switch (FImagePosition) {
    case 0:
    case 2:
        // The taller of the two sets the height and a lower message is centred on the picture: ih
        // = 48, lh = 20 and m = 10 give a height of 68 and a top of 24 - 10 + 10 = 24.
        if (ih > lh) {
            clientHeight = ih + 2 * m;
            ILbLZprava->SetTop(ih / 2 - lh / 2 + m);
        } else {
            clientHeight = lh + 2 * m;
            ILbLZprava->SetTop(m);
        }
        break;
    case 1:
        // Two of the three margins lie in the picture's panel, the third above the label.
        clientHeight = ih + lh + 3 * m;
        ILbLZprava->SetTop(m);
        IPanObrazek->SetHeight(ih + 2 * m);
        break;
    default:
        clientHeight = lh + 2 * m;
        ILbLZprava->SetTop(m);
        IPanObrazek->SetWidth(0);
        IPanObrazek->SetHeight(0);
        break;
    }
    // Without a button list PlaceButtons hides the lower panel, so no height is added for it.
    if (FButtons)
        clientHeight += th;

    int clientWidth = 0;
    const bool rowWider = FButtons.has_value();
    switch (FImagePosition) {
    case 0:
        // With iw = 32, lw = 100 and m = 10 the content needs 162. The picture's panel already
        // holds the gap to the text, so the label starts at 0; if a button row of 350 is wider, it
        // sets the width and the label starts at m.
        clientWidth = rowWider && bw > iw + lw + 3 * m ? bw : iw + lw + 3 * m;
        ILbLZprava->SetLeft(rowWider && bw > iw + lw + 3 * m ? m : 0);
        IPanObrazek->SetWidth(iw + 2 * m);
        break;
    case 2:
        if (rowWider && bw > iw + lw + 3 * m) {
            clientWidth = bw;
            ILbLZprava->SetLeft((clientWidth - iw) / 2 - lw / 2);
        } else {
            clientWidth = iw + lw + 3 * m;
            ILbLZprava->SetLeft(m);
        }
        IPanObrazek->SetWidth(iw + 2 * m);
        break;
    default:
        // Also reached for a picture above the message. With lw = 100 and a row of 180, the width
        // is 180 and the label starts at 90 - 50 = 40.
        if (rowWider && bw > lw + 2 * m) {
            clientWidth = bw;
            ILbLZprava->SetLeft(clientWidth / 2 - lw / 2);
        } else {
            clientWidth = lw + 2 * m;
            ILbLZprava->SetLeft(m);
        }
        break;
    }
    SetClientSize(clientWidth, clientHeight);
}

void TTIFoHlasky::IBBTClick(QObject *sender)
{
    auto *button = qobject_cast<TTBitBtn *>(sender);
    // The tag is the button's index in the row, so a dialog without a detail button, where
    // FDetailIndex is -1, stops here.
    if (!button || button->Tag() != FDetailIndex || !FButtons || FDetailIndex < 0)
        return;
    const TDEntry &entry = FButtons->at(FDetailIndex);
    const bool opening = !IPanDalsiInformaceHl->Visible();
    // Opening and closing use the same scaled amount with opposite signs, so they cancel out: 150
    // and -150 at scale 1.5.
    const int change = opening ? Scaled(DetailHeight) : -Scaled(DetailHeight);
    IEMmDalsiInformace->SetText(opening ? FDetailText : QString());
    // The window keeps its top edge; the minimum height from Prepare is the closed one.
    IPanPomocny->SetHeight(IPanPomocny->Height() + change);
    SetClientHeight(ClientHeight() + change);
    // The button's caption names the next action: slot 3 of its entry while open, slot 0 while
    // closed, each with a stock text to fall back on.
    button->SetCaption(opening ? ReadTextOr(EntryValue(entry, 3), LoadResString(SDetailClose))
                               : ReadTextOr(EntryValue(entry, 0), LoadResString(SDetailOpen)));
    IPanDalsiInformaceHl->SetVisible(opening);
    // Using the detail button while it is the default one stops the countdown and takes the
    // remaining seconds off the title.
    if (button->Default()) {
        ISTmOdpocet->SetEnabled(false);
        SetCaption(FCaptionText);
    }
}

void TTIFoHlasky::ISTmOdpocetTimer(QObject *)
{
    --FTicksLeft;
    // Built from FCaptionText each time, so the suffixes do not pile up in the title.
    SetCaption(FCaptionText + LoadResString(SCountdownSuffix).replace(QLatin1String("%s"), QString::number(FTicksLeft)));
    if (FTicksLeft > 0)
        return;
    // 0 and 1 both mean the first button, so a countdown without a default button still ends in
    // one; 3 gives RowButton(2), and above 4 there is none.
    TTBitBtn *button = FDefaultButton <= 1 ? IBBTprvni : FDefaultButton <= 4 ? RowButton(FDefaultButton - 1) : nullptr;
    if (button) {
        SetModalResult(button->ModalResult());
        // Acts only if the button is the detail button, whose result is 0: the countdown then
        // toggles the details.
        IBBTClick(button);
        SetCaption(FCaptionText);
    }
    ISTmOdpocet->SetEnabled(false);
}

void TTIFoHlasky::IEMmDalsiInformaceDblClick(QObject *)
{
    IEMmDalsiInformace->SetScrollBars(IEMmDalsiInformace->ScrollBars() == ssVertical ? ssBoth : ssVertical);
}
