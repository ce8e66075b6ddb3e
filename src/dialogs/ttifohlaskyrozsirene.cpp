// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttifohlaskyrozsirene.h"

#include "ttcheckbox.h"
#include "ttpanel.h"

// Puts a column of check boxes under the message and keeps the caller's list in step with them.
// ExecuteWithCheckBoxes stores the list's pointer before the run, because the layout step
// AddExtraContent reads it to make the boxes. Each box carries its entry's index in its tag, by
// which PACheckBoxClick finds the entry to change. The list must therefore outlive the dialog's
// run and keep its order.
TTIFoHlaskyRozsirene::TTIFoHlaskyRozsirene()
{
    buildDesign();
}

TTIFoHlaskyRozsirene::TTIFoHlaskyRozsirene(const TDValue &value)
    : TTIFoHlasky(value)
{
    buildDesign();
}

void TTIFoHlaskyRozsirene::buildDesign()
{
    IPanCheckBoxy = TTPanel::Plain(IPanHlavni, QStringLiteral("IPanCheckBoxy"));
    IPanCheckBoxy->SetHeight(0);
    IPanCheckBoxy->SetAlign(alBottom);
}

int TTIFoHlaskyRozsirene::ExecuteWithCheckBoxes(const TMessageDialogParams &params, TDEntryList *checkBoxes)
{
    FCheckBoxes = checkBoxes;
    return Execute(params);
}

void TTIFoHlaskyRozsirene::AddExtraContent()
{
    TTIFoHlasky::AddExtraContent();
    IPanCheckBoxy->SetHeight(0);
    if (!FCheckBoxes || !*FCheckBoxes)
        return;
    const QList<TDEntry> &entries = **FCheckBoxes;
    int boxHeight = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const TDEntry &entry = entries.at(i);
        auto *box = new TTCheckBox(IPanCheckBoxy);
        box->SetCaption(ReadTextOr(EntryValue(entry, 0), QString()));
        box->SetChecked(ReadFlagOr(EntryValue(entry, 1), false));
        if (entry.size() > 2)
            box->SetEnabled(ReadFlagOr(entry.at(2), true));
        boxHeight = Scaled(box->Height());
        box->SetBounds(Scaled(10), i * (boxHeight + Scaled(3)) + Scaled(5), IPanCheckBoxy->Width(), boxHeight);
        box->SetTag(i);
        // Attached after the state is set, so that making the boxes writes nothing back.
        box->OnClick = [this](QObject *sender) { PACheckBoxClick(sender); };
    }
    // Three boxes 17 high at scale 1 need 3 * 20 + 5 = 65. Panel and window grow by the same
    // amount, so the button row keeps its height.
    const int extra = int(entries.size()) * (boxHeight + Scaled(3)) + Scaled(5);
    IPanHlavni->SetHeight(IPanHlavni->Height() + extra);
    IPanCheckBoxy->SetHeight(extra);
    SetClientHeight(ClientHeight() + extra);
}

void TTIFoHlaskyRozsirene::PACheckBoxClick(QObject *sender)
{
    auto *box = qobject_cast<TTCheckBox *>(sender);
    if (!box || !FCheckBoxes || !*FCheckBoxes)
        return;
    const int index = int(box->Tag());
    if (index < 0 || index >= (*FCheckBoxes)->size())
        return;
    TDEntry &entry = (**FCheckBoxes)[index];
    // An entry may hold just a caption; nulls fill it up to the checked slot.
    if (entry.size() < 2)
        entry.resize(2, TDValue(TDNull{}));
    entry[1] = box->Checked();
}
