// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

// The identifiers of the program's string table.
enum TResStringId : int {
    SOKButton = 1,
    SCancelButton,
    SHelpButton,
    SYesButton,
    SNoButton,
    SCloseButton,
    SAbortButton,
    SRetryButton,
    SIgnoreButton,
    SAllButton,
    SDetailOpen,
    SDetailClose,
    SDialogOK,
    SDialogYes,
    SDialogNo,
    SCountdownSuffix,
    SCaptionError,
    SCaptionWarning,
    SCaptionConfirmation,
    SCaptionInformation,
};

// The text of the string table under id; empty for an unknown id.
QString LoadResString(int id);
