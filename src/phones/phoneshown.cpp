// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "phoneshown.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// These words are the protocol with the phone's page, so changing one here means changing it there
// too.
QString screenName(TPhoneScreen screen)
{
    // Without a default, a compiler can warn when a new screen has no name here.
    switch (screen) {
    case TPhoneScreen::Waiting:
        return QStringLiteral("ceka");
    case TPhoneScreen::ChooseTeam:
        return QStringLiteral("vyber");
    case TPhoneScreen::Ready:
        return QStringLiteral("pripraveno");
    case TPhoneScreen::First:
        return QStringLiteral("prvni");
    case TPhoneScreen::Beaten:
        return QStringLiteral("druzi");
    case TPhoneScreen::AnsweredOnce:
        return QStringLiteral("odpovidal");
    case TPhoneScreen::Answers:
        return QStringLiteral("odpovedi");
    case TPhoneScreen::Answered:
        return QStringLiteral("odpovezeno");
    case TPhoneScreen::AnswersShut:
        return QStringLiteral("uzavreno");
    case TPhoneScreen::Result:
        return QStringLiteral("vysledek");
    case TPhoneScreen::Wager:
        return QStringLiteral("sazka");
    case TPhoneScreen::Wagered:
        return QStringLiteral("vsazeno");
    case TPhoneScreen::Ended:
        return QStringLiteral("konec");
    }
    // Reached only by a value outside the enumerators, which is then shown as waiting.
    return QStringLiteral("ceka");
}

QString capped(const QString &text)
{
    // The ellipsis counts towards the limit: 2001 characters become 1999 and "…", 2000 in all,
    // while a text of exactly 2000 stays whole.
    return text.size() > MaxPhonePageText ? text.left(MaxPhonePageText - 1) + QChar(0x2026) : text;
}

// The order of the list is kept, because the chosen and the right answer are sent as places in it.
// Texts are capped, colours go out as they are.
QJsonArray markersJson(const QList<TPhoneMarker> &markers)
{
    QJsonArray array;
    for (const TPhoneMarker &marker : markers) {
        array.append(QJsonObject{{QStringLiteral("z"), capped(marker.Caption)},
                                 {QStringLiteral("text"), capped(marker.Text)},
                                 {QStringLiteral("barva"), marker.Colour},
                                 {QStringLiteral("pismo"), marker.TextColour}});
    }
    return array;
}

} // namespace

QByteArray EncodePhonePage(const TPhonePage &page)
{
    QJsonObject message{{QStringLiteral("t"), QStringLiteral("stranka")}};
    // A hidden page sends its kind of message alone, whatever the other fields still hold, so
    // nothing left in them reaches a phone.
    if (page.Shown) {
        message.insert(QStringLiteral("druh"), page.Kind);
        message.insert(QStringLiteral("cislo"), capped(page.Number));
        message.insert(QStringLiteral("text"), capped(page.Text));
        if (!page.Answers.isEmpty())
            message.insert(QStringLiteral("odpovedi"), markersJson(page.Answers));
        // Tests whether there is a value, not what it is: place 0, the first answer, must be sent
        // too.
        if (page.Right)
            message.insert(QStringLiteral("spravna"), *page.Right);
        if (!page.Justification.isEmpty())
            message.insert(QStringLiteral("zduvodneni"), capped(page.Justification));
        if (page.Picture > 0)
            message.insert(QStringLiteral("obrazek"), page.Picture);
    }
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

// Sends the screen's name with only the fields that screen draws, so a field filled in for another
// screen stays behind.
QByteArray EncodePhoneShown(const TPhoneShown &shown)
{
    QJsonObject message{{QStringLiteral("t"), QStringLiteral("stav")}, {QStringLiteral("stav"), screenName(shown.Screen)}};
    switch (shown.Screen) {
    case TPhoneScreen::Answers:
    case TPhoneScreen::Answered:
    case TPhoneScreen::AnswersShut:
    // The four screens share one form. A set `Right` is sent on any of them, not just on Result,
    // so whoever fills in TPhoneShown must leave it empty until the reveal.
    case TPhoneScreen::Result: {
        message.insert(QStringLiteral("znacky"), markersJson(shown.Markers));
        if (shown.Chosen)
            message.insert(QStringLiteral("volba"), *shown.Chosen);
        if (shown.Right)
            message.insert(QStringLiteral("spravna"), *shown.Right);
        break;
    }
    case TPhoneScreen::Wager:
        // Without a known maximum the phone is told 0, so "do" is there whenever a wager can be
        // typed.
        message.insert(QStringLiteral("do"), shown.Highest.value_or(0));
        break;
    case TPhoneScreen::Wagered:
        message.insert(QStringLiteral("sazka"), shown.Wager);
        // Until the wagers close, the team may change its wager.
        if (shown.WagerOpen) {
            // Once the wagers are closed, "otevreno" is left out rather than sent as false, and so
            // is "do".
            message.insert(QStringLiteral("otevreno"), true);
            message.insert(QStringLiteral("do"), shown.Highest.value_or(0));
        }
        break;
    case TPhoneScreen::Beaten:
        message.insert(QStringLiteral("prvni"), shown.Winner);
        // A gap of 0 ms is still sent; only an unknown gap is left out.
        if (shown.GapMs)
            message.insert(QStringLiteral("odstup"), *shown.GapMs);
        break;
    // The other screens need nothing but their name. A new screen with data of its own needs a
    // case above, or its fields are silently dropped.
    default:
        break;
    }
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}
