// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "phoneshown.h"

#include <QTest>

// The state messages as the phone's page reads them: their names and fields
// are the page's contract, so each is pinned here byte for byte.
class TstPhoneShown : public QObject
{
    Q_OBJECT

private slots:
    void encoded_data();
    void encoded();
};

namespace {

// Builds a fresh value with nothing but the screen set, so fields filled for an earlier group of
// rows, such as Markers or Wager, do not reach the next group.
TPhoneShown onScreen(TPhoneScreen screen)
{
    TPhoneShown shown;
    shown.Screen = screen;
    return shown;
}

} // namespace

void TstPhoneShown::encoded_data()
{
    QTest::addColumn<TPhoneShown>("shown");
    QTest::addColumn<QByteArray>("message");

    // The second text holds tags and quotes: the expected JSON escapes the quotes and leaves the
    // tags as they are.
    const QList<TPhoneMarker> markers{{QStringLiteral("A"), QStringLiteral("Labe"), QStringLiteral("#ffd700"), QStringLiteral("#000000")},
                                      {QStringLiteral("B"), QStringLiteral("<b>\"Vltava\"</b>"), QStringLiteral("#1e90ff"),
                                       QStringLiteral("#ffffff")}};
    // Written compactly with the keys in alphabetical order, which the comparison of bytes depends
    // on.
    const QByteArray markersJson = R"("znacky":[{"barva":"#ffd700","pismo":"#000000","text":"Labe","z":"A"},)"
                                   R"({"barva":"#1e90ff","pismo":"#ffffff","text":"<b>\"Vltava\"</b>","z":"B"}])";

    // One value is changed from row to row. Each row keeps a copy of it as it stands at that
    // point, so the order of these statements matters.
    TPhoneShown shown;
    QTest::newRow("waiting: the screen alone") << shown << QByteArray(R"({"stav":"ceka","t":"stav"})");
    shown.Screen = TPhoneScreen::Ready;
    // Markers and Winner are set although this screen sends neither. The expected message still
    // holds nothing but the screen and the kind.
    shown.Markers = markers;
    shown.Winner = QStringLiteral("Modří");
    QTest::newRow("armed: what other screens carry is left out") << shown << QByteArray(R"({"stav":"pripraveno","t":"stav"})");

    shown = onScreen(TPhoneScreen::Answers);
    shown.Markers = markers;
    QTest::newRow("answers to choose from, the quiz's text as text")
        << shown << QByteArray(R"({"stav":"odpovedi","t":"stav",)" + markersJson + "}");
    // Markers stay from the row before. Right is 0, the first marker, and must be sent as 0 and
    // not be taken for a missing value.
    shown.Screen = TPhoneScreen::Result;
    shown.Chosen = 1;
    shown.Right = 0;
    QTest::newRow("the reveal with this phone's choice")
        << shown << QByteArray(R"({"spravna":0,"stav":"vysledek","t":"stav","volba":1,)" + markersJson + "}");

    shown = onScreen(TPhoneScreen::Wager);
    shown.Highest = 300;
    QTest::newRow("a wager to type, up to the team's score") << shown << QByteArray(R"({"do":300,"stav":"sazka","t":"stav"})");
    // Highest is still 300 here. It goes out as "do" while the wagers are open and is left out
    // once they close, together with "otevreno".
    shown.Screen = TPhoneScreen::Wagered;
    shown.Wager = 100;
    shown.WagerOpen = true;
    QTest::newRow("wagered while the wagers are open: it may change")
        << shown << QByteArray(R"({"do":300,"otevreno":true,"sazka":100,"stav":"vsazeno","t":"stav"})");
    shown.WagerOpen = false;
    QTest::newRow("wagered once they closed") << shown << QByteArray(R"({"sazka":100,"stav":"vsazeno","t":"stav"})");

    shown = onScreen(TPhoneScreen::Beaten);
    shown.Winner = QStringLiteral("Modří");
    QTest::newRow("another team first, this one never pressed")
        << shown << QByteArray(R"({"prvni":"Modří","stav":"druzi","t":"stav"})");
    // Until now the gap was unset and its key missing from the message. Once set, the key appears
    // beside the winner's name.
    shown.GapMs = 35;
    QTest::newRow("another team first, this one 35 ms later")
        << shown << QByteArray(R"({"odstup":35,"prvni":"Modří","stav":"druzi","t":"stav"})");

    QTest::newRow("the phones turned off") << onScreen(TPhoneScreen::Ended) << QByteArray(R"({"stav":"konec","t":"stav"})");
}

void TstPhoneShown::encoded()
{
    QFETCH(TPhoneShown, shown);
    QFETCH(QByteArray, message);
    // Compares whole byte arrays, so a reordered key, an added space or an extra field fails the
    // row.
    QCOMPARE(EncodePhoneShown(shown), message);
}

QTEST_APPLESS_MAIN(TstPhoneShown)
#include "tst_phoneshown.moc"
