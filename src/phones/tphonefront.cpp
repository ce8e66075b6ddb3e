// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tphonefront.h"

#include "buzzclock.h"
#include "httprequesthead.h"
#include "ipv4address.h"
#include "phonemessage.h"
#include "phonepage.h"
#include "tepolldispatcher.h"
#include "servedaddresses.h"
#include "tframewatch.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <chrono>

// Takes the phones' TCP connections from listeners on one port, reads each request's head, and
// answers it, refuses it or turns it into a WebSocket that Arrived passes to the owner. A socket
// sits in m_requests while its head is awaited or its answer goes out, then in m_handedOver during
// the WebSocket handshake, and then belongs to the QWebSocket that adopts it; the time stored
// beside it in either hash is what Tick measures. Both hashes and the owner's unjoined WebSockets
// share one limit, and connections beyond it stay queued in their listener until Resume. Until
// SetServed has run, no Host is accepted.
TPhoneFront::TPhoneFront(QObject *parent)
    : QObject(parent)
    , m_webSockets(std::make_unique<QWebSocketServer>(QStringLiteral("vortena"), QWebSocketServer::NonSecureMode))
{
    connect(m_webSockets.get(), &QWebSocketServer::newConnection, this, &TPhoneFront::acceptWebSockets);
    SetRequestTimeoutNs(m_requestTimeoutNs);
}

TPhoneFront::~TPhoneFront()
{
    for (auto it = m_requests.cbegin(); it != m_requests.cend(); ++it)
        it.key()->disconnect(this);
    // Deleted before the WebSocket server, which still watches them.
    const QList<QTcpSocket *> handedOver = m_handedOver.keys();
    // Emptied before the sockets are deleted: deleting a connected one emits disconnected, and its
    // handler, finding no entry, then leaves the dying socket alone and does not call Resume.
    m_handedOver.clear();
    qDeleteAll(handedOver);
}

// The addresses are compared as text with QHostAddress::toString() in servedHost, so they must be
// written in that form.
void TPhoneFront::SetServed(const QStringList &addresses, bool everyAddress)
{
    m_served = addresses;
    m_everyAddress = everyAddress;
}

// One figure serves three deadlines: Tick's for a request, twice that for a handed-over socket,
// and the WebSocket server's own handshake timeout, which takes milliseconds (10'000'000'000 ns
// becomes 10'000).
void TPhoneFront::SetRequestTimeoutNs(qint64 timeout)
{
    m_requestTimeoutNs = timeout;
    m_webSockets->setHandshakeTimeout(std::chrono::milliseconds(timeout / 1'000'000));
}

bool TPhoneFront::roomForAnother() const
{
    const TUnjoined elsewhere = UnjoinedElsewhere ? UnjoinedElsewhere(QString()) : TUnjoined();
    return Sockets() + elsewhere.All < m_limits.Unjoined;
}

bool TPhoneFront::roomFrom(const QHostAddress &peer) const
{
    // Behind a proxy on this computer every phone comes from the loopback:
    // its share is by the address the proxy forwards, once the request is read.
    if (m_public && peer.isLoopback())
        return true;
    int fromPeer = UnjoinedElsewhere ? UnjoinedElsewhere(peer.toString()).FromPeer : 0;
    for (const QHash<QTcpSocket *, qint64> *held : {&m_requests, &m_handedOver}) {
        for (auto it = held->cbegin(); it != held->cend(); ++it)
            fromPeer += it.key()->peerAddress() == peer ? 1 : 0;
    }
    return fromPeer < m_limits.UnjoinedPerAddress;
}

bool TPhoneFront::listen(const QString &address, quint16 port, QString *error)
{
    auto *listener = new QTcpServer(this);
    // Connections that roomForAnother holds back wait here, and further ones in the system's
    // backlog.
    listener->setMaxPendingConnections(64);
    // A room's phones join at once when the QR code goes up.
    listener->setListenBacklogSize(m_limits.Phones + m_limits.Unjoined);
    const bool every = address.isEmpty();
    if ((!every && !IsIpv4Address(address))
        || !listener->listen(every ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(address), port)) {
        *error = every || IsIpv4Address(address) ? listener->errorString() : tr("„%1“ není adresa IPv4").arg(address);
        delete listener;
        return false;
    }
    connect(listener, &QTcpServer::newConnection, this, [this, listener] { acceptConnections(listener); });
    m_listeners.append(listener);
    return true;
}

// The binds share one port: if the second address fails at port 8000, the listener already open on
// the first is closed and both are tried at 8001. A failure deletes whatever m_listeners holds, so
// this is called while nothing is listening; `error` then tells of the last port tried.
bool TPhoneFront::Listen(const QStringList &binds, quint16 first, int tries, QString *error)
{
    for (int i = 0; i < tries && first + i <= 65535; ++i) {
        const auto port = quint16(first + i);
        bool all = true;
        for (const QString &address : binds) {
            if (!listen(address, port, error)) {
                all = false;
                break;
            }
        }
        if (all) {
            m_port = port;
            return true;
        }
        qDeleteAll(m_listeners);
        m_listeners.clear();
    }
    return false;
}

void TPhoneFront::Close()
{
    // The requests go first: their sockets are their listener's children.
    for (auto it = m_requests.cbegin(); it != m_requests.cend(); ++it) {
        it.key()->disconnect(this);
        it.key()->abort();
        it.key()->deleteLater();
    }
    m_requests.clear();
    m_forwarded.clear();
    qDeleteAll(m_listeners);
    m_listeners.clear();
}

// `now` must be a reading of BuzzClockNow(), the clock the stored times come from.
void TPhoneFront::Tick(qint64 now)
{
    for (auto it = m_requests.begin(); it != m_requests.end();) {
        if (now - it.value() > m_requestTimeoutNs) {
            it.key()->disconnect(this);
            it.key()->abort();
            it.key()->deleteLater();
            it = m_requests.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_handedOver.begin(); it != m_handedOver.end();) {
        // Twice the timeout, so that the WebSocket server's own handshake timeout, which is the
        // single one, comes first.
        if (now - it.value() > 2 * m_requestTimeoutNs) {
            QTcpSocket *socket = it.key();
            // Erased before the abort: the disconnected handler then finds nothing to remove, and
            // `it` stays valid.
            it = m_handedOver.erase(it);
            socket->abort();
            socket->deleteLater();
        } else {
            ++it;
        }
    }
    Resume();
}

// A listener has already announced the connections left in its queue and does not announce them
// again, so whoever frees a place has to call this.
void TPhoneFront::Resume()
{
    for (QTcpServer *listener : std::as_const(m_listeners))
        acceptConnections(listener);
}

void TPhoneFront::acceptConnections(QTcpServer *listener)
{
    // Room is checked before a connection is taken out, so one that does not fit keeps its turn in
    // the queue.
    while (listener->hasPendingConnections() && roomForAnother()) {
        QTcpSocket *socket = listener->nextPendingConnection();
        // One that left while it waited has said so already, and would never say it again.
        if (socket->state() != QAbstractSocket::ConnectedState) {
            socket->deleteLater();
            continue;
        }
        // Served after the playing phones until it joins.
        TEpollDispatcher::SetDeferred(socket->socketDescriptor(), true);
        if (!roomFrom(socket->peerAddress())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Nothing past a request's head is read, so nothing more is buffered.
        socket->setReadBufferSize(MaxRequestHeadBytes + 1);
        m_requests.insert(socket, BuzzClockNow());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // An answered request keeps its place until this signal comes; one handed over has left
        // m_requests and has lost this handler.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (m_requests.remove(socket)) {
                socket->deleteLater();
                Resume();
            }
        });
        // One that waited its turn may have sent its request meanwhile.
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

bool TPhoneFront::throughProxy(const QTcpSocket *socket, const QByteArray &host) const
{
    return m_public && host == m_public->Host && socket->peerAddress().isLoopback();
}

TPhoneFront::TPeer TPhoneFront::PeerOf(const QWebSocket *socket)
{
    const TPeer forwarded = m_forwarded.take(socket->peerPort());
    if (!forwarded.Proxied || !socket->peerAddress().isLoopback())
        return {socket->peerAddress().toString(), false};
    return forwarded;
}

bool TPhoneFront::servedHost(const QTcpSocket *socket, const QByteArray &host) const
{
    if (throughProxy(socket, host))
        return true;
    const QHostAddress local = socket->localAddress();
    if (host != local.toString().toLatin1() + ':' + QByteArray::number(m_port))
        return false;
    if (m_served.contains(local.toString()))
        return true;
    // A network that came up after the start (a hotspot turned on) is served too.
    return m_everyAddress && local.protocol() == QAbstractSocket::IPv4Protocol && !local.isLoopback();
}

// With readyRead cut off, bytes that arrive later cannot cause a second answer. disconnectFromHost
// sends what is written before it closes; a peer that does not read it is cut off by Tick.
void TPhoneFront::answerAndClose(QTcpSocket *socket, const QByteArray &response)
{
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    socket->write(response);
    socket->disconnectFromHost();
}

void TPhoneFront::readRequest(QTcpSocket *socket)
{
    const QByteArray received = socket->peek(MaxRequestHeadBytes + 1);
    const std::optional<qsizetype> end = RequestHeadEnd(received);
    if (!end || *end > MaxRequestHeadBytes) {
        if (received.size() > MaxRequestHeadBytes)
            answerAndClose(socket, PhoneRefusal("431 Request Header Fields Too Large"));
        return;
    }
    const std::optional<THttpRequestHead> head = ParseRequestHead(received.left(*end));
    if (!head) {
        answerAndClose(socket, PhoneRefusal("400 Bad Request"));
        return;
    }
    const QByteArray host = head->Header("host");
    if (!servedHost(socket, host)) {
        answerAndClose(socket, PhoneRefusal("421 Misdirected Request"));
        return;
    }
    if (head->Path == "/ws") {
        // Another site open on a phone may not talk to the show through it.
        const bool proxied = throughProxy(socket, host);
        const QByteArray origin = proxied ? m_public->Origin.toLatin1() : "http://" + host;
        if (head->Header("upgrade").toLower() != "websocket" || head->Header("origin") != origin) {
            answerAndClose(socket, PhoneRefusal("403 Forbidden"));
            return;
        }
        if (proxied)
            m_forwarded.insert(socket->peerPort(),
                               {ForwardedPeer(head->Header("x-forwarded-for"), socket->peerAddress(), true), true});
        m_requests.remove(socket);
        socket->disconnect(this);
        socket->setReadBufferSize(0);
        // The WebSocket that is made of it does not own it; it is given to that
        // WebSocket when it comes, and cut off when the handshake never ends.
        m_handedOver.insert(socket, BuzzClockNow());
        connect(socket, &QObject::destroyed, this, [this, socket] { m_handedOver.remove(socket); });
        // Nobody frees a connection that goes before its WebSocket is made.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_forwarded.remove(socket->peerPort());
            if (m_handedOver.remove(socket)) {
                socket->deleteLater();
                Resume();
            }
        });
        new TFrameWatch(socket, *end);
        m_webSockets->handleConnection(socket);
        return;
    }
    socket->read(*end);
    if (head->Path.startsWith("/obrazek/") && PictureResponse) {
        answerAndClose(socket, head->Method == "GET" ? PictureResponse(head->Path) : PhoneRefusal("405 Method Not Allowed"));
        return;
    }
    // Served over HTTPS by the host's own server, the page's WebSocket is a secure one too.
    const QByteArray socketOrigin = throughProxy(socket, host)
        ? m_public->Origin.toLatin1().replace("https://", "wss://").replace("http://", "ws://")
        : "ws://" + host;
    answerAndClose(socket, PhonePageResponse(*head, socketOrigin));
}

// A QWebSocket does not give out its TCP socket, so the two are matched by the peer's address and
// port. As a child, the socket is freed with the WebSocket and can be found by findChild, and its
// place passes from m_handedOver to the owner's count.
void TPhoneFront::adoptConnection(QWebSocket *socket)
{
    for (auto it = m_handedOver.begin(); it != m_handedOver.end(); ++it) {
        QTcpSocket *connection = it.key();
        if (connection->peerPort() == socket->peerPort() && connection->peerAddress() == socket->peerAddress()) {
            connection->setParent(socket);
            m_handedOver.erase(it);
            return;
        }
    }
}

void TPhoneFront::acceptWebSockets()
{
    while (m_webSockets->hasPendingConnections()) {
        QWebSocket *socket = m_webSockets->nextPendingConnection();
        socket->setParent(this);
        // Done before the WebSocket may be aborted, so that its connection goes with it.
        adoptConnection(socket);
        socket->setMaxAllowedIncomingMessageSize(MaxPhoneMessageBytes);
        socket->setMaxAllowedIncomingFrameSize(MaxPhoneMessageBytes);
        // Its place was taken when its request came.
        if (!Listening()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        emit Arrived(socket);
    }
}
