// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "phoneservice.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QHostAddress;
class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

// The phones' server as the network sees it: the listening ports, each
// request read up to its head and no further, the page's files answered,
// and a WebSocket made of a request only when its Host names a served address
// and its Origin the same page. Everything slow or too large is cut off.
class TPhoneFront : public QObject
{
    Q_OBJECT

public:
    explicit TPhoneFront(QObject *parent = nullptr);
    ~TPhoneFront() override;

    // Listens on each of `binds` (an empty one: every IPv4 address of the
    // machine) at one port: `first`, or the next of `tries` that is free for all.
    bool Listen(const QStringList &binds, quint16 first, int tries, QString *error);
    void Close();
    bool Listening() const { return !m_listeners.isEmpty(); }
    quint16 Port() const { return m_port; }

    // The addresses a request's Host may name; with `everyAddress`, also any
    // other of the machine's but the loopback that a request comes in on.
    void SetServed(const QStringList &addresses, bool everyAddress);
    // The public address served through a proxy on this computer; none: no such proxy.
    void SetPublic(const std::optional<TPublicAddress> &address) { m_public = address; }
    // The address of the phone whose WebSocket this is: the one the proxy
    // forwarded when it came through it, else the connection's peer.
    struct TPeer {
        QString Address;
        bool Proxied = false;
    };
    TPeer PeerOf(const QWebSocket *socket);
    void SetRequestTimeoutNs(qint64 timeout);
    // Before Listen.
    void SetLimits(const TPhoneLimits &limits) { m_limits = limits; }
    // The WebSockets the owner holds that have not joined yet, in all and
    // from one address; they count with the requests here against the limits.
    struct TUnjoined {
        int All = 0;
        int FromPeer = 0;
    };
    std::function<TUnjoined(const QString &peer)> UnjoinedElsewhere;
    // The whole response to a request for a picture of the room's page
    // (/obrazek/...), which the owner alone can judge.
    std::function<QByteArray(const QByteArray &path)> PictureResponse;
    int Sockets() const { return int(m_requests.size() + m_handedOver.size()); }
    // Cuts off the requests that have taken too long, and takes in any
    // connection left waiting while every place for one was taken.
    void Tick(qint64 now);
    // A connection has joined or gone: one waiting may take its place.
    void Resume();

signals:
    // A phone's WebSocket, its messages limited to MaxPhoneMessageBytes; the
    // receiver takes it over as its parent.
    void Arrived(QWebSocket *socket);

private:
    bool listen(const QString &address, quint16 port, QString *error);
    void acceptConnections(QTcpServer *listener);
    void readRequest(QTcpSocket *socket);
    bool servedHost(const QTcpSocket *socket, const QByteArray &host) const;
    // A request naming the public address, through the proxy on this computer.
    bool throughProxy(const QTcpSocket *socket, const QByteArray &host) const;
    void answerAndClose(QTcpSocket *socket, const QByteArray &response);
    void acceptWebSockets();
    void adoptConnection(QWebSocket *socket);
    // Whether another connection not yet joined fits the limit for all; one
    // that does not waits in the listening queue, as a join storm would.
    bool roomForAnother() const;
    // Whether one from the address fits its share; one that does not is cut off.
    bool roomFrom(const QHostAddress &peer) const;

    QList<QTcpServer *> m_listeners;
    std::unique_ptr<QWebSocketServer> m_webSockets;
    QHash<QTcpSocket *, qint64> m_requests;
    // Requests handed to the WebSocket server whose WebSocket has not come yet.
    QHash<QTcpSocket *, qint64> m_handedOver;
    QStringList m_served;
    bool m_everyAddress = false;
    std::optional<TPublicAddress> m_public;
    // The forwarded address of each WebSocket's request still to come, by the
    // connection's port on the loopback.
    QHash<quint16, TPeer> m_forwarded;
    quint16 m_port = 0;
    qint64 m_requestTimeoutNs = 10'000'000'000;
    TPhoneLimits m_limits;
};
