// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "phonesecrets.h"

#include <QRandomGenerator>

namespace {

constexpr char CodeLetters[] = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
constexpr int CodeLength = 6;

} // namespace

QByteArray NewSecret(int bytes)
{
    QByteArray secret(bytes, Qt::Uninitialized);
    for (char &byte : secret)
        byte = char(QRandomGenerator::system()->bounded(256));
    return secret.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray NewRoomCode()
{
    constexpr int letters = int(sizeof CodeLetters) - 1;
    QByteArray code;
    for (int i = 0; i < CodeLength; ++i)
        code.append(CodeLetters[QRandomGenerator::system()->bounded(letters)]);
    return code;
}

QByteArray NormalisedRoomCode(const QByteArray &typed)
{
    QByteArray code;
    for (const char c : typed) {
        if (c != ' ' && c != '-')
            code.append(c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c);
    }
    return code;
}

bool SameSecret(const QByteArray &given, const QByteArray &expected)
{
    // Every byte is looked at whatever the first difference, so the time a
    // refusal takes says nothing of how much of a guess was right.
    unsigned char difference = given.size() == expected.size() ? 0 : 1;
    const qsizetype length = expected.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char guess = i < given.size() ? given.at(i) : 0;
        difference |= static_cast<unsigned char>(guess ^ expected.at(i));
    }
    return difference == 0 && !expected.isEmpty();
}
