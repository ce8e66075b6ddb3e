// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "entrylist.h"
#include "ttifonormal.h"

#include <QPointer>

class TBitmap;
class TTBitBtn;
class TTPanel;

// A dialog with a main area over a row of up to four buttons that a button
// list describes, entry by entry: caption (text), default (flag), result
// (integer; the first 0 is the detail button) and, optionally, enabled (flag,
// true by default). Lays itself out in Arrange and places itself on the screen,
// centred, at a position or beside an anchor control.
class TTIFoHlavniHlasky : public TTIFoNormal
{
    Q_OBJECT

public:
    TTIFoHlavniHlasky();
    explicit TTIFoHlavniHlasky(const TDValue &value);

    TTPanel *IPanHlavni = nullptr;
    TTPanel *IPanPomocny = nullptr;
    TTPanel *IPanTlacitka = nullptr;
    TTBitBtn *IBBTprvni = nullptr;
    TTBitBtn *IBBTdruhy = nullptr;
    TTBitBtn *IBBTtreti = nullptr;
    TTBitBtn *IBBTctvrty = nullptr;

    static constexpr int DefaultButtonWidth = 75;
    static constexpr int DefaultButtonHeight = 25;
    // The buttons' distance from the top of their row.
    static constexpr int ButtonTop = 6;

    int FButtonWidth = DefaultButtonWidth;
    int FButtonHeight = DefaultButtonHeight;
    TDEntryList FButtons;
    // 0 left of the message, 1 above it, 2 right of it, 3 no picture.
    quint8 FImagePosition = 0;
    const TBitmap *FGraphic = nullptr;
    int FPosX = -1;
    int FPosY = -1;
    QPointer<TControl> FAnchor;
    QPointer<TForm> FHostForm;
    int FDetailIndex = -1;

    // The dialog's scale, from the form it is shown over (or ScaleWithoutHost):
    // its fonts, picture, buttons and borders are the designed ones times it.
    double FScale = 1.0;
    // The scale of a dialog over no form of the program, such as an error before
    // the show's window exists; the start sets it to the show's full-screen scale.
    static void SetScaleWithoutHost(double scale);
    static double ScaleWithoutHost();
    // The form whose scale and screen the dialog takes: the one it is shown over,
    // otherwise the program's main window while it is on the screen.
    TForm *ShownOver() const;
    // A designed length in pixels at the dialog's scale.
    int Scaled(int designed) const;

    void FormCreate(QObject *sender);
    // Width and height of every button of the form; -1 in either stands for the default.
    void SetButtonSize(const QSize &size);
    // SizeContent, PlaceButtons, AddExtraContent, PlaceForm.
    void Arrange();
    void PlaceButtons();
    void PlaceForm();
    // Esc (character 27): one button gives its result; of several, a button
    // with result 2 gives 2; otherwise nothing happens. The key goes on.
    void FormKeyPress(QChar &key);

    // The i-th button of the row, from 0.
    TTBitBtn *RowButton(int index) const;
    // The Left of button index of count in a window of the given outer width:
    // gaps of (width − count × buttonWidth) / (count + 1) − 1.6, rounded to the
    // nearest integer, a half to the even one.
    static int ButtonLeft(int windowWidth, int count, int buttonWidth, int index);

protected:
    // Takes the scale of the form the dialog is shown over, or ScaleWithoutHost,
    // for the row, the buttons and the fonts; called before the content is measured.
    virtual void TakeScale(double scale);
    virtual void SizeContent() {}
    virtual void AddExtraContent() {}
    // Escape reaches FormKeyPress as character 27, as the desktop sends it.
    void KeyDown(int &key, TShiftState shift) override;
    void KeyPress(QChar &key) override;

private:
    void buildDesign();
};
