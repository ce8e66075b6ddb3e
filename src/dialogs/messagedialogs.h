// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "entrylist.h"
#include "ttifohlasky.h"

#include <QPoint>
#include <QSize>

#include <optional>

// Message types 0 to 255 and what they give: caption, picture and standard buttons.
struct TMessageType {
    QString Caption;
    // The picture's resource name, loaded from ":/pictures/NAME.bmp".
    QString Picture;
    // "&Ano" and "&Ne" rather than "&OK".
    bool YesNo = false;
};
TMessageType MessageTypeOf(int messageType);
// The standard button list of a type; with a detail text the detail button comes last.
TDEntryList StandardButtons(int messageType, bool withDetail);

// Creates the plain dialog, or the one with check boxes when checkBoxes is
// given, runs it and frees it, also when it fails; returns its modal result.
int ShowMessageDialog(const TMessageDialogParams &params, TDEntryList *checkBoxes = nullptr,
                      std::optional<QSize> buttonSize = std::nullopt);

// The type's caption and picture at the left of the message, in the default
// font or, with fixedFont, in "Courier NEW" 10 pt.
int ShowTypedMessage(int messageType, const QString &message, QPoint position, unsigned beepType, TControl *anchor,
                     const TDEntryList &buttons, const QString &detailText, int defaultButton, int countdown,
                     TDEntryList *checkBoxes, std::optional<QSize> buttonSize, bool fixedFont);

// ShowTypedMessage with the type's standard buttons.
int ShowStandardMessage(int messageType, const QString &message, QPoint position, unsigned beepType, TControl *anchor,
                        const QString &detailText, int defaultButton, int countdown, TDEntryList *checkBoxes,
                        std::optional<QSize> buttonSize, bool fixedFont);

// An error ("Chyba") centred on the screen with the exclamation sound. With
// abortAfter it ends in the silent abort whichever button closed it.
int ShowErrorMessage(const QString &message, const QString &detailText = QString(), int defaultButton = 0,
                     int countdown = 0, bool abortAfter = false);

// Makes the message dialog the application's display for errors that reach
// the event loop.
void InstallMessageDialogs();

// The beep type of the exclamation sound.
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
