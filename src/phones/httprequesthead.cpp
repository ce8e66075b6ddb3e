// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "httprequesthead.h"

#include <QList>

namespace {

// Cuts an HTTP request's head out of the received bytes and parses it strictly, giving nothing at
// the first line that breaks a rule. RequestHeadEnd finds where the head stops, and
// ParseRequestHead splits it into lines, checking names with isToken and the target and values
// with isPrintable.
bool isToken(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && !QByteArray("!#$%&'*+-.^_`|~").contains(c))
            return false;
    }
    return true;
}

bool isPrintable(const QByteArray &text)
{
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up pass instead of comparing as negative numbers.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7f)
            return false;
    }
    return true;
}

} // namespace

std::optional<qsizetype> RequestHeadEnd(const QByteArray &received)
{
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return std::nullopt;
    // For "GET / HTTP/1.1" and its empty line the match is at 14, so the head is 18 bytes long.
    return end + 4;
}

std::optional<THttpRequestHead> ParseRequestHead(const QByteArray &head)
{
    if (head.size() > MaxRequestHeadBytes)
        return std::nullopt;
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;

    const QList<QByteArray> request = lines.constFirst().split(' ');
    // Two spaces in a row give an empty fourth part, so they are refused too.
    if (request.size() != 3 || !isToken(request.at(0)) || request.at(2) != "HTTP/1.1")
        return std::nullopt;
    const QByteArray &target = request.at(1);
    if (!target.startsWith('/') || !isPrintable(target))
        return std::nullopt;
    THttpRequestHead parsed;
    parsed.Method = request.at(0);
    const qsizetype query = target.indexOf('?');
    parsed.Path = query < 0 ? target : target.left(query);

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        // Catches a line without a colon (-1) and one with an empty name (0).
        if (colon <= 0)
            return std::nullopt;
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // The name is already in lower case, so "Host" and "HOST" count as the same header. "Host
        // :" fails as a token because of its space.
        if (!isToken(name) || !isPrintable(value) || parsed.Headers.contains(name))
            return std::nullopt;
        parsed.Headers.insert(name, value);
    }
    if (parsed.Headers.contains("content-length") || parsed.Headers.contains("transfer-encoding"))
        return std::nullopt;
    return parsed;
}
