// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "servedaddresses.h"

#include <QNetworkInterface>

#include <algorithm>

namespace {

// Finds the addresses to offer to phones and names the phone behind a request. ServedAddresses
// only gathers what the interfaces hold and leaves the choice and order to OrderedServedAddresses,
// which asks nothing of the system. ForwardedPeer stands apart from both, and nothing here keeps
// state between calls.
bool isPrivate(const QHostAddress &address)
{
    return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8)
        || address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12)
        || address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

} // namespace

QList<QHostAddress> OrderedServedAddresses(const QList<QHostAddress> &found)
{
    QList<QHostAddress> served;
    for (const QHostAddress &address : found) {
        // An address found on two interfaces is listed once, at its first place.
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()
            && !address.isNull() && !served.contains(address))
            served.append(address);
    }
    std::stable_partition(served.begin(), served.end(), isPrivate);
    return served;
}

QList<QHostAddress> ServedAddresses()
{
    QList<QHostAddress> found;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries())
            found.append(entry.ip());
    }
    return OrderedServedAddresses(found);
}

QString ForwardedPeer(const QByteArray &forwardedFor, const QHostAddress &peer, bool throughProxy)
{
    if (!throughProxy)
        return peer.toString();
    // Earlier entries are whatever the phone's own request claimed; the last is the proxy's word.
    const QByteArray last = forwardedFor.split(',').constLast().trimmed();
    QHostAddress address;
    // 45 characters is the longest an IPv6 address can be written. An empty header splits into one
    // empty entry, so it ends here too.
    if (last.isEmpty() || last.size() > 45 || !address.setAddress(QString::fromLatin1(last)))
        return peer.toString();
    return address.toString();
}
