// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tbitmap.h"
#include "ttifohlavnihlasky.h"

class TFont;
class TTCustomLabel;
class TTImage;
class TTMemo;
class TTTimer;

// What a message dialog shows: Prepare's parameters.
struct TMessageDialogParams {
    QString Caption;
    QString Message;
    // The message's font, copied; none keeps the design font.
    const TFont *Font = nullptr;
    // No list: no button row.
    TDEntryList Buttons;
    // Both −1: centred on the screen; otherwise the position, or the offsets from Anchor.
    QPoint Position{-1, -1};
    TColor Colour = clBtnFace;
    unsigned BeepType = 0;
    TControl *Anchor = nullptr;
    // Copied; none: no picture.
    const TBitmap *Graphic = nullptr;
    quint8 ImagePosition = 0;
    // Not empty: the dialog can be resized and shows it under the buttons on request.
    QString DetailText;
    // 1-based; 0 for none.
    int DefaultButton = 0;
    // Seconds until the default button is pressed; 0 for no countdown.
    int Countdown = 0;
};

// The message dialog: a picture beside, above or without the message, the
// button row, a detail text that the detail button opens and closes under the
// buttons, and a countdown to the default button.
class TTIFoHlasky : public TTIFoHlavniHlasky
{
    Q_OBJECT

public:
    TTIFoHlasky();
    explicit TTIFoHlasky(const TDValue &value);

    TTPanel *IPanDalsiInformaceHl = nullptr;
    TTMemo *IEMmDalsiInformace = nullptr;
    TTTimer *ISTmOdpocet = nullptr;
    TTPanel *IPanObrazekZprava = nullptr;
    TTPanel *IPanObrazek = nullptr;
    TTImage *IImgObrazek = nullptr;
    TTPanel *IPanZprava = nullptr;
    TTCustomLabel *ILbLZprava = nullptr;

    QString FDetailText;
    int FTicksLeft = 0;
    int FDefaultButton = 0;
    QString FCaptionText;

    // Fills the dialog and lays it out; the window is not shown yet. Raises
    // EListError for a DefaultButton outside the buttons and EConvertError for a
    // value of the wrong kind, before anything is shown.
    void Prepare(const TMessageDialogParams &params);
    // Prepare, then the modal run over the active form of that moment.
    int Execute(const TMessageDialogParams &params);

    void IBBTClick(QObject *sender);
    void ISTmOdpocetTimer(QObject *sender);
    void IEMmDalsiInformaceDblClick(QObject *sender);

    // How much taller the window grows while the details are open.
    static constexpr int DetailHeight = 100;
    // The designed margin around the message and the picture.
    static constexpr int Margin = 10;
    static constexpr int DetailBorder = 5;

protected:
    void TakeScale(double scale) override;
    void SizeContent() override;

private:
    void buildDesign();
    TBitmap m_graphic;
};
