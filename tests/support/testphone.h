// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <functional>

// A phone's page as the tests and benches play it: a real WebSocket to the
// server on the loopback, with a clock of its own an hour off the show's,
// answering the server's timing exchanges as the page does, and keeping every
// message it is sent.
class TTestPhone : public QObject
{
public:
    explicit TTestPhone(quint16 port, QObject *parent = nullptr, double clockAheadMs = 3'600'000)
        : QObject(parent)
        , m_socket(QStringLiteral("http://127.0.0.1:%1").arg(port))
        , m_port(port)
        , m_ahead(clockAheadMs)
    {
        m_clock.start();
        connect(&m_socket, &QWebSocket::textMessageReceived, this, &TTestPhone::received);
        connect(&m_socket, &QWebSocket::disconnected, this, [this] { ++Disconnects; });
    }

    void Open() { m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(m_port))); }
    bool Connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    QWebSocket &Socket() { return m_socket; }

    void Send(const QJsonObject &message)
    {
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
        // A browser's page sends at once; Qt would wait for its event loop's next turn.
        m_socket.flush();
    }
    void Hello(const QString &token, const QString &code = QString(), const QString &key = QString())
    {
        QJsonObject hello{{QStringLiteral("t"), QStringLiteral("ahoj")}};
        if (!token.isEmpty())
            hello.insert(QStringLiteral("token"), token);
        if (!code.isEmpty())
            hello.insert(QStringLiteral("kod"), code);
        if (!key.isEmpty())
            hello.insert(QStringLiteral("telefon"), key);
        Send(hello);
    }
    void ChooseTeam(int team) { Send({{QStringLiteral("t"), QStringLiteral("tym")}, {QStringLiteral("tym"), team}}); }
    void Name(const QString &player) { Send({{QStringLiteral("t"), QStringLiteral("jmeno")}, {QStringLiteral("jmeno"), player}}); }
    // "Vím!" touched `earlierMs` before now, by the phone's clock, and sent
    // `sendAfterMs` later, as a slow network would deliver it.
    void Press(double earlierMs = 0, int sendAfterMs = 0)
    {
        const QJsonObject press{{QStringLiteral("t"), QStringLiteral("vim")}, {QStringLiteral("c"), Now() - earlierMs}};
        if (sendAfterMs <= 0)
            Send(press);
        else
            QTimer::singleShot(sendAfterMs, this, [this, press] { Send(press); });
    }
    double Now() const { return double(m_clock.nsecsElapsed()) / 1e6 + m_ahead; }

    // The last message of a kind, or an empty object.
    QJsonObject Last(const QString &kind) const
    {
        for (auto it = Messages.crbegin(); it != Messages.crend(); ++it) {
            if (it->value(QStringLiteral("t")).toString() == kind)
                return *it;
        }
        return {};
    }
    QString State() const { return Last(QStringLiteral("stav")).value(QStringLiteral("stav")).toString(); }
    QString Key() const { return Last(QStringLiteral("vitej")).value(QStringLiteral("telefon")).toString(); }

    QList<QJsonObject> Messages;
    int Disconnects = 0;
    bool AnswerExchanges = true;
    // How long the answers to timing exchanges take on their way back.
    int ReplyDelayMs = 0;
    // A tampered page: every LateEvery-th answer held back LateMs more.
    int LateEvery = 0;
    int LateMs = 0;

private:
    void received(const QString &text)
    {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.value(QStringLiteral("t")).toString() == QLatin1String("cas")) {
            if (!AnswerExchanges)
                return;
            const QJsonObject reply{{QStringLiteral("t"), QStringLiteral("cas")},
                                    {QStringLiteral("n"), message.value(QStringLiteral("n"))},
                                    {QStringLiteral("c"), Now()}};
            const bool late = LateEvery > 0 && ++m_replies % LateEvery == 0;
            const int delay = ReplyDelayMs + (late ? LateMs : 0);
            if (delay <= 0)
                Send(reply);
            else
                QTimer::singleShot(delay, this, [this, reply] { Send(reply); });
            return;
        }
        Messages.append(message);
    }

    QWebSocket m_socket;
    quint16 m_port = 0;
    double m_ahead = 0;
    int m_replies = 0;
    QElapsedTimer m_clock;
};
