// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "receivedstream.h"

#include <cstddef>

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <sys/ioctl.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

std::optional<quint64> bytesReceived(qintptr descriptor)
{
    tcp_info info {};
    socklen_t size = sizeof info;
    if (::getsockopt(int(descriptor), IPPROTO_TCP, TCP_INFO, &info, &size) != 0
        || size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        return std::nullopt;
    return info.tcpi_bytes_received;
}

} // namespace

std::optional<quint64> BytesHandedOver(qintptr descriptor)
{
    // Bytes that arrive between the two questions would be counted once and
    // not the other time: asked again until the count stands still.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::optional<quint64> before = bytesReceived(descriptor);
        int queued = 0;
        if (!before || ::ioctl(int(descriptor), SIOCINQ, &queued) != 0 || queued < 0)
            return std::nullopt;
        const std::optional<quint64> after = bytesReceived(descriptor);
        if (after == before)
            return *before - quint64(queued);
    }
    return std::nullopt;
}
