// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "ttifohlasky.h"

class TTCheckBox;

// The message dialog with a check box under the message for each entry of the
// caller's list (caption, checked, and optionally enabled, each read with a
// default); every click writes the box's state back into that list at once.
class TTIFoHlaskyRozsirene : public TTIFoHlasky
{
    Q_OBJECT

public:
    TTIFoHlaskyRozsirene();
    explicit TTIFoHlaskyRozsirene(const TDValue &value);

    TTPanel *IPanCheckBoxy = nullptr;
    TDEntryList *FCheckBoxes = nullptr;

    int ExecuteWithCheckBoxes(const TMessageDialogParams &params, TDEntryList *checkBoxes);
    void PACheckBoxClick(QObject *sender);

protected:
    void AddExtraContent() override;

private:
    void buildDesign();
};
