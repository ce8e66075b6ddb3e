// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "messagedialogs.h"

#include "stringtable.h"
#include "tapplication.h"
#include "tfont.h"
#include "ttifohlaskyrozsirene.h"

#include "core/exceptions.h"

#include <QScopeGuard>

// Turns a message type number into a caption, a picture and a set of buttons, and runs a modal
// dialog with them. An error message passes through ShowStandardMessage, which picks the buttons,
// then ShowTypedMessage, which loads the picture and fills the parameters, then ShowMessageDialog,
// which creates, runs and frees the form. The parameters point at a font and a picture local to
// ShowTypedMessage, so they are valid just for that call. After InstallMessageDialogs, the
// application's error display takes the same path.
TMessageType MessageTypeOf(int messageType)
{
    switch (messageType) {
    case 1: return {LoadResString(SCaptionWarning), QStringLiteral("RAZGVAROVANI"), false};
    case 3: return {LoadResString(SCaptionError), QStringLiteral("RAZGCHYBA"), false};
    case 4: return {LoadResString(SCaptionConfirmation), QStringLiteral("RAZGPOTVRZENI"), true};
    case 5: return {LoadResString(SCaptionError), QStringLiteral("RAZGCHYBA"), true};
    case 6: return {LoadResString(SCaptionWarning), QStringLiteral("RAZGVAROVANI"), true};
    // Types 0 and 2 and unlisted numbers land here, so an unknown type gives an information box
    // with one OK button instead of failing.
    default: return {LoadResString(SCaptionInformation), QStringLiteral("RAZGINFORMACE"), false};
    }
}

TDEntryList StandardButtons(int messageType, bool withDetail)
{
    QList<TDEntry> buttons;
    if (MessageTypeOf(messageType).YesNo) {
        buttons.append({LoadResString(SDialogYes), false, qint64(mrOk)});
        buttons.append({LoadResString(SDialogNo), false, qint64(mrCancel)});
    } else {
        buttons.append({LoadResString(SDialogOK), false, qint64(mrOk)});
    }
    // Result 0 marks the detail button: PlaceButtons looks for it and IBBTClick toggles the
    // details for it. Being last, it leaves the 1-based numbers of the other buttons unchanged.
    if (withDetail)
        buttons.append({LoadResString(SDetailOpen), false, qint64(0)});
    return buttons;
}

int ShowMessageDialog(const TMessageDialogParams &params, TDEntryList *checkBoxes, std::optional<QSize> buttonSize)
{
    TTIFoHlasky *dialog = checkBoxes ? Application()->CreateForm<TTIFoHlaskyRozsirene>()
                                     : Application()->CreateForm<TTIFoHlasky>();
    // The guard runs on a return and on an exception alike; the QPointer turns null if the form is
    // destroyed earlier, so it is not freed twice.
    QPointer<TTIFoHlasky> guarded(dialog);
    const auto free = qScopeGuard([guarded] {
        if (guarded)
            guarded->Free();
    });
    // This has to precede the run, because the layout in Prepare reads the button size and
    // TakeScale multiplies it.
    if (buttonSize)
        dialog->SetButtonSize(*buttonSize);
    // The cast is valid because the same test on checkBoxes chose the class above.
    if (checkBoxes)
        return static_cast<TTIFoHlaskyRozsirene *>(dialog)->ExecuteWithCheckBoxes(params, checkBoxes);
    return dialog->Execute(params);
}

int ShowTypedMessage(int messageType, const QString &message, QPoint position, unsigned beepType, TControl *anchor,
                     const TDEntryList &buttons, const QString &detailText, int defaultButton, int countdown,
                     TDEntryList *checkBoxes, std::optional<QSize> buttonSize, bool fixedFont)
{
    TFont font;
    const TMessageType type = MessageTypeOf(messageType);
    const TBitmap picture = TBitmap::FromResource(QStringLiteral(":/pictures/%1.bmp").arg(type.Picture));
    // Raised before a form exists, so there is nothing to free.
    if (picture.Empty())
        throw Exception(QStringLiteral("Resource %1 not found").arg(type.Picture));
    if (fixedFont) {
        font.SetName(QStringLiteral("Courier NEW"));
        font.SetPitch(fpFixed);
        font.SetStyle(TFontStyles());
        font.SetSize(10);
    }
    TMessageDialogParams params;
    params.Caption = type.Caption;
    params.Message = message;
    params.Font = &font;
    params.Buttons = buttons;
    params.Position = position;
    params.Colour = clBtnFace;
    params.BeepType = beepType;
    params.Anchor = anchor;
    params.Graphic = &picture;
    params.ImagePosition = 0;
    params.DetailText = detailText;
    params.DefaultButton = defaultButton;
    params.Countdown = countdown;
    return ShowMessageDialog(params, checkBoxes, buttonSize);
}

int ShowStandardMessage(int messageType, const QString &message, QPoint position, unsigned beepType, TControl *anchor,
                        const QString &detailText, int defaultButton, int countdown, TDEntryList *checkBoxes,
                        std::optional<QSize> buttonSize, bool fixedFont)
{
    return ShowTypedMessage(messageType, message, position, beepType, anchor,
                            StandardButtons(messageType, !detailText.isEmpty()), detailText, defaultButton, countdown,
                            checkBoxes, buttonSize, fixedFont);
}

int ShowErrorMessage(const QString &message, const QString &detailText, int defaultButton, int countdown,
                     bool abortAfter)
{
    const int result = ShowStandardMessage(3, message, QPoint(-1, -1), MB_ICONEXCLAMATION, nullptr, detailText,
                                           defaultButton, countdown, nullptr, std::nullopt, false);
    // By now the dialog is closed and freed; the abort replaces the return value.
    if (abortAfter)
        Abort();
    return result;
}

void InstallMessageDialogs()
{
    Application()->SetErrorDisplay([](const QString &message) { ShowErrorMessage(message); });
}
