// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "stringtable.h"

#include <QHash>

// Gives the fixed text for a button, caption or countdown by its numeric id, from a hash built on
// the first call. The texts are partly English and partly Czech, as with SYesButton and
// SDialogYes. The "%s" in SCountdownSuffix is returned unfilled.
QString LoadResString(int id)
{
    static const QHash<int, QString> table{
        {SOKButton, QStringLiteral("OK")},
        {SCancelButton, QStringLiteral("Cancel")},
        {SHelpButton, QStringLiteral("&Help")},
        {SYesButton, QStringLiteral("&Yes")},
        {SNoButton, QStringLiteral("&No")},
        {SCloseButton, QStringLiteral("&Close")},
        {SAbortButton, QStringLiteral("Abort")},
        {SRetryButton, QStringLiteral("&Retry")},
        {SIgnoreButton, QStringLiteral("&Ignore")},
        {SAllButton, QStringLiteral("&All")},
        {SDetailOpen, QStringLiteral("&Detail >>")},
        {SDetailClose, QStringLiteral("&Detail <<")},
        {SDialogOK, QStringLiteral("&OK")},
        {SDialogYes, QStringLiteral("&Ano")},
        {SDialogNo, QStringLiteral("&Ne")},
        {SCountdownSuffix, QStringLiteral(" - Zbývá: %s s")},
        {SCaptionError, QStringLiteral("Chyba")},
        {SCaptionWarning, QStringLiteral("Varování")},
        {SCaptionConfirmation, QStringLiteral("Potvrzení")},
        {SCaptionInformation, QStringLiteral("Informace")},
    };
    // An id without an entry gives an empty text and no error, so a new id needs its line in the
    // table.
    return table.value(id);
}
