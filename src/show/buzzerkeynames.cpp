// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "buzzerkeynames.h"

#include "tkeys.h"

namespace {

// Digits of the main row and of the numeric pad count alike here, so ShowKeyUse gives both the
// same answer, while KeyName still tells them apart: '3' is "3", VK_NUMPAD0 + 3 is "Num 3".
bool isDigit(int key)
{
    return (key >= '0' && key <= '9') || (key >= VK_NUMPAD0 && key <= VK_NUMPAD9);
}

bool isFunctionKey(int key)
{
    // The upper bound is exclusive: VK_F1 + 23, named F24, is the last code that passes.
    return key >= VK_F1 && key < VK_F1 + 24;
}

} // namespace

QString KeyName(int key)
{
    // These key codes equal the character codes, so the code becomes the name directly. Only
    // capitals match; a small letter's code goes on to the tests below.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return QString(QChar(key));
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return QStringLiteral("Num %1").arg(key - VK_NUMPAD0);
    // Counted from 1: VK_F1 + 4 gives 4 + 1, so "F5".
    if (isFunctionKey(key))
        return QStringLiteral("F%1").arg(key - VK_F1 + 1);
    switch (key) {
    case VK_BACK: return QStringLiteral("Backspace");
    case VK_TAB: return QStringLiteral("Tab");
    case VK_RETURN: return QStringLiteral("Enter");
    case VK_SHIFT: return QStringLiteral("Shift");
    case VK_CONTROL: return QStringLiteral("Ctrl");
    case VK_MENU: return QStringLiteral("Alt");
    case VK_ESCAPE: return QStringLiteral("Esc");
    case VK_SPACE: return QStringLiteral("Mezerník");
    case VK_PRIOR: return QStringLiteral("Page Up");
    case VK_NEXT: return QStringLiteral("Page Down");
    case VK_END: return QStringLiteral("End");
    case VK_HOME: return QStringLiteral("Home");
    case VK_LEFT: return QStringLiteral("šipka vlevo");
    case VK_UP: return QStringLiteral("šipka nahoru");
    case VK_RIGHT: return QStringLiteral("šipka vpravo");
    case VK_DOWN: return QStringLiteral("šipka dolů");
    case VK_INSERT: return QStringLiteral("Insert");
    case VK_DELETE: return QStringLiteral("Delete");
    case VK_OEM_PERIOD: return QStringLiteral("tečka");
    // An unlisted key shows its number, so the name is never empty.
    default: return QStringLiteral("kód %1").arg(key);
    }
}

// An empty result is what BuzzerKeyRefusal takes as a free key, so a key the show starts to use
// needs a case here or it will be accepted as a buzzer. Each text is a verb phrase that ends the
// refusal's sentence.
QString ShowKeyUse(int key)
{
    if (isDigit(key))
        return QStringLiteral("vybírá téma a dává týmu body");
    // Every branch returns, so function keys without a use of their own are refused too.
    if (isFunctionKey(key)) {
        switch (key) {
        case VK_F5: return QStringLiteral("spouští promítání na celou obrazovku");
        case VK_F11: return QStringLiteral("přepíná celou obrazovku");
        case VK_F12: return QStringLiteral("otevírá obrazovku moderátora");
        default: return QStringLiteral("klávesy F jsou vyhrazené ovládání pořadu");
        }
    }
    switch (key) {
    case 'B':
    case VK_OEM_PERIOD: return QStringLiteral("zatemňuje obrazovku");
    case 'H': return QStringLiteral("přepíná, jak týmy odpovídají");
    case 'M': return QStringLiteral("ukazuje připojení telefonů");
    case 'P': return QStringLiteral("ukazuje pořadí týmů");
    case 'R': return QStringLiteral("znovu spouští bzučáky");
    case 'T': return QStringLiteral("zastavuje a spouští odpočet");
    case 'V': return QStringLiteral("ukazuje čísla hry");
    case 'Z': return QStringLiteral("ukazuje zkoušku bzučáků");
    case VK_RETURN: return QStringLiteral("stiskne vybrané tlačítko");
    case VK_SPACE:
    case VK_NEXT:
    case VK_RIGHT: return QStringLiteral("ukazuje odpověď jako „?“");
    case VK_BACK:
    case VK_PRIOR:
    case VK_LEFT: return QStringLiteral("vrací jako „zpět“");
    case VK_UP:
    case VK_DOWN:
    case VK_TAB: return QStringLiteral("přechází mezi tlačítky");
    case VK_HOME: return QStringLiteral("vrací na seznam témat");
    case VK_ESCAPE: return QStringLiteral("ukončuje celou obrazovku");
    case VK_DELETE: return QStringLiteral("maže bzučáky týmu");
    case VK_SHIFT: return QStringLiteral("s číslicí bere týmu body");
    // Y and N have no case of their own and stay free as buzzers, since Ctrl itself is reserved; Z
    // is taken by its own case.
    case VK_CONTROL: return QStringLiteral("s Z, Y a N vrací kroky a začíná novou hru");
    case VK_MENU: return QStringLiteral("ovládá okno");
    default: return QString();
    }
}

QString BuzzerKeyRefusal(int key)
{
    const QString use = ShowKeyUse(key);
    // Both texts go in with one arg() call, so nothing inside the key's name can be mistaken for
    // the second placeholder.
    return use.isEmpty() ? QString() : QStringLiteral("Klávesu %1 nelze použít jako bzučák: %2.").arg(KeyName(key), use);
}

QString BuzzerName(const TBuzzer &buzzer, int controller)
{
    // KeyCode is read only for a key; any other kind is named by ButtonIndex, and controller
    // matters only there.
    if (buzzer.Kind == TBuzzer::Key)
        return QStringLiteral("klávesa %1").arg(KeyName(buzzer.KeyCode));
    // ButtonIndex counts from 0, so index 2 reads "tlačítko 3".
    const QString button = QStringLiteral("tlačítko %1").arg(buzzer.ButtonIndex + 1);
    return controller > 0 ? QStringLiteral("ovladač %1, %2").arg(controller).arg(button)
                          : QStringLiteral("odpojený ovladač, %1").arg(button);
}
