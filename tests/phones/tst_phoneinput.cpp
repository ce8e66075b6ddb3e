// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "httprequesthead.h"
#include "phonemessage.h"
#include "phonesecrets.h"
#include "publicaddress.h"
#include "qrmatrix.h"
#include "servedaddresses.h"
#include "tattemptlimiter.h"
#include "tframescanner.h"
#include "websocketframe.h"

#include <QSet>
#include <QTest>

// What arrives from a phone, and what a phone is given to type or scan.
class TstPhoneInput : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so the two names have to change together.
    void messages_data();
    void messages();
    void requestHeads_data();
    void requestHeads();
    void requestHeadEnds();
    void secrets();
    void attemptsAreLimitedPerAddress();
    void servedAddressesPrivateFirst();
    void qrCodeOfTheAddress();
    void framesWithoutAMask_data();
    void framesWithoutAMask();
    void publicAddresses_data();
    void publicAddresses();
    void forwardedPeers_data();
    void forwardedPeers();
};

// Messages are written as the JSON a phone sends and compared as a short text made from the parsed
// result. Most rows sit at a limit or give a field the wrong type, so each refusal has a single
// cause.
void TstPhoneInput::messages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("parsed"); // empty: refused

    // The text is token, code and phone key joined by slashes, so a missing part leaves its slash:
    // a token alone ends in "//".
    QTest::newRow("hello with a token") << R"({"t":"ahoj","token":"abc_-1"})" << "ahoj abc_-1//";
    QTest::newRow("hello with a code and a key") << R"({"t":"ahoj","kod":"AB3","telefon":"k"})" << "ahoj /AB3/k";
    QTest::newRow("hello with neither") << R"({"t":"ahoj","telefon":"k"})" << "";
    QTest::newRow("hello with a token that is a number") << R"({"t":"ahoj","token":5})" << "";
    QTest::newRow("hello with a token of spaces") << R"({"t":"ahoj","token":"a b"})" << "";
    QTest::newRow("hello with a token too long") << QString(R"({"t":"ahoj","token":"%1"})").arg(QString(65, u'a')) << "";
    // Teams are counted from zero, so 7 is the eighth and the highest taken; the next row, 8, is
    // refused.
    QTest::newRow("team") << R"({"t":"tym","tym":7})" << "tym 7";
    QTest::newRow("team past the eighth") << R"({"t":"tym","tym":8})" << "";
    QTest::newRow("team as a fraction") << R"({"t":"tym","tym":0.5})" << "";
    QTest::newRow("team as a string") << R"({"t":"tym","tym":"1"})" << "";
    // A time in milliseconds with a fraction. A double holds 1765000000123.25 exactly, so the
    // quarter must come through unrounded.
    QTest::newRow("timing answer") << R"({"t":"cas","n":3,"c":1765000000123.25})" << "cas 3 1765000000123.25";
    QTest::newRow("timing answer without a number") << R"({"t":"cas","c":1})" << "";
    // The phone's time is a reading of its own clock, not a count from zero here, so a negative
    // one is accepted.
    QTest::newRow("press") << R"({"t":"vim","c":-5})" << "vim -5";
    // 1e999 is valid JSON syntax but past the largest double, about 1.8e308; it must not come
    // through as infinity.
    QTest::newRow("press with a time too big for a number") << R"({"t":"vim","c":1e999})" << "";
    // Answers run from 0 to 3; the rows after this one step over either end.
    QTest::newRow("answer") << R"({"t":"odp","o":3})" << "odp 3";
    QTest::newRow("answer past the fourth") << R"({"t":"odp","o":4})" << "";
    QTest::newRow("answer below the first") << R"({"t":"odp","o":-1})" << "";
    QTest::newRow("answer as a letter") << R"({"t":"odp","o":"B"})" << "";
    // The blank inside stays: the parser passes the wager on as typed and leaves reading the
    // amount to the rules of wagering.
    QTest::newRow("wager as typed") << R"({"t":"sazka","s":"1 500"})" << "sazka 1 500";
    QTest::newRow("wager as a number is not what the page sends") << R"({"t":"sazka","s":1500})" << "";
    QTest::newRow("wager too long") << QString(R"({"t":"sazka","s":"%1"})").arg(QString(33, u'9')) << "";
    QTest::newRow("a player's name, its blanks trimmed") << R"({"t":"jmeno","jmeno":"  Jana Nováková "})" << "jmeno [Jana Nováková]";
    // A name of blanks is accepted and becomes empty, which differs from a refusal: the expected
    // text is "jmeno []", not nothing.
    QTest::newRow("no name") << R"({"t":"jmeno","jmeno":"   "})" << "jmeno []";
    // 23 letters and one emoji make 24 characters but 25 UTF-16 units, as the emoji takes two. The
    // row passes only if characters are counted, not QString's length.
    QTest::newRow("a name of 24 letters, one outside the BMP")
        << QString(R"({"t":"jmeno","jmeno":"%1😀"})").arg(QString(23, u'ž')) << QString("jmeno [%1😀]").arg(QString(23, u'ž'));
    QTest::newRow("a name of 25 letters") << QString(R"({"t":"jmeno","jmeno":"%1"})").arg(QString(25, u'a')) << "";
    // In a raw string the backslash and n stay two characters, so this is JSON's own escape and
    // the line break appears only once the JSON is parsed.
    QTest::newRow("a name with a line break") << R"({"t":"jmeno","jmeno":"Jana\nPetr"})" << "";
    QTest::newRow("a name with a control character") << R"({"t":"jmeno","jmeno":"Ja\u0007na"})" << "";
    // U+202E reverses the direction of the text after it, so a name holding it could garble
    // whatever is written beside it.
    QTest::newRow("a name that turns the text round") << R"({"t":"jmeno","jmeno":"Jana\u202e"})" << "";
    QTest::newRow("a name as a number") << R"({"t":"jmeno","jmeno":7})" << "";
    QTest::newRow("unknown kind") << R"({"t":"body","c":1})" << "";
    QTest::newRow("no kind") << R"({"c":1})" << "";
    QTest::newRow("an array") << R"([1])" << "";
    QTest::newRow("broken") << R"({"t":"vim",)" << "";
    // 520 letters of two bytes each are 1040 bytes in UTF-8, over 1024, though the text has far
    // fewer than 1024 characters. The limit is thus on bytes.
    QTest::newRow("over 1 KiB of Czech letters")
        << QString(R"({"t":"vim","c":1,"x":"%1"})").arg(QString(520, u'č')) << "";
}

void TstPhoneInput::messages()
{
    QFETCH(QString, text);
    QFETCH(QString, parsed);
    const std::optional<TPhoneMessage> message = ParsePhoneMessage(text);
    // Stays empty when the message was refused, which is what the rows for refusals expect.
    QString got;
    if (message) {
        // The variant is tried kind by kind. A kind added to the parser needs a branch here, or
        // its messages would give an empty text and pass for refused.
        if (const auto *hello = std::get_if<TPhoneHello>(&*message))
            got = QStringLiteral("ahoj %1/%2/%3").arg(QString::fromLatin1(hello->Token), QString::fromLatin1(hello->Code),
                                                      QString::fromLatin1(hello->Phone));
        else if (const auto *team = std::get_if<TPhoneTeamChoice>(&*message))
            got = QStringLiteral("tym %1").arg(team->Team);
        else if (const auto *reply = std::get_if<TPhoneClockReply>(&*message))
            got = QStringLiteral("cas %1 %2").arg(reply->Exchange).arg(reply->PhoneMs, 0, 'f', 2);
        else if (const auto *buzz = std::get_if<TPhoneBuzz>(&*message))
            got = QStringLiteral("vim %1").arg(buzz->PhoneMs);
        else if (const auto *answer = std::get_if<TPhoneAnswer>(&*message))
            got = QStringLiteral("odp %1").arg(answer->Answer);
        else if (const auto *wager = std::get_if<TPhoneWager>(&*message))
            got = QStringLiteral("sazka ") + wager->Typed;
        else if (const auto *name = std::get_if<TPhonePlayerName>(&*message))
            got = QStringLiteral("jmeno [%1]").arg(name->Name);
    }
    QCOMPARE(got, parsed);
}

void TstPhoneInput::requestHeads_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("parsed"); // method path host; empty: refused

    // The query is cut off: the target "/?a=b" gives the path "/".
    QTest::newRow("a browser's") << QByteArray("GET /?a=b HTTP/1.1\r\nHost: 10.0.0.2:8642\r\nUser-Agent: x\r\n\r\n")
                                 << QByteArray("GET / 10.0.0.2:8642");
    // Names are matched without regard to case and the blanks around the value are trimmed, so
    // "HOST:  a:1 " is found as host "a:1".
    QTest::newRow("header names in any case") << QByteArray("GET /ws HTTP/1.1\r\nHOST:  a:1 \r\n\r\n")
                                              << QByteArray("GET /ws a:1");
    QTest::newRow("bare line feeds") << QByteArray("GET / HTTP/1.1\nHost: a\n\n") << QByteArray("GET / a");
    QTest::newRow("an absolute target") << QByteArray("GET http://a/ HTTP/1.1\r\nHost: a\r\n\r\n") << QByteArray();
    QTest::newRow("HTTP/1.0") << QByteArray("GET / HTTP/1.0\r\n\r\n") << QByteArray();
    QTest::newRow("two spaces") << QByteArray("GET  / HTTP/1.1\r\n\r\n") << QByteArray();
    QTest::newRow("a header without a colon") << QByteArray("GET / HTTP/1.1\r\nHost a\r\n\r\n") << QByteArray();
    // "Host" and "host" are one header, so this is a repeat and the head is refused, with neither
    // value chosen.
    QTest::newRow("a host sent twice") << QByteArray("GET / HTTP/1.1\r\nHost: a\r\nhost: b\r\n\r\n") << QByteArray();
    QTest::newRow("a control character") << QByteArray("GET / HTTP/1.1\r\nHost: a\x01\r\n\r\n") << QByteArray();
    // A length of 0 is refused too: it is the header that is not accepted, whatever size it
    // announces.
    QTest::newRow("a body's length") << QByteArray("GET / HTTP/1.1\r\nContent-Length: 0\r\n\r\n") << QByteArray();
    QTest::newRow("chunked") << QByteArray("GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n") << QByteArray();
    // The header's value alone has the permitted number of bytes, so the rest of the head puts it
    // over.
    QTest::newRow("too long") << "GET / HTTP/1.1\r\nX: " + QByteArray(MaxRequestHeadBytes, 'a') + "\r\n\r\n" << QByteArray();
}

void TstPhoneInput::requestHeads()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, parsed);
    const std::optional<THttpRequestHead> request = ParseRequestHead(head);
    // Method, path and host joined by blanks; a refused head gives empty bytes. Host is asked for
    // in lower case, though the rows write it in several ways.
    QCOMPARE(request ? request->Method + ' ' + request->Path + ' ' + request->Header("host") : QByteArray(), parsed);
}

void TstPhoneInput::requestHeadEnds()
{
    // The count runs past the blank line: 14 and 2 bytes for the first line, 7 for the host, 4 for
    // the two line ends, 27 in all. "more" starts there and is not part of the head.
    QCOMPARE(RequestHeadEnd("GET / HTTP/1.1\r\nHost: a\r\n\r\nmore"), 27);
    // The blank line has not come yet, so there is no end; a caller reading from the network has
    // to wait for more.
    QCOMPARE(RequestHeadEnd("GET / HTTP/1.1\r\nHost: a\r\n"), std::nullopt);
}

void TstPhoneInput::secrets()
{
    QSet<QByteArray> tokens;
    // A set drops repeats, so 100 entries mean that no two tokens were the same.
    for (int i = 0; i < 100; ++i)
        tokens.insert(NewSecret(16));
    QCOMPARE(tokens.size(), 100);
    const QByteArray token = *tokens.cbegin();
    // Base64 carries 6 bits a character, so 16 bytes need 22 characters without padding.
    QCOMPARE(token.size(), 22); // 128 bits
    // With AbortOnBase64DecodingErrors a character outside the URL alphabet gives an empty result,
    // so the size also proves the token fits in an address unescaped.
    QVERIFY(QByteArray::fromBase64(token, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors).size() == 16);

    const QByteArray code = NewRoomCode();
    QCOMPARE(code.size(), 6);
    // The alphabet leaves out I, L, O, 0 and 1, which are easily mistaken for one another when a
    // code is read off a screen.
    for (const char c : code)
        QVERIFY2(QByteArray("ABCDEFGHJKMNPQRSTUVWXYZ23456789").contains(c), code.constData());
    // What a person types is brought to the code's own form: letters raised, the dash and the
    // blank dropped.
    QCOMPARE(NormalisedRoomCode("ab3-x y9"), QByteArray("AB3XY9"));

    QVERIFY(SameSecret(token, token));
    // A beginning of the secret is not enough, and neither is the secret with something after it.
    QVERIFY(!SameSecret(token.left(21), token));
    QVERIFY(!SameSecret(token + 'a', token));
    // Two empty values do not match, so a secret that was never set cannot be met by sending
    // nothing.
    QVERIFY(!SameSecret(QByteArray(), QByteArray()));
}

void TstPhoneInput::attemptsAreLimitedPerAddress()
{
    // The limiter is told the time with each call, so the test moves through a whole period
    // without waiting.
    TAttemptLimiter limiter;
    const QString guesser = QStringLiteral("192.168.1.20");
    const QString player = QStringLiteral("192.168.1.21");
    constexpr qint64 second = 1'000'000'000;
    // One failure a second from time 0, each allowed beforehand. When the loop ends, the address
    // has used up exactly its permitted number.
    for (int i = 0; i < TAttemptLimiter::Failures; ++i) {
        QVERIFY(limiter.Allowed(guesser, i * second));
        limiter.Count(guesser, i * second);
    }
    QVERIFY(!limiter.Allowed(guesser, 10 * second));
    // Another address at the same moment is still let in: failures are counted for each address
    // apart.
    QVERIFY(limiter.Allowed(player, 10 * second));
    // A period after the first failure, one more try.
    QVERIFY(!limiter.Allowed(guesser, TAttemptLimiter::PeriodNs - 1));
    // Half a second past the period the failure at time 0 has expired, while the one at 1 s has
    // not, so a single place is free again.
    QVERIFY(limiter.Allowed(guesser, TAttemptLimiter::PeriodNs + second / 2));

    // A flood of addresses does not push out the one held back.
    TAttemptLimiter flooded;
    for (int i = 0; i < TAttemptLimiter::Failures; ++i)
        flooded.Count(guesser, i * second);
    for (quint32 i = 0; i < TAttemptLimiter::Addresses + 10; ++i)
        flooded.Count(QHostAddress(0x0a000000 + i).toString(), 5 * second);
    QVERIFY(!flooded.Allowed(guesser, 6 * second));
    // This address has never failed, yet it is refused: with the table full of fresh failures, a
    // newcomer is held back rather than given the place of an address already counted.
    QVERIFY(!flooded.Allowed(player, 6 * second));
    // The flood's failures were at 5 s, so a period after 6 s they have all expired and there is
    // room again.
    QVERIFY(flooded.Allowed(player, 6 * second + TAttemptLimiter::PeriodNs));
}

void TstPhoneInput::servedAddressesPrivateFirst()
{
    const auto addresses = [](const QStringList &texts) {
        QList<QHostAddress> list;
        for (const QString &text : texts)
            list.append(QHostAddress(text));
        return list;
    };
    QCOMPARE(OrderedServedAddresses(addresses({"147.32.1.5", "127.0.0.1", "fe80::1", "192.168.137.1", "147.32.1.5",
                                               "172.20.0.3", "172.32.0.1", "10.1.2.3"})),
             addresses({"192.168.137.1", "172.20.0.3", "10.1.2.3", "147.32.1.5", "172.32.0.1"}));
    // These come from the machine running the test, so just their kind can be checked; with no
    // network the list is empty and the loop passes.
    for (const QHostAddress &address : ServedAddresses())
        QVERIFY(!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol);
}

void TstPhoneInput::qrCodeOfTheAddress()
{
    const TQrMatrix matrix = QrMatrix(QStringLiteral("http://192.168.137.1:8642/#AAAAAAAAAAAAAAAAAAAAAA"));
    // A QR code of version v is 4v + 17 modules wide, so the smallest is 21 and the width less 17
    // divides by 4.
    QVERIFY(matrix.Size >= 21 && (matrix.Size - 17) % 4 == 0);
    // The finder pattern's corner and the quiet gap beside it.
    QVERIFY(matrix.At(0, 0) && matrix.At(6, 6) && !matrix.At(7, 7));
    // Even the largest QR code holds under 3000 bytes, so 8000 letters cannot fit. The result is
    // an empty matrix for the caller to check.
    QVERIFY(QrMatrix(QString(8000, u'a')).IsEmpty());
}

void TstPhoneInput::framesWithoutAMask_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("frames"); // read whole before the fault, or in all
    QTest::addColumn<bool>("fault");

    const QByteArray hello = R"({"t":"ahoj","kod":"AAAAAA"})";
    QTest::newRow("a masked text frame") << WebSocketFrame(TextFrame, hello) << 1 << false;
    // Lengths over 125 take a 16-bit field and those over 65,535 a 64-bit one, so 300 and 70,000
    // reach both longer forms of the head. The ping is counted too, which makes three frames.
    QTest::newRow("masked frames of 16- and 64-bit lengths, a ping between")
        << WebSocketFrame(TextFrame, QByteArray(300, 'a')) + WebSocketFrame(PingFrame, "x")
               + WebSocketFrame(TextFrame, QByteArray(70'000, 'b'))
        << 3 << false;
    QTest::newRow("an unmasked text frame") << WebSocketFrame(TextFrame, hello, false) << 0 << true;
    // The masked frame before the fault still counts, so the expected number is 1 and not 0.
    // Control frames need a mask as much as text does.
    QTest::newRow("an unmasked ping after a masked frame")
        << WebSocketFrame(TextFrame, hello) + WebSocketFrame(PingFrame, "x", false) << 1 << true;
    // The payload is itself the bytes of an unmasked frame. The scanner must pass over it by the
    // length in the head; looking for heads inside would report a fault.
    QTest::newRow("a payload that looks like an unmasked head is only counted past")
        << WebSocketFrame(TextFrame, WebSocketFrame(TextFrame, hello, false)) << 1 << false;
}

// Fed whole, then a byte at a time, as the network may hand it over.
void TstPhoneInput::framesWithoutAMask()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, frames);
    QFETCH(bool, fault);
    TFrameScanner whole;
    // Feed returns the fault's text, empty while there is none.
    QCOMPARE(whole.Feed(stream.constData(), stream.size()).isEmpty(), !fault);
    QCOMPARE(whole.Frames(), frames);
    // A second scanner gets single bytes, so every head is split at every possible place. It must
    // carry its state between calls and end with the same fault and count as the first.
    TFrameScanner pieces;
    for (qsizetype i = 0; i < stream.size(); ++i)
        pieces.Feed(stream.constData() + i, 1);
    QCOMPARE(pieces.Fault(), whole.Fault());
    QCOMPARE(pieces.Frames(), frames);
    // The wording is compared as well, so changing the message in the scanner means changing it
    // here.
    if (fault)
        QCOMPARE(whole.Fault(), QStringLiteral("rámec bez masky"));
}

void TstPhoneInput::publicAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("origin"); // empty: refused
    QTest::addColumn<QString>("host");
    // The name is lowered, the port 443 that https implies is dropped and so is the closing slash:
    // this is the form in which a browser sends its origin.
    QTest::newRow("https, its own port left out") << "https://Kviz.Example.org:443/" << "https://kviz.example.org"
                                                  << "kviz.example.org";
    // A port that is not the scheme's own stays in both the origin and the host.
    QTest::newRow("another port kept") << "https://kviz.example.org:8443" << "https://kviz.example.org:8443"
                                       << "kviz.example.org:8443";
    QTest::newRow("plain http, a tunnel's") << "http://203.0.113.7:8080" << "http://203.0.113.7:8080" << "203.0.113.7:8080";
    // Anything past the bare "/" is refused and not trimmed away.
    QTest::newRow("a path") << "https://kviz.example.org/hra" << "" << "";
    QTest::newRow("a query") << "https://kviz.example.org/?a=1" << "" << "";
    QTest::newRow("a user") << "https://jana@kviz.example.org" << "" << "";
    QTest::newRow("another scheme") << "ftp://kviz.example.org" << "" << "";
    QTest::newRow("no scheme") << "kviz.example.org" << "" << "";
    QTest::newRow("port 0") << "https://kviz.example.org:0" << "" << "";
    QTest::newRow("a port past 65535") << "https://kviz.example.org:70000" << "" << "";
    // Such a name is refused, not converted to its ASCII form.
    QTest::newRow("a letter outside ASCII") << "https://kvíz.example.org" << "" << "";
    QTest::newRow("a label starting with a dash") << "https://-kviz.example.org" << "" << "";
}

void TstPhoneInput::publicAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, origin);
    QFETCH(QString, host);
    const std::optional<TPublicAddress> parsed = ParsePublicAddress(url);
    // A refused address compares as empty in both columns, so a refusal has to give neither an
    // origin nor a host.
    QCOMPARE(parsed ? parsed->Origin : QString(), origin);
    QCOMPARE(parsed ? QString::fromLatin1(parsed->Host) : QString(), host);
}

void TstPhoneInput::forwardedPeers_data()
{
    QTest::addColumn<QByteArray>("forwardedFor");
    QTest::addColumn<bool>("throughProxy");
    QTest::addColumn<QString>("peer");
    QTest::newRow("the proxy's word") << QByteArray("203.0.113.5") << true << "203.0.113.5";
    // A proxy appends the address it saw itself, so the last entry is taken; what stands before it
    // came with the request and could be anything.
    QTest::newRow("what the phone claimed before it is not taken")
        << QByteArray("198.51.100.1, 203.0.113.5") << true << "203.0.113.5";
    QTest::newRow("IPv6") << QByteArray("2001:db8::7") << true << "2001:db8::7";
    // When the header holds no address, the connection's own is used, so there is always something
    // to count attempts against.
    QTest::newRow("not an address: the connection's") << QByteArray("kdokoli") << true << "127.0.0.1";
    QTest::newRow("none") << QByteArray() << true << "127.0.0.1";
    // Without the proxy the header is ignored altogether. Otherwise a phone could name a new
    // address with each request and escape the limit on attempts.
    QTest::newRow("a phone in the room cannot say it is elsewhere") << QByteArray("203.0.113.5") << false << "127.0.0.1";
}

void TstPhoneInput::forwardedPeers()
{
    QFETCH(QByteArray, forwardedFor);
    QFETCH(bool, throughProxy);
    QFETCH(QString, peer);
    QCOMPARE(ForwardedPeer(forwardedFor, QHostAddress(QStringLiteral("127.0.0.1")), throughProxy), peer);
}

QTEST_GUILESS_MAIN(TstPhoneInput)
#include "tst_phoneinput.moc"
