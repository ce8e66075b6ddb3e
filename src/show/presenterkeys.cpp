// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The presenter's keys on the main window: a clicker's and a keyboard's.
#include "tifohlavni.h"

#include "tkeys.h"
#include "ttbitbtn.h"
#include "ttimage.h"
#include "ttpanel.h"

// Offers each key to presenterKey first; a key it takes is zeroed and goes no further, and the
// others reach the form's own handling. Most actions click the visible buttons or call the same
// handlers, so keys and mouse take the same path.
void TTIFoHlavni::KeyDown(int &key, TShiftState shift)
{
    if (presenterKey(key, shift))
        key = 0;
    else
        TForm::KeyDown(key, shift);
}

bool TTIFoHlavni::presenterKey(int key, TShiftState shift)
{
    // The first handler to take the key ends the search, so these come before the plain keys below
    // and also see Alt and Ctrl combinations.
    if (buzzerKey(key, shift) || phonesKey(key, shift) || gameKey(key, shift) || (CurrentPage() == TShowPage::Question && m_answerTimer->Key(key, shift))
        || answerModeKey(key, shift))
        return true;
    if (shift.testFlag(ssAlt) || shift.testFlag(ssCtrl))
        return false;
    switch (key) {
    case VK_NEXT:
    case VK_RIGHT:
    case VK_SPACE:
        // A hidden button leaves the key untaken, so the form still gets it.
        if (!IBtnOdpoved->Visible())
            return false;
        IBtnOdpoved->Click();
        return true;
    case VK_PRIOR:
    case VK_LEFT:
    case VK_BACK:
        if (!IBtnZpet->Visible())
            return false;
        IBtnZpet->Click();
        return true;
    case VK_HOME:
        PAZpet_Click(IDImLogo);
        return true;
    case 'B':
    case VK_OEM_PERIOD:
        IPanZatemneni->SetVisible(!IPanZatemneni->Visible());
        IPanZatemneni->BringToFront();
        return true;
    case VK_F11:
        SetFullScreen(!isFullScreen());
        return true;
    case VK_F12:
        return m_model->TogglePresenter();
    case VK_F5:
        // A presentation clicker's start button: the show, never out of it.
        SetFullScreen(true);
        return true;
    case VK_ESCAPE:
        if (!isFullScreen())
            return false;
        SetFullScreen(false);
        return true;
    default:
        break;
    }
    int digit = 0;
    // Both digit rows give 1 to 9, with zero left out: '3' becomes 3 and clicks Item(2).
    if (key >= '1' && key <= '9')
        digit = key - '0';
    else if (key > VK_NUMPAD0 && key <= VK_NUMPAD9)
        digit = key - VK_NUMPAD0;
    if (digit > 0 && CurrentPage() == TShowPage::Topics && TopicButtons && digit <= TopicButtons->Count()) {
        TopicButtons->Item(digit - 1)->Click();
        return true;
    }
    return false;
}
