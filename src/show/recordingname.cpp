// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "recordingname.h"

#include "contentpath.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The directives a pattern may hold, as its refusal lists them.
const QString AllowedDirectives = QStringLiteral("%d, %u, %3d, %.3d, %03d, %-3d a %%");

// A width or a precision of at most one digit: more is no file name anyone writes.
constexpr int LargestPadding = 9;

// One number as the desktop's formatter writes it: at least precision digits,
// then padded to width with spaces (on the right when leftJustified), or with
// zeros after the sign when zeros is set and no precision is given.
QString formatNumber(qint64 value, int width, int precision, bool leftJustified, bool zeros)
{
    QString digits = QString::number(value < 0 ? -value : value);
    if (precision >= 0 && digits.size() < precision)
        digits.prepend(QString(precision - digits.size(), u'0'));
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    if (zeros && !leftJustified && precision < 0 && sign.size() + digits.size() < width)
        digits.prepend(QString(width - sign.size() - digits.size(), u'0'));
    const QString number = sign + digits;
    if (number.size() >= width)
        return number;
    const QString spaces(width - number.size(), u' ');
    return leftJustified ? number + spaces : spaces + number;
}

} // namespace

std::optional<QString> FormatRecordingName(const QString &pattern, int cube, QString *error)
{
    auto fail = [error](const QString &reason) -> std::optional<QString> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    // A run of digits of at most one place, or -1 when there is none.
    auto readPadding = [&pattern](qsizetype &j) {
        const qsizetype from = j;
        while (j < pattern.size() && pattern.at(j).isDigit())
            ++j;
        return j == from ? -1 : j - from > 1 ? LargestPadding + 1 : pattern.at(from).digitValue();
    };
    QString result;
    bool numbered = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != u'%') {
            result.append(c);
            continue;
        }
        if (i + 1 < pattern.size() && pattern.at(i + 1) == u'%') {
            result.append(u'%');
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        bool leftJustified = false;
        bool zeros = false;
        for (; j < pattern.size() && (pattern.at(j) == u'-' || pattern.at(j) == u'0'); ++j)
            (pattern.at(j) == u'-' ? leftJustified : zeros) = true;
        const int width = readPadding(j);
        int precision = -1;
        if (j < pattern.size() && pattern.at(j) == u'.') {
            ++j;
            precision = std::max(readPadding(j), 0);
        }
        if (j >= pattern.size() || (pattern.at(j) != u'd' && pattern.at(j) != u'u'))
            return fail(QStringLiteral("„%1“ není číslo záznamu (povoleno je %2)")
                            .arg(pattern.mid(i, j - i + 1), AllowedDirectives));
        if (width > LargestPadding || precision > LargestPadding)
            return fail(QStringLiteral("číslo záznamu může mít nejvýš 9 číslic"));
        if (numbered)
            return fail(QStringLiteral("jméno může obsahovat jen jedno číslo záznamu"));
        numbered = true;
        // Unsigned, a negative number reads as the 32 bits it is stored in.
        const qint64 value = pattern.at(j) == u'u' ? qint64(quint32(cube)) : qint64(cube);
        result.append(formatNumber(value, std::max(width, 0), precision, leftJustified, zeros));
        i = j;
    }
    return result;
}

QString ResolveRecording(const QString &name, const QString &contentFolder)
{
    const QString found = ResolveContentPath(name, {QDir::currentPath(), contentFolder});
    // Found nowhere: the message names the place beside the quiz, not the
    // current folder, which for a show started from the menu is the home.
    if (contentFolder.isEmpty() || QFileInfo(found).isFile())
        return found;
    return ResolveContentPath(name, {contentFolder});
}
