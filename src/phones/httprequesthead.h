// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QHash>

#include <optional>

// An HTTP/1.1 request's head as a phone's browser sends it: no body is ever
// read, so a request with one is not ours.
struct THttpRequestHead {
    QByteArray Method;
    // The path without its query.
    QByteArray Path;
    // Names in lower case; a header sent twice is refused rather than guessed.
    QHash<QByteArray, QByteArray> Headers;

    QByteArray Header(const QByteArray &name) const { return Headers.value(name); }
};

inline constexpr int MaxRequestHeadBytes = 8192;

// Where the head ends in what arrived so far (just past its empty line), or
// nothing while it has not.
std::optional<qsizetype> RequestHeadEnd(const QByteArray &received);

// The head up to its empty line; nothing when it is not a well-formed one.
std::optional<THttpRequestHead> ParseRequestHead(const QByteArray &head);
