// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "publicaddress.h"

#include <QRegularExpression>

std::optional<TPublicAddress> ParsePublicAddress(const QString &url)
{
    // Each label has 1 to 63 characters and no dash at either end. One closing slash is allowed,
    // but a path, query or user name is not.
    static const QRegularExpression form(
        QStringLiteral("^(https?)://([a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?(?:\\.[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?)*)"
                       "(?::(\\d{1,5}))?/?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(url.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString scheme = match.captured(1).toLower();
    const QString host = match.captured(2).toLower();
    // The pattern limits each label but not their number; 253 characters is the longest name DNS
    // allows.
    if (host.size() > 253)
        return std::nullopt;
    QString port = match.captured(3);
    if (!port.isEmpty()) {
        // Five digits reach 99999, so the range still needs checking. Writing the number anew also
        // drops leading zeros: "08080" becomes "8080".
        const uint number = port.toUInt();
        if (number < 1 || number > 65535)
            return std::nullopt;
        // The scheme's own port is left out, as a browser leaves it out of Host.
        port = (scheme == QLatin1String("https") && number == 443) || (scheme == QLatin1String("http") && number == 80)
            ? QString()
            : QString::number(number);
    }
    const QString hostAndPort = port.isEmpty() ? host : host + u':' + port;
    return TPublicAddress{scheme + QStringLiteral("://") + hostAndPort, hostAndPort.toLatin1()};
}
